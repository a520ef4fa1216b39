#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace masters {

// The names of the address-book categories, in the order they were added.
QStringList categoryNames(const QSqlDatabase &db);

} // namespace masters
