/*
 * Wraps the throwing lookups for callers that would rather show an error and go on with an empty
 * value. Each wrapper passes its own name and a call to the lookup of the same name to one helper,
 * which runs it under the guard. nameOfCode is built on such a wrapper.
 */
#include "lookups.h"

#include <platform/ui/guard.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

QVariant shownOrEmpty(const QString &procedure, const std::function<QVariant()> &lookup)
{
    // Assigned only if the lookup returns, so a failure caught by the guard leaves the QVariant
    // invalid.
    QVariant result;
    ui::guard(procedure, [&] { result = lookup(); });
    return result;
}

} // namespace

namespace orEmpty {

QVariant SearchInMaster(const QSqlDatabase &db,
                        const QString &indexName,
                        const QString &table,
                        const QString &key,
                        const QString &field)
{
    return shownOrEmpty(u"SearchInMaster"_s,
                        [&] { return core::SearchInMaster(db, indexName, table, key, field); });
}

QVariant SearchValue(const QSqlDatabase &db,
                     const QString &table,
                     const db::Condition &criteria,
                     const QString &field,
                     const db::Condition &where)
{
    return shownOrEmpty(u"SearchValue"_s,
                        [&] { return core::SearchValue(db, table, criteria, field, where); });
}

QVariant searchInConnection(const QString &table,
                            const QSqlDatabase &db,
                            const QString &keyField,
                            const QString &keyValue,
                            const QString &returnField,
                            const db::Condition &condition)
{
    return shownOrEmpty(u"searchInConnection"_s, [&] {
        return core::searchInConnection(table, db, keyField, keyValue, returnField, condition);
    });
}

} // namespace orEmpty

QString nameOfCode(const QSqlDatabase &db, const QString &table, const QString &code)
{
    // A blank code is answered without a query. The trim serves this test only; the lookup gets
    // the code as it was given.
    if (code.trimmed().isEmpty())
        return {};
    // An invalid QVariant turns into an empty text, so the caller cannot tell a failed lookup from
    // a missing row.
    return orEmpty::searchInConnection(table, db, u"Code"_s, code, u"Name"_s).toString();
}

} // namespace core
