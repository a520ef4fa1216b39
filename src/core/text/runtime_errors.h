#pragma once

#include <QString>

// The errors the shared routines report through the common error box when they are handed a
// value they cannot work with, under the numbers and descriptions users already know.
namespace core::runtime {

inline constexpr int invalidArgument = 5;   // "Invalid procedure call or argument"
inline constexpr int typeMismatch = 13;     // "Type mismatch"
inline constexpr int invalidUseOfNull = 94; // "Invalid use of Null"
inline constexpr int itemNotFound = 3265;   // "Item not found in this collection."
inline constexpr int notAnIndex = 3800;     // "'<name>' is not an index in this table."

QString description(int number);
// Shows the common error box for the number under the procedure's name.
void report(int number, const QString &procedure);

} // namespace core::runtime
