/*
 * Builds three fee reports from outdoor bill lines: a detail by visit and doctor, a list of
 * receipts and a summary by day. The receipts and the summary are plain definitions whose groups,
 * sums and conditions the report engine evaluates row by row. The detail keeps its own running
 * state, because a visit's last line can be printed only once the next visit or the end of the run
 * shows that it is complete. Its columns read that state at print time, so every print has to come
 * before the state moves on. At the end, each definition is bound to its report number, dialog,
 * output file and page heading.
 */
#include "collection_parts.h"
#include "collection_reports.h"
#include "outdoor_store.h"

#include <core/text/text_format.h>
#include <reports/engine/page_writer.h>
#include <reports/page_headers.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace consultation {

using core::Money;

const QString dailyDialog = u"frmRptDailyPatientList"_s;

// Wraps a supplier instead of a value, so the amount is fetched each time the line is formatted.
// That is what lets a line built once in advance print changing state; the row being formatted is
// ignored.
Column amountColumn(const std::function<Money()> &amount, int width)
{
    return computed(
        [amount](const RunView &) { return amountValue(amount()); }, width, Form::Amount);
}

Column textColumn(const std::function<QString()> &text, int width)
{
    return computed([text](const RunView &) { return text(); }, width, Form::Text);
}

// Report 26: a line per visit and consulting doctor with the consultation and registration
// fees; each further doctor of a visit on a continuation line, the registration fee on the
// visit's last line; day totals and a grand total.
ReportDefinition consultingAndRegistration()
{
    // Keeps the two fees apart; their sum is worked out at print time and never stored, so it
    // cannot drift from its parts.
    struct Pair
    {
        Money consultation;
        Money registration;
    };
    // What is carried from one row to the next: the pending line and the totals. It is held
    // through a shared pointer because the column lambdas and the body are copied into the
    // definition and outlive this function, yet must all see the same values.
    struct Running
    {
        // False only until the first row; it keeps that row from printing a pending line or a day
        // total that does not exist yet.
        bool anyVisit = false;
        QString serial;
        QString day;
        QString date;
        QString patient;
        QString doctor;
        Money consultation;
        Money registration;
        // Set once a line of the current visit has been printed; it picks the layout with blank
        // particulars for the visit's later lines.
        bool continuation = false;
        qint64 visits = 0;
        Pair dayTotal;
        Pair grandTotal;
    };
    auto state = std::make_shared<Running>();
    // Takes a supplier of the pair so that the same three columns serve the pending line, the day
    // total and the grand total.
    const auto amounts = [](const std::function<Pair()> &pair) {
        return QList<Column>{amountColumn([pair] { return pair().consultation; }, 8),
                             amountColumn([pair] { return pair().registration; }, 8),
                             amountColumn(
                                 [pair] {
                                     const Pair p = pair();
                                     return p.consultation + p.registration;
                                 },
                                 8)};
    };
    // The visit's pending line; `withRegistration` false: 0 in its place (an earlier doctor's).
    const auto pendingLine = [state, amounts](bool withRegistration) {
        // Serial, date, patient and visit number are read from the state when the line prints, not
        // when this list is built.
        QList<Column> particulars{
            computed([state](const RunView &) { return state->visits; }, 3, Form::Whole),
            computed([state](const RunView &) { return state->serial; }, 10, Form::Whole),
            textColumn([state] { return state->date; }, 10),
            textColumn([state] { return state->patient; }, 37)};
        // The blanks repeat the widths 3, 10, 10 and 37 of the particulars, so the doctor and the
        // amounts stay in the same columns.
        QList<Column> continued{blank(3), blank(10), blank(10), blank(37)};
        const QList<Column> rest =
            QList<Column>{textColumn([state] { return state->doctor; }, 40)}
            + amounts([state, withRegistration] {
                  return Pair{state->consultation,
                              withRegistration ? state->registration : Money()};
              });
        // First the visit's opening line, second its continuation line; printPending and the
        // closing lines rely on this order.
        return std::make_pair(line(particulars + rest), line(continued + rest));
    };
    // The row passed in may already belong to the next visit. It only lends its writer and
    // formatting, since the columns take their values from the state.
    const auto printPending = [state](const RunView &row, const std::pair<Line, Line> &lines) {
        row.writer().PrintLine(
            row.format(state->continuation ? lines.second.columns : lines.first.columns));
    };
    // The 21 covers the serial and date columns, 10 + 1 + 10 with the gap between them, so the
    // label starts under the patient's name.
    const Line dayTotal =
        line(QList<Column>{blank(3), blank(21), label(u"Day Total"_s, 37), blank(40)}
             + amounts([state] { return state->dayTotal; }));
    const auto full = pendingLine(true);
    const auto earlier = pendingLine(false);

    ReportDefinition definition;
    definition.feeder = outdoorBillLines({{core::OutdoorTotal::DrVisit}});
    definition.body = [=](const RunView &row) {
        PageWriter &writer = row.writer();
        const QString serial = textOf(row, u"BillSerial"_s);
        const QString day = textOf(row, u"DayKey"_s);
        // A change of serial ends the visit before. The order matters: print its pending line,
        // clear it, print the day total if the day changed too, and only then take over anything
        // from the new row.
        if (!state->anyVisit || serial != state->serial) {
            if (state->anyVisit) {
                printPending(row, full);
                // Without this reset, a new visit lacking a consultation or a registration line
                // would show the previous visit's doctor or fee.
                state->doctor.clear();
                state->consultation = Money();
                state->registration = Money();
                state->continuation = false;
            }
            // Runs after the pending line and before this row's fee is added, so the total holds
            // exactly the day that ended.
            if (state->anyVisit && day != state->day) {
                writer.PrintLine(writer.rule());
                writer.PrintLine(row.format(dayTotal.columns));
                writer.PrintLine(writer.rule());
                state->dayTotal = Pair();
            }
            // The date text changes only with the day, after the old visit's line has used the
            // previous one.
            if (!state->anyVisit || day != state->day)
                state->date = textOf(row, u"DateText"_s);
            // Counted after the old visit has printed, so the pending line still carried its own
            // number.
            ++state->visits;
            state->anyVisit = true;
        }
        const Money fee = amountOf(row, u"ProcFees"_s);
        if (row.value(u"TypeCode"_s).toInt() == 3) {
            // A positive fee here means another doctor of the same visit is still waiting to be
            // printed. With rows of 50 for doctor A, 40 for doctor B and 10 for registration, A
            // prints 50, 0, 50 when B arrives; B prints 40, 10, 50 on a continuation line when the
            // visit ends; the day total gains 90, 10, 100.
            if (state->consultation.isPositive()) {
                printPending(row, earlier);
                state->continuation = true;
                state->consultation = Money();
            }
            state->patient = textOf(row, u"Salutation"_s) + u' ' + textOf(row, u"PatientName"_s);
            state->doctor = textOf(row, u"LineName"_s);
            state->consultation = fee;
            state->dayTotal.consultation += fee;
            state->grandTotal.consultation += fee;
        } else {
            state->patient = textOf(row, u"Salutation"_s) + u' ' + textOf(row, u"PatientName"_s);
            state->registration = fee;
            state->dayTotal.registration += fee;
            state->grandTotal.registration += fee;
        }
        // Stored last, because the comparisons and any pending line printed above still need the
        // previous row's values.
        state->serial = serial;
        state->day = day;
    };
    // The last visit and its day print also when the day's amounts are 0.
    definition.closing = {line(full.first.columns).onlyWhen([state](const RunView &) {
                              // This condition and the opposite one on the next line make sure
                              // that exactly one of the two layouts prints the last visit.
                              return !state->continuation;
                          }),
                          line(full.second.columns).onlyWhen([state](const RunView &) {
                              return state->continuation;
                          }),
                          ruleLine(),
                          dayTotal,
                          ruleLine(),
                          ruleLine(),
                          line(QList<Column>{spaces(24), label(u"Grand Total"_s, 39), blank(40)}
                               + amounts([state] { return state->grandTotal; })),
                          ruleLine()};
    return definition;
}

