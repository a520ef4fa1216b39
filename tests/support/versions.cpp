/*
 * Plays a window's read and later save of a stored document through kit::LoadedVersion, so that a
 * test can change the document in between and see the save refused.
 */
#include "versions.h"

#include "fixture.h"

#include <kit/document/loaded_version.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

using namespace platform;

namespace support {

void readDocument(kit::LoadedVersion &version,
                  const QSqlDatabase &db,
                  const QString &table,
                  const core::DocumentKey &key)
{
    version.reading(db);
    version.loaded(db, table, key);
}

QString refusalOfWriteOver(kit::LoadedVersion &version,
                           const QSqlDatabase &db,
                           const QString &table,
                           const QString &refusal,
                           const QString &sql)
{
    return refusalOf([&] {
        // The statement is handed over as a callback, so writeOver() decides whether its
        // transaction is begun at all.
        version.writeOver(db, table, refusal, [&] {
            db::Transaction transaction(db);
            db::run(db, sql);
            transaction.commit();
        });
    });
}

} // namespace support
