/*
 * Prints count sheets of patients by class, sex and age, and works out the day's payment from
 * them. Stored rows are first turned into a common patient form, so a single routine can print
 * both the outdoor and the admissions sheet, with a table of settings saying where they differ. It
 * tallies everything before printing, and the payment at the foot relies on free totals added up
 * while the free section is printed. A separate report counts admissions by unit and shift. Sheets
 * without any rows return before the opening, so the run is not marked as printed.
 */
#include "collection_parts.h"
#include "collection_reports.h"
#include "count_sheet_store.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <core/text/printer_codes.h>
#include <core/text/text_format.h>
#include <reports/engine/page_writer.h>
#include <reports/page_headers.h>

#include <QHash>
#include <QSet>

#include <array>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace count_sheets {

// Patients by sex and age: male adults, female adults, male children, female children.
struct Tally
{
    std::array<qint64, 4> counts{};

    // Children add 2 and females add 1, so a female child lands in 2 + 1 = 3. This order is also
    // the order of the headings in countHead.
    void add(bool male, bool child) { ++counts[(child ? 2 : 0) + (male ? 0 : 1)]; }
    qint64 total() const { return counts[0] + counts[1] + counts[2] + counts[3]; }
};

// One patient of a count sheet: the class (0 the first, 1 the second), sex and age, and the
// categories of the sheet's sections the patient falls in.
struct Patient
{
    // Used directly as an index into the pairs of class labels, tallies and payments, so it must
    // stay 0 or 1.
    int kind = 0;
    bool male = false;
    bool child = false;
    // Outdoor patients get only their free categories here; an admission gets its one category,
    // free or not. The sheet looks for codes of free categories only, so both work.
    QSet<QString> categories;    // the patient's categories
    bool paidWithoutFee = false; // a paid category's line without fee
};

// "M" alone, as the desks store it, is a man.
bool isMale(const QVariant &sex)
{
    // The comparison is exact: an empty value or a small "m" is counted as female.
    return sex.toString() == u"M"_s;
}

// Below 18 years; an age in months or days is a child's, an empty age reads as 0.
bool isChild(const QVariant &age, const QVariant &period)
{
    // Trimmed and put in capitals first, so "months", " M" and "Days" are all recognised by their
    // first letter.
    const QString unit = core::trimBlanks(period.toString()).toUpper();
    if (unit.startsWith(u'M') || unit.startsWith(u'D'))
        return true;
    // Age 17 is a child and 18 an adult; any unit not starting with M or D is taken as years.
    return core::Val(age.toString()) < 18;
}

// The outdoor visits of the period and the current year that have bill lines of the year, each
// once, with the category lines of their bills.
QList<Patient> outdoorPatients(const ReportRequest &request, const QSqlDatabase &conn)
{
    const OutdoorRows rows = outdoorRows(conn, periodOf(request));
    QList<Patient> patients;
    // Holds positions and not pointers, because appending to the list may move its elements.
    QHash<QString, qsizetype> byCode;
    for (const VisitRow &visit : rows.visits) {
        Patient patient;
        // A visit whose old code equals its own code falls in the first class, any other in the
        // second.
        patient.kind = visit.oldCode == visit.code ? 0 : 1;
        patient.male = isMale(visit.sex);
        patient.child = isChild(visit.age, visit.agePeriod);
        // The size before the append is the position the patient is about to take, so these two
        // lines must keep their order.
        byCode.insert(visit.code, patients.size());
        patients.append(patient);
    }
    for (const CategoryLine &line : rows.lines) {
        const auto found = byCode.constFind(line.patientCode);
        if (found == byCode.cend())
            continue;
        Patient &patient = patients[*found];
        // Lines of free categories are recorded whatever their fee. A paid line leaves a mark only
        // when its fee reads as 0, which includes an empty text; a paid line with a fee changes
        // nothing.
        if (line.free)
            patient.categories.insert(line.category);
        else if (core::Val(line.fees) == 0)
            patient.paidWithoutFee = true;
    }
    return patients;
}

// A date and time as the twelve digits YYYYMMDDHHNN.
qint64 minuteKey(const QDate &date, const QTime &time)
{
    // For 5 March 2024 at 14:07 this gives 20240305 * 10000 + 1407 = 202403051407. Such keys
    // compare in time order and need 64 bits. Seconds are dropped.
    return date.toString(u"yyyyMMdd"_s).toLongLong() * 10000 + time.hour() * 100 + time.minute();
}

