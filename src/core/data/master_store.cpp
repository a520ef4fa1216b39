/*
 * Builds the statements that show a master table, reads their rows into snapshots held in memory,
 * and writes pending changes back. Writing is optimistic: nothing is locked while a row is being
 * edited, and an update instead tests that the changed columns still hold what was read. If that
 * test finds no row, changedRowRefusal is thrown before the commit is reached, and callers
 * recognise it with isChangedRowRefusal. They can then fetch the row as now stored with
 * readMasterRow. A save runs in a fixed order: amounts are checked first, then one transaction
 * draws keys and writes the rows in the order given.
 */
#include "master_store.h"

#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>
#include <QSqlField>
#include <QSqlRecord>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

// Only the condition's text is used here. Values for its placeholders are handed over later, when
// the finished statement is run by readMasterRows or readMasterRow.
QString wherePart(const db::SqlLiteral &condition)
{
    return db::Condition{condition}.whereClause();
}

// With numberName set and no field given, this yields ORDER BY VAL(tb.NAME), so that "9" sorts
// before "10". The tb prefix relies on both statement builders giving the table that alias.
QString orderPart(bool numberName, const QString &showFieldName, const QString &nameSpelling)
{
    const QString field = showFieldName.trimmed().isEmpty()
                              ? nameSpelling
                              : db::quoted(db::checkedName(showFieldName.trimmed()));
    if (numberName)
        return u" ORDER BY VAL(tb."_s + field + u") "_s;
    return u" ORDER BY tb."_s + field + u' ';
}

// The number a refused master save goes by: that of a row that cannot be located for updating.
constexpr int changedRowNumber = -2147217864;

// The value test of an optimistic write: the column still holds what was read.
QString unchangedTest(const QString &column, const QVariant &original)
{
    return original.isNull() ? db::quoted(column) + u" IS NULL"_s : db::quoted(column) + u" = ?"_s;
}

// The changed columns with their new values.
db::ColumnValues changedColumns(const MasterRowChange &row)
{
    db::ColumnValues columns;
    for (qsizetype i = 0; i < row.columns.size(); ++i)
        columns.append({row.columns.at(i), row.values.at(i)});
    return columns;
}

void insertRow(const QSqlDatabase &db, const QString &table, const MasterRowChange &row)
{
    const auto insert = db::insertStatement(table, changedColumns(row));
    db::run(db, insert.sql, insert.values);
}

// Tests the key and the changed columns, not the whole row, so another workstation's change to a
// different column neither blocks this write nor is overwritten by it. Changing Name from "A" to
// "B" and a Null Phone to "5" tests key = ?, Name = ? and Phone IS NULL, with only the key and "A"
// bound for the tests.
void updateRow(const QSqlDatabase &db,
               const QString &table,
               const QString &keyColumn,
               const MasterRowChange &row)
{
    QStringList tests{db::quoted(keyColumn) + u" = ?"_s};
    QVariantList testValues{row.key};
    for (qsizetype i = 0; i < row.columns.size(); ++i) {
        tests << unchangedTest(row.columns.at(i), row.originals.at(i));
        if (!row.originals.at(i).isNull())
            testValues << row.originals.at(i);
    }
    const auto update =
        db::updateStatement(table, changedColumns(row), tests.join(u" AND "_s), testValues);
    const auto query = db::run(db, update.sql, update.values);
    // No row affected means that the key is gone or that one of the tested columns holds something
    // else; the two cases are not told apart here.
    if (query.numRowsAffected() == 0)
        throw changedRowRefusal(update.sql);
}

} // namespace

QString masterStatement(const QString &table,
                        bool numberName,
                        const db::SqlLiteral &condition,
                        const QString &showFieldName)
{
    return u"SELECT * FROM "_s + db::quoted(db::checkedName(table)) + u" tb"_s
           + wherePart(condition) + orderPart(numberName, showFieldName, u"NAME"_s);
}

// Shows the upper-cased Name by default but sorts by the same column as masterStatement, so list
// and detail rows follow one order. A field given by the caller is shown as stored. Code is the
// second column in both forms.
QString masterListStatement(const QString &table,
                            bool numberName,
                            const db::SqlLiteral &condition,
                            const QString &showFieldName)
{
    const QString select = showFieldName.trimmed().isEmpty()
                               ? u"SELECT UPPER(Name), Code FROM "_s
                               : u"SELECT "_s + db::quoted(db::checkedName(showFieldName.trimmed()))
                                     + u", Code FROM "_s;
    return select + db::quoted(db::checkedName(table)) + u" tb"_s + wherePart(condition)
           + orderPart(numberName, showFieldName, u"Name"_s);
}

MasterSnapshot
readMasterRows(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    auto query = db::run(db, sql, values);
    MasterSnapshot snapshot;
    // Taken before the first row is fetched, so columns and types are filled in even when the
    // statement returns no rows.
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        snapshot.columns << record.fieldName(i);
        snapshot.types << record.field(i).metaType();
    }
    while (query.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row << query.value(i);
        snapshot.rows << row;
    }
    return snapshot;
}

