/*
 * Keeps the refunds of IndoorRefund: browsing within a year by the value of the number, loading
 * one, and saving. Saving takes one of two paths, a rewrite under the stored key or an insert
 * under a number drawn at that moment. Browsing stays within the year in either case, but the
 * numbers themselves may run over the whole table, depending on the saver.
 */
#include "refund_store.h"

#include <core/data/document_key.h>
#include <core/data/lookups.h>
#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// The extra condition is appended to the year's, so it must begin with AND, and its values are
// bound after the year.
QString refundWhere(const QSqlDatabase &db,
                    const QString &year,
                    const QString &condition,
                    const QVariantList &values,
                    bool descending)
{
    return core::firstNumberWhere(db,
                                  u"IndoorRefund"_s,
                                  u"Code"_s,
                                  u"Year = ?"_s + condition,
                                  QVariantList{year} + values,
                                  descending);
}

// An empty year means no condition at all, so the serial covers the whole table.
db::Condition refundScope(const QString &year)
{
    if (year.isEmpty())
        return {};
    return {u"Year = ?", {year}};
}

} // namespace

// Pass the year exactly when the saver numbers within the year; otherwise the number shown and the
// one drawn by saveRefund come from different series.
QString expectedRefundNo(const QSqlDatabase &db, const QString &year)
{
    return QString::number(db::expectedSerial(db, u"IndoorRefund"_s, u"Code"_s, refundScope(year)));
}

// Compared by value, unlike findReceipt, so the code is found however its text is written.
std::optional<IndoorRefund> findRefund(const QSqlDatabase &db, double code, const QString &year)
{
    auto query = db::run(db,
                         u"SELECT PatientCode, Code, Year, DateYear, DateMonth, DateDay, Amount,"
                         " Remark FROM IndoorRefund WHERE VAL(Code) = ? AND Year = ?"_s,
                         {code, year});
    if (!query.next())
        return std::nullopt;
    return IndoorRefund{
        db::text(query, 0),
        db::text(query, 1),
        db::text(query, 2),
        core::storedDate(db::text(query, 3), db::text(query, 4), db::text(query, 5)),
        core::moneyOrZero(query, 6),
        db::text(query, 7),
    };
}

QString firstRefundNo(const QSqlDatabase &db, const QString &year)
{
    return refundWhere(db, year, {}, {}, false);
}

QString lastRefundNo(const QSqlDatabase &db, const QString &year)
{
    return refundWhere(db, year, {}, {}, true);
}

// Past the last refund the answer is empty; unlike nextReceiptNo, no expected number takes its
// place. Gaps are normal when numbers run over the whole table: a year holding 3 and 8 goes from 3
// to 8.
QString nextRefundNo(const QSqlDatabase &db, const QString &year, double after)
{
    return refundWhere(db, year, u" AND VAL(Code) > ?"_s, {after}, false);
}

QString previousRefundNo(const QSqlDatabase &db, const QString &year, double before)
{
    return refundWhere(db, year, u" AND VAL(Code) < ?"_s, {before}, true);
}

void saveRefund(const QSqlDatabase &db,
                IndoorRefund &refund,
                const std::optional<core::DocumentKey> &stored,
                const RefundSaver &saver)
{
    const core::DateParts date = core::dateParts(refund.date);
    // The stored key finds the row, so the code and year in the refund passed in have no effect
    // and are replaced after the commit.
    if (stored) {
        db::Transaction transaction(db);
        db::updateOneRow(db,
                         u"UPDATE IndoorRefund SET PatientCode = ?, DateDay = ?, DateMonth = ?,"
                         " DateYear = ?, Amount = ?, Remark = ? WHERE Code = ? AND Year = ?"_s,
                         {refund.patientCode,
                          date.day,
                          date.month,
                          date.year,
                          core::moneyValue(refund.amount),
                          refund.remark,
                          stored->number,
                          stored->year},
                         core::documentGoneText(QCoreApplication::translate("indoor", "refund")));
        transaction.commit();
        refund.code = stored->number;
        refund.year = stored->year;
        return;
    }
    // The number is drawn and the row inserted in the same transaction; if another save took the
    // number first, the block runs again and draws the next.
    db::retryOnDuplicate([&] {
        db::Transaction transaction(db);
        refund.year = saver.currentYear;
        // With 40 the highest in the table and 12 the highest of the year, the new refund gets 41,
        // or 13 when the saver numbers within the year.
        refund.code = QString::number(
            db::nextSerial(db,
                           u"IndoorRefund"_s,
                           u"Code"_s,
                           refundScope(saver.numberedInYear ? refund.year : QString())));
        db::run(
            db,
            u"INSERT INTO IndoorRefund (PatientCode, Code, DateDay, DateMonth, DateYear,"
            " Amount, Remark, UserCode, UserName, Year) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {refund.patientCode,
             refund.code,
             date.day,
             date.month,
             date.year,
             core::moneyValue(refund.amount),
             refund.remark,
             saver.userCode,
             saver.userName,
             refund.year});
        transaction.commit();
    });
}

} // namespace indoor
