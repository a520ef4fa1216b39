/*
 * Collects the version keys of the documents a query selects and hands them to touchVersions in
 * one call.
 */
#include "document_versions.h"

#include "document_key.h"

#include <platform/db/query.h>
#include <platform/db/versions.h>

#include <QStringList>

using namespace platform;

namespace core {

void touchDocuments(const QSqlDatabase &db,
                    const QString &table,
                    const QString &keys,
                    const QVariantList &values)
{
    auto rows = db::run(db, keys, values);
    QStringList touched;
    // Columns are taken by position, so the query must select code, number and year in that order.
    while (rows.next())
        touched << versionKey({db::text(rows, 0), db::text(rows, 1), db::text(rows, 2)});
    db::touchVersions(db, table, touched);
}

} // namespace core
