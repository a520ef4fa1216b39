/*
 * Defines the master list reports, each a record that joins a dialog entry, a header function and,
 * through playing, the sources of the header texts and of the row definition. Most definitions are
 * fixed when the family is built; the doctors' feeder and the investigation rates consult the
 * request on each run. Header heads and row columns are written separately, so their widths, order
 * and closing bars must be changed together.
 */
#include "master_lists.h"

#include "list_store.h"

#include <core/text/text_format.h>
#include <reports/engine/parameters.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

// One line per row with a rule under it.
ReportDefinition ruledList(const Feeder &feeder, const QList<Column> &columns)
{
    ReportDefinition definition;
    definition.feeder = feeder;
    definition.row = {line(columns), ruleLine()};
    return definition;
}

ReportDefinition doctors()
{
    // The statement is chosen from the request when the feeder is called, which lets the rest of
    // the definition stay fixed for both the full list and the consultants.
    const Feeder feeder = [](const ReportRequest &request) {
        return doctorListQuery(parametersOf<DoctorListChoice>(request).consultantsOnly);
    };
    // The widths 3, 45, 20, 20, 9 and 30 make 127, and the five bars between them 132, the page
    // width doctorsHeader gives. The last column drops its bar, as the heads there do.
    return ruledList(feeder,
                     {serial(3, Form::Left),
                      field(u"Name"_s, 45),
                      field(u"Phone"_s, 20),
                      field(u"Fax"_s, 20),
                      field(u"Fees"_s, 9, Form::Amount).blankIfZero(),
                      field(u"Email"_s, 30).lower().noBar()});
}

ReportDefinition users()
{
    return ruledList(fixedQuery(userListQuery()),
                     {serial(3, Form::Left),
                      field(u"Name"_s, 42),
                      field(u"UserName"_s, 12),
                      field(u"Phone"_s, 20),
                      field(u"Fax"_s, 20),
                      field(u"EMail"_s, 30).lower().noBar()});
}

// Serial, name and amount: procedures, equipment and investigations.
ReportDefinition priced(PricedList list, bool closingBar)
{
    // The flag must equal the last-bar flag of the report's heading. Widths 5, 50 and 10 with two
    // bars make the 67 of the procedures; a closing bar makes the 68 of equipment and
    // investigations.
    Column price = field(u"Amount"_s, 10, Form::Amount);
    if (!closingBar)
        price = price.noBar();
    return ruledList(fixedQuery(pricedListQuery(list)), {serial(5), field(u"Name"_s, 50), price});
}

ReportDefinition vaccinations()
{
    // Widths 5, 47, 15 and 10 with three bars make the 80 given to this list's header.
    return ruledList(fixedQuery(vaccinationListQuery()),
                     {serial(5),
                      field(u"Name"_s, 47),
                      field(u"AgeCaption"_s, 15),
                      field(u"Amount"_s, 10, Form::Amount).noBar()});
}

ReportDefinition diagnosticCentres()
{
    return ruledList(fixedQuery(diagnosticCentreListQuery()),
                     {serial(5), field(u"Name"_s, 50), field(u"ShortName"_s, 5)});
}

// Income heads or expense heads.
ReportDefinition heads(HeadList list)
{
    return ruledList(fixedQuery(headListQuery(list)), {serial(5), field(u"Name"_s, 50)});
}

// The centres ticked in the rate list's dialog, by name.
QList<DiagnosticCentre> tickedCentres(const QSqlDatabase &conn, const ReportRequest &request)
{
    // Both the column heads and the row columns get their centres here, and the sorting by name
    // and code gives both the same order, so each rate stands under its own centre.
    return reports::diagnosticCentres(conn, parametersOf<RateListChoice>(request).centres);
}