// The admissions of the current year stamped within the dialog's window of dates and times.
QList<Patient> admittedPatients(const ReportRequest &request, const QSqlDatabase &conn)
{
    const qint64 from = minuteKey(request.dateFrom, request.timeFrom);
    const qint64 to = minuteKey(request.dateTo, request.timeTo);
    QList<Patient> patients;
    for (const AdmissionRow &row : admissionRows(conn, periodOf(request))) {
        // Built the same way as minuteKey, so the two can be compared directly.
        const qint64 stamp = row.dayKey.toLongLong() * 10000 + row.hour * 100 + row.minute;
        // The query has already limited the days; this trims the hours on the first and last day.
        // Both ends belong to the window.
        if (stamp < from || stamp > to)
            continue;
        Patient patient;
        patient.kind = row.registered ? 0 : 1;
        patient.male = isMale(row.sex);
        patient.child = isChild(row.age, row.agePeriod);
        // An admission without a category adds nothing, so an empty code can never match a free
        // category.
        if (!row.category.isEmpty())
            patient.categories.insert(row.category);
        patients.append(patient);
    }
    return patients;
}

// Where the outdoor sheet and the admissions sheet differ.
struct SheetKind
{
    std::function<QList<Patient>(const ReportRequest &, const QSqlDatabase &)> patients;
    // The period line, and whether a blank line stands before it.
    std::function<QString(const ReportRequest &)> period;
    // Also decides the style of the period line: plain when set, emphasised when not.
    bool blankBeforePeriod = false;
    std::array<QString, 2> classes;     // the labels of the two class lines
    bool totalLine = false;             // a line of all patients after the class lines
    bool paidSection = false;           // the paid categories' patients without a fee
    QString freeTitle;                  // empty: a second rule opens the free section
    std::array<QString, 2> freeClasses; // the labels of the free count lines
    bool freeTotalLine = false;
    // A 0 in the second place is a switch and not a rate: it selects the single reckoning at the
    // first rate.
    std::array<int, 2> payments; // per patient of each class; 0 for the second: one reckoning
};

QString dateText(const QDate &date)
{
    return date.toString(u"dd/MM/yyyy"_s);
}

SheetKind outdoorSheet()
{
    SheetKind kind;
    kind.patients = outdoorPatients;
    kind.period = [](const ReportRequest &request) {
        // A single day, or an end before the start, shows the first date alone.
        if (request.dateTo > request.dateFrom)
            return dateText(request.dateFrom) + u" To "_s + dateText(request.dateTo);
        return dateText(request.dateFrom);
    };
    kind.blankBeforePeriod = true;
    kind.classes = {u"New"_s, u"Old"_s};
    kind.totalLine = true;
    kind.paidSection = true;
    kind.freeTitle = u"Free Patients"_s;
    kind.freeClasses = {u"New"_s, u"Old(N)"_s};
    kind.freeTotalLine = true;
    // New and old patients are paid alike at 5 each, in one reckoning over both classes.
    kind.payments = {5, 0};
    return kind;
}

SheetKind admissionSheet()
{
    // The settings not assigned here keep their defaults, which leaves out the total lines and the
    // section of patients without fee and opens the free section with a rule in place of a title.
    SheetKind kind;
    kind.patients = admittedPatients;
    kind.period = [](const ReportRequest &request) {
        return dateText(request.dateFrom) + u' ' + request.timeFrom.toString(u"HH:mm"_s) + u" To "_s
               + dateText(request.dateTo) + u' ' + request.timeTo.toString(u"HH:mm"_s);
    };
    kind.classes = {u"Reg."_s, u"Ref."_s};
    kind.freeClasses = {u"Reg"_s, u"Ref"_s};
    kind.payments = {10, 20};
    return kind;
}

QString count(qint64 value, int width)
{
    return core::StrLen(value, width, u"N"_s);
}

// The lines of one count sheet.
class SheetWriter
{
public:
    explicit SheetWriter(PageWriter &writer)
        : m_writer(writer)
    {}

