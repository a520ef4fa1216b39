#pragma once

#include <platform/db/condition.h>
#include <platform/db/error.h>

#include <QList>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace core {

// The rows of one statement as read at one moment: what a data source serves between requeries.
struct MasterSnapshot
{
    QStringList columns;    // as the database reports them
    QList<QMetaType> types; // one per column
    QList<QVariantList> rows;
};

// The detail statement of a master table: every column, the optional fixed condition, ordered by
// Name or the given field (by its numeric value when numberName is set). The table and field are
// checked names; a condition takes its values as '?' parameters.
QString masterStatement(const QString &table,
                        bool numberName,
                        const platform::db::SqlLiteral &condition,
                        const QString &showFieldName);
// The list statement of the same table: the upper-cased Name (or the given field) and Code.
QString masterListStatement(const QString &table,
                            bool numberName,
                            const platform::db::SqlLiteral &condition,
                            const QString &showFieldName);

MasterSnapshot
readMasterRows(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});
// The row of the statement's rows whose key column holds the key, as stored now (none when it is
// no longer stored).
MasterSnapshot readMasterRow(const QSqlDatabase &db,
                             const QString &sql,
                             const QVariantList &values,
                             const QString &keyColumn,
                             const QVariant &key);

// The columns a data source may write: those of the table itself.
QStringList writableColumns(const QSqlDatabase &db, const QString &table);

// One pending row of a data source.
struct MasterRowChange
{
    bool added = false;
    QStringList columns;    // added: every column with a value; changed: the changed columns
    QVariantList values;    // their new values
    QVariantList originals; // changed rows: the values as read, checked before writing
    QVariant key;           // changed rows: the key as read
    QVariantMap asRead;     // changed rows: every column as read, by name
};

// Writes every pending row in one transaction. An added row gets the next key drawn inside the
// transaction when drawKey is set; the keys drawn are returned in the order of the added rows.
// A changed row whose values were changed or removed at another workstation since they were read
// fails the whole save with changedRowRefusal.
QStringList saveMasterRows(const QSqlDatabase &db,
                           const QString &table,
                           const QString &keyColumn,
                           bool drawKey,
                           const QList<MasterRowChange> &changes);

// What a master save throws when a row it changes no longer holds the values this workstation
// read (another workstation changed or removed it meanwhile); nothing of the save is written.
platform::db::Error changedRowRefusal(const QString &sql = {});
bool isChangedRowRefusal(const platform::Error &error);
// What a master window says of such a refusal, now that it shows the row as it is stored (or,
// when the row was removed, no longer shows it).
QString masterRowChangedText();
QString masterRowRemovedText();

void deleteMasterRow(const QSqlDatabase &db,
                     const QString &table,
                     const QString &keyColumn,
                     const QVariant &key);

} // namespace core
