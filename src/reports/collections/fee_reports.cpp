/*
 * Lays out what doctors and procedures earned in a period as detail statements or as one line per
 * member. For most reports a choice of members and lists of sources go to memberRows or
 * memberSums, and the resulting maker supplies rows grouped by MemberCode; reports 63 and 64 read
 * a query through a feeder instead. Sources that start a report are listed apart from those that
 * only add to it. Two summaries keep a running total or number behind a shared pointer, so their
 * definitions have to be made afresh for each run. The family function ties every definition to
 * its dialog and heading.
 */
#include "collection_parts.h"
#include "collection_reports.h"
#include "fee_store.h"
#include "fee_walk.h"

#include <core/text/money_sql.h>
#include <reports/engine/parameters.h>
#include <reports/page_headers.h>

#include <memory>

using namespace Qt::StringLiterals;

// The doctors' fee and commission statements: what each doctor earned in a period from outdoor
// consultations, indoor visits and operation shares (7, 8, 29, 35, 59, 101), and his
// commission on consultations, on referred patients' bills and on discharged patients (11, 12,
// 17, 18, 63, 64).
namespace reports::collections {

namespace fees {

using core::Money;

const QString doctorDialog = u"frmRptDoctor"_s;
const QString allDoctorsDialog = u"frmRptDoctorAll"_s;
const QString dailyDialog = u"frmRptDailyPatientList"_s;

// These names must equal the column aliases in the sources' SQL, since rows and sums are looked up
// by them. Several lambdas below spell the same names out again, so a renaming has to reach those
// too.
const QString fee = u"Fee"_s;
const QString commission = u"Commission"_s;

// MemberCode comes from the table of members, not from a bill. The test therefore accepts a
// member's row whether or not it carries a bill line.
bool listed(const RunView &row)
{
    return has(row, u"MemberCode"_s);
}

// MemberKey comes from a source's row. A row that passes listed but fails this test still gives
// its member a heading and total, but no detail line.
bool hasRow(const RunView &row)
{
    return has(row, u"MemberKey"_s);
}

Money amountOf(const RunView &row, const QString &field)
{
    return core::storedAmount(row.value(field));
}

// The member's name, after "Dr." for a doctor.
Column memberName(const QString &prefix, int width, Form form = Form::Text)
{
    // The prefix is put directly before the name, with no space added: "Dr." and "X" print as
    // "Dr.X". Procedures pass an empty prefix.
    return computed(
        [prefix](const RunView &row) { return prefix + row.value(u"MemberName"_s).toString(); },
        width,
        form);
}

Line heading(const QString &prefix)
{
    return line({memberName(prefix, 0, Form::Left).noBar()});
}

// A detail statement: per member an empty line and the heading, his lines (a rule before the
// first), then a rule, his total and a rule; at the end a rule, the grand total and a rule.
ReportDefinition memberDetail(const RowMaker &maker,
                              const QString &prefix,
                              const QList<Column> &columns,
                              const Line &memberTotal,
                              const Line &grandTotal)
{
    ReportDefinition definition;
    definition.maker = maker;
    definition.keep = listed;
    GroupLevel members;
    // Grouping goes by code and not by name, so two members of the same name keep separate
    // statements.
    members.keys = {u"MemberCode"_s};
    members.opening = {blankLine(), heading(prefix)};
    members.closing = {ruleLine(), memberTotal, ruleLine()};
    // The rule before a member's first line depends on this restart. With a serial running through
    // the report, only the first member would get it.
    members.restartsSerial = true;
    definition.groups = {members};
    // For a member with three lines the rule prints at serial 1 and not at 2 or 3. The hasRow test
    // keeps both the rule and the line away from a member without bills.
    definition.row = {
        ruleLine().onlyWhen([](const RunView &row) { return hasRow(row) && row.serial() == 1; }),
        line(columns).onlyWhen(hasRow)};
    definition.closing = {ruleLine(), grandTotal, ruleLine()};
    return definition;
}

QList<Source> feeSources(int type, bool shares)
{
    QList<Source> sources{outdoorLines(type), indoorLines(type)};
    if (shares)
        sources << operationShares();
    return sources;
}

// Callers choose indent and width to add up to 72, as in 50 + 22 and 48 + 24. That is where the
// amount column begins after 69 places of text and three bars. Level 0 gives the member's total,
// -1 the grand total.
Line feeTotal(int indent, const QString &text, int width, int level)
{
    return line({spaces(indent), label(text, width), sum(fee, 12, level)});
}

// Reports 7 and 29: the lines of each ticked consultant or procedure.
ReportDefinition feeDetail(const Members &members, int type, const QString &prefix)
{
    // Shares are read for doctors but left out of the starting list, so operation shares alone do
    // not count as a starting row. Readers match a starting source by equal SQL and values, which
    // is why two separate calls can build the lists.
    const QList<Source> starting = feeSources(type, false);
    // BillText carries a letter before the number, so it is right-aligned text and not a whole
    // number: outdoor bill 57 shows as O57 and indoor bill 57 as I57.
    return memberDetail(memberRows(members, starting, feeSources(type, type == doctorLine)),
                        prefix,
                        {serial(3),
                         field(u"BillText"_s, 6, Form::Right),
                         field(u"DateText"_s, 10),
                         field(u"Patient"_s, 50),
                         field(fee, 12, Form::Amount)},
                        feeTotal(50, u"Total"_s, 22, 0),
                        feeTotal(48, u"Grand Total"_s, 24, -1));
}

// Report 35: the indoor visits of each ticked doctor, consultant or not, with the bed of the
// stay.
ReportDefinition visitDetail()
{
    // The same list serves as starting and as read, so any visit in the period starts the report.
    // As all bills here are indoor, the plain BillNumber is enough.
    const QList<Source> visits{indoorLines(doctorLine)};
    // This kind selects the ticked codes and also the doctors who are no consultants and whose Tag
    // is not 0. The bed and patient columns share 49 places with one bar between, against 50 for
    // the patient alone in feeDetail, so feeTotal fits both.
    return memberDetail(memberRows({Members::Kind::TickedOrTaggedOthers}, visits, visits),
                        u"Dr."_s,
                        {serial(3),
                         field(u"BillNumber"_s, 6, Form::Whole),
                         field(u"DateText"_s, 10),
                         field(u"Bed"_s, 9),
                         field(u"Patient"_s, 40),
                         field(fee, 12, Form::Amount)},
                        feeTotal(48, u"Total Visiting Fees"_s, 24, 0),
                        feeTotal(48, u"Grand Total"_s, 24, -1));
}

// Report 8: a numbered line per consultant with his fees.
ReportDefinition feeSummary()
{
    ReportDefinition definition;
    // Sums are enough here because no single bill is printed. Shares add to a consultant's fees
    // but are missing from the starting list, as in feeDetail.
    definition.maker = memberSums({Members::Kind::Consultants},
                                  feeSources(doctorLine, false),
                                  feeSources(doctorLine, true),
                                  {fee});
    definition.keep = listed;
    GroupLevel members;
    members.keys = {u"MemberCode"_s};
    // The line is the group's closing, where the member's sum is complete. 3 + 45 + 9 and three
    // bars give the heading's 60.
    members.closing = {line({groups(0, 3), memberName(u"Dr."_s, 45), sum(fee, 9, 0)}), ruleLine()};
    definition.groups = {members};
    definition.closing = {
        ruleLine(), line({spaces(4), label(u"Total"_s, 45), sum(fee, 9)}), ruleLine()};
    return definition;
}

// Reports 59 and 101: a numbered line per doctor with his fees, his commission on discharged
// patients and both together; the total line's middle amount is the grand sum less the fees.
ReportDefinition feesBesideCommission(const Members &members, bool shares)
{
    // Shares and commission alone start nothing.
    const QList<Source> starting = feeSources(doctorLine, false);
    // Report 59 asks for the operation shares and report 101 does not; the discharge commission
    // joins both.
    QList<Source> sources = feeSources(doctorLine, shares);
    sources << dischargeCommission();
    ReportDefinition definition;
    definition.maker = memberSums(members, starting, sources, {fee, commission});
    definition.keep = listed;
    // The grand sum of Commission is read only inside closures and by no sum column, so the summed
    // fields are named here.
    definition.sums = {fee, commission};
    // Used for each doctor with level 0 and for the total line with -1: fees of 2000 and a
    // commission of 300 give 2300.
    const auto both = [](int level) {
        return computed(
            [level](const RunView &row) {
                return amountValue(row.sum(u"Fee"_s, level) + row.sum(u"Commission"_s, level));
            },
            10,
            Form::Amount);
    };
    GroupLevel doctors;
    doctors.keys = {u"MemberCode"_s};
    doctors.closing = {line({groups(0, 3),
                             memberName(u"Dr."_s, 42),
                             sum(fee, 10, 0),
                             sum(commission, 10, 0),
                             both(0)}),
                       ruleLine()};
    definition.groups = {doctors};
    // With fees of 5000 and commissions of 300 in the whole report, the grand sum is 5300 and this
    // column shows 300.
    const Column rest = computed(
        [](const RunView &row) {
            const Money grand = row.sum(u"Fee"_s) + row.sum(u"Commission"_s);
            return amountValue(grand - row.sum(u"Fee"_s));
        },
        10,
        Form::Amount);
    definition.closing = {ruleLine(),
                          line({spaces(4), label(u"Total"_s, 42), sum(fee, 10), rest, both(-1)}),
                          ruleLine()};
    return definition;
}

// The commission of an amount at the member's percentage, to the ten-thousandth.
Money commissionOn(Money amount, const RunView &row)
{
    // Comm is a percentage, hence the division: 1500 at 10 gives 150. A doctor without one is
    // listed with 0 and so earns 0. Only the doctors' table supplies Comm, so this does not suit
    // members taken from the procedures.
    return amount.times(amountOf(row, u"Comm"_s).toDouble() / 100.0);
}

// Reports 11 and 12: per ticked doctor his receipts or referred bills, his total and his
// commission at his own percentage.
ReportDefinition commissionDetail(const Source &source, bool rulePerLine)
{
    ReportDefinition definition;
    // The single source both starts the report and fills it.
    definition.maker = memberRows({}, {source}, {source});
    definition.keep = listed;
    GroupLevel doctors;
    doctors.keys = {u"MemberCode"_s};
    doctors.opening = {blankLine(), heading(u"Dr."_s)};
    // Without rules between the lines, one rule under the heading opens the list, even for a
    // doctor who has no lines. In the other form the rules come with the rows, so he gets none.
    if (!rulePerLine)
        doctors.opening << ruleLine();
    // Text and figure share one column: the text takes 15 of its 25 places and leaves 10 for the
    // percentage.
    const Column percentage = computed(
        [](const RunView &row) {
            return u"Commission(%): "_s + amountOf(row, u"Comm"_s).toString();
        },
        25,
        Form::Text);
    // The percentage is applied once to the doctor's whole sum and not line by line, so no
    // rounding of single lines builds up.
    const Column amount = computed(
        [](const RunView &row) { return amountValue(commissionOn(row.sum(u"Fee"_s, 0), row)); },
        12,
        Form::Amount);
    // The percentage has no bar, so its 25 places and the 20 of the label equal the 45 of the
    // label above, and the commission stands exactly under the total.
    doctors.closing = {
        ruleLine(),
        line({spaces(22), label(u"Total"_s, 45), sum(fee, 12, 0).noBar()}),
        line({spaces(22), percentage.noBar(), label(u"Total Commission"_s, 20), amount.noBar()}),
        ruleLine()};
    // Needed for the test on serial 1 below, which places the first rule of each doctor.
    doctors.restartsSerial = true;
    definition.groups = {doctors};
    const Line receipt = line({serial(3),
                               field(u"BillNumber"_s, 6, Form::Whole),
                               field(u"DateText"_s, 10),
                               field(u"Patient"_s, 45),
                               field(fee, 12, Form::Amount).noBar()})
                             .onlyWhen(hasRow);
    // Each receipt is followed by a rule and the first is also preceded by one, so three receipts
    // print between four rules.
    if (rulePerLine) {
        definition.row = {ruleLine().onlyWhen(
                              [](const RunView &row) { return hasRow(row) && row.serial() == 1; }),
                          receipt,
                          ruleLine().onlyWhen(hasRow)};
    } else {
        definition.row = {receipt};
    }
    // No closing is set, so the report ends with the last doctor's own totals and has no grand
    // total.
    return definition;
}

// Reports 17 and 18: a numbered line per doctor left ticked with his fees, percentage and
// commission (kept to the ten-thousandth), and the totals.
ReportDefinition commissionSummary(const Source &source)
{
    // The total starts at zero with the definition and is never reset. Used for a second run, the
    // same definition would add that run's commissions to the first one's, so the records of 17
    // and 18 call this function inside a lambda.
    auto commissions = std::make_shared<Money>();
    ReportDefinition definition;
    // Members are chosen by the Tag stored with the doctor and not by codes sent with the request,
    // so these two records read no ticked rows.
    definition.maker = memberSums({Members::Kind::Tagged}, {source}, {source}, {fee});
    definition.keep = listed;
    // Fits the figure into exactly five characters: 7.5 becomes " 7.50" and 12.5 becomes "12.50",
    // while 100.00 has six and is cut to "100.0".
    const Column percentage = computed(
        [](const RunView &row) {
            return amountOf(row, u"Comm"_s).toFixed2().rightJustified(5).left(5);
        },
        5,
        Form::Text);
    // Making this column also adds to the report's total, so it must be evaluated once per doctor;
    // using it in a second line would count his commission twice. The unformatted amount is added,
    // not the printed one.
    const Column amount = computed(
        [commissions](const RunView &row) {
            const Money earned = commissionOn(row.sum(u"Fee"_s, 0), row);
            *commissions += earned;
            return amountValue(earned);
        },
        12,
        Form::Amount);
    GroupLevel doctors;
    doctors.keys = {u"MemberCode"_s};
    doctors.closing = {line({groups(0, 3),
                             field(u"MemberName"_s, 44),
                             sum(fee, 12, 0),
                             percentage,
                             amount.noBar()}),
                       ruleLine()};
    definition.groups = {doctors};
    // Reads what the doctors' lines have added up, so it is right only after the last of them.
    // Doctors with 1000 at 10 and 2000 at 5 give 100 + 100 = 200, which no single percentage of
    // the fee total would yield in general.
    const Column total = computed(
        [commissions](const RunView &) { return amountValue(*commissions); }, 12, Form::Amount);
    // The five blank places stand under the percentages, which have no total, and keep the
    // commission in its own column.
    definition.closing = {
        ruleLine(),
        line({spaces(14), label(u"Total"_s, 34), sum(fee, 12), blank(5), total.noBar()}),
        ruleLine()};
    return definition;
}

// Report 64: every doctor with commission above 0 in the period, his patients and totals.
ReportDefinition indoorCommissionDetail()
{
    ReportDefinition definition;
    definition.feeder = periodFeeder(indoorCommissionsQuery);
    const QString amount = u"CAmount"_s;
    GroupLevel doctors;
    // The key is the code from the commission row in upper case, which is also the query's first
    // sort field, so a doctor's rows come together. It is present even when no doctor matches the
    // code; his name is then empty.
    doctors.keys = {u"DoctorKey"_s};
    doctors.opening = {line({computed(
                                 [](const RunView &row) {
                                     return u"    "_s + row.value(u"DoctorName"_s).toString();
                                 },
                                 0,
                                 Form::Left)
                                 .noBar()}),
                       ruleLine()};
    // The blank line separates one doctor from the next and is left out after the last, where the
    // report's closing follows.
    doctors.closing = {ruleLine(),
                       line({spaces(20), label(u"Total"_s, 46), sum(amount, 12, 0)}),
                       ruleLine(),
                       blankLine().onlyWhen([](const RunView &row) { return !row.atEnd(); })};
    doctors.restartsSerial = true;
    definition.groups = {doctors};
    definition.row = {line({serial(3),
                            field(u"Patient"_s, 40),
                            field(u"IPDNo"_s, 10),
                            field(u"DateText"_s, 10),
                            field(amount, 12, Form::Amount)}),
                      ruleLine()};
    definition.closing = {
        ruleLine(), line({label(u"Grand Total"_s, 66), sum(amount, 12)}), ruleLine()};
    return definition;
}

// Report 63: a numbered line per ticked doctor whose commission of the period is above 0; the
// total counts every ticked doctor's rows.
ReportDefinition indoorCommissionSummary()
{
    // A number of its own is needed because doctors without a line must not use one up: if the
    // second of three earned nothing, the others are 1 and 2. It is never set back, so the
    // definition serves a single run.
    auto printed = std::make_shared<qint64>(0);
    ReportDefinition definition;
    // Takes the ticked codes from the request's parameters, so the record has to be declared as
    // reading TickedRows.
    definition.feeder = [](const ReportRequest &request) {
        return tickedCommissionsQuery(parametersOf<TickedRows>(request).codes, periodOf(request));
    };
    const QString amount = u"CAmount"_s;
    // Tests the doctor's sum and not his single rows, since this query also returns amounts of 0
    // and below: 50 and -50 cancel out and print no line.
    const auto earned = [](const RunView &row) { return row.sum(u"CAmount"_s, 0).isPositive(); };
    GroupLevel doctors;
    doctors.keys = {u"MemberCode"_s};
    // The rule after a doctor is dropped at the end of the data, where the closing brings its own.
    doctors.closing = {
        line({computed([printed](const RunView &) { return ++*printed; }, 3, Form::Whole),
              field(u"DoctorName"_s, 50),
              sum(amount, 12, 0)})
            .onlyWhen(earned),
        ruleLine().onlyWhen([earned](const RunView &row) { return earned(row) && !row.atEnd(); })};
    definition.groups = {doctors};
    // When the whole period sums to 0 or less, the total and both its rules stay away. Otherwise
    // the total can differ from the printed lines: doctors at 100 and -20 show one line of 100 and
    // a total of 80.
    const auto anything = [](const RunView &row) { return row.sum(u"CAmount"_s).isPositive(); };
    definition.closing = {ruleLine().onlyWhen(anything),
                          line({label(u"Total"_s, 54), sum(amount, 12)}).onlyWhen(anything),
                          ruleLine().onlyWhen(anything)};
    return definition;
}

// Puts off the call until a run begins, so each run gets its own counter. It accepts only a
// function without parameters; commissionSummary needs a source and is wrapped in a lambda
// instead.
DefinitionOf perRun(ReportDefinition (*make)())
{
    return [make](const RunContext &) { return make(); };
}

// clang-format off
ReportFamily family()
{
    const Piece sno = right(3, u"SNo"_s);
    const Piece date = left(10, u"Date"_s);
    const Piece amount = right(12, u"Amount"_s);
    const auto range = Period::FirstToSecond;
    // Shared by reports 7 and 29, whose rows both come from feeDetail: 81 places of text and five
    // bars give the 86 of the heading.
    const QList<Piece> feeHeads{left(3, u"Sl."_s), left(6, u"P. No."_s), date, left(50, u"Patient"_s), right(12, u"Fees"_s)};
    const QList<Piece> collectionHeads{sno, left(42, u"Doctor"_s), right(10, u"Visit"_s), right(10, u"Commission"_s), right(10, u"Total"_s)};
    // Here 76 places of text and only four bars make 80, since the last column has none. The
    // records whose last column lacks its bar are the ones that pass false to periodHeading.
    const QList<Piece> commissionDetailHeads{sno, right(6, u"P. No."_s), date, left(45, u"Patient"_s), right(12, u"Fees"_s)};
    const QList<Piece> commissionHeads{sno, left(44, u"Doctor"_s), right(12, u"Fees"_s), right(5, u"Com.%"_s), right(12, u"Commission"_s)};
    using Kind = Members::Kind;
    // Used by report 59; report 101 runs the same definition over all doctors.
    const Members doctors{Kind::Ticked};
    return {
        record(dialogReport(7, u"Doctor's Visit Collection"_s, u"Consultant's Fees Collection (Detail)"_s, doctorDialog, u"cfc.txt"_s),
               periodHeading(86, u"Consultant's Fees Collection (Detail)"_s, range, feeHeads))
            .playing(periodTexts, fixed(feeDetail({Kind::TickedConsultants}, doctorLine, u"Dr."_s)))
            .failingAs(u"ReportConsultantFeesCollection"_s).reading<TickedRows>(),
        record(dialogReport(8, u"Doctor's Visit Collection"_s, u"Consultant's Fees Collection (Summary)"_s, dailyDialog, u"cfcs.txt"_s),
               periodHeading(60, u"Consultant's Fees Collection (Summary)"_s, range, {left(3, u"Sl."_s), left(45, u"Doctor"_s), right(9, u"Fees"_s)}))
            .playing(periodTexts, fixed(feeSummary())).failingAs(u"ReportConsultantFeesCollectionSummary"_s),
        record(dialogReport(29, u"Day Wise Fees Collection - Procedure Wise"_s, u"Procedure Wise Fees Collection (Detail)"_s, u"frmRptProcedure"_s, u"rdpwd.txt"_s),
               periodHeading(86, u"Procedure Wise Fees Collection (Detail)"_s, range, feeHeads))
            .playing(periodTexts, fixed(feeDetail({Kind::Ticked, Members::Master::Procedures}, procedureLine, {})))
            .failingAs(u"ReportProcedureWiseFeesCollection"_s).reading<TickedRows>(),
        record(dialogReport(35, {}, u"Consultant's Fees Collection (Detail)"_s, doctorDialog, u"dvc.txt"_s),
               periodHeading(86, u"Doctor's Visit Fees Collection (Detail)"_s, range, {left(3, u"Sl."_s), left(6, u"Bill No."_s), date, left(9, u"Bed"_s), left(40, u"Patient"_s), right(12, u"Fees Amount"_s)}))
            .playing(periodTexts, fixed(visitDetail())).failingAs(u"ReportDoctorVisitCollection"_s).reading<TickedRows>(),
        record(dialogReport(11, {}, u"Doctor's Commission - Out Door (Detail)"_s, allDoctorsDialog, u"dodc.txt"_s),
               periodHeading(80, u"Doctor's Commission - Out Door (Detail)"_s, range, commissionDetailHeads, false))
            .playing(periodTexts, fixed(commissionDetail(consultationReceipts(), true)))
            .failingAs(u"ReportDoctorOutDoorCommission"_s).reading<TickedRows>(),
        record(dialogReport(17, {}, u"Doctor's Commission - Out Door (Summary)"_s, dailyDialog, u"dodcs.txt"_s),
               periodHeading(80, u"Doctor's Commission - Out Door (Summary)"_s, range, commissionHeads, false))
            .playing(periodTexts, [](const RunContext &) { return commissionSummary(consultationReceipts()); })
            .failingAs(u"ReportDoctorOutDoorCommissionSummary"_s),
        record(dialogReport(12, u"Doctor's Commission - Procedure"_s, u"Doctor's Commission - Procedure (Detail)"_s, allDoctorsDialog, u"didc.txt"_s),
               periodHeading(80, u"Doctor's Commission - Procedure (detail)"_s, range, commissionDetailHeads, false))
            .playing(periodTexts, fixed(commissionDetail(referredBills(), false)))
            .failingAs(u"ReportDoctorProcedureComm"_s).reading<TickedRows>(),
        record(dialogReport(18, u"Doctor's Commission - Procedure"_s, u"Doctor's Commission - Procedure (Summary)"_s, dailyDialog, u"dpcs.txt"_s),
               periodHeading(80, u"Doctor's Commission - Procedure (summary)"_s, range, commissionHeads, false))
            .playing(periodTexts, [](const RunContext &) { return commissionSummary(referredBills()); })
            .failingAs(u"ReportDoctorProcedureCommSummary"_s),
        record(dialogReport(64, u"Incentive"_s, u"Doctor's Collection (Detail)"_s, doctorDialog, u"ridcd.txt"_s),
               periodHeading(80, u"Doctor's Commission - Indoor(Detail)"_s, range, {sno, right(40, u"Patient"_s), right(10, u"IPD No."_s), right(10, u"Disc. Date"_s), amount}))
            .playing(periodTexts, fixed(indoorCommissionDetail()))
            .failingAs(u"ReportDoctorIndoorCommissionDetail"_s).reading<TickedRows>(),
        record(dialogReport(63, u"Incentive"_s, u"Doctor's Commission (Summary)"_s, doctorDialog, u"ridcs.txt"_s),
               periodHeading(68, u"Doctor's Commission - Indoor(summary)"_s, range, {sno, left(50, u"Doctor"_s), amount}))
            .playing(periodTexts, perRun(indoorCommissionSummary))
            .failingAs(u"ReportDoctorIndoorCommission"_s).reading<TickedRows>(),
        record(dialogReport(59, u"Doctor Collection"_s, u"Doctor's Collection (Summary)"_s, allDoctorsDialog, u"rcsdc.txt"_s),
               periodHeading(80, u"Doctor's Total Collection(summary)"_s, range, collectionHeads))
            .playing(periodTexts, fixed(feesBesideCommission(doctors, true)))
            .failingAs(u"ReportDrConsolidatedCollSummary"_s).reading<TickedRows>(),
        // Every doctor by name: his fees of indoor visits and outdoor consultations beside his
        // commission on discharged patients; the room types of the dialog bear on nothing.
        record(dialogReport(101, u"Income from Room"_s, u"Room Type Income"_s, u"frmRptRoomType"_s, u"rart.txt"_s),
               periodHeading(80, u"Room Type Income"_s, range, collectionHeads))
            .playing(periodTexts, fixed(feesBesideCommission({Kind::All}, false)))
            .failingAs(u"ReportRoomTypeIncomeDetail"_s).reading<TickedRows>(),
    };
}
// clang-format on

} // namespace fees

// Gives the rest of the program one function to call, while the helpers and their short names stay
// inside the fees namespace.
ReportFamily feeReports()
{
    return fees::family();
}

} // namespace reports::collections
