#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

struct sqlite3_stmt;

namespace platform::db {

// The rows of a statement run by stream(), read forward a row at a time with every value of the
// row at hand. Each value is the one the driver's own read gives: the same type, Null as a Null
// text, the same number, text and bytes. On SQLite the rows after the first are read from the
// statement as SQLite holds them: a text of ASCII characters is copied once from SQLite's own
// bytes, where the driver has SQLite convert every text of the row to UTF-16 and copies it again.
class RowReader
{
public:
    // A query run by stream() (or run()), no row of which was read yet.
    explicit RowReader(QSqlQuery &&query);

    // The next row, the first at the first call; false after the last. Throws the Error that cut
    // the rows short.
    bool next();
    // The names of the result's columns (matched whatever their case) and their number.
    const QSqlRecord &record() const { return m_record; }
    int count() const { return int(m_values.size()); }
    // A value of the current row; invalid for a column the result has not.
    const QVariant &value(int column) const
    {
        static const QVariant none;
        return column >= 0 && column < m_values.size() ? m_values.at(column) : none;
    }

private:
    void readStatementRow();

    QSqlQuery m_query;
    QSqlRecord m_record;
    QVariantList m_values;
    // The statement whose rows are read from SQLite itself; null where the driver reads them.
    sqlite3_stmt *m_statement = nullptr;
    bool m_started = false;
    bool m_ended = false;
};

} // namespace platform::db
