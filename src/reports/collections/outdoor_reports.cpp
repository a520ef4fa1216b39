/*
 * Describes the outdoor collection reports as data: builders fill a ReportDefinition with a
 * feeder, an optional row filter, group levels and closing lines, and outdoorReports ties them to
 * a number, dialog, heading and failure name. Groups are listed outermost first, so in the sums
 * level 0 is the day, level 1 the bill where there is one, and -1 the whole report. Widths in
 * rows, totals and headings have to agree, counting one place for each bar. Two summaries keep
 * running state behind a shared pointer, so their definitions are built anew for each run.
 */
#include "collection_parts.h"
#include "collection_reports.h"
#include "outdoor_store.h"

#include <core/registry/editions.h>
#include <core/text/money_sql.h>
#include <reports/engine/page_writer.h>
#include <reports/engine/runner.h>
#include <reports/page_headers.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace reports::collections {

namespace {

using core::Money;
using core::OutdoorTotal;

const QString dailyDialog = u"frmRptDailyPatientList"_s;
const QString fees = u"ProcFees"_s;

// The visit's salutation and name, with the blank between them given.
Column patient(const QString &between, int width)
{
    return computed(
        [between](const RunView &row) {
            return textOf(row, u"Salutation"_s) + between + textOf(row, u"PatientName"_s);
        },
        width,
        Form::Text);
}

// A label after blank columns of the given widths, each with its bar, and the amount.
Line labelled(const QList<int> &blanks, const QString &text, int width, const Column &amount)
{
    QList<Column> columns;
    for (const int blankWidth : blanks)
        columns << blank(blankWidth);
    columns << label(text, width) << amount;
    return line(columns);
}

// Report 9: every bill of the current year with its lines, by serial, under its day.
ReportDefinition procedureList()
{
    ReportDefinition definition;
    definition.feeder = outdoorBillLines({});
    // The 11 spaces and the label's 65 make 76, the same as 11 + 3 + 2 + 60 in the row line, whose
    // number and dot drop their bars. That keeps the amounts in one column.
    const auto total = [](const QString &text, int level) {
        return line({spaces(11), label(text, 65), sum(fees, 12, level)});
    };
    GroupLevel bills;
    bills.keys = {u"BillSerial"_s};
    bills.opening = {line({groupsWithin(1, 3),
                           field(u"BillSerial"_s, 6, Form::Whole),
                           patient(u" "_s, 40),
                           field(u"UserName"_s, 20),
                           field(u"RefDoctor"_s, 40)}),
                     ruleLine()};
    // A bill of 0 or less prints no total while bills follow; its sum starts afresh all the same.
    const auto shown = [](const RunView &row) {
        // At the end of the rows the totals print whatever the sum is: a last bill of 0 still gets
        // its Bill Total, while the same bill earlier in the report gets none of the five closing
        // lines.
        return row.atEnd() || row.sum(u"ProcFees"_s, 1).isPositive();
    };
    bills.closing = {ruleLine().onlyWhen(shown),
                     total(u"Bill Total"_s, 1).onlyWhen(shown),
                     ruleLine().onlyWhen(shown),
                     blankLine().onlyWhen(shown),
                     ruleLine().onlyWhen(shown)};
    GroupLevel days = dayBlocks(total(u"Day Total"_s, 0));
    // The last bill's closing rule is the last day's opening one: one rule between the empty
    // line and the last day total, two between days.
    days.closing.first() = ruleLine().onlyWhen([](const RunView &row) { return !row.atEnd(); });
    // This order fixes the level numbers used above. With the two swapped, Bill Total would print
    // the day's sum and Day Total the bill's.
    definition.groups = {days, bills};
    definition.row = {line({spaces(11),
                            field(u"SlNo"_s, 3, Form::Whole).noBar(),
                            literal(u". "_s, 2).noBar(),
                            field(u"ProcName"_s, 60),
                            field(fees, 12, Form::Amount)})};
    definition.closing = {ruleLine(), total(u"Grand Total"_s, -1), ruleLine()};
    return definition;
}

// Hands the type to core::outdoorTotalOf as an optional, so that a missing TypeCode stays apart
// from a real 0; toInt alone would give 0 for both.
bool ofClass(const RunView &row, OutdoorTotal kind)
{
    const QVariant type = row.value(u"TypeCode"_s);
    const bool typed = type.isValid() && !type.isNull();
    return core::outdoorTotalOf(typed ? std::optional(type.toInt()) : std::nullopt) == kind;
}

// Report 20: a numbered line per day of the procedure and vaccination lines, untyped lines
// counting as procedures; a day of 0 or less gets no line and no number.
ReportDefinition procedureSummary()
{
    // The number of the last day line printed. The definition's functions still hold it after this
    // call has returned, and copies of the definition share it. Nothing sets it back to 0, so a
    // second run of the same definition would go on from the old number.
    auto printed = std::make_shared<qint64>(0);
    ReportDefinition definition;
    definition.feeder = outdoorBillLines({});
    definition.keep = [](const RunView &row) { return ofClass(row, OutdoorTotal::Procedure); };
    const auto shown = [](const RunView &row) { return row.sum(u"ProcFees"_s, 0).isPositive(); };
    GroupLevel days;
    days.keys = {u"DayKey"_s};
    // The number goes up while the column is computed, so the line must be formatted just once for
    // each printing. With days of 500, 0 and 200, the first gets 1, the second gets no line and
    // the third gets 2.
    days.closing = {
        line({computed([printed](const RunView &) { return ++*printed; }, 3, Form::Whole),
              field(u"DateText"_s, 10),
              sum(fees, 12, 0)})
            .onlyWhen(shown),
        ruleLine().onlyWhen(shown)};
    definition.groups = {days};
    definition.closing = {
        ruleLine(), line({spaces(2), label(u"Grand Total"_s, 12), sum(fees, 12)}), ruleLine()};
    return definition;
}

// Report 23: the investigation lines summed into day lines; a day whose running amount is not
// above 0 when the next day begins gets no line, and its amount runs on into the next day.
ReportDefinition investigationSummary()
{
    // What has to be kept from one row to the next. The flag any stays false until a row has been
    // taken, so the first row cannot close a day; amount is the money not yet printed, and lines
    // counts the day lines printed by the body.
    struct Running
    {
        bool any = false;
        QString bill;
        QString day;
        QString date;
        Money amount;
        qint64 lines = 0;
    };
    // The body, the day line's columns and the closing condition all work on this one object, so a
    // second run of the same definition would start with the leftovers of the first.
    auto state = std::make_shared<Running>();
    // The day line of the day just ended; `ahead` numbers the last one, printed after the rows.
    const auto dayLine = [state](qint64 ahead) {
        // The columns hold functions, not values: date and amount are read when the line is
        // formatted, so one list serves for each day. The body raises lines before it prints and
        // uses ahead 0; the closing line is not counted and uses 1. After two printed lines the
        // last one is numbered 2 + 1 = 3.
        return QList<Column>{
            computed(
                [state, ahead](const RunView &) { return state->lines + ahead; }, 3, Form::Whole),
            computed([state](const RunView &) { return state->date; }, 10, Form::Text),
            computed(
                [state](const RunView &) { return amountValue(state->amount); }, 12, Form::Amount)};
    };
    ReportDefinition definition;
    definition.feeder = outdoorBillLines({});
    definition.keep = [](const RunView &row) { return ofClass(row, OutdoorTotal::Investigation); };
    // A row closes the day before it only if both its bill and its day differ from the last row's
    // and the amount is above 0. With -50 on the first day and 300 on the second, nothing prints
    // between them; when the third day begins, the line shows 250 under the second day's date.
    definition.body = [state, ended = dayLine(0)](const RunView &row) {
        const QString bill = textOf(row, u"BillSerial"_s);
        const QString day = textOf(row, u"DayKey"_s);
        if (state->any && bill != state->bill && day != state->day && state->amount.isPositive()) {
            ++state->lines;
            // Printing comes before the new row is stored, since the columns take date and amount
            // from state. Storing first would put the new day's date and money on the ended day's
            // line.
            row.writer().PrintLine(row.format(ended));
            row.writer().PrintLine(row.writer().rule());
            state->amount = Money();
        }
        state->amount += amountOf(row, u"ProcFees"_s);
        state->any = true;
        state->bill = bill;
        state->day = day;
        state->date = textOf(row, u"DateText"_s);
    };
    const auto open = [state](const RunView &) { return state->amount.isPositive(); };
    // No further row comes to close the last day, so its line is printed here if money is left
    // over. The grand total uses sum(fees) because state->amount goes back to zero after each day
    // line the body prints.
    definition.closing = {line(dayLine(1)).onlyWhen(open),
                          ruleLine().onlyWhen(open),
                          ruleLine(),
                          line({spaces(2), label(u"Grand Total"_s, 12), sum(fees, 12)}),
                          ruleLine()};
    return definition;
}

// The bill and day totals of reports 24, 25 and 27: blank, blank, label, amount.
Line billTotal(const QString &text, const Column &amount)
{
    // 3 + 21 + 27 and two bars make 53, as do 3 + 49 and one bar in the row line and 24 + 29 in
    // the grand total, so the amounts line up.
    return labelled({3, 21}, text, 27, amount);
}

// Reports 24, 25 and 27: the bills numbered over the report, each with its lines and total,
// under day totals, as the serials come.
ReportDefinition billDetail(const QList<OutdoorTotal> &classes,
                            const QString &between,
                            BillTables tables = BillTables::Outdoor)
{
    ReportDefinition definition;
    definition.feeder = outdoorBillLines({classes, tables});
    GroupLevel days;
    days.keys = {u"DayKey"_s};
    days.closing = {ruleLine(), billTotal(u"Day Total"_s, sum(fees, 12, 0)), ruleLine()};
    GroupLevel bills;
    bills.keys = {u"BillSerial"_s};
    bills.opening = {ruleLine(),
                     line({groups(1, 3),
                           field(u"BillSerial"_s, 10, Form::Whole),
                           field(u"DateText"_s, 10),
                           patient(between, 40)}),
                     ruleLine()};
    bills.closing = {ruleLine(), billTotal(u"Total"_s, sum(fees, 12, 1)), ruleLine()};
    // outdoorDetail changes these levels by index, so days must stay at 0 and bills at 1.
    definition.groups = {days, bills};
    definition.row = {line({blank(3), field(u"LineName"_s, 49), field(fees, 12, Form::Amount)})};
    definition.closing = {
        ruleLine(), line({spaces(24), label(u"Grand Total"_s, 29), sum(fees, 12)}), ruleLine()};
    return definition;
}

// Reports 25 and 213: every line, and each bill's discount above 0 taken off its bill, its day
// and the report.
ReportDefinition outdoorDetail(BillTables tables)
{
    // Takes the plain bill layout without a class filter, then replaces the day and report totals
    // and extends the bill's. Lines of 200 and 300 with a discount of 50 print Total 500, Discount
    // (-) 50 and Total 450, and 450 goes into the day and grand totals.
    ReportDefinition definition = billDetail({}, QString(), tables);
    const auto net = [](int level) {
        return computed(
            [level](const RunView &row) {
                // The discount stands on one line of its bill and is 0 on the others, so adding it
                // over the lines takes it off once per bill.
                return amountValue(row.sum(u"ProcFees"_s, level)
                                   - row.sum(u"BillDiscount"_s, level));
            },
            12,
            Form::Amount);
    };
    const auto discounted = [](const RunView &row) {
        return row.sum(u"BillDiscount"_s, 1).isPositive();
    };
    // The discount is no column of the row line, and net reads it from inside a function, so the
    // field is named here as one to add up.
    definition.sums = {u"BillDiscount"_s};
    definition.groups[0].closing = {ruleLine(), billTotal(u"Day Total"_s, net(0)), ruleLine()};
    // These lines follow the gross total that billDetail has already placed; a bill without a
    // discount above 0 keeps that one alone.
    definition.groups[1].closing
        << billTotal(u"Discount (-)"_s, sum(u"BillDiscount"_s, 12, 1)).onlyWhen(discounted)
        << ruleLine().onlyWhen(discounted) << billTotal(u"Total"_s, net(1)).onlyWhen(discounted)
        << ruleLine().onlyWhen(discounted);
    definition.closing = {
        ruleLine(), line({spaces(24), label(u"Grand Total"_s, 29), net(-1)}), ruleLine()};
    return definition;
}

enum class Mark { Lab, Ecg, Sonography };

// Sonography leaves the switch by break, so the last return serves it and the function ends in a
// value on every path. A mark added to the enum but not to the switch would be read as Sonography.
QString markField(Mark mark)
{
    switch (mark) {
    case Mark::Lab:
        return u"Lab"_s;
    case Mark::Ecg:
        return u"ECG"_s;
    case Mark::Sonography:
        break;
    }
    return u"Sonography"_s;
}

// Reports 203 to 205: the investigation lines whose investigation carries the mark, under date
// headings, each bill's particulars on its first line taken; no bill totals.
ReportDefinition markedInvestigations(Mark mark)
{
    ReportDefinition definition;
    definition.feeder = outdoorBillLines({{OutdoorTotal::Investigation}});
    // The feeder narrows the lines to investigations, and the mark is tested here row by row. A
    // NULL mark converts to 0 and drops the line.
    definition.keep = [field = markField(mark)](const RunView &row) {
        return row.value(field).toInt() != 0;
    };
    const auto total = [](const QString &text, int level) {
        // The four widths before the amount repeat those of the row line. Together 3 + 10 + 40 +
        // 40 + 12 and five bars make 110, the width given to the headings of reports 203 to 205.
        return labelled({3, 10, 40}, text, 40, sum(u"ProcFees"_s, 12, level));
    };
    GroupLevel days;
    days.keys = {u"DayKey"_s};
    days.opening = {textLine(u"DateText"_s), ruleLine()};
    days.closing = {ruleLine(), total(u"Day Total"_s, 0), ruleLine()};
    GroupLevel bills;
    // Bills are told apart by SnoYear here, not by BillSerial as in the other bill layouts, and it
    // is also the number printed.
    bills.keys = {u"SnoYear"_s};
    bills.opening = {
        line({groups(1, 3),
              field(u"SnoYear"_s, 10),
              patient(u" "_s, 40),
              computed(
                  [](const RunView &row) {
                      QStringList parts;
                      for (const QString &part :
                           {u"Sex"_s, u"Age"_s, u"AgePeriod"_s, u"Add1"_s, u"Add2"_s, u"Add3"_s})
                          parts << textOf(row, part);
                      return parts.join(u' ');
                  },
                  40,
                  Form::Text),
              blank(12)})};
    definition.groups = {days, bills};
    definition.row = {line(
        {blank(3), blank(10), blank(40), field(u"LineName"_s, 40), field(fees, 12, Form::Amount)})};
    definition.closing = {ruleLine(), total(u"Grand Total"_s, -1), ruleLine()};
    return definition;
}

// Report 19: the consultation receipts of any year summed by day, in serial order.
ReportDefinition consultationSummary()
{
    ReportDefinition definition;
    definition.feeder = periodFeeder(consultationReceiptsQuery);
    // Serves the day line with level 0 and the closing line with -1, so both get the same three
    // columns. The last column drops its bar: 3 + 10 + 36 and four bars make the heading's 53.
    const auto amounts = [](int level) {
        return QList<Column>{sum(u"RegFees"_s, 12, level),
                             sum(u"ConFees"_s, 12, level),
                             computed(
                                 [level](const RunView &row) {
                                     return amountValue(row.sum(u"RegFees"_s, level)
                                                        + row.sum(u"ConFees"_s, level));
                                 },
                                 12,
                                 Form::Amount)
                                 .noBar()};
    };
    GroupLevel days;
    days.keys = {u"DayKey"_s};
    days.closing = {line(QList<Column>{groups(0, 3), field(u"DateText"_s, 10)} + amounts(0)),
                    ruleLine()};
    definition.groups = {days};
    definition.closing = {ruleLine(),
                          line(QList<Column>{spaces(4), label(u"Total"_s, 10)} + amounts(-1)),
                          ruleLine()};
    return definition;
}

// Report 21 outside the unit editions and report 212: the bill headers of the current year
// summed by day.
ReportDefinition outdoorSummaryByDay(BillTables tables = BillTables::Outdoor)
{
    ReportDefinition definition;
    // The table choice is captured by value because the feeder calls this function after the
    // builder has returned.
    definition.feeder = periodFeeder(
        [tables](const CollectionPeriod &period) { return billHeadersByDayQuery(tables, period); });
    GroupLevel days;
    days.keys = {u"DayKey"_s};
    days.closing = {line({groups(0, 3), field(u"DateText"_s, 10), sum(u"BillFees"_s, 16, 0)}),
                    ruleLine()};
    definition.groups = {days};
    definition.closing = {ruleLine(),
                          line({spaces(2), label(u"Grand Total"_s, 12), sum(u"BillFees"_s, 16)}),
                          ruleLine()};
    return definition;
}

// The name the lab register's first company block shows.
const QString laboratoryName = u"Quillet Diagnostic Centre"_s;

// Reports 151 and 153: the visits of the period in any year, each with the fee of its bill
// header; the outdoor register also names the disease, the lab register shows the laboratory's
// name in its first company block.
ReportDefinition visitRegister(BillTables tables)
{
    // One flag makes both differences: in registerLines it drops the disease column and changes
    // the widths, and here it decides whether firstCompanyName is set at all.
    const bool lab = tables == BillTables::Lab;
    ReportDefinition definition =
        registerLines(periodFeeder([tables](const CollectionPeriod &period) {
                          return visitRegisterQuery(tables, period);
                      }),
                      lab);
    if (lab)
        definition.firstCompanyName = laboratoryName;
    return definition;
}

} // namespace