// The heads of the rate columns: "Self" when asked for, then the centres' short names.
HeaderTexts rateHeads(const ReportRequest &request, const QSqlDatabase &conn)
{
    // The text opens with a bar because ratesHeader leaves the last bar off its own heads. Self
    // and one centre, each aligned to 10, give 1 + 11 + 11 = 23 characters.
    QString heads = u"|"_s;
    if (parametersOf<RateListChoice>(request).printSelfRate)
        heads += core::StrAlign(u"Self"_s, 10, u"R"_s) + u'|';
    for (const DiagnosticCentre &centre : tickedCentres(conn, request))
        heads += core::StrAlign(centre.shortName, 10, u"R"_s) + u'|';
    return {heads, {}};
}

// Every investigation with its rate at each ticked centre; nothing when no centre is ticked
// or no rate is stored at all. Investigations come in the order of their codes.
ReportDefinition rates(const RunContext &context)
{
    const QList<DiagnosticCentre> centres = tickedCentres(context.db, context.request);
    QList<Column> columns{serial(5), field(u"Name"_s, 50)};
    // Self must come before the centres, as in rateHeads; swapping it in one place alone would put
    // rates under the wrong heads.
    if (parametersOf<RateListChoice>(context.request).printSelfRate)
        columns.append(field(u"Amount"_s, 10, Form::Whole));
    // Counting from 1 matches the Rate1, Rate2 names that rateListQuery gives its columns. A
    // centre without a rate for the investigation yields Null, which prints blank.
    for (qsizetype i = 0; i < centres.size(); ++i)
        columns.append(field(u"Rate%1"_s.arg(i + 1), 10, Form::Whole).blankIfNull());
    ReportDefinition definition;
    definition.feeder = fixedQuery(rateListQuery(centres));
    definition.row = {line(columns)};
    // The rule is printed once after the rows, where ruledList repeats it under each row.
    definition.closing = {ruleLine()};
    return definition;
}

HeaderEntry list(int width, const QString &title, const QList<Piece> &heads, bool lastBar)
{
    // The heads are composed once and captured by copy, since the returned function outlives this
    // call and its arguments.
    const QString headText = headLine(heads, lastBar);
    return [=](const HeaderInput &) { return listHeader(width, title, headText); };
}

PageSetup doctorsHeader(const HeaderInput &input)
{
    // The first text comes from consultantsText, so a run for consultants is titled "Doctor's List
    // - Consultants" and a run for all doctors keeps the plain title.
    const QString title =
        input.first.isEmpty() ? u"Doctor's List"_s : u"Doctor's List - "_s + input.first;
    return listHeader(132,
                      title,
                      headLine({left(3, u"Sl."_s),
                                left(45, u"Doctor"_s),
                                left(20, u"Phone"_s),
                                left(20, u"Fax"_s),
                                right(9, u"C.Fees"_s),
                                left(30, u"EMail"_s)},
                               false));
}

PageSetup ratesHeader(const HeaderInput &input)
{
    // The page grows with the rate columns: the 23 characters of Self and one centre give a width
    // of 80.
    const int width = 57 + int(core::trimBlanks(input.first).size());
    return listHeader(width,
                      u"Diagnostic Center Investigation List"_s,
                      headLine({right(5, u"Sl."_s), left(50, u"Investigation"_s)}, false)
                          + input.first);
}

HeaderEntry headsList(const QString &title, const QString &nameHead)
{
    const QString heads = headLine({right(5, u"SNo"_s), left(50, nameHead)});
    // Unlike list, this passes the input on, because periodHeader composes the heading from it.
    // The width 57 is 5 and 50 with two bars, as in the rows of heads.
    return [=](const HeaderInput &input) {
        return periodHeader(57, title, Period::First, heads, input);
    };
}

HeaderTexts consultantsText(const ReportRequest &request, const QSqlDatabase &)
{
    return {parametersOf<DoctorListChoice>(request).consultantsOnly ? u"Consultants"_s : QString(),
            {}};
}

