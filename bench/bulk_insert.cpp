/*
 * Turns single rows into multi-row INSERT statements. The constructor matches the caller's columns
 * against the declared schema and sets the batch size; add() then gathers values, and flush()
 * binds and runs them when a batch is full or finish() asks for the rest. The lists of kept
 * positions, column names and text flags run in parallel, and written() counts only flushed rows.
 */
#include "bulk_insert.h"

#include <platform/db/query.h>
#include <platform/db/schema.h>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace platform;

namespace bench {

BulkInsert::BulkInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns)
    : m_db(db)
    , m_table(table)
{
    const db::Table *declared = db::findTable(table);
    if (!declared) {
        std::fprintf(stderr, "bulk insert: no table %s\n", qPrintable(table));
        return;
    }
    for (qsizetype i = 0; i < columns.size(); ++i) {
        for (const auto &column : declared->columns) {
            if (column.name.compare(columns[i], Qt::CaseInsensitive) == 0) {
                m_keep.append(i);
                m_columns.append(db::quoted(column.name));
                m_text.append(column.type == db::Type::Text || column.type == db::Type::Memo);
            }
        }
    }
    // A statement holds at most 50 rows and about 30000 placeholders: 20 kept columns give 50
    // rows, 1000 give 30. The inner maximum avoids a division by zero when no column was kept.
    m_batch = std::max<qsizetype>(
        1, std::min<qsizetype>(50, 30000 / std::max<qsizetype>(1, m_keep.size())));
}

void BulkInsert::add(const QVariantList &row)
{
    if (m_keep.isEmpty())
        return;
    for (qsizetype k = 0; k < m_keep.size(); ++k) {
        const QVariant value = row.value(m_keep[k]);
        // Text columns hold empty text, never Null.
        m_pending.append(m_text[k] && value.toString().isNull() ? QVariant(u""_s) : value);
    }
    if (++m_rows == m_batch)
        flush();
}

void BulkInsert::finish()
{
    if (m_rows > 0)
        flush();
}

QString BulkInsert::statement(qsizetype rows) const
{
    const QString one = u'(' + QStringList(m_keep.size(), u"?"_s).join(u", "_s) + u')';
    return u"INSERT INTO "_s + m_table + u" ("_s + m_columns.join(u", "_s) + u") VALUES "_s
           + QStringList(rows, one).join(u", "_s);
}

void BulkInsert::flush()
{
    QSqlQuery *query = nullptr;
    std::optional<QSqlQuery> last;
    // The full-size statement is prepared once and reused; a shorter remainder has a different
    // text, so it is prepared for that flush alone.
    if (m_rows == m_batch) {
        if (!m_full)
            m_full = db::prepare(m_db, statement(m_batch));
        query = &*m_full;
    } else {
        last = db::prepare(m_db, statement(m_rows));
        query = &*last;
    }
    for (const auto &value : std::as_const(m_pending))
        query->addBindValue(value);
    db::exec(*query);
    m_written += m_rows;
    m_pending.clear();
    m_rows = 0;
}

} // namespace bench