MasterSnapshot readMasterRow(const QSqlDatabase &db,
                             const QString &sql,
                             const QVariantList &values,
                             const QString &keyColumn,
                             const QVariant &key)
{
    // The statement is wrapped as a subquery, so its own condition still applies: a row that is
    // stored but no longer meets it is not returned either. The key column must be among the
    // columns the statement selects, and the key is bound last because its placeholder comes last.
    return readMasterRows(db,
                          u"SELECT * FROM ("_s + sql + u") again WHERE "_s
                              + db::quoted(db::checkedName(keyColumn)) + u" = ?"_s,
                          QVariantList(values) << key);
}

// Ordinal columns are withheld when the table is declared. For an undeclared table there are no
// types to go by, and the names come from the database.
QStringList writableColumns(const QSqlDatabase &db, const QString &table)
{
    if (const auto *declared = db::findTable(table)) {
        QStringList names;
        for (const auto &column : declared->columns) {
            if (column.type != db::Type::Ordinal)
                names << column.name;
        }
        return names;
    }
    return db::columnNames(db, table);
}

namespace {

// The row with its amounts as their columns keep them: a value that is no amount is refused
// before anything is written.
MasterRowChange withCheckedAmounts(const QString &table, MasterRowChange row)
{
    const db::Table *declared = db::findTable(table);
    if (!declared)
        return row;
    for (qsizetype i = 0; i < row.columns.size(); ++i) {
        for (const auto &column : declared->columns) {
            // Nulls pass through as they are. The originals are left alone as well, since
            // updateRow must compare with exactly what was read.
            if (column.type == db::Type::Amount && !row.values.at(i).isNull()
                && column.name.compare(row.columns.at(i), Qt::CaseInsensitive) == 0)
                row.values[i] = typedAmountValue(row.values.at(i));
        }
    }
    return row;
}

} // namespace

QStringList saveMasterRows(const QSqlDatabase &db,
                           const QString &table,
                           const QString &keyColumn,
                           bool drawKey,
                           const QList<MasterRowChange> &typedChanges)
{
    QList<MasterRowChange> changes;
    // The whole list is checked before the transaction opens, so a bad amount in the last row
    // stops the save before a key is drawn or a row written.
    for (const auto &change : typedChanges)
        changes << withCheckedAmounts(table, change);
    db::Transaction transaction(db);
    QStringList drawn;
    for (const auto &change : std::as_const(changes)) {
        if (!change.added) {
            // A row without changed columns would give an UPDATE with nothing to set, so it is
            // passed over, and its key is not checked either.
            if (!change.columns.isEmpty())
                updateRow(db, table, keyColumn, change);
            continue;
        }
        MasterRowChange row = change;
        if (drawKey) {
            const QString key = QString::number(db::nextSerial(db, table, keyColumn));
            qsizetype at = 0;
            // Stops at the key column or, if the row has none, at the end of the list. With 57
            // drawn, a row of Code and Name has its Code value replaced by "57", while a row with
            // Name alone gets Code and "57" appended; adding it twice would name the column twice
            // in the INSERT.
            while (at < row.columns.size()
                   && row.columns.at(at).compare(keyColumn, Qt::CaseInsensitive) != 0)
                ++at;
            if (at < row.columns.size()) {
                row.values[at] = key;
            } else {
                row.columns << keyColumn;
                row.values << key;
            }
            drawn << key;
        }
        insertRow(db, table, row);
    }
    // Reached only when each row went through; an exception from a check or a write leaves the
    // function before this point.
    transaction.commit();
    return drawn;
}

// The number is what isChangedRowRefusal looks for, so the two must keep using the same constant.
// Translations are found by the exact source text, so rewording the message also means updating
// them.
db::Error changedRowRefusal(const QString &sql)
{
    return db::Error(changedRowNumber,
                     QCoreApplication::translate("core",
                                                 "Another workstation changed or removed this "
                                                 "entry since it was read here. It was not saved; "
                                                 "nothing was written."),
                     sql);
}

// Both the class and the number must match, as another kind of error could carry the same number.
// Casting the pointer gives null for a different class, where casting the reference would throw.
bool isChangedRowRefusal(const platform::Error &error)
{
    return dynamic_cast<const db::Error *>(&error) && error.number() == changedRowNumber;
}

QString masterRowChangedText()
{
    return QCoreApplication::translate("core",
                                       "Another workstation changed this entry since it was read "
                                       "here. It was not saved; nothing was written. It shows now "
                                       "as it is stored, with what you typed kept where nothing "
                                       "was changed meanwhile: look it over and save again.");
}

QString masterRowRemovedText()
{
    return QCoreApplication::translate("core",
                                       "Another workstation removed this entry since it was read "
                                       "here. It was not saved; nothing was written.");
}

// Goes by the key alone, without the test for changes made elsewhere that updateRow applies. A row
// that is already gone is no error.
void deleteMasterRow(const QSqlDatabase &db,
                     const QString &table,
                     const QString &keyColumn,
                     const QVariant &key)
{
    db::Transaction transaction(db);
    db::run(db,
            u"DELETE FROM "_s + db::quoted(table) + u" WHERE "_s + db::quoted(keyColumn)
                + u" = ?"_s,
            {key});
    transaction.commit();
}

} // namespace core