// Report 202: the consultation desk's receipts with their bill totals under centred date lines;
// no company block. The last day's total and the grand total print only when above 0.
ReportDefinition consultingReceipts()
{
    ReportDefinition definition;
    definition.feeder = outdoorBillLines({{}, BillTables::Consultation});
    // Only rows marked as first line pass, so a bill with several lines is listed as one receipt
    // with its whole total.
    definition.keep = [](const RunView &row) { return row.value(u"FirstLine"_s).toInt() == 1; };
    definition.companyBlock = false;
    GroupLevel days;
    days.keys = {u"DayKey"_s};
    days.opening = {centredLine(u"DateText"_s)};
    // A day that ends because another follows prints its total whatever the amount; only the day
    // closed by the end of the run is tested against 0.
    const auto shown = [](const RunView &row) {
        return !row.atEnd() || row.sum(u"BillFees"_s, 0).isPositive();
    };
    // The three lines share one condition, so a suppressed total leaves no stray rules. The 0
    // given to the sum limits it to this day level.
    days.closing = {
        ruleLine().onlyWhen(shown),
        line({blank(14), spaces(20), label(u"Day Total"_s, 20), sum(u"BillFees"_s, 8, 0)})
            .onlyWhen(shown),
        ruleLine().onlyWhen(shown)};
    definition.groups = {days};
    definition.row = {line({serial(5),
                            field(u"SnoYear"_s, 8),
                            computed(
                                [](const RunView &row) {
                                    return textOf(row, u"Salutation"_s) + u' '
                                           + textOf(row, u"PatientName"_s);
                                },
                                40,
                                Form::Text),
                            field(u"BillFees"_s, 8, Form::Amount)})};
    // Sums without a level, so it tests the whole run where the test above looks at the last day.
    const auto anyAmount = [](const RunView &row) { return row.sum(u"BillFees"_s).isPositive(); };
    definition.closing = {
        ruleLine().onlyWhen(anyAmount),
        line({blank(14), label(u"Grand Total"_s, 40), sum(u"BillFees"_s, 8)}).onlyWhen(anyAmount),
        ruleLine().onlyWhen(anyAmount)};
    return definition;
}

