#pragma once

#include <QString>

namespace platform::db {

// "Contains, case ignored": the condition `UPPER(<column>) LIKE UPPER(?) ESCAPE '!'` with
// containing(text) bound to it. The typed text's own '%', '_' and '!' match themselves.
QString containing(const QString &text);
// The condition for a column named in code (checked, quoted when reserved).
QString containsCondition(const QString &column);

} // namespace platform::db
