#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The SQL of the master windows beyond what their data sources do. Table names come from code,
// never from a user; every value is bound.
namespace kit {

// Whether a row of the table other than the one keyed exceptCode (none when empty) bears the
// name, whatever the case of its letters.
bool nameTaken(const QSqlDatabase &db,
               const QString &table,
               const QString &name,
               const QString &exceptCode);
// The same for another text column (named in code).
bool valueTaken(const QSqlDatabase &db,
                const QString &table,
                const QString &column,
                const QString &value,
                const QString &exceptCode);

// A row of a code-and-name table.
struct CodeName
{
    QString code;
    QString name;
};

std::optional<CodeName>
readCodeName(const QSqlDatabase &db, const QString &table, const QString &code);

// Writes a code-and-name row in one transaction: a new row gets the next code drawn inside it,
// a modified one gets its new name over the name it was read with, and is refused with
// core::changedRowRefusal when another workstation renamed or removed it since. Returns the
// row's code.
QString saveCodeName(const QSqlDatabase &db,
                     const QString &table,
                     bool adding,
                     const CodeName &row,
                     const QString &nameRead);

void deleteCodeName(const QSqlDatabase &db, const QString &table, const QString &code);

} // namespace kit
