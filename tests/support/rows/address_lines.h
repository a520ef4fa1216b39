#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace support {

// First address lines as a hospital's rows hold them: case variants of one street, lines that
// differ by blanks at their end, the empty line, letters beyond ASCII whose case folds (the long
// s folds to s, the final sigma to sigma, a letter beyond the first 65,536 through its surrogate
// pair) and one whose case does not fold to two letters (the sharp s is not "ss"), a line in
// small letters only and a line of forty wide letters, then `more` lines of their own ("LANE 1",
// ...); each of them `times` times, the copies mixed.
QStringList addressLines(int more, int times);

// Adds a row to the table (OutDoor or Indoor) for each line, numbered from 1001 in its key.
void addAddressRows(const QSqlDatabase &db, const QString &table, const QStringList &lines);

// What an address list of the table's Add1 offers: each line once, the empty one only where
// `withEmpty`, in the order the database's ORDER BY gives them.
QStringList listedLines(const QSqlDatabase &db, const QString &table, bool withEmpty);

// Lines a clerk types into the box: listed ones in other letters or with a blank at the end, and
// one the lines do not hold.
QStringList typedLines();

// The first listed line equal to the text without regard to case; the text itself where none
// is.
QString matchedLine(const QStringList &listed, const QString &text);

} // namespace support
