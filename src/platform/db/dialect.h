#pragma once

#include <QString>

// The program writes VAL(x) in its statements and index declarations for the number at the start
// of a text: blanks (spaces, tabs, line breaks) skipped, an optional sign, digits with an
// optional decimal point, an optional exponent ("1e3" is 1000); no number reads as 0, and so
// does Null. Each backend reads it in its own terms, the statements and the indexes alike, so
// that a statement that draws or finds a number is planned on the index made of the same words.
namespace platform::db {

// SQLite: COALESCE(CAST(x AS REAL), 0), SQLite's own reading of a text as a number, so that the
// file needs no function of the program (the sqlite3 shell checks, vacuums and dumps it).
// PostgreSQL: the schema's function val(x) (see valFunctions()), which reads alike.
QString numberAtStart(const QString &expression, bool postgres);

// The statement with every call VAL(...) outside quoted text written as numberAtStart() writes
// it. A statement without one comes back as it is.
QString inDialect(const QString &sql, bool postgres);

// The statements that create (or replace) PostgreSQL's val(text) and val(double precision), and
// their bodies as the server keeps them (to tell the functions of an earlier version).
QString valTextBody();
QString valNumberBody();
QString valFunctions();

} // namespace platform::db
