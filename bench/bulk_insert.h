#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace bench {

// Inserts rows many at a time with one prepared multi-row statement. Columns that the table
// does not declare are left out, so that generated data follows the schema.
class BulkInsert
{
public:
    BulkInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns);
    ~BulkInsert() { finish(); }
    BulkInsert(const BulkInsert &) = delete;
    BulkInsert &operator=(const BulkInsert &) = delete;

    // One row, its values in the order of the columns given.
    void add(const QVariantList &row);
    // Writes the rows still pending.
    void finish();
    qint64 written() const { return m_written; }

private:
    QString statement(qsizetype rows) const;
    void flush();

    QSqlDatabase m_db;
    QString m_table;
    QList<qsizetype> m_keep;
    QStringList m_columns;
    QList<bool> m_text;
    qsizetype m_batch = 1;
    qsizetype m_rows = 0;
    QVariantList m_pending;
    std::optional<QSqlQuery> m_full;
    qint64 m_written = 0;
};

} // namespace bench