// Lays out a register for a feeder that gives Serial, Name, Age, AgePeriod, Address, Fee and,
// unless lab is set, DiseaseName. It stands outside the unnamed namespace because visitRegister
// calls it before this definition, through a declaration from an included header.
ReportDefinition registerLines(const Feeder &feeder, bool lab)
{
    const int feeWidth = lab ? 8 : 7;
    ReportDefinition definition;
    definition.feeder = feeder;
    // 57 + 66 is 123, the row's 3 + 5 + 35 + 10 + 35 + 30 and five bars. Without the disease
    // column and its bar 31 places go, so the label takes 35. The closing total does the same with
    // 50 + 73 and 50 + 42; a changed column width has to be carried into all four.
    definition.groups = {dayBlocks(line(
        {spaces(57), label(u"Day Total"_s, lab ? 35 : 66), sum(u"Fee"_s, feeWidth, 0).noBar()}))};
    QList<Column> row{serial(3),
                      field(u"Serial"_s, 5, Form::Whole),
                      field(u"Name"_s, 35),
                      computed(
                          [](const RunView &row) {
                              return textOf(row, u"Age"_s) + u' ' + textOf(row, u"AgePeriod"_s);
                          },
                          10,
                          Form::Text),
                      field(u"Address"_s, 35)};
    if (!lab)
        row << field(u"DiseaseName"_s, 30);
    row << field(u"Fee"_s, feeWidth, Form::Amount);
    definition.row = {line(row)};
    definition.closing = {
        ruleLine(),
        line({spaces(50), label(u"Total"_s, lab ? 42 : 73), sum(u"Fee"_s, feeWidth).noBar()}),
        ruleLine()};
    return definition;
}

