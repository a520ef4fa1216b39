#pragma once

#include <core/text/money.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// What the investigation summary and the category-wise statements read: the charged lines of a
// period, the order of the categories and the outdoor bills' discounts. Every table named here is
// chosen in the store from what the caller asks for, never from a text a window holds.
namespace platform::reportengine {
enum class ScratchTable;
}

namespace reports {

// One charged line, with its category (or vaccine), its patient and its day.
struct ChargedLine
{
    QString groupCode; // the category's or vaccine's code
    QString category;  // its name
    QString diagCode;
    QString reference; // the visit's code or the bill number
    QString name, age, agePeriod, sex;
    QString investigation;
    QString day, month, year;
    QString dayKey; // "YYYYMMDD"
    core::Money amount;
    QString receiptMode; // the bank's name of an outdoor bill, empty when none
};

// Which charge lines are read.
struct ChargedLineQuery
{
    bool lab = false;      // the lab visits' lines instead of the outdoor visits'
    bool vaccines = false; // the vaccination lines by vaccine instead of the investigations
    std::optional<QStringList> ticked; // the codes listed; none: every one
    QDate from, to;                    // both included
    QString currentYear;               // the indoor bills' financial year
};

// The outdoor (or lab) lines of the period, in the order of their bill header's date and serial.
QList<ChargedLine> outdoorChargedLines(const QSqlDatabase &db, const ChargedLineQuery &query);
// The indoor bills' investigation lines of the period, of the bills of the current financial year
// and their own lines, in the order of the bill's date and number.
QList<ChargedLine> indoorChargedLines(const QSqlDatabase &db, const ChargedLineQuery &query);
// The codes of the investigation categories (or vaccines) by name, as stored.
QStringList summaryCategoryCodes(const QSqlDatabase &db, bool vaccines);

// An outdoor (or lab) bill's discount, by its visit's code.
struct BillDiscount
{
    QString patientCode;
    core::Money discount;
};
// The bills of the period with a discount, in the order of their date and serial.
QList<BillDiscount> outdoorBillDiscounts(const QSqlDatabase &db, bool lab, QDate from, QDate to);

// Numbers the summary's rows (in crptFields2, or a statement's in crptFields) again, 1, 2, 3 ...
// within each day (Col9), in the order of the investigation, the day, the kind and their first
// number.
void renumberSummaryRows(const QSqlDatabase &db, platform::reportengine::ScratchTable table);

} // namespace reports
