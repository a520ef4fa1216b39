#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <utility>

// The statement's text as the server takes it.
namespace platform::db::postgres {

// '?' marks outside quoted text become $1, $2, ...; returns the text and the number of marks.
std::pair<QByteArray, int> numberedMarks(const QString &sql);

// True when the statement begins with the word (in any case), alone or before a space.
bool startsWithWord(const QString &sql, QLatin1StringView word);

} // namespace platform::db::postgres
