#pragma once

#include <QString>
#include <QStringView>

// The columns a text takes on a fixed-pitch page, in a terminal or on a plain-text printer: one
// for each character as it is read (a grapheme cluster), so that the marks combined with a
// letter (vowel signs, viramas, accents typed apart) take none of their own.
namespace platform::print {

// The columns the text takes.
qsizetype textColumns(QStringView text);
// The text cut after its first `columns` columns, never within a character.
QString leftColumns(const QString &text, qsizetype columns);
// The `count` columns of the text that follow its first `from` columns.
QString midColumns(const QString &text, qsizetype from, qsizetype count);

} // namespace platform::print
