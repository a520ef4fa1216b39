#include "scratch.h"

#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform::reportengine {

namespace {

constexpr int textColumns = 10;
constexpr int columnCount = 12;

QStringList columnNames()
{
    QStringList names;
    for (int i = 1; i <= columnCount; ++i)
        names << u"Col"_s + QString::number(i);
    return names;
}

// A column name handed in by code, checked before it becomes part of a statement.
QString checkedColumn(const QString &name, int last)
{
    static const QRegularExpression column(u"^Col([1-9]|1[0-2])$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    const auto match = column.match(name);
    if (!match.hasMatch() || match.captured(1).toInt() > last)
        throw Error(u"The scratch tables have no column \"%1\" for this use."_s.arg(name));
    return name;
}

} // namespace

QString scratchTableName(ScratchTable table)
{
    return table == ScratchTable::Fields ? u"crptFields"_s : u"crptFields2"_s;
}

void emptyScratch(const QSqlDatabase &db, ScratchTable table)
{
    if (!db::scratchTablesMade(db)) // nothing to empty, and nothing made for it
        return;
    db::run(db, u"DELETE FROM "_s + scratchTableName(table));
}

namespace {

// The values of a line as the table keeps them.
void lineValues(const ScratchLine &line, QVariantList &row)
{
    Q_ASSERT(line.texts.size() <= textColumns);
    const QVariant none(QMetaType::fromType<double>());
    for (int i = 0; i < textColumns; ++i)
        row << line.texts.value(i);
    row << (line.col11 ? QVariant(*line.col11) : none);
    row << (line.col12 ? QVariant(*line.col12) : none);
}

// The lines' values, a row each.
QList<QVariantList> lineRows(const QList<ScratchLine> &lines)
{
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const ScratchLine &line : lines) {
        QVariantList row;
        row.reserve(columnCount);
        lineValues(line, row);
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace

void appendScratch(const QSqlDatabase &db, ScratchTable table, const QList<ScratchLine> &lines)
{
    if (lines.isEmpty())
        return;
    const auto values = lineValues;
    // All lines or none, in one transaction, in the order written (the ordinal follows it). On
    // PostgreSQL a few lines go as one statement with the transaction's BEGIN and COMMIT, in one
    // round trip; more go through the server's copy protocol, which takes them faster.
    db::Transaction transaction(db);
    constexpr qsizetype fewLines = 200;
    if (db::isPostgres(db) && lines.size() <= fewLines) {
        const QString row = u"(?"_s + u", ?"_s.repeated(columnCount - 1) + u')';
        db::Statement insert{u"INSERT INTO "_s + scratchTableName(table) + u" ("_s
                             + columnNames().join(u", "_s) + u") VALUES "_s
                             + QStringList(lines.size(), row).join(u", "_s)};
        insert.values.reserve(lines.size() * columnCount);
        for (const auto &line : lines)
            values(line, insert.values);
        transaction.commit({insert});
        return;
    }
    db::appendRows(db, scratchTableName(table), columnNames(), lineRows(lines));
    transaction.commit();
}

// One statement: the rows in the order given are cut into runs where the restart value changes
// from one row to the next, and numbered within their run.
void renumberScratch(const QSqlDatabase &db,
                     ScratchTable table,
                     const db::SqlLiteral &orderBy,
                     const QString &restartColumn)
{
    const QString name = scratchTableName(table);
    const QString restart = restartColumn.isEmpty() ? u"CAST('' AS VARCHAR(1))"_s
                                                    : checkedColumn(restartColumn, textColumns);
    const QString order = orderBy.withoutKeyword(u"ORDER BY") + u", Ordinal"_s;
    const QString sql =
        u"UPDATE %1 SET Col1 = n.Number FROM"
        " (SELECT r.Ordinal,"
        " CAST(ROW_NUMBER() OVER (PARTITION BY r.Run ORDER BY r.Position) AS VARCHAR(20))"
        " AS Number"
        " FROM (SELECT c.Ordinal, c.Position,"
        " SUM(c.Starts) OVER (ORDER BY c.Position ROWS UNBOUNDED PRECEDING) AS Run"
        " FROM (SELECT Ordinal, ROW_NUMBER() OVER (ORDER BY %2) AS Position,"
        " CASE WHEN LAG(%3) OVER (ORDER BY %2) = %3 THEN 0 ELSE 1 END AS Starts"
        " FROM %1) c) r) n WHERE n.Ordinal = %1.Ordinal"_s.arg(name, order, restart);
    db::run(db, sql);
}

namespace {

QString scratchSelect(ScratchTable table, const db::SqlLiteral &orderBy)
{
    QString sql = u"SELECT "_s + columnNames().join(u", "_s) + u" FROM "_s + scratchTableName(table)
                  + u" ORDER BY "_s;
    if (!orderBy.isBlank())
        sql += orderBy.withoutKeyword(u"ORDER BY") + u", "_s;
    return sql + u"Ordinal"_s;
}

} // namespace

Rows readScratch(const QSqlDatabase &db, ScratchTable table, const db::SqlLiteral &orderBy)
{
    auto query = db::run(db, scratchSelect(table, orderBy));
    Rows rows = Rows::fromQuery(query);
    rows.columns = columnNames(); // the driver may hand them back in lower case
    return rows;
}

// Read as the server sends them: no copy of the whole table is held on the way to the file.
Rows spoolScratch(const QSqlDatabase &db, ScratchTable table, const db::SqlLiteral &orderBy)
{
    auto query = db::stream(db, scratchSelect(table, orderBy));
    Rows rows = Rows::spooledFromQuery(query);
    rows.columns = columnNames();
    return rows;
}

Rows spoolLines(const QList<ScratchLine> &lines)
{
    return Rows::spooled(columnNames(), lineRows(lines));
}

qint64 sumScratch(const QSqlDatabase &db,
                  ScratchTable table,
                  const QString &column,
                  const QList<QPair<QString, QString>> &equal)
{
    QString sql =
        u"SELECT "_s + checkedColumn(column, columnCount) + u" FROM "_s + scratchTableName(table);
    QVariantList values;
    for (qsizetype i = 0; i < equal.size(); ++i) {
        sql += (i == 0 ? u" WHERE "_s : u" AND "_s) + checkedColumn(equal.at(i).first, textColumns)
               + u" = ?"_s;
        values << equal.at(i).second;
    }
    auto query = db::run(db, sql, values);
    qint64 total = 0;
    while (query.next())
        total += fixedUnits(query.value(0)).value_or(0);
    return total;
}

} // namespace platform::reportengine
