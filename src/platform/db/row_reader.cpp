#include "row_reader.h"

#include "error.h"
#include "query.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>

#include <sqlite3.h>
#include <utility>

namespace platform::db {

namespace {

// The SQLite statement of a query the driver runs on SQLite; null on PostgreSQL, and where the
// driver reads a real number otherwise than as a double (as it does when asked to), so that the
// driver goes on reading those rows.
sqlite3_stmt *sqliteStatementOf(const QSqlQuery &query)
{
    const QSqlDriver *driver = query.driver();
    if (!driver || driver->dbmsType() != QSqlDriver::SQLite || !query.result())
        return nullptr;
    const auto precision = query.numericalPrecisionPolicy();
    if (precision != QSql::HighPrecision && precision != QSql::LowPrecisionDouble)
        return nullptr;
    const QVariant handle = query.result()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt *const *>(handle.constData());
}

bool isAscii(const char *bytes, int size)
{
    unsigned char any = 0;
    for (int i = 0; i < size; ++i)
        any |= static_cast<unsigned char>(bytes[i]);
    return any < 0x80;
}

// A value of the statement's current row, as the driver reads it: an integer as a 64-bit one, a
// real number as a double, Null as a Null text, bytes as bytes and a text as its characters.
// A text of ASCII characters alone is the same in SQLite's UTF-8 as in UTF-16, one character a
// byte; any other the driver's way, through SQLite's own conversion.
QVariant sqliteValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default:
        break;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    if (text && isAscii(text, bytes))
        return QString::fromLatin1(text, bytes);
    return QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(statement, column)),
                   sqlite3_column_bytes16(statement, column) / qsizetype(sizeof(QChar)));
}

} // namespace

RowReader::RowReader(QSqlQuery &&query)
    : m_query(std::move(query))
    , m_record(m_query.record())
    , m_values(m_record.count())
{}

bool RowReader::next()
{
    if (m_ended)
        return false;
    m_ended = true; // until a row is read: after an error there are none
    if (m_statement) {
        readStatementRow();
        return !m_ended;
    }
    if (!db::next(m_query))
        return false;
    m_ended = false;
    for (int i = 0; i < m_values.size(); ++i)
        m_values[i] = m_query.value(i);
    // The driver has read the first row as it ran the statement, and the statement stands on
    // it: on SQLite the rows after it are read from the statement.
    if (!m_started)
        m_statement = sqliteStatementOf(m_query);
    m_started = true;
    return true;
}

void RowReader::readStatementRow()
{
    int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) {
        m_ended = false;
        QVariant *values = m_values.data();
        for (int i = 0; i < m_values.size(); ++i)
            values[i] = sqliteValue(m_statement, i);
        return;
    }
    if (result == SQLITE_DONE) {
        sqlite3_reset(m_statement);
        return;
    }
    // As the driver tells a row it could not read: a generic error is made specific by the
    // statement's reset.
    const bool resetFirst = result == SQLITE_ERROR || result == SQLITE_CONSTRAINT;
    if (resetFirst)
        result = sqlite3_reset(m_statement);
    const QSqlError error(
        QCoreApplication::translate("QSQLiteResult", "Unable to fetch row"),
        QString(reinterpret_cast<const QChar *>(sqlite3_errmsg16(sqlite3_db_handle(m_statement)))),
        QSqlError::ConnectionError,
        QString::number(result));
    if (!resetFirst)
        sqlite3_reset(m_statement);
    throw Error::fromSql(error, m_query.lastQuery(), false);
}

} // namespace platform::db
