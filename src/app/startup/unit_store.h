#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace app {

struct OpdUnit
{
    QString Code;
    QString Name;
};

// The OPD units of DrUnit.
QList<OpdUnit> readUnits(const QSqlDatabase &db);

} // namespace app
