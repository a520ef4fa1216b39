/*
 * Holds the SQL that checks, reads, writes and deletes rows of tables keyed by Code. Both writing
 * functions open a transaction and commit it as their last database step; the checks and the read
 * open none. saveCodeName does not look for duplicates itself, so a caller that wants names unique
 * has to ask nameTaken first.
 */
#include "master_form_store.h"

#include <core/data/master_store.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

bool nameTaken(const QSqlDatabase &db,
               const QString &table,
               const QString &name,
               const QString &exceptCode)
{
    return valueTaken(db, table, u"Name"_s, name, exceptCode);
}

bool valueTaken(const QSqlDatabase &db,
                const QString &table,
                const QString &column,
                const QString &value,
                const QString &exceptCode)
{
    QString sql = u"SELECT COUNT(*) FROM "_s + db::quoted(table) + u" WHERE UPPER("_s
                  + db::quoted(column) + u") = UPPER(?)"_s;
    QVariantList values{value};
    // A row being modified would otherwise find its own value and count as a duplicate. A new row
    // has no code yet, so the clause is left off.
    if (!exceptCode.isEmpty()) {
        sql += u" AND Code <> ?"_s;
        values << exceptCode;
    }
    const auto found = db::scalar(db, sql, values);
    return found && found->toInt() > 0;
}

std::optional<CodeName>
readCodeName(const QSqlDatabase &db, const QString &table, const QString &code)
{
    auto query = db::run(
        db, u"SELECT Code, Name FROM "_s + db::quoted(table) + u" WHERE Code = ?"_s, {code});
    if (!query.next())
        return std::nullopt;
    return CodeName{db::text(query, 0), db::text(query, 1)};
}

QString saveCodeName(const QSqlDatabase &db,
                     const QString &table,
                     bool adding,
                     const CodeName &row,
                     const QString &nameRead)
{
    // A throw below leaves the function before commit() is reached.
    db::Transaction transaction(db);
    QString code = row.code;
    if (adding) {
        // row.code is not read for a new row; the caller learns the code from the return value.
        code = QString::number(db::nextSerial(db, table, u"Code"_s));
        db::run(db,
                u"INSERT INTO "_s + db::quoted(table) + u" (Code, Name) VALUES (?, ?)"_s,
                {code, row.name});
    } else {
        // The name as read is part of the key. If it was read as A and is B by now, no row
        // matches, the affected count is 0 and the save is refused instead of overwriting B.
        const QString sql =
            u"UPDATE "_s + db::quoted(table) + u" SET Name = ? WHERE Code = ? AND Name = ?"_s;
        if (db::run(db, sql, {row.name, code, nameRead}).numRowsAffected() == 0)
            throw core::changedRowRefusal(sql);
    }
    transaction.commit();
    return code;
}

void deleteCodeName(const QSqlDatabase &db, const QString &table, const QString &code)
{
    db::Transaction transaction(db);
    // The number of rows removed is not looked at, so a code that is already gone ends like one
    // that was deleted.
    db::run(db, u"DELETE FROM "_s + db::quoted(table) + u" WHERE Code = ?"_s, {code});
    transaction.commit();
}

} // namespace kit
