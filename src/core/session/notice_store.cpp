/*
 * Reads, adds and deletes the messages of the NoticeBoard table, whose dates are kept as separate
 * day, month and year texts. Adding and deleting each run in their own transaction, and deletion
 * first checks the user's code.
 */
#include "notice_store.h"

#include "seed.h"

#include <core/text/date_parts.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

QList<Notice> listNotices(const QSqlDatabase &db)
{
    // The left joins keep a message whose sender or receiver has no user row. The date parts are
    // joined year first and compared as one number, which relies on two-digit months and days:
    // 2024, 03 and 15 give 20240315. Within a day the code decides as a number, so 9 comes before
    // 10.
    auto query = db::run(db,
                         u"SELECT n.Code, f.Name, t.Name, n.Message, n.DateDay, n.DateMonth,"
                         u" n.DateYear FROM NoticeBoard n"
                         u" LEFT JOIN \"User\" f ON f.Code = n.FromCode"
                         u" LEFT JOIN \"User\" t ON t.Code = n.ToCode"
                         u" ORDER BY VAL(n.DateYear || n.DateMonth || n.DateDay), VAL(n.Code)"_s);
    QList<Notice> notices;
    while (query.next()) {
        // Notice is filled by position, so the selected columns and the struct's fields must keep
        // the same order.
        notices.append({db::text(query, 0),
                        db::text(query, 1),
                        db::text(query, 2),
                        db::text(query, 3),
                        db::text(query, 4),
                        db::text(query, 5),
                        db::text(query, 6)});
    }
    return notices;
}

QString addNotice(const QSqlDatabase &db,
                  const QString &fromCode,
                  const QString &toCode,
                  const QString &message,
                  const QDate &date)
{
    // The whole step is repeated on a duplicate code, so each try has its own transaction and
    // draws a new code.
    return db::retryOnDuplicate([&] {
        db::Transaction transaction(db);
        const QString code = QString::number(db::nextSerial(db, u"NoticeBoard"_s, u"Code"_s));
        const DateParts parts = dateParts(date);
        db::run(db,
                u"INSERT INTO NoticeBoard (Code, FromCode, ToCode, Message, DateDay, DateMonth,"
                u" DateYear) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {code, fromCode, toCode, message, parts.day, parts.month, parts.year});
        transaction.commit();
        return code;
    });
}

bool mayDeleteNotices(const QString &userCode)
{
    return userCode == QLatin1StringView(builtInUserCode);
}

int deleteNotices(const QSqlDatabase &db, const QString &userCode, const QStringList &codes)
{
    if (!mayDeleteNotices(userCode))
        return 0;
    db::Transaction transaction(db);
    int deleted = 0;
    auto query = db::prepare(db, u"DELETE FROM NoticeBoard WHERE Code = ?"_s);
    for (const auto &code : codes) {
        query.addBindValue(code);
        db::exec(query);
        // Adds the rows really removed: for codes 3, 3 and 9 with no message 9, the result is 1.
        deleted += query.numRowsAffected();
    }
    transaction.commit();
    return deleted;
}

} // namespace core