namespace {

// Report 21 is the day-wise summary except in the unit editions, whose count sheet it is there.
void outdoorSummaryOfEdition(RunContext &context)
{
    // The layout is chosen at run time from the request's edition, not when the list is built, so
    // report 21 is registered with running and a function instead of a ready definition. The early
    // return keeps the summary from following the count sheet.
    if (core::edition(context.request.edition).reportHeadings.unitReportLayouts) {
        outdoorCountSheet(context);
        return;
    }
    play(outdoorSummaryByDay(), context.request, context.writer, context.db, context.progress);
}

} // namespace

// clang-format off
ReportFamily outdoorReports()
{
    // Heading widths must match the body's: 3, 10 and 12 with three bars give the 28 of reports 20
    // and 23.
    const Piece sno = right(3, u"SNo"_s);
    const Piece date = left(10, u"Date"_s);
    const auto range = Period::FirstToSecond;
    const QList<Piece> labHeads{sno, right(10, u"R. No"_s), left(40, u"Patient Name"_s), left(40, u"Description"_s), right(12, u"Amount"_s)};
    // The definitions passed to fixed are made while this list is built. Reports 20 and 23 pass a
    // function that calls the builder instead, because their line numbers and running amount must
    // start at 0; with fixed, they would carry over from one run to the next.
    return {
        record(dialogReport(9, {}, u"Day Wise Fees Collection - Procedure (Detail)"_s, dailyDialog, u"dplt.txt"_s), procedureDetailHeader())
            .playing(periodTexts, fixed(procedureList())).failingAs(u"ReportDailyProcedureList"_s),
        record(dialogReport(19, {}, u"Day Wise Fees Collection - Out Door (Summary)"_s, dailyDialog, u"dps.txt"_s),
               periodHeading(53, u"Day Wise Fees Collection - Out Door (Summary)"_s, range, {sno, date, right(12, u"Reg. Fees"_s), right(12, u"Con. Fees"_s), right(12, u"Total"_s)}, false))
            .playing(periodTexts, fixed(consultationSummary())).failingAs(u"ReportDailyPatientSummary"_s),
        record(dialogReport(20, u"Day Wise Fees Collection - Procedure"_s, u"Day Wise Fees Collection - Procedure (Summary)"_s, dailyDialog, u"dplts.txt"_s),
               periodHeading(28, u"Day Wise Coll.-Proc. (Sum.)"_s, range, {sno, date, right(12, u"Fees"_s)}))
            .playing(periodTexts, [](const RunContext &) { return procedureSummary(); }).failingAs(u"ReportDailyProcedureSummary"_s),
        record(dialogReport(21, u"Day Wise Fees Collection - Out Door"_s, u"Day Wise Fees Collection - Out Door (Summary)"_s, dailyDialog, u"dods.txt"_s), outdoorSummaryHeader())
            .running(periodTexts, outdoorSummaryOfEdition).failingAs(u"ReportDailyOutDoorSummary"_s),
        record(dialogReport(23, u"Day Wise Fees Collection - Investigation"_s, u"Day Wise Fees Collection - Investigation (Summary)"_s, dailyDialog, u"dis.txt"_s),
               periodHeading(28, u"Day Wise Coll.-Inv. (Sum.)"_s, range, {sno, date, right(12, u"Fees"_s)}))
            .playing(periodTexts, [](const RunContext &) { return investigationSummary(); }).failingAs(u"ReportDailyInvestigationSummary"_s),
        record(dialogReport(24, u"Day Wise Fees Collection - Procedure"_s, u"Day Wise Fees Collection - Procedure (Detail)"_s, dailyDialog, u"dpltd.txt"_s).direct().governedBy({u"RD02"_s}),
               billAndLinesHeader(u"Day Wise Coll.-Proc. (Detail)"_s))
            .playing(periodTexts, fixed(billDetail({OutdoorTotal::Procedure}, u" "_s))).failingAs(u"ReportDailyProcedureDetail"_s),
        record(dialogReport(25, u"Day Wise Fees Collection - Out Door"_s, u"Day Wise Fees Collection - Out Door (Detail)"_s, dailyDialog, u"dodd.txt"_s).direct().governedBy({u"RD01"_s}),
               billAndLinesHeader(u"Day Wise Coll.-Proc. (Detail)"_s))
            .playing(periodTexts, fixed(outdoorDetail(BillTables::Outdoor))).failingAs(u"ReportDailyOutDoorDetail"_s),
        record(dialogReport(27, u"Day Wise Fees Collection - Investigation"_s, u"Day Wise Fees Collection - Investigation (Detail)"_s, dailyDialog, u"did.txt"_s).direct().governedBy({u"RD04"_s}),
               billAndLinesHeader(u"Day Wise Coll.-Investigation (Detail)"_s))
            .playing(periodTexts, fixed(billDetail({OutdoorTotal::Investigation}, u" "_s))).failingAs(u"ReportDailyInvestigationDetail"_s),
        record(dialogReport(151, u"Outdoor"_s, u"Day Wise Outdoor Register"_s, dailyDialog, u"ror.txt"_s),
               periodHeading(132, u"Day Wise Outdoor Register"_s, range, {sno, right(5, u"SN."_s), left(35, u"Patient"_s), left(10, u"Age"_s), left(35, u"Address"_s), left(30, u"Disease"_s), right(7, u"Fees"_s)}))
            .playing(periodTexts, fixed(visitRegister(BillTables::Outdoor))).failingAs(u"ReportOutdoorRegister"_s),
        record(dialogReport(203, u"Day Wise Fees Collection - Lab"_s, u"Day Wise Fees Collection - Lab (Detail)"_s, dailyDialog, u"rdld.txt"_s).direct(),
               periodHeading(110, u"Day Wise Lab Report (Detail)"_s, range, labHeads))
            .playing(periodTexts, fixed(markedInvestigations(Mark::Lab))).failingAs(u"ReportDailyLabDetail"_s),
        record(dialogReport(204, u"Day Wise Fees Collection - ECG"_s, u"Day Wise Fees Collection - ECG (Detail)"_s, dailyDialog, u"rded.txt"_s).direct(),
               periodHeading(110, u"Day Wise ECG Report (Detail)"_s, range, labHeads))
            .playing(periodTexts, fixed(markedInvestigations(Mark::Ecg))).failingAs(u"ReportDailyLabDetail"_s),
        record(dialogReport(205, u"Day Wise Fees Collection - Sonography"_s, u"Day Wise Fees Collection - ECG (Detail)"_s, dailyDialog, u"rdsd.txt"_s).direct(),
               periodHeading(110, u"Day Wise Sonography Report (Detail)"_s, range, labHeads))
            .playing(periodTexts, fixed(markedInvestigations(Mark::Sonography))).failingAs(u"ReportDailyLabDetail"_s),
        record(dialogReport(212, u"Day Wise Fees Collection - Dental"_s, u"Day Wise Fees Collection - Dental (Summary)"_s, dailyDialog, u"dds.txt"_s),
               periodHeading(32, u"Day Wise Coll.-Dental (Sum.)"_s, range, {sno, date, right(16, u"Fees"_s)}))
            .playing(periodTexts, fixed(outdoorSummaryByDay(BillTables::Dental))).failingAs(u"ReportDailyDentalSummary"_s),
        record(dialogReport(213, u"Day Wise Fees Collection - Denal"_s, u"Day Wise Fees Collection - Dental (Detail)"_s, dailyDialog, u"dddd.txt"_s).direct(),
               billAndLinesHeader(u"Day Wise Coll.-Dental (Detail)"_s))
            .playing(periodTexts, fixed(outdoorDetail(BillTables::Dental))).failingAs(u"ReportDailyDentalDetail"_s),
        record(dialogReport(153, u"Lab"_s, u"Day Wise Lab Register"_s, dailyDialog, u"rlr.txt"_s),
               periodHeading(102, u"Day Wise Lab Register"_s, range, {sno, right(5, u"SN."_s), left(35, u"Patient"_s), left(10, u"Age"_s), left(35, u"Address"_s), right(8, u"Fees"_s)}))
            .playing(periodTexts, fixed(visitRegister(BillTables::Lab))).failingAs(u"ReportLabRegister"_s),
    };
}
// clang-format on

} // namespace reports::collections
