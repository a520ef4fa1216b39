#pragma once

#include <core/data/patient.h>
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
    QString referredBy;    // the referring doctor's name
    core::Patient patient; // the sex as stored
    QDate date;            // the visit's date
    QString day;           // the date's parts as stored
    QString month;
    QString year;
    QString hour; // the time's parts as stored numbers ("9", "5")
    QString minute;
    QString registrationNo; // of the visit's registration; empty when it has none
    bool emergency = false;
    bool found = false; // the visit's row is there; else every value above stays empty
};

struct CashBill
{
    std::optional<core::Money> discount;
    std::optional<core::Money> billFees; // the bill's stored total
    QString patientCode;                 // the visit's code
    QList<CashBillLine> lines;           // by SlNo
    QList<core::Money> refunds;          // only where the bill has a refund table
    CashBillVisit visit;
};

// The visit, bill header, bill line and refund tables of one kind of bill (written in code).
struct CashBillTables
{
    QString visit;
    QString header;
    QString lines;
    QString refunds; // empty: refunds are not read
    // The visit is the one of the header's patient code rather than of its first serial.
    bool visitByPatientCode = false;
    bool visitHasEmergency = false;
};
CashBillTables outdoorBillTables();
// The outdoor and consultation bills with the visit of their patient code.
CashBillTables outdoorReceiptTables();
CashBillTables consultationBillTables();
CashBillTables labBillTables();
CashBillTables dentalBillTables();

// The bill whose yearly serial number, read as a number, is `serial` in the financial year;
// nothing when there is none.
std::optional<CashBill> readCashBill(const QSqlDatabase &db,
                                     const CashBillTables &tables,
                                     double serial,
                                     const QString &year);

// The doctors' unit and the patient category of an outdoor visit.
struct VisitUnit
{
    QString unitName;
    QString categoryName;
};
// The visit of that serial number in the financial year, and the category its first bill line
// names; throws when either is missing.
VisitUnit readVisitUnit(const QSqlDatabase &db, double serial, const QString &year);

// The refunds of a visit, by its patient code (every year's).
QList<core::Money> visitRefunds(const QSqlDatabase &db, const QString &patientCode);

} // namespace reports
