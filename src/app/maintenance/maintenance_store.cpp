/*
 * Builds and runs the SQL that repairs or refills whole tables. The Null repair derives its
 * statements from the declared schema, the year repairs walk one fixed list of tables and columns,
 * and the stock refill reads from a second database before it writes to the first. Each change
 * runs in a db::Transaction that has to reach commit(), and the Null and year repairs call
 * touchEveryDocument before it, so the mark and the data change belong together.
 */
#include "maintenance_store.h"

#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <platform/db/versions.h>

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

namespace {

// Gives the default as SQL source, not as a value: for text it is the two quote characters, which
// is not an empty QString. An empty result therefore means that the type has no default, and
// nullRepair skips such a column, as it does for Ordinal.
QString defaultOf(db::Type type)
{
    switch (type) {
    case db::Type::Text:
    case db::Type::Memo:
        return u"''"_s;
    case db::Type::Integer:
    case db::Type::Number:
    case db::Type::Amount:
    case db::Type::YesNo:
        return u"0"_s;
    case db::Type::Ordinal:
        break;
    }
    return {};
}

// One statement per table: every column that may hold a Null gets its default where it does.
QString nullRepair(const db::Table &table)
{
    QStringList sets;
    QStringList tests;
    for (const db::Column &column : table.columns) {
        const QString fallback = defaultOf(column.type);
        if (fallback.isEmpty() || column.name.compare(u"ID"_s, Qt::CaseInsensitive) == 0)
            continue;
        const QString name = db::quoted(column.name);
        // A row is picked when any one of its columns is Null, so COALESCE is needed to keep the
        // values the others have. For a text column A and a number column B this gives SET A =
        // COALESCE(A, ''), B = COALESCE(B, 0) WHERE A IS NULL OR B IS NULL, names quoted.
        sets.append(name + u" = COALESCE("_s + name + u", "_s + fallback + u')');
        tests.append(name + u" IS NULL"_s);
    }
    // With no column to repair the statement would have an empty SET list; the empty string tells
    // CheckForNull to pass over the table.
    if (sets.isEmpty())
        return {};
    return u"UPDATE "_s + db::quoted(table.name) + u" SET "_s + sets.join(u", "_s) + u" WHERE "_s
           + tests.join(u" OR "_s);
}

// One row of either stock list. The fields are filled by position, so both SELECTs must give code,
// name, short name and tag in this order; for medicines, shortName holds Code_External.
struct StockRow
{
    QString code;
    QString name;
    QString shortName;
    bool tag = false;
};

QList<StockRow> readStock(const QSqlDatabase &stock, const QString &sql)
{
    auto query = db::run(stock, sql);
    QList<StockRow> rows;
    while (query.next())
        rows.append(
            {db::text(query, 0), db::text(query, 1), db::text(query, 2), db::yesNo(query, 3)});
    return rows;
}

// Opens no transaction itself: it relies on the caller's, since the table is empty between the
// DELETE and the inserts. The table name goes into the SQL as it is, so it must come from a
// literal in the code.
int refill(const QSqlDatabase &db, const QString &table, const QList<StockRow> &rows)
{
    db::run(db, u"DELETE FROM "_s + table);
    auto insert = db::prepare(
        db, u"INSERT INTO "_s + table + u" (Code, Name, ShortName, Tag) VALUES (?, ?, ?, ?)"_s);
    for (const StockRow &row : rows) {
        insert.addBindValue(row.code);
        insert.addBindValue(row.name);
        insert.addBindValue(row.shortName);
        insert.addBindValue(db::yn(row.tag));
        db::exec(insert);
    }
    return int(rows.size());
}

} // namespace

int CheckForNull(const QSqlDatabase &db)
{
    int changed = 0;
    for (const db::Table &table : db::declaredTables()) {
        // The schema may declare tables that this database does not have; an UPDATE on one of
        // those would fail.
        if (table.temporary || !db::tableExists(db, table.name))
            continue;
        const QString sql = nullRepair(table);
        if (sql.isEmpty())
            continue;
        db::Transaction transaction(db);
        const int filled = db::run(db, sql).numRowsAffected();
        if (filled > 0) // a window showing a row as it was saves nothing over it
            db::touchEveryDocument(db);
        // Counts rows, not Nulls: a row with three Nulls is filled by one UPDATE and adds 1.
        changed += filled;
        transaction.commit();
    }
    return changed;
}

// The year column's name differs from table to table, so it is kept beside the table's name. A
// table added here is at once covered by both the relabelling and the deletion.
const QList<YearTable> &yearTables()
{
    static const QList<YearTable> tables{
        {u"OutDoor"_s, u"fYear"_s},
        {u"OutDoorDiscount"_s, u"FYear"_s},
        {u"OutDoorProc"_s, u"fYear"_s},
        {u"OutDoorProcBill"_s, u"fYear"_s},
        {u"OutDoorRefund"_s, u"FYear"_s},
        {u"Indoor"_s, u"Year"_s},
        {u"IndoorComm"_s, u"Year"_s},
        {u"IndoorReceipt"_s, u"Year"_s},
        {u"IndoorRefund"_s, u"Year"_s},
        {u"EquipmentCharges"_s, u"Year"_s},
        {u"RoomCharges"_s, u"Year"_s},
        {u"MedicineDueReceipt"_s, u"FYear"_s},
        {u"MedicinePending"_s, u"FYear"_s},
    };
    return tables;
}

void CorrectFYear(const QSqlDatabase &db, const QString &wrongYear, const QString &rightYear)
{
    db::Transaction transaction(db);
    // Names can't be bound as parameters, so they come from the fixed list, while the years are
    // bound. Rows that already carry rightYear stay as they are, so afterwards the column no
    // longer shows which rows were moved.
    for (const auto &[table, column] : yearTables()) {
        db::run(db,
                u"UPDATE "_s + table + u" SET "_s + column + u" = ? WHERE "_s + column + u" = ?"_s,
                {rightYear, wrongYear});
    }
    db::touchEveryDocument(db); // a window showing a document of the wrong year saves nothing
    transaction.commit();
}

void RemoveDataOfFYear(const QSqlDatabase &db, const QString &year)
{
    db::Transaction transaction(db);
    for (const auto &[table, column] : yearTables())
        db::run(db, u"DELETE FROM "_s + table + u" WHERE "_s + column + u" = ?"_s, {year});
    db::touchEveryDocument(db); // a window showing a removed document never writes it again
    transaction.commit();
}

StockCopy UpdateFromStock(const QSqlDatabase &db, const QSqlDatabase &stock)
{
    // Both lists are in memory before the transaction starts, so an exception while reading leaves
    // before anything is deleted.
    const auto medicines = readStock(stock, u"SELECT Code, Name, Code_External, Tag FROM MStock"_s);
    const auto measurements =
        readStock(stock, u"SELECT Code, Name, ShortName, Tag FROM MMeasurementUnit"_s);
    db::Transaction transaction(db);
    StockCopy copied;
    copied.medicines = refill(db, u"Medicine"_s, medicines);
    copied.measurements = refill(db, u"MedicineQtyMeasurements"_s, measurements);
    transaction.commit();
    return copied;
}

} // namespace app
