#pragma once

#include <core/text/money.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace reports {

// One charge line of an outdoor, lab or dental bill, with the name of its item: the procedure
// (type 1 or none), investigation (4), vaccination (10) or doctor (3); empty for any other type
// and for a code its master does not hold.
struct CashBillLine
{
    std::optional<int> typeCode;
    QString code;
    QString name;
    core::Money fees;
};

// The visit the bill's patient particulars are read from; empty when it is missing.
struct CashBillVisit
{
    QString referredBy; // the referring doctor's name
    QString salutation;
    QString name;
    QString age;
    QString agePeriod;
    QDate date; // the visit's date
};

struct CashBill
{
    std::optional<core::Money> discount;
    QList<CashBillLine> lines;  // by SlNo
    QList<core::Money> refunds; // only where the bill has a refund table
    CashBillVisit visit;
};

// The visit, bill header, bill line and refund tables of one kind of bill (written in code).
struct CashBillTables
{
    QString visit;
    QString header;
    QString lines;
    QString refunds; // empty: refunds are not read
};
CashBillTables outdoorBillTables();
CashBillTables labBillTables();
CashBillTables dentalBillTables();

// The bill whose yearly serial number, read as a number, is `serial` in the financial year;
// nothing when there is none.
std::optional<CashBill> readCashBill(const QSqlDatabase &db,
                                     const CashBillTables &tables,
                                     double serial,
                                     const QString &year);

} // namespace reports
