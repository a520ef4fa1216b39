#pragma once

#include "rows.h"

#include <platform/db/condition.h>

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QStringList>

#include <optional>

// The scratch tables crptFields and crptFields2, through which a feeder hands the lines of one
// report to its window. Each connection has its own rows (temporary tables), so workstations
// never see each other's; rows keep the order they were written in (a hidden ordinal), which
// every reader without an order of its own gets.
namespace platform::reportengine {

enum class ScratchTable { Fields, Fields2 };

QString scratchTableName(ScratchTable table);

// One line: Col1 to Col10 are texts (those not given are empty), Col11 and Col12 numbers
// (none: Null).
struct ScratchLine
{
    QStringList texts;
    std::optional<double> col11 = std::nullopt;
    std::optional<double> col12 = std::nullopt;
};

// Deletes every row of the connection's table.
void emptyScratch(const QSqlDatabase &db, ScratchTable table);
// Appends the lines in order, every value bound.
void appendScratch(const QSqlDatabase &db, ScratchTable table, const QList<ScratchLine> &lines);
// Rewrites Col1 as a running number 1, 2, 3 ... over the rows in the order given (such as
// u"VAL(Col9), Col3"; ties in written order), starting again at 1 where the restart column
// changes (none: never).
void renumberScratch(const QSqlDatabase &db,
                     ScratchTable table,
                     const db::SqlLiteral &orderBy,
                     const QString &restartColumn = {});
// Every row, Col1 to Col12, in written order or in the order given.
Rows readScratch(const QSqlDatabase &db, ScratchTable table, const db::SqlLiteral &orderBy = {});
// The same rows spooled (Rows::spooledFromQuery), as a report window binds them.
Rows spoolScratch(const QSqlDatabase &db, ScratchTable table, const db::SqlLiteral &orderBy = {});
// Lines as spoolScratch reads them back in written order once appended, without writing them.
Rows spoolLines(const QList<ScratchLine> &lines);
// The fixed-point sum (ten-thousandths) of Col11 or Col12 over the rows whose text columns
// hold the values given, as (column, value) pairs.
qint64 sumScratch(const QSqlDatabase &db,
                  ScratchTable table,
                  const QString &column,
                  const QList<QPair<QString, QString>> &equal = {});

} // namespace platform::reportengine