// clang-format off
ReportFamily records()
{
    // A definition wrapped in fixed is the same for every run; rates is passed as a function
    // because its columns depend on the centres ticked. The records with reading name the choice
    // type that their functions ask parametersOf for, so the two must change together.
    const QString plain = u"frmRpt"_s;
    return {
        record(dialogReport(4, u"Doctor"_s, u"Doctor's List"_s, u"frmRptDoctorList"_s, u"dpl.txt"_s), doctorsHeader)
            .playing(consultantsText, fixed(doctors())).reading<DoctorListChoice>(),
        record(dialogReport(5, u"Procedure"_s, u"Procedure List"_s, plain, u"pl.txt"_s),
               list(67, u"Procedure List"_s, {right(5, u"Sl."_s), left(50, u"Procedure"_s), right(10, u"Fees"_s)}, false))
            .playing(noTexts, fixed(priced(PricedList::Procedures, false))),
        record(dialogReport(6, u"User"_s, u"User List"_s, plain, u"ul.txt"_s),
               list(132, u"User List"_s, {left(3, u"Sl."_s), left(42, u"Name"_s), left(12, u"User"_s), left(20, u"Phone"_s), left(20, u"Fax"_s), left(30, u"EMail"_s)}, false))
            .playing(noTexts, fixed(users())),
        record(dialogReport(30, u"Vaccination List"_s, u"Vaccination List"_s, plain, u"vl.txt"_s),
               list(80, u"Vaccination List"_s, {right(5, u"Sl."_s), left(47, u"Vaccination"_s), left(15, u"Age"_s), right(10, u"Fees"_s)}, false))
            .playing(noTexts, fixed(vaccinations())).failingAs(u"ReportVaccinationList"_s),
        record(dialogReport(37, u"Equipment List"_s, u"Equipment List"_s, plain, u"rel.txt"_s),
               list(68, u"Equipment List"_s, {right(5, u"Sl."_s), left(50, u"Equipment"_s), right(10, u"Rate"_s)}, true))
            .playing(noTexts, fixed(priced(PricedList::Equipment, true))),
        record(dialogReport(38, u"Investigation List"_s, u"Investigation List"_s, plain, u"ril.txt"_s),
               list(68, u"Investigation List"_s, {right(5, u"Sl."_s), left(50, u"Investigation"_s), right(10, u"Rate"_s)}, true))
            .playing(noTexts, fixed(priced(PricedList::Investigations, true))),
        record(dialogReport(39, u"Diagnostic Center List"_s, u"Diagnostic Center List"_s, plain, u"rdcl.txt"_s),
               list(63, u"Diagnostic Center List"_s, {right(5, u"Sl."_s), left(50, u"Name"_s), left(5, u"SName"_s)}, true))
            .playing(noTexts, fixed(diagnosticCentres())),
        record(dialogReport(40, u"Investigation Rate List"_s, u"Investigation Charges List"_s, u"frmRptDiagnostic"_s, u"rdcrl.txt"_s), ratesHeader)
            .playing(rateHeads, rates).failingAs(u"ReportDiagnosticCenterRateList"_s).reading<RateListChoice>(),
        record(dialogReport(70, u"Income List"_s, u"Income List"_s, plain, u"rili.txt"_s), headsList(u"Income List"_s, u"Income Name"_s))
            .playing(noTexts, fixed(heads(HeadList::Income))).failingAs(u"ReportIncomeList"_s),
        record(dialogReport(71, u"Expense List"_s, u"Expense List"_s, plain, u"rele.txt"_s), headsList(u"Expense List"_s, u"Expense Name"_s))
            .playing(noTexts, fixed(heads(HeadList::Expense))).failingAs(u"ReportExpenseList"_s),
    };
}
// clang-format on

} // namespace

// Building the family needs no connection: statements are only composed, and the functions that
// look up centres receive theirs when they are called.
ReportFamily masterLists()
{
    return records();
}

} // namespace reports
