#pragma once

#include "condition.h"
#include "error.h"

#include <QSqlDatabase>

namespace platform::db {

// The next serial number of a column: the highest numeric value (VAL) within the scope plus 1,
// 1 when there is none. Must be called inside the saving transaction; it holds the draw of that
// table and column until the transaction ends, so two workstations never get the same number.
// The table and column are checked names; the scope is a condition with its values.
qint64 nextSerial(const QSqlDatabase &db,
                  const QString &table,
                  const QString &column,
                  const Condition &scope = {});

// Reads the same number without holding anything: the number a window shows before saving.
qint64 expectedSerial(const QSqlDatabase &db,
                      const QString &table,
                      const QString &column,
                      const Condition &scope = {});

// Runs a whole save again when a unique index refused a number that another program took
// meanwhile. `save` opens and commits its own transaction.
template<typename Save>
auto retryOnDuplicate(Save save, int attempts = 5)
{
    for (int attempt = 1;; ++attempt) {
        try {
            return save();
        } catch (const Error &error) {
            if (!error.isUniqueViolation() || attempt >= attempts)
                throw;
        }
    }
}

} // namespace platform::db
