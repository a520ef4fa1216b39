/*
 * Holds the two queries of the registration window: the search behind its result grid and the
 * check whether an ID is in use. Both build their SQL piece by piece and collect the bound values
 * alongside, so each condition and its values must be added in the same order.
 */
#include "registration_store.h"

#include <core/text/conversions.h>
#include <platform/db/like.h>
#include <platform/db/parts_index.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

QList<RegistrationFound> searchRegistrations(const QSqlDatabase &db,
                                             const RegistrationSearch &search)
{
    const QList<QPair<QString, QString>> given{{u"Name"_s, search.name},
                                               {u"FHName"_s, search.fhName},
                                               {u"PhoneNo"_s, search.phone},
                                               {u"AadharNo"_s, search.aadhar}};
    QStringList conditions;
    QVariantList values;
    const db::Table *table = db::findTable(u"Registration"_s);
    for (const auto &[column, text] : given) {
        if (text.trimmed().isEmpty())
            continue;
        // Columns the schema lists as searched anywhere get their condition from containsAnywhere,
        // which is handed the value list to fill itself. The others, or all of them if the table
        // is not found, use the plain contains condition and append one value here.
        if (table && table->searchedAnywhere.contains(column)) {
            conditions << db::containsAnywhere(db, *table, column, text.trimmed(), values);
            continue;
        }
        conditions << db::containsCondition(column);
        values << db::containing(text.trimmed());
    }
    QString sql = u"SELECT RegistrationNo, Name, FHName, PhoneNo, AadharNo, Add1, Add2, Add3, Code"
                  u" FROM Registration"_s;
    // With no text given there is no WHERE, and every registration is returned.
    if (!conditions.isEmpty())
        sql += u" WHERE "_s + conditions.join(u" AND "_s);
    sql += u" ORDER BY Name, FHName"_s;
    auto query = db::run(db, sql, values);
    QList<RegistrationFound> found;
    while (query.next()) {
        RegistrationFound row;
        row.registrationNo = db::text(query, 0);
        row.name = db::text(query, 1);
        row.fhName = db::text(query, 2);
        row.phone = db::text(query, 3);
        row.aadhar = db::text(query, 4);
        row.address = db::text(query, 5) + u' ' + db::text(query, 6) + u' ' + db::text(query, 7);
        row.code = db::text(query, 8);
        found << row;
    }
    return found;
}

bool registrationIdTaken(const QSqlDatabase &db, const QString &id, const QString &ownCode)
{
    QString sql = u"SELECT COUNT(*) FROM Registration WHERE RegistrationNo = ?"_s;
    QVariantList values{id};
    // Codes are compared as numbers, so 007 and 7 mean the same registration. An empty ownCode, as
    // for a new row, excludes nothing.
    if (!ownCode.isEmpty()) {
        sql += u" AND VAL(Code) <> ?"_s;
        values << core::Val(ownCode);
    }
    const auto found = db::scalar(db, sql, values);
    // A query that yields no value counts as not taken.
    return found && found->toInt() > 0;
}

} // namespace masters
