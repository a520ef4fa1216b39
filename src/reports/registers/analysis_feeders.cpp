#include "analysis_feeders.h"

#include "analysis_store.h"
#include "day_counter.h"
#include "investigation_summary.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/text/text_format.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/scratch.h>
#include <platform/ui/busy_cursor.h>
#include <reports/collections/analysis_reports.h>
#include <reports/engine/parameters.h>
#include <reports/engine/request.h>

#include <QHash>

using namespace Qt::StringLiterals;
namespace db = platform::db;
using namespace platform::reportengine;

namespace reports {

namespace {

// What an analysis reads.
enum class Reads {
    Groups,        // the visits of each ticked row of the selection table
    AgeRange,      // the visits in the age range
    Referrals,     // the visits, then the admissions, referred by each ticked doctor
    CentreLines,   // the investigation lines of each ticked diagnostic centre
    CategoryLines, // the investigation (or vaccination) lines of each ticked category (vaccine)
    MonthCounts,   // the visits and admissions of each month of the financial year
};

// What the rows ticked in the dialog are.
enum class Selection {
    None,
    Disease,
    Sex,
    Address,
    Doctor,
    Centre,    // the diagnostic centres, their lines on the outdoor visits and indoor bills
    LabCentre, // the diagnostic centres, their lines on the lab visits
    Category,  // the investigation categories
    Vaccine,
};

// How the texts of a line are composed where the analyses differ.
struct Columns
{
    int addressWidth = 50;
    bool datedVisitGroup = true; // a visit's Col2: its date, 50 blanks, the group; else the group
    bool fatherOrHusband = true; // the patient: salutation, name and "  F/H: "; else the name
};

// How Col1 numbers the lines: as they are read, each ticked row's lines within their date; or
// afterwards, in the order the window shows them, again from 1 at each change of a column.
enum class Numbering {
    GroupAndDay,    // in memory
    Day,            // Col10, the date
    Doctor,         // Col3, the doctor's name
    Centre,         // Col3, the centre's code
    SummaryNumbers, // by the fill, as the investigation summary's: Col9 in each investigation
    Month,          // 1 to 12, April first
};

enum class PeriodHeading {
    None,
    Period,       // "( dd/MM/yyyy To dd/MM/yyyy )"
    DashedPeriod, // " ( dd/MM/yyyy - dd/MM/yyyy ) "
};

// The row of the feeder table for one report.
struct AnalysisRow
{
    AnalysisFeeder feeder;
    QString name;
    Reads source;
    Selection selection;
    Columns columns;
    Numbering numbering;
    int type;
    PeriodHeading heading;
};

using F = AnalysisFeeder;

// clang-format off
const QList<AnalysisRow> &analysisRows()
{
    const Columns visits;
    const Columns disease{30, true, true};
    const Columns summary{50, false, true};
    const Columns labNames{50, true, false};
    static const QList<AnalysisRow> rows{
        {F::Sex, u"CrystalReportAnalysisSex"_s, Reads::Groups, Selection::Sex, visits, Numbering::GroupAndDay, 104, PeriodHeading::None},
        {F::Age, u"CrystalReportAnalysisAge"_s, Reads::AgeRange, Selection::None, visits, Numbering::GroupAndDay, 103, PeriodHeading::None},
        {F::Address, u"CrystalReportAnalysisAddress"_s, Reads::Groups, Selection::Address, visits, Numbering::GroupAndDay, 105, PeriodHeading::None},
        {F::Disease, u"CrystalReportAnalysisDisease"_s, Reads::Groups, Selection::Disease, disease, Numbering::GroupAndDay, 102, PeriodHeading::None},
        {F::ReferredByDay, u"CrystalReportAnalysisDrReferredBy"_s, Reads::Referrals, Selection::Doctor, visits, Numbering::Day, 106, PeriodHeading::Period},
        {F::ReferredByDoctor, u"CrystalReportAnalysisDrReferredBySummary"_s, Reads::Referrals, Selection::Doctor, summary, Numbering::Doctor, 108, PeriodHeading::Period},
        {F::CentreInvestigations, u"CrystalReportDiagnosticInvestigation"_s, Reads::CentreLines, Selection::Centre, visits, Numbering::Centre, 28, PeriodHeading::None},
        {F::CentreLabInvestigations, u"CrystalReportDiagnosticInvestigationLab"_s, Reads::CentreLines, Selection::LabCentre, labNames, Numbering::Centre, 28, PeriodHeading::None},
        {F::CategoryInvestigations, u"CrystalReportCategoryWiseInvestigation"_s, Reads::CategoryLines, Selection::Category, visits, Numbering::SummaryNumbers, 171, PeriodHeading::DashedPeriod},
        {F::CategoryVaccinations, u"CrystalReportCategoryWiseVaccination"_s, Reads::CategoryLines, Selection::Vaccine, visits, Numbering::SummaryNumbers, 172, PeriodHeading::DashedPeriod},
        {F::PatientCountByMonth, u"CrystalReportPatientRecordCount"_s, Reads::MonthCounts, Selection::None, visits, Numbering::Month, 107, PeriodHeading::None},
    };
    return rows;
}
// clang-format on

const AnalysisRow &analysisRowOf(AnalysisFeeder feeder)
{
    for (const AnalysisRow &row : analysisRows()) {
        if (row.feeder == feeder)
            return row;
    }
    Q_UNREACHABLE();
}

collections::Grouping groupingOf(Selection selection)
{
    switch (selection) {
    case Selection::Disease:
        return collections::diseaseGrouping();
    case Selection::Sex:
        return collections::sexGrouping();
    case Selection::Address:
        return collections::addressGrouping();
    default:
        return referralGrouping();
    }
}

// The texts of a visit or an admission, composed alike by every analysis. A part that is not
// there joins as an empty text, so its separating blanks stay.
struct EntryTexts
{
    QString date;    // "DD/MM/YYYY" of the stored parts
    QString dayKey;  // the parts run together, "YYYYMMDD"
    QString patient; // as the columns ask
    QString age;     // the age, a blank, its unit
    QString sex;     // "Male" for "M" (letter case counts), else "Female"
    QString address; // the three lines with a blank between, cut to the columns' width
    QString disease; // the disease's name (empty without a Disease row); two blanks without a code
};

EntryTexts textsOf(const AnalysisEntry &entry, const Columns &columns)
{
    const core::Patient &p = entry.patient;
    QString patient = p.name;
    if (columns.fatherOrHusband) {
        patient = p.salutation + u' ' + p.name;
        if (!p.fhName.trimmed().isEmpty())
            patient += u"  F/H: "_s + p.fhName;
    }
    return {entry.day + u'/' + entry.month + u'/' + entry.year,
            entry.year + entry.month + entry.day,
            patient,
            p.age + u' ' + p.agePeriod,
            p.sex == u"M" ? u"Male"_s : u"Female"_s,
            (p.add1 + u' ' + p.add2 + u' ' + p.add3).left(columns.addressWidth),
            entry.hasDiseaseCode ? entry.diseaseName : u"  "_s};
}

// The date text, 50 blanks and the group's text.
QString datedGroup(const EntryTexts &texts, const QString &group)
{
    return texts.date + QString(50, u' ') + group;
}

// A line of an analysis of visits or admissions: its number, Col2, the group, the reference, the
// patient's texts with the sex and Col8 given, the disease and the date's digits.
ScratchLine entryLine(const QString &number,
                      const QString &col2,
                      const QString &group,
                      const QString &reference,
                      const EntryTexts &t,
                      const QString &sex,
                      const QString &col8)
{
    return {{number, col2, group, reference, t.patient, t.age, sex, col8, t.disease, t.dayKey}};
}

// The rows of the entries by the ticked row they match, in the order they were read.
QHash<QString, QList<AnalysisEntry>> byMatchKey(const QList<AnalysisEntry> &entries)
{
    QHash<QString, QList<AnalysisEntry>> found;
    for (const AnalysisEntry &entry : entries)
        found[entry.matchKey] << entry;
    return found;
}

// The lines of one group of a visit analysis, numbered within each date.
void addVisitLines(QList<ScratchLine> &lines,
                   const QList<AnalysisEntry> &visits,
                   const QString &group,
                   const Columns &columns)
{
    DayCounter counter;
    for (const AnalysisEntry &visit : visits) {
        const EntryTexts t = textsOf(visit, columns);
        lines << entryLine(
            counter.next(t.dayKey), datedGroup(t, group), group, visit.number, t, t.sex, t.address);
    }
}

QList<ScratchLine> groupLines(const QSqlDatabase &db,
                              const AnalysisRow &row,
                              const ReportRequest &request,
                              const RegisterPeriod &period)
{
    QList<ScratchLine> lines;
    if (row.source == Reads::AgeRange) {
        const AgeRange range = parametersOf<AgeRange>(request);
        addVisitLines(lines,
                      visitsInAgeRange(db, range, period),
                      collections::ageHeading(range),
                      row.columns);
        return lines;
    }
    const collections::Grouping grouping = groupingOf(row.selection);
    const QStringList codes = parametersOf<TickedRows>(request).codes;
    const auto visits = byMatchKey(groupedVisits(db, grouping, codes, period));
    for (const AnalysisGroup &group : analysisGroups(db, grouping, codes))
        addVisitLines(lines, visits.value(group.matchKey), group.name, row.columns);
    return lines;
}

// The investigations of a visit: their names joined by ", " (none before a first name or while
// the names so far are blank).
QString investigationList(const QStringList &names)
{
    QString list;
    for (const QString &name : names) {
        if (!list.trimmed().isEmpty())
            list += u", "_s;
        list += name;
    }
    return list;
}

// Each ticked doctor's visits, then admissions; Col1 is numbered once all are written.
QList<ScratchLine> referralLines(const QSqlDatabase &db,
                                 const AnalysisRow &row,
                                 const ReportRequest &request,
                                 const RegisterPeriod &period)
{
    const QStringList codes = parametersOf<TickedRows>(request).codes;
    const auto visits = byMatchKey(groupedVisits(db, referralGrouping(), codes, period, true));
    const auto admissions = byMatchKey(referredAdmissions(db, codes, period));
    const QHash<QString, QStringList> investigations = referredInvestigations(db, codes, period);
    QList<ScratchLine> lines;
    for (const AnalysisGroup &doctor : analysisGroups(db, referralGrouping(), codes)) {
        for (const AnalysisEntry &visit : visits.value(doctor.matchKey)) {
            const EntryTexts t = textsOf(visit, row.columns);
            ScratchLine line =
                entryLine(QString(),
                          row.columns.datedVisitGroup ? datedGroup(t, doctor.name) : doctor.name,
                          doctor.name,
                          u"O "_s + visit.number,
                          t,
                          visit.patient.sex == u"M" ? u"M"_s : u"F"_s,
                          investigationList(investigations.value(visit.code)));
            line.col11 = visit.billFees.rounded(2).toDouble();
            lines << line;
        }
        for (const AnalysisEntry &admission : admissions.value(doctor.matchKey)) {
            const EntryTexts t = textsOf(admission, row.columns);
            lines << entryLine(QString(),
                               datedGroup(t, doctor.name),
                               doctor.name,
                               u"I "_s + admission.number,
                               t,
                               t.sex,
                               t.address);
        }
    }
    return lines;
}

// Each ticked centre's lines on the visits, then on the indoor bills, each pass numbered within
// its dates; Col1 is numbered again once all are written.
QList<ScratchLine> centreStatementLines(const QSqlDatabase &db,
                                        const AnalysisRow &row,
                                        const ReportRequest &request,
                                        const RegisterPeriod &period)
{
    const QStringList codes = parametersOf<TickedRows>(request).codes;
    const bool lab = row.selection == Selection::LabCentre;
    const QList<CentreLine> visitLines =
        centreVisitLines(db, lab ? VisitTables::Lab : VisitTables::Outdoor, codes, period);
    const QList<CentreLine> billLines =
        lab ? QList<CentreLine>() : centreBillLines(db, codes, period);
    QStringList centres; // in the order they come
    QHash<QString, QList<CentreLine>> visitsOf;
    QHash<QString, QList<CentreLine>> billsOf;
    for (const auto &[from, to] :
         {std::pair{&visitLines, &visitsOf}, std::pair{&billLines, &billsOf}}) {
        for (const CentreLine &line : *from) {
            if (!visitsOf.contains(line.centreCode) && !billsOf.contains(line.centreCode))
                centres << line.centreCode;
            (*to)[line.centreCode] << line;
        }
    }
    Columns names = row.columns;
    names.fatherOrHusband = false; // a bill's patient is named alone
    QList<ScratchLine> lines;
    for (const QString &centre : std::as_const(centres)) {
        for (const bool bill : {false, true}) {
            DayCounter counter;
            for (const CentreLine &line : (bill ? billsOf : visitsOf).value(centre)) {
                const EntryTexts t = textsOf(line.entry, bill ? names : row.columns);
                const QString kind = bill ? u"I"_s : u"O"_s;
                lines << ScratchLine{{counter.next(t.dayKey),
                                      datedGroup(t, line.centreName),
                                      line.centreCode,
                                      kind + u' ' + line.entry.number,
                                      t.patient,
                                      t.age,
                                      t.sex,
                                      line.investigation,
                                      t.dayKey,
                                      kind},
                                     line.amount.toDouble(),
                                     line.rate.toDouble()};
            }
        }
    }
    return lines;
}

// Twelve rows, April to March, with the month's visits and admissions of the financial year.
QList<ScratchLine> monthLines(const QSqlDatabase &db, const ReportRequest &request)
{
    const QHash<int, qint64> visits = countsByMonth(db, CountedRows::Visits, request.currentYear);
    const QHash<int, qint64> admissions =
        countsByMonth(db, CountedRows::Admissions, request.currentYear);
    QList<ScratchLine> lines;
    for (int n = 1; n <= 12; ++n) {
        const int month = n + 3 > 12 ? n + 3 - 12 : n + 3;
        lines << ScratchLine{{QString::number(n), QString(), core::getMonth(month)},
                             double(visits.value(month)),
                             double(admissions.value(month))};
    }
    return lines;
}

QList<ScratchLine> linesOf(const QSqlDatabase &db,
                           const AnalysisRow &row,
                           const ReportRequest &request,
                           const RegisterPeriod &period)
{
    switch (row.source) {
    case Reads::Groups:
    case Reads::AgeRange:
        return groupLines(db, row, request, period);
    case Reads::Referrals:
        return referralLines(db, row, request, period);
    case Reads::CentreLines:
        return centreStatementLines(db, row, request, period);
    case Reads::MonthCounts:
        return monthLines(db, request);
    case Reads::CategoryLines:
        break;
    }
    Q_UNREACHABLE();
}

// The column whose change numbers the lines from 1 again, once they are written in the order
// the window shows them; none where they are numbered as they are made.
QString restartColumn(Numbering numbering)
{
    switch (numbering) {
    case Numbering::Day:
        return u"Col10"_s;
    case Numbering::Doctor:
    case Numbering::Centre:
        return u"Col3"_s;
    case Numbering::GroupAndDay:
    case Numbering::SummaryNumbers:
    case Numbering::Month:
        break;
    }
    return {};
}

// The order in which the register window shows the report's rows.
db::SqlLiteral windowOrder(int type)
{
    const core::Edition &edition = core::currentEdition();
    const auto dispatch = registerDispatch(RegisterWindowKind::Register, type, edition);
    Q_ASSERT(dispatch);
    RegisterContext context;
    context.type = type;
    context.edition = &edition;
    return dispatch->layout(context).orderBy;
}

QString headingText(PeriodHeading heading, const RegisterPeriod &period)
{
    const QString from = period.from.toString(u"dd/MM/yyyy"_s);
    const QString to = period.to.toString(u"dd/MM/yyyy"_s);
    switch (heading) {
    case PeriodHeading::Period:
        return u"( "_s + from + u" To "_s + to + u" )"_s;
    case PeriodHeading::DashedPeriod:
        return u" ( "_s + from + u" - "_s + to + u" ) "_s;
    case PeriodHeading::None:
        break;
    }
    return {};
}

} // namespace

QString feederName(AnalysisFeeder feeder)
{
    return analysisRowOf(feeder).name;
}

FedRegister
feedAnalysis(const QSqlDatabase &db, AnalysisFeeder feeder, const ReportRequest &request)
{
    const AnalysisRow &row = analysisRowOf(feeder);
    const RegisterPeriod period{request.dateFrom, request.dateTo};
    db::Transaction transaction(db);
    if (row.source == Reads::CategoryLines) {
        fillCategoryStatement(db,
                              row.selection == Selection::Vaccine ? StatementItem::Vaccinations
                                                                  : StatementItem::Investigations,
                              parametersOf<TickedRows>(request).codes,
                              period.from,
                              period.to);
    } else {
        emptyScratch(db, ScratchTable::Fields);
        appendScratch(db, ScratchTable::Fields, linesOf(db, row, request, period));
    }
    const QString restart = restartColumn(row.numbering);
    if (!restart.isEmpty())
        renumberScratch(db, ScratchTable::Fields, windowOrder(row.type), restart);
    transaction.commit();
    return {RegisterWindowKind::Register,
            {row.type, headingText(row.heading, period)},
            {{}, period.from, period.to}};
}

QWidget *runAnalysisFeeder(AnalysisFeeder feeder, const ReportRequest &request)
{
    platform::ui::BusyCursor busy;
    return showFedRegister(feederName(feeder), [&](const QSqlDatabase &db, const FeedProgress &) {
        return feedAnalysis(db, feeder, request);
    });
}

QWidget *visitsBySex(const ReportRequest &request)
{
    return runAnalysisFeeder(AnalysisFeeder::Sex, request);
}

QWidget *visitsByAge(const ReportRequest &request)
{
    return runAnalysisFeeder(AnalysisFeeder::Age, request);
}

QWidget *visitsByAddress(const ReportRequest &request)
{
    return runAnalysisFeeder(AnalysisFeeder::Address, request);
}

QWidget *visitsByDisease(const ReportRequest &request)
{
    return runAnalysisFeeder(AnalysisFeeder::Disease, request);
}

QWidget *referralsByDay(const ReportRequest &request)
{
    return runAnalysisFeeder(AnalysisFeeder::ReferredByDay, request);
}

QWidget *referralsByDoctor(const ReportRequest &request)
{
    return runAnalysisFeeder(AnalysisFeeder::ReferredByDoctor, request);
}

QWidget *centreInvestigations(const ReportRequest &request)
{
    return runAnalysisFeeder(AnalysisFeeder::CentreInvestigations, request);
}

QWidget *centreLabInvestigations(const ReportRequest &request)
{
    return runAnalysisFeeder(AnalysisFeeder::CentreLabInvestigations, request);
}

QWidget *investigationsByCategory(const ReportRequest &request)
{
    return runAnalysisFeeder(AnalysisFeeder::CategoryInvestigations, request);
}

QWidget *vaccinationsByVaccine(const ReportRequest &request)
{
    return runAnalysisFeeder(AnalysisFeeder::CategoryVaccinations, request);
}

QWidget *patientCountByMonth()
{
    ReportRequest request;
    request.currentYear = core::globals().gstrCurrentYear;
    return runAnalysisFeeder(AnalysisFeeder::PatientCountByMonth, request);
}

} // namespace reports
