#pragma once

#include <core/data/document_key.h>
#include <core/text/money.h>

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The refunds paid back to indoor patients (IndoorRefund), as the refund windows keep them.
namespace indoor {

struct IndoorRefund
{
    QString patientCode;
    QString code;
    QString year;
    QDate date;
    core::Money amount;
    QString remark;
};

struct RefundSaver
{
    QString userCode;
    QString userName;
    QString currentYear;
    bool numberedInYear = false; // numbers run within the year, not over the whole table
};

// The number a new refund is expected to get: one above the highest of the whole table, or of
// the year when one is given.
QString expectedRefundNo(const QSqlDatabase &db, const QString &year = {});

// The refund of that number (its numeric value) and year; nothing when there is none.
std::optional<IndoorRefund> findRefund(const QSqlDatabase &db, double code, const QString &year);

// Browsing the year's refunds by the numeric value of their number; empty text when none.
QString firstRefundNo(const QSqlDatabase &db, const QString &year);
QString lastRefundNo(const QSqlDatabase &db, const QString &year);
QString nextRefundNo(const QSqlDatabase &db, const QString &year, double after);
QString previousRefundNo(const QSqlDatabase &db, const QString &year, double before);

// Saves a refund in one transaction: a loaded one (`stored`) is rewritten where it is, its user
// and year kept; a new one gets its number at the save, one above the whole table's highest (the
// year's, when the saver numbers within the year).
// The number written is handed back through `refund`.
void saveRefund(const QSqlDatabase &db,
                IndoorRefund &refund,
                const std::optional<core::DocumentKey> &stored,
                const RefundSaver &saver);

} // namespace indoor
