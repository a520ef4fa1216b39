#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The notice board: short messages that users leave for one another.
namespace core {

struct Notice
{
    QString Code;
    QString FromName; // empty when the sender is no longer a user
    QString ToName;
    QString Message;
    QString DateDay;
    QString DateMonth;
    QString DateYear;
};

// Every message, oldest date first.
QList<Notice> listNotices(const QSqlDatabase &db);

// Adds a message dated the day under the next code, drawn at saving; returns the code.
QString addNotice(const QSqlDatabase &db,
                  const QString &fromCode,
                  const QString &toCode,
                  const QString &message,
                  const QDate &date);

// Only the built-in user may delete messages.
bool mayDeleteNotices(const QString &userCode);
// Deletes the messages by code in one transaction when the user may; returns how many went.
int deleteNotices(const QSqlDatabase &db, const QString &userCode, const QStringList &codes);

} // namespace core
