#pragma once

#include <core/text/money.h>

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <optional>

// The rows of the indoor bill, the advance receipt and the refund slip, each found by its
// yearly number, read as a number, in the financial year.
namespace reports {

struct IndoorBillLine
{
    std::optional<int> typeCode;
    QString description;
    QString itemName; // what the line's type and item code name (getInvestigation)
    double qty = 0;
    core::Money amount;
};

struct IndoorBillRows
{
    QString patientCode;
    QString billDay;
    QString billMonth;
    QString billYear;
    QList<IndoorBillLine> lines; // by SlNo
    core::Money discount;        // the bill's own; a Null one reads as 0
};

struct IndoorReceiptRow
{
    QString patientCode;
    QString day;
    QString month;
    QString year;
    core::Money amount;
    core::Money discount;
};

struct IndoorRefundRow
{
    QString patientCode;
    QString day;
    QString month;
    QString year;
    core::Money amount;
};

// A stored number in its general format ("9", "2.5"); a Null one as an empty text.
QString numberText(const QSqlQuery &query, int column);
// A line's type code as stored; none when it is empty.
std::optional<int> storedType(const QSqlQuery &query, int column);

// The description of a bill line by its type: "Room Charges" (0), the procedure's name (1),
// "Operative Procedure" (2), "Doctors Visit" (3), the investigation's (4) or the equipment's
// name (5), "Others" (6); empty for any other type.
QString getInvestigation(const std::optional<int> &typeCode,
                         const QString &procedure,
                         const QString &investigation,
                         const QString &equipment);

// What a bill line prints as its particular: the text typed into the line for the kinds typed
// (others 6, registration fee 7, operation theatre 8, room charges 9, dental 12), else what its
// type and item code name.
QString particularOf(const IndoorBillLine &line);

std::optional<IndoorBillRows>
readIndoorBill(const QSqlDatabase &db, double billNo, const QString &year);
std::optional<IndoorReceiptRow>
readIndoorReceipt(const QSqlDatabase &db, double receiptNo, const QString &year);
std::optional<IndoorRefundRow>
readIndoorRefund(const QSqlDatabase &db, double refundNo, const QString &year);

} // namespace reports
