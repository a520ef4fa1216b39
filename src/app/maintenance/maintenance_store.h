#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Repairs of the database as a whole.
namespace app {

// Replaces every Null of every table by the default of its column's type: empty text for text,
// 0 for numbers, No for yes/no. Columns named "ID" (in any case) keep their Nulls. One table at a
// time, each in its own transaction. Returns the number of rows changed.
int CheckForNull(const QSqlDatabase &db);

// A transaction table of the financial year and its year column.
struct YearTable
{
    QString table;
    QString column;
};
// The tables the year repairs work on, in the order they work on them.
const QList<YearTable> &yearTables();

// Moves the rows of one financial year label into another, all tables or none.
void CorrectFYear(const QSqlDatabase &db, const QString &wrongYear, const QString &rightYear);
// Deletes the rows of a financial year, all tables or none.
void RemoveDataOfFYear(const QSqlDatabase &db, const QString &year);

struct StockCopy
{
    int medicines = 0;
    int measurements = 0;
};
// Replaces the medicine list and the quantity measurements by those of the medicine-stock
// database: its MStock and MMeasurementUnit rows are read first, then both lists are replaced
// in one transaction.
StockCopy UpdateFromStock(const QSqlDatabase &db, const QSqlDatabase &stock);

} // namespace app
