#pragma once

#include <core/data/document_key.h>
#include <core/data/patient.h>
#include <core/text/money.h>

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Discounts granted on outdoor and lab visits after their receipt, and the refunds that pay them
// back: one row each, numbered within the financial year, tied to the visit by its serial of the
// year (OPDNo) and its visit code (PatientCode).
namespace outdoor {

struct VisitTables;

// The tables of one window: the visits and their charge lines it looks at, the discounts, and
// the table it writes (the discounts themselves, or the refunds).
struct AdjustmentBook
{
    enum class Kind { Discount, Refund };
    Kind kind = Kind::Discount;
    QString visits;
    QString lines;
    QString discounts;
    QString written;

    // The book of a visit family (the plain visits or the lab's): its tables are named after
    // the visit table.
    static AdjustmentBook of(Kind kind, const VisitTables &tables);
};

// The visit of that serial in that year, as the windows show it.
struct AdjustedVisit
{
    core::Patient patient;
    QString code;
};

// A discount or refund row.
struct Adjustment
{
    QString number;
    QString year;
    QString opdNo;
    QString patientCode;
    QDate date;
    core::Money amount;
    QString remark;
};

struct AdjustmentSaver
{
    QString userCode;
    QString userName;
    QString currentYear;
};

std::optional<AdjustedVisit> findAdjustedVisit(const QSqlDatabase &db,
                                               const AdjustmentBook &book,
                                               double serial,
                                               const QString &year);

// What the charge lines of a visit code came to, every year.
core::Money chargesOfVisit(const QSqlDatabase &db, const AdjustmentBook &book, const QString &code);
// The discounts granted on a visit code, every year; `leftOut` (a stored discount) not counted.
core::Money discountsOfVisit(const QSqlDatabase &db,
                             const AdjustmentBook &book,
                             const QString &code,
                             const std::optional<core::DocumentKey> &leftOut = std::nullopt);
// The refunds paid on a visit code, every year; `leftOut` (a stored refund) not counted.
core::Money refundsOfVisit(const QSqlDatabase &db,
                           const AdjustmentBook &book,
                           const QString &code,
                           const std::optional<core::DocumentKey> &leftOut = std::nullopt);

// The row of the written table with that number (its numeric value) in that year.
std::optional<Adjustment> findAdjustment(const QSqlDatabase &db,
                                         const AdjustmentBook &book,
                                         double number,
                                         const QString &year);

// The number a new row of the year is expected to get: one above the year's highest, its
// fraction kept ("8.5" after "7.5").
QString
expectedAdjustmentNo(const QSqlDatabase &db, const AdjustmentBook &book, const QString &year);

// Browsing the written table's numbers of a year by their numeric value: the first or the last,
// or the one next after or before the value `from`; empty when none.
enum class AdjustmentStep { First, Last, Next, Previous };
QString adjustmentNo(const QSqlDatabase &db,
                     const AdjustmentBook &book,
                     const QString &year,
                     AdjustmentStep step,
                     double from = 0);

// The OPD numbers the OPD arrows step through in a year: the serials that have a discount (for
// refunds), or every visit's (for discounts). From a blank OPD No. both go to the highest;
// empty when there is none.
QString steppedOpdNo(const QSqlDatabase &db,
                     const AdjustmentBook &book,
                     const QString &year,
                     const QString &from,
                     bool forward);

// Saves one row in a transaction. A stored row (`stored`) is rewritten where it is, its number,
// year and user kept. A new one keeps a typed number (`keepTypedNumber`) that the year does not
// hold yet; otherwise it gets the year's next number at the save. The number written is handed
// back through `entry`.
void saveAdjustment(const QSqlDatabase &db,
                    const AdjustmentBook &book,
                    Adjustment &entry,
                    const std::optional<core::DocumentKey> &stored,
                    bool keepTypedNumber,
                    const AdjustmentSaver &saver);

} // namespace outdoor