    void plain(const QString &text) { m_writer.PrintLine(text); }
    void emphasised(const QString &text)
    {
        // The codes are put around text that already has its final width, so they do not count in
        // the column layout.
        const bool printer = m_writer.toPrinter();
        m_writer.PrintLine(core::PrnCtrl(u"EO"_s, printer) + text
                           + core::PrnCtrl(u"EOF"_s, printer));
    }
    void rule() { plain(m_writer.rule()); }
    // Marks the run printed; the sheet's own company lines, emphasised, and the page header.
    void opening()
    {
        // Called only once there is something to print; this is what tells a printed sheet from an
        // empty run.
        m_writer.setPrinted();
        const auto &globals = core::globals();
        const int width = m_writer.pageWidth();
        emphasised(core::strCenter(globals.gstrCName, width, false));
        emphasised(core::strCenter(
            globals.gstrAddress1 + globals.gstrAddress2 + globals.gstrAddress3, width, false));
        m_writer.PrintPageHeader();
    }
    void blanks(int lines)
    {
        for (int i = 0; i < lines; ++i)
            plain(QString());
    }
    void countHead()
    {
        // A label cell of 10 and five number cells of 10, each closed by a bar, make a line of 67
        // characters. countLine and the total line have to keep the same cells.
        QString text = u"|"_s + QString(10, u' ') + u'|';
        for (const QString &head : {u"Male"_s, u"Female"_s, u"M Child"_s, u"F Child"_s, u"Total"_s})
            text += core::StrAlign(head, 10, u"R"_s) + u'|';
        emphasised(text);
    }
    void countLine(const QString &label, const Tally &tally)
    {
        QString text = u"|"_s + core::PadString(label, 10) + u'|';
        for (const qint64 value : tally.counts)
            text += count(value, 10) + u'|';
        emphasised(text + count(tally.total(), 10) + u'|');
    }
    // The reckoning's label and count; `dashes` before and after as asked.
    void reckoning(const QString &label, qint64 value)
    {
        // The count fills the 12 characters after the 45 of the label; the 12 dashes of underline
        // are placed against that column by their indent.
        emphasised(core::PadString(label, 45) + count(value, 12));
    }
    void underline(int indent) { plain(QString(indent, u' ') + core::strRepeatChar(u"-"_s, 12)); }

private:
    PageWriter &m_writer;
};

