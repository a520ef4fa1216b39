#pragma once

#include "register_store.h"

#include <core/data/patient.h>
#include <core/text/money.h>

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

#include <optional>

namespace reports {

struct AgeRange;

namespace collections {
struct Grouping;
}

// What the analysis feeders read: the visits and admissions of a period with their patient and
// disease joined in, the charge lines of the diagnostic centres and the monthly counts, one query
// for all the ticked rows of a source.

// A visit (or an admission) as the analyses list it.
struct AnalysisEntry
{
    QString matchKey;         // the value the ticked rows are matched on, in capitals
    QString day, month, year; // as stored
    QString number;           // SnoYear of a visit, IPDNo of an admission
    QString code;             // the visit's or the stay's code
    core::Patient patient;
    bool hasDiseaseCode = false;
    QString diseaseName;  // empty when no Disease row has the code
    core::Money billFees; // visits read with their bill: the bill header's total, else 0
};

// A ticked row of a selection table: one group of an analysis.
struct AnalysisGroup
{
    QString code;
    QString name;
    QString matchKey; // the row's match column in capitals
};

// The ticked rows (by code) of the grouping's table, in the order of their name and code.
QList<AnalysisGroup> analysisGroups(const QSqlDatabase &db,
                                    const collections::Grouping &grouping,
                                    const QStringList &codes);

// The visits of the period that a ticked row of the grouping matches, in the order of their
// date and serial; with the bill header's total where asked.
QList<AnalysisEntry> groupedVisits(const QSqlDatabase &db,
                                   const collections::Grouping &grouping,
                                   const QStringList &codes,
                                   const RegisterPeriod &period,
                                   bool withBill = false);

// The visits of the period in the age range: the range's unit, and the bounds above 0.
QList<AnalysisEntry>
visitsInAgeRange(const QSqlDatabase &db, const AgeRange &range, const RegisterPeriod &period);

// The admissions of the period whose referring doctor is one of the doctors given, in the order
// of their date and IPD number.
QList<AnalysisEntry> referredAdmissions(const QSqlDatabase &db,
                                        const QStringList &doctors,
                                        const RegisterPeriod &period);

// The names of the investigations charged (type 4) on the period's visits referred by the
// doctors given, by the visit's code, in the order of the lines; a code without an
// Investigation row gives an empty name.
QHash<QString, QStringList> referredInvestigations(const QSqlDatabase &db,
                                                   const QStringList &doctors,
                                                   const RegisterPeriod &period);

// The visits referred by a doctor: their RefDr against the doctor's code; admissions use RefCode.
collections::Grouping referralGrouping();

// An investigation line charged to a diagnostic centre, with its visit or bill.
struct CentreLine
{
    QString centreCode; // the line's DiagCode
    QString centreName;
    AnalysisEntry entry; // the visit (serial) or the bill (number, date) and the patient
    QString investigation;
    core::Money amount;
    core::Money rate; // the centre's rate for the investigation, 0 when it has none
};

// The investigation lines of the ticked centres on the period's visits (the outdoor desk's or
// the lab's), each line with the visit of its code, in date and serial order.
QList<CentreLine> centreVisitLines(const QSqlDatabase &db,
                                   VisitTables tables,
                                   const QStringList &centres,
                                   const RegisterPeriod &period);
// ... on the indoor bills dated in the period, each line with its own bill (number and year) and
// the bill's stay, in date and bill number order.
QList<CentreLine>
centreBillLines(const QSqlDatabase &db, const QStringList &centres, const RegisterPeriod &period);

// The count of the rows with a name of a financial year, by stored month (1 to 12): the outdoor
// visits, or the admissions.
enum class CountedRows { Visits, Admissions };
QHash<int, qint64> countsByMonth(const QSqlDatabase &db, CountedRows rows, const QString &year);

} // namespace reports
