#pragma once

#include "visit.h"

#include <core/data/lookups.h>

#include <QSqlDatabase>
#include <QStringList>

#include <optional>

// What the outdoor desk reads besides a whole visit: its drop-down lists, names by code, and the
// visits found by their serials. Nothing here writes.
namespace outdoor {

// The first address lines of the plain visits of every year, each once, in rising order.
QStringList addressLines(const QSqlDatabase &db);
using core::nameOfCode;

// The visit of the year whose yearly serial has the numeric value given; where the serials run
// over every year (YearScope::AllYears), of any year, that year's own first.
std::optional<VisitIdentity> visitByNumber(const QSqlDatabase &db,
                                           const VisitTables &tables,
                                           double serial,
                                           const QString &fYear);
// The visit of the year whose yearly serial is stored as exactly the text given; over every
// year as above.
std::optional<VisitIdentity> visitBySerial(const QSqlDatabase &db,
                                           const VisitTables &tables,
                                           const QString &serial,
                                           const QString &fYear);
// Whether the visit has a bill header in its year, or an older consultation receipt where the
// tables count those.
bool hasBillHeader(const QSqlDatabase &db, const VisitTables &tables, const VisitIdentity &visit);

// The neighbouring serials among the bill headers of the year, as stored; empty when none.
QString getFirstNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear);
QString getLastNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear);
QString getPreviousNo(const QSqlDatabase &db,
                      const VisitTables &tables,
                      const QString &fYear,
                      double below);
// Past the highest header: one more than the highest visit serial of the year ("1" for none).
QString
getNextNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear, double above);

// The same over the bill headers of every year, whatever financial year they carry or none (the
// desk whose bill numbers run over every year stores none), Next within the calendar year given;
// past the highest header Next gives one more than the highest visit serial of any year.
QString getFirstBillNo(const QSqlDatabase &db, const VisitTables &tables);
QString getLastBillNo(const QSqlDatabase &db, const VisitTables &tables);
QString getPreviousBillNo(const QSqlDatabase &db, const VisitTables &tables, double below);
QString
getNextBillNo(const QSqlDatabase &db, const VisitTables &tables, int calendarYear, double above);

// The bill whose number is the one typed, or the first of a patient's chain of bills whose
// first bill has that number (its header's SnoYear or SnoOldYear, as stored), whatever financial
// year it carries or none: the header with the lowest number; with `olderReceipts` the older
// consultation receipts count as headers too.
std::optional<VisitIdentity> findChainBill(const QSqlDatabase &db,
                                           const VisitTables &tables,
                                           const QString &number,
                                           bool olderReceipts);

// A returning patient found by the serial and year of any earlier visit (where the serials run
// over every year, the calendar year of its date): the patient's first visit, and the remark of
// the typed visit's bill header.
struct EarlierVisit
{
    VisitIdentity firstVisit;
    QString remarks;
};

// Which visit gives the patient's particulars: the first visit, or the visit typed.
enum class EarlierCopy { FirstVisit, TypedVisit };
std::optional<EarlierVisit> findEarlierVisit(const QSqlDatabase &db,
                                             const VisitTables &tables,
                                             const QString &serial,
                                             const QString &fYear,
                                             EarlierCopy copy = EarlierCopy::FirstVisit);
// The same by the bill number of any visit of the patient, or by the registration number typed
// for the patient's visits (their RegNo), whatever financial year they carry or none: of the
// headers found the lowest numbered one names the patient.
std::optional<EarlierVisit> findChainPatient(const QSqlDatabase &db,
                                             const VisitTables &tables,
                                             const QString &number,
                                             const QString &registrationNo);

// Where patients are numbered afresh every year (the plain visits' RegNo):
// The patient's first visit of the year under the number, compared as text ("007" is not "7").
std::optional<VisitIdentity> getRegData(const QSqlDatabase &db,
                                        const VisitTables &tables,
                                        const QString &regNo,
                                        const QString &fYear);
// Whether the free drug form is printed after the visit's ticket: its patient category (the
// first category line stored with it) asks for it.
bool getPrintFreeForm(const QSqlDatabase &db,
                      const VisitTables &tables,
                      const VisitIdentity &visit);
// The yearly serial of the patient's latest visit of the year under the number, compared as a
// number ("007" is 7); empty when the number is blank or no visit has it.
QString getLastRegNo(const QSqlDatabase &db,
                     const VisitTables &tables,
                     const QString &regNo,
                     const QString &fYear);

} // namespace outdoor