void printCountSheet(const SheetKind &kind, RunContext &context)
{
    const QList<Patient> patients = kind.patients(context.request, context.db);
    // Leaves before the opening, so nothing is printed and the run stays unmarked.
    if (patients.isEmpty())
        return;
    const QList<FreeCategory> free = freeCategories(context.db);
    std::array<Tally, 2> classes;
    Tally withoutFee;
    // Per free category: the men and women of each class.
    QList<std::array<std::array<qint64, 2>, 2>> freeCounts(free.size());
    for (const Patient &patient : patients) {
        classes[patient.kind].add(patient.male, patient.child);
        if (patient.paidWithoutFee)
            withoutFee.add(patient.male, patient.child);
        // The categories are a set, so several bill lines of one category count a patient once in
        // its column. A patient in two free categories counts once in each. The counts stand in
        // the same order as the list of free categories, which the headings below use too.
        for (qsizetype c = 0; c < free.size(); ++c) {
            if (patient.categories.contains(free.at(c).code))
                ++freeCounts[c][patient.kind][patient.male ? 0 : 1];
        }
    }

    PageWriter &writer = context.writer;
    SheetWriter sheet(writer);
    sheet.opening();
    if (kind.blankBeforePeriod)
        sheet.blanks(1);
    if (kind.blankBeforePeriod)
        sheet.plain(kind.period(context.request));
    else
        sheet.emphasised(kind.period(context.request));
    sheet.rule();
    sheet.countHead();
    sheet.rule();
    for (int k = 0; k < 2; ++k) {
        sheet.countLine(kind.classes[k], classes[k]);
        sheet.rule();
    }
    // The total over both classes, needed by the total line and again by the single reckoning.
    const qint64 all = classes[0].total() + classes[1].total();
    if (kind.totalLine) {
        QString text = u"|"_s + core::PadString(u"Total"_s, 10) + u'|';
        // The four sex and age cells stay blank; only the overall total is filled in.
        for (int i = 0; i < 4; ++i)
            text += QString(10, u' ') + u'|';
        sheet.emphasised(text + count(all, 10) + u'|');
        sheet.rule();
    }
    if (kind.paidSection) {
        sheet.blanks(2);
        sheet.emphasised(u"Patients came within 2 days of registration"_s);
        sheet.rule();
        sheet.countHead();
        sheet.rule();
        sheet.countLine(QString(), withoutFee);
        sheet.rule();
    }
    // Declared outside the free section so that both stay 0 when there are no free categories and
    // the reckoning then deducts nothing.
    std::array<qint64, 2> freeTotals{};
    if (!free.isEmpty()) {
        if (kind.freeTitle.isEmpty()) {
            sheet.rule();
        } else {
            sheet.blanks(2);
            sheet.emphasised(kind.freeTitle);
            sheet.rule();
        }
        const QString opening = u"|"_s + QString(10, u' ') + u'|';
        QString names = opening;
        QString sexes = opening;
        for (const FreeCategory &category : free) {
            names += core::PadString(category.name, 10) + u'|';
            // The cells for M and F, 5 + 1 + 4 characters with the bar between them, take up
            // exactly the 10 of the category name above.
            sexes +=
                core::StrAlign(u"M"_s, 5, u"R"_s) + u'|' + core::StrAlign(u"F"_s, 4, u"R"_s) + u'|';
        }
        sheet.emphasised(names + core::PadString(u"Total"_s, 10) + u'|');
        sheet.rule();
        sheet.emphasised(sexes + QString(10, u' ') + u'|');
        sheet.rule();
        for (int k = 0; k < 2; ++k) {
            QString text = u"|"_s + core::PadString(kind.freeClasses[k], 10) + u'|';
            for (const auto &counts : std::as_const(freeCounts)) {
                text += count(counts[k][0], 5) + u'|' + count(counts[k][1], 4) + u'|';
                // The totals are gathered while the line is printed, and the reckoning depends on
                // them, so this loop has to run before it.
                freeTotals[k] += counts[k][0] + counts[k][1];
            }
            sheet.emphasised(text + count(freeTotals[k], 10) + u'|');
            sheet.rule();
        }
        if (kind.freeTotalLine) {
            QString text = u"|"_s + core::PadString(u"Total"_s, 10) + u'|';
            for (qsizetype c = 0; c < free.size(); ++c)
                text += QString(10, u' ') + u'|';
            sheet.emphasised(text + count(freeTotals[0] + freeTotals[1], 10) + u'|');
            sheet.rule();
        }
    }

    // With 120 patients, 15 of them free and 5 without fee, the net goes from 120 to 105 and then
    // to 100, and the payment is 100 X 5 = 500.
    if (kind.payments[1] == 0) {
        // One reckoning over every patient: less the free ones, less the paid ones without fee.
        const qint64 freePatients = freeTotals[0] + freeTotals[1];
        sheet.blanks(2);
        sheet.reckoning(u"Total Patients:"_s, all);
        sheet.reckoning(u"Less:Total Free Patients:"_s, freePatients);
        sheet.underline(46);
        qint64 net = all - freePatients;
        sheet.reckoning(QString(), net);
        sheet.reckoning(u"Less:Patients came within 2 days of reg.:"_s, withoutFee.total());
        net -= withoutFee.total();
        sheet.underline(46);
        sheet.reckoning(QString(), net);
        sheet.underline(46);
        sheet.blanks(2);
        sheet.underline(46);
        sheet.reckoning(u"Total payment of of the day is "_s + QString::number(net) + u" X "_s
                            + QString::number(kind.payments[0]),
                        net * kind.payments[0]);
        sheet.underline(46);
        return;
    }
    // A reckoning per class, then the payment of each class and of the day.
    const std::array<QString, 2> totals{u"Total Reg. Patients:"_s, u"Total Ref. Patients:"_s};
    const std::array<QString, 2> payments{u"Total payment of Reg. Patients "_s,
                                          u"Total payment of Ref. Patients "_s};
    std::array<qint64, 2> net{};
    for (int k = 0; k < 2; ++k) {
        // With 30 registered patients of whom 4 are free, and 12 referred of whom 2 are free, the
        // nets are 26 and 10. The payments are then 26 X 10 = 260 and 10 X 20 = 200, and the day
        // comes to 460.
        net[k] = classes[k].total() - freeTotals[k];
        sheet.blanks(2);
        sheet.reckoning(totals[k], classes[k].total());
        sheet.reckoning(u"Less:Total Free Patients:"_s, freeTotals[k]);
        sheet.underline(45);
        sheet.reckoning(QString(), net[k]);
    }
    sheet.blanks(2);
    qint64 day = 0;
    // A second loop, so that both reckonings stand complete before the first payment line.
    for (int k = 0; k < 2; ++k) {
        sheet.reckoning(payments[k] + QString::number(net[k]) + u" X "_s
                            + QString::number(kind.payments[k]),
                        net[k] * kind.payments[k]);
        day += net[k] * kind.payments[k];
    }
    sheet.underline(45);
    sheet.reckoning(u"Total payment of the day:"_s, day);
    sheet.underline(45);
}

bool unitEdition(const ReportRequest &request)
{
    return core::edition(request.edition).reportHeadings.unitReportLayouts;
}

