#include "error.h"

#include <QSqlError>

namespace platform::db {

Error::Error(int number, const QString &description, const QString &sql)
    : platform::Error(number, description)
    , m_sql(sql)
{}

Error Error::fromSql(const QSqlError &error, const QString &sql, bool postgres)
{
    const QString code = error.nativeErrorCode();
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    // SQLite gives its result code; PostgreSQL a five-character SQLSTATE, shown as one number.
    bool ok = false;
    int number = postgres ? code.toInt(&ok, 36) : code.toInt(&ok);
    if (!ok)
        number = -1;
    Error result(number, text, sql);
    if (!postgres) { // SQLite: primary result codes, text tells which constraint
        const int primary = number & 0xff;
        result.m_unique = primary == 19
                          && (text.contains(u"UNIQUE", Qt::CaseInsensitive)
                              || text.contains(u"PRIMARY KEY", Qt::CaseInsensitive));
        result.m_lockTimeout = primary == 5 || primary == 6;
    } else {
        result.m_unique = code == u"23505";
        result.m_lockTimeout =
            code == u"55P03" || code == u"57014" || code == u"40P01" || code == u"40001";
    }
    return result;
}

} // namespace platform::db