// Report 22: the consultation desk's doctor's-visit and registration fees by day; a last day of
// 0 gets no line.
ReportDefinition consultingSummary()
{
    ReportDefinition definition;
    definition.feeder = outdoorBillLines({{core::OutdoorTotal::DrVisit}, BillTables::Consultation});
    GroupLevel days;
    days.keys = {u"DayKey"_s};
    const auto shown = [](const RunView &row) {
        return !row.atEnd()
               || (row.sum(u"ConsultFee"_s, 0) + row.sum(u"RegistrationFee"_s, 0)).isPositive();
    };
    // There is no row line in this report: each day appears only through its closing line,
    // numbered by the count of day groups.
    days.closing = {line({groups(0, 3),
                          field(u"DateText"_s, 10),
                          sum(u"ConsultFee"_s, 12, 0),
                          sum(u"RegistrationFee"_s, 12, 0)})
                        .onlyWhen(shown),
                    ruleLine().onlyWhen(shown)};
    definition.groups = {days};
    // The label's 2 + 12 characters match the 3 + 1 + 10 of number and date, which puts the totals
    // under their columns.
    definition.closing = {ruleLine(),
                          line({spaces(2),
                                label(u"Grand Total"_s, 12),
                                sum(u"ConsultFee"_s, 12),
                                sum(u"RegistrationFee"_s, 12)}),
                          ruleLine()};
    return definition;
}

// clang-format off
ReportFamily records()
{
    const Piece sno = right(3, u"SNo"_s);
    const Piece date = left(10, u"Date"_s);
    const auto range = Period::FirstToSecond;
    const QString receiptHeads = headLine({right(5, u"SNo"_s), left(8, u"R. No."_s), left(40, u"Patient Name"_s), right(8, u"Fees"_s)});
    const HeaderEntry receiptHeader = [receiptHeads](const HeaderInput &) {
        return listHeader(65, u"Daily Collection - Consulting Fees"_s, receiptHeads);
    };
    // Report 26 is built inside a lambda for each run, so it starts with fresh running state;
    // built once and reused, it would carry the pending visit and totals into the next run. The
    // other two hold no state and go through fixed(). The widths in the headings have to match the
    // column widths in the definitions.
    return {
        record(dialogReport(22, u"Day Wise Fees Collection - Consulting && Registration"_s, u"Day Wise Fees Collection - Consulting & Registration (Summary)"_s, dailyDialog, u"dcrs.txt"_s),
               periodHeading(41, u"Day Wise Coll.-Con & Reg. (Sum.)"_s, range, {sno, date, right(12, u"Fees"_s), right(12, u"Reg. Fees"_s)}))
            .playing(periodTexts, fixed(consultingSummary())).failingAs(u"ReportDailyConRegSummary"_s),
        record(dialogReport(26, u"Day Wise Fees Collection - Consulting && Registration"_s, u"Day Wise Fees Collection - Consulting & Registration (Detail)"_s, dailyDialog, u"dcrd.txt"_s).direct().governedBy({u"RD03"_s}),
               periodHeading(132, u"Day Wise Coll.-Con & Reg. (Detail)"_s, range, {sno, right(10, u"Bill No"_s), date, left(37, u"Patient Name"_s), left(40, u"Doctor"_s), right(8, u"Fees"_s), right(8, u"Reg Fees"_s), right(8, u"Total"_s)}))
            .playing(periodTexts, [](const RunContext &) { return consultingAndRegistration(); }).failingAs(u"ReportDailyConRegDetail"_s),
        record(dialogReport(202, u"Day Wise Fees Collection - Consulting && Registration"_s, u"Day Wise Fees Collection - Consulting"_s, dailyDialog, u"drddr.txt"_s).direct(), receiptHeader)
            .playing(fromDateText, fixed(consultingReceipts())).failingAs(u"ReportDailyDrConsultDetail"_s),
    };
}
// clang-format on

} // namespace consultation

ReportFamily consultationReports()
{
    return consultation::records();
}

} // namespace reports::collections