// Report 303: the admissions of each unit in the morning and the evening shift, by sex.
void unitWiseAdmissions(RunContext &context)
{
    // In other editions the report ends here without output and without being marked printed.
    if (!unitEdition(context.request))
        return;
    const QList<ShiftAdmission> admissions = shiftAdmissions(context.db, periodOf(context.request));
    if (admissions.isEmpty())
        return;
    struct Unit
    {
        QString code;
        std::array<std::array<qint64, 2>, 2> counts{}; // morning, evening; men, women
    };
    QList<Unit> units;
    QHash<QString, qsizetype> byCode;
    for (const QString &code : unitCodes(context.db)) {
        // If a code occurs twice, the first entry collects the admissions; the later one still
        // gets a line, with zeros.
        if (!byCode.contains(code))
            byCode.insert(code, units.size());
        units.append({code, {}});
    }
    for (const ShiftAdmission &admission : admissions) {
        // An admission in neither shift is left out of the unit lines and therefore of the totals
        // too.
        if (!admission.morning && !admission.evening)
            continue;
        // An admission of a unit not listed counts in no unit line.
        const auto found = byCode.constFind(admission.unit);
        if (found == byCode.cend())
            continue;
        // The morning flag is tested first, so an admission with both flags counts once, in the
        // morning.
        ++units[*found].counts[admission.morning ? 0 : 1][isMale(admission.sex) ? 0 : 1];
    }

    PageWriter &writer = context.writer;
    SheetWriter sheet(writer);
    sheet.opening();
    std::array<qint64, 2> totals{};
    // Every listed unit gets a line, including those without admissions. A shift takes three cells
    // of 5 with their bars: men, women and both.
    for (const Unit &unit : std::as_const(units)) {
        QString text = u"|"_s + core::PadString(unit.code, 10) + u'|';
        for (int shift = 0; shift < 2; ++shift) {
            const auto &sexes = unit.counts[shift];
            if (shift == 1)
                text += u"  |"_s;
            text += count(sexes[0], 5) + u'|' + count(sexes[1], 5) + u'|'
                    + count(sexes[0] + sexes[1], 5) + u'|';
            // Only what is printed in a unit line is added, so the totals always agree with the
            // lines above them.
            totals[shift] += sexes[0] + sexes[1];
        }
        sheet.emphasised(text);
    }
    sheet.rule();
    const QString five(5, u' ');
    // The cells for men and women are blank, and each shift's total stands under its third cell.
    sheet.emphasised(u"|"_s + core::PadString(u"Total"_s, 10) + u'|' + five + u'|' + five + u'|'
                     + count(totals[0], 5) + u"|  |"_s + five + u'|' + five + u'|'
                     + count(totals[1], 5) + u'|');
    sheet.rule();
    // The 12 blanks replace two cells of 5 and their two bars, which puts the grand total under
    // the morning total.
    sheet.emphasised(u"|"_s + core::PadString(u"G.Total"_s, 10) + u'|' + QString(12, u' ')
                     + count(totals[0] + totals[1], 5));
    sheet.rule();
}

void printOutdoorSheet(RunContext &context)
{
    printCountSheet(outdoorSheet(), context);
}

// clang-format off
ReportFamily records()
{
    const QString dailyDialog = u"frmRptDailyPatientList"_s;
    return {
        record(dialogReport(302, u"Day Wise IPD Summary"_s, u"Day Wise Fees Collection - In Door (Summary)"_s, dailyDialog, u"dids.txt"_s), dailyIpdHeader())
            .running(periodTexts, [](RunContext &context) {
                // The edition is tested inside the run, so the report stays listed in other
                // editions but prints nothing; report 303 makes the same test in its own function.
                if (unitEdition(context.request))
                    printCountSheet(admissionSheet(), context);
            }).failingAs(u"ReportDailyInDoorSummaryBrisvane"_s),
        record(dialogReport(303, u"Day Wise Unit Wise IPD Summary"_s, u"Day Wise Fees Collection - In Door (Summary)"_s, dailyDialog, u"didus.txt"_s), unitWiseIpdHeader())
            .running(periodTexts, unitWiseAdmissions).failingAs(u"ReportDailyInDoorUnitWiseSummaryBrisvane"_s),
    };
}
// clang-format on

} // namespace count_sheets

// The outdoor sheet has no record in the family below; this function makes it available to callers
// outside the inner namespace.
void outdoorCountSheet(RunContext &context)
{
    count_sheets::printOutdoorSheet(context);
}

ReportFamily countSheetReports()
{
    return count_sheets::records();
}

} // namespace reports::collections
