/*
 * Builds and runs the SQL that puts a report's lines into the two scratch tables, numbers them,
 * reads them back and sums them. Values are bound as parameters, while column names handed in by
 * callers must pass checkedColumn before they join the statement text. Since renumberScratch
 * overwrites Col1, it belongs after the append and before the rows are read. Reading and numbering
 * both end their sort with Ordinal, so rows with equal sort values keep a fixed order.
 */
#include "scratch.h"

#include <platform/db/query.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace platform::reportengine {

namespace {

// The first ten columns take texts and the last two numbers; appendScratch binds in that order, so
// these counts and its binding code must change together.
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
    // The captured digits are compared with the last column allowed: with last = 10, "col7" passes
    // and "Col11" throws.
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
    db::run(db, u"DELETE FROM "_s + scratchTableName(table));
}

void appendScratch(const QSqlDatabase &db, ScratchTable table, const QList<ScratchLine> &lines)
{
    if (lines.isEmpty())
        return;
    auto insert = db::prepare(db,
                              u"INSERT INTO "_s + scratchTableName(table) + u" ("_s
                                  + columnNames().join(u", "_s) + u") VALUES (?"_s
                                  + u", ?"_s.repeated(columnCount - 1) + u')');
    // A Null that still carries the type double, bound where a line gives no number.
    const QVariant none(QMetaType::fromType<double>());
    for (const auto &line : lines) {
        Q_ASSERT(line.texts.size() <= textColumns);
        // Reading past the end of texts gives a null string, so a line with three texts still
        // fills all ten text placeholders.
        for (int i = 0; i < textColumns; ++i) {
            const QString text = line.texts.value(i);
            insert.addBindValue(text.isNull() ? u""_s : text); // texts are never Null
        }
        insert.addBindValue(line.col11 ? QVariant(*line.col11) : none);
        insert.addBindValue(line.col12 ? QVariant(*line.col12) : none);
        db::exec(insert);
    }
}

void renumberScratch(const QSqlDatabase &db,
                     ScratchTable table,
                     const db::SqlLiteral &orderBy,
                     const QString &restartColumn)
{
    const QString name = scratchTableName(table);
    // Without a restart column a constant is selected, so no row differs from the one before and
    // the numbering never restarts.
    const QString restart =
        restartColumn.isEmpty() ? u"''"_s : checkedColumn(restartColumn, textColumns);
    auto rows = db::run(db,
                        u"SELECT Ordinal, "_s + restart + u" FROM "_s + name + u" ORDER BY "_s
                            + orderBy.withoutKeyword(u"ORDER BY") + u", Ordinal"_s);
    // The whole order is read before the first UPDATE, so Col1 may itself be part of the order or
    // be the restart column without the new numbers disturbing it.
    QList<QPair<qint64, QString>> order;
    while (rows.next())
        order << qMakePair(db::integer(rows, 0), db::text(rows, 1));
    auto update = db::prepare(db, u"UPDATE "_s + name + u" SET Col1 = ? WHERE Ordinal = ?"_s);
    int number = 0;
    for (qsizetype i = 0; i < order.size(); ++i) {
        // Each row is compared only with the one before: restart values A, A, B, A give 1, 2, 1,
        // 1.
        number = i > 0 && order.at(i).second == order.at(i - 1).second ? number + 1 : 1;
        update.addBindValue(QString::number(number));
        update.addBindValue(order.at(i).first);
        db::exec(update);
    }
}

Rows readScratch(const QSqlDatabase &db, ScratchTable table, const db::SqlLiteral &orderBy)
{
    const QStringList columns = columnNames();
    QString sql = u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s + scratchTableName(table)
                  + u" ORDER BY "_s;
    if (!orderBy.isBlank())
        sql += orderBy.withoutKeyword(u"ORDER BY") + u", "_s;
    auto query = db::run(db, sql + u"Ordinal"_s);
    Rows rows = Rows::fromQuery(query);
    rows.columns = columns; // the driver may hand them back in lower case
    return rows;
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
    // Summed as whole ten-thousandths, so no binary fractions build up: 12.5 adds 125000. Nulls
    // and texts that hold no number add 0.
    qint64 total = 0;
    while (query.next())
        total += fixedUnits(query.value(0)).value_or(0);
    return total;
}

} // namespace platform::reportengine
