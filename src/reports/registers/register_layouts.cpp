/*
 * Builds, for each register and list, the one RegisterLayout value that the window later applies:
 * twelve column slots, page settings, row order, group key and, for some, the titles. A public
 * function reads the RegisterContext, settles the headings and widths that depend on the edition
 * or report type, and passes its slots to withGrid, directly or through the shared starting points
 * investigationRegister and investigationList. It then overrides the settings in which it differs,
 * so a later assignment wins over what the helper set. Nothing here touches a report or the
 * database, and no state is kept between calls. The position of a slot matters, since the row
 * order and the group key name columns by number (Col1, Col2 and so on).
 */
#include "register_layouts.h"

#include <core/registry/editions.h>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace reports {

namespace {

// Readable values for the last argument of Slot. Inside Slot's own members the name shown means
// the inherited field instead, because class scope is searched before the namespace.
constexpr bool shown = true;
constexpr bool hidden = false;

// One slot of a layout, with the few settings that depart from the placing rule.
struct Slot : GridColumn
{
    // Settings not passed here keep GridColumn's defaults until one of the chained calls below
    // changes them. Slot must not gain data members of its own: the lists are QList<GridColumn>,
    // so each Slot is copied as its base and an added field would be lost without a word.
    Slot(const QString &text, int slotWidth, bool slotShown)
    {
        heading = text;
        width = slotWidth;
        shown = slotShown;
    }
    // Like the other setters it returns the slot itself, so calls can be chained on a temporary
    // inside a column list; the finished value is copied into the list before the temporary ends.
    Slot &hindi()
    {
        hindiFont = true;
        return *this;
    }
    // For text that may need more than one line at the column's width; without it a long value is
    // held to the one line.
    Slot &grows()
    {
        canGrow = true;
        return *this;
    }
    Slot &points(double size)
    {
        fontSize = size;
        return *this;
    }
    // The place depends on the slot just before this one in the list, so moving either of them
    // moves this column too. Several in a row stack on the same column.
    Slot &under()
    {
        placement = Placement::UnderPrevious;
        return *this;
    }
    // Sets the placement and the position together, since the position belongs to a fixed slot.
    Slot &at(int fixedLeft)
    {
        placement = Placement::Fixed;
        left = fixedLeft;
        return *this;
    }
    // Used for an empty slot that must still be counted, so that the slots after it keep their
    // numbers.
    Slot &headingOnly()
    {
        placement = Placement::HeadingOnly;
        return *this;
    }
    // The totals start 200 twips left of the column and end with it.
    Slot &widerTotals()
    {
        totalsReach = 200;
        return *this;
    }
    // Puts the column's rule at offset 0 in place of the grid's usual offset.
    Slot &ruleAtEdge()
    {
        ruleOffset = 0;
        return *this;
    }
};

// The edition must be set in the context before a layout that calls this is asked for, as the
// pointer is null by default and is not tested here. The result refers into the edition and lives
// no longer than it does.
const core::RegisterLayouts &registers(const RegisterContext &context)
{
    return context.edition->registers;
}

// Everything besides the grid stays at the RegisterLayout defaults: the template's orientation,
// titles as wide as the right end, logo on, rows bound after the grid, summaries left alone. A
// layout has to state only where it departs from these. The record count is the one caller with
// another margin, 600.
RegisterLayout withGrid(int right, const QList<GridColumn> &columns, int margin = 100)
{
    RegisterLayout layout;
    layout.grid.margin = margin;
    layout.grid.right = right;
    layout.grid.columns = columns;
    return layout;
}

// The name of an imaging centre picks the investigation titles.
bool isImagingCentre(const RegisterContext &context)
{
    // Upper-casing first makes the match independent of case, and the word may stand anywhere in
    // the name. An empty name gives false and so the ordinary titles.
    return context.companyName.toUpper().contains(u"IMAGING"_s);
}

// Only the closing bracket is added here, so the opening text must end with its own "(": "Indoor
// Patient Register (" and a heading H give "Indoor Patient Register (H)".
QString withPeriod(const QString &opening, const RegisterContext &context)
{
    return opening + context.heading + u')';
}

const QString outdoorTitle = u"Outdoor Patient Register"_s;
// Rows are grouped by this column whether its slot is shown or hidden, so hiding the date does not
// undo the daily groups.
const QString dateKey = u"Col2"_s;

// An "Age" column holds the widest age a register writes whole, "100 Months" in 9 points
// (1059 twips); a "Sex/Age" column the widest of the sex and the age with the period's
// letter, "M 100 M" in 8.75 points (747 twips); a "Sex" column that writes the word,
// "Female" in 9 points (651 twips); a date column a day as "31/03/2026" in 9 points (1037
// twips). The totals of an amount column hold "9999999.99" in bold 9 points (1195 twips):
// they reach 200 twips left of a column of 1000, or the column is 1200 wide.
constexpr int ageWidth = 1100;
// The spare room is small: 760 leaves 13 twips beside the widest text of 747. A larger font or a
// longer text needs the width measured again.
constexpr int sexAndAgeWidth = 760;
constexpr int sexWidth = 700;
// 13 twips more than the widest day. The indoor register also uses it for the column that holds
// the ward in some editions.
constexpr int dateWidth = 1050;
// Equals a column of 1000 with the 200 of widerTotals, for amounts that stand side by side, where
// a total reaching left would enter its neighbour's column.
constexpr int amountWidth = 1200;

// The portrait registers of visits with their investigations: from the serial number to the
// investigations, the amount last, the investigation summary below.
RegisterLayout investigationRegister(int right, const QList<GridColumn> &columns)
{
    // The logo is switched off here, and the category and receipt mode registers switch it on
    // again afterwards. The subreport setting shows the investigation summary, so the feed of such
    // a register has to supply those rows as well.
    RegisterLayout layout = withGrid(right, columns);
    layout.orientation = Orientation::Portrait;
    layout.logo = false;
    layout.groups = {dateKey};
    layout.subreport = true;
    return layout;
}

// The lists of investigation lines, bound first in their order, with slots 1 to 3 at the
// margin and the hidden ones after the investigation under it.
RegisterLayout investigationList(int right, const QList<GridColumn> &columns)
{
    // Summaries are set to false, which hides the two lines; leaving the value empty would keep
    // them as they are. No titles are set either, so the ones given by the window stand.
    RegisterLayout layout = withGrid(right, columns);
    layout.orientation = Orientation::Landscape;
    layout.bindFirst = true;
    layout.summaries = false;
    return layout;
}

} // namespace

// Serves several report types, told apart only by the title: type 153 gives "Lab Register" even in
// an edition that has its own outdoor title with the period. The heading flags are independent of
// each other, so an edition may have the daily and yearly numbers without the registration column,
// or the reverse.
RegisterLayout outdoorRegisterLayout(const RegisterContext &context)
{
    const auto &edition = registers(context);
    const bool daily = edition.dailyAndYearlyHeadings;
    // The shown widths add up to 13500 of the 14650, and the remaining 1150 has to hold the margin
    // and the gaps. A column can be widened only by what is left there or taken from another one.
    RegisterLayout layout = withGrid(
        14650,
        {Slot(daily ? u"Daily No"_s : u"SNo"_s, 600, shown),
         Slot(u"Date"_s, 600, hidden),
         Slot(daily ? u"Yearly No."_s : u"Recpt No."_s, 1000, shown),
         Slot(u"Patient Name"_s, 3400, shown).hindi(),
         Slot(u"Sex"_s, 400, shown),
         Slot(u"Age"_s, ageWidth, shown),
         Slot(edition.registrationColumns ? u"Reg No / Cat."_s : u"Disease"_s, 2000, shown),
         Slot(u"Address"_s, 3500, shown).hindi(),
         Slot(u""_s, 1500, hidden),
         Slot(u""_s, 1500, hidden),
         Slot(u"Amount"_s, 1500, shown),
         Slot(u"Amount"_s, 1000, hidden)});
    layout.orientation = Orientation::Landscape;
    layout.groups = {dateKey};
    layout.companyTitle = context.companyName;
    // The lab register's title is decided before any edition's.
    if (context.type == 153)
        layout.reportTitle = u"Lab Register"_s;
    else if (!edition.outdoorTitleWithPeriod.isEmpty())
        layout.reportTitle = withPeriod(edition.outdoorTitleWithPeriod, context);
    else
        layout.reportTitle = outdoorTitle;
    return layout;
}

// Orientation is not set, so the template's own applies. The shown widths come to 9600 of 10800,
// which is why the service and the address grow downwards instead of being given more width.
RegisterLayout narrowRegisterLayout(const RegisterContext &context)
{
    RegisterLayout layout = withGrid(10800,
                                     {Slot(u"SNo"_s, 500, shown),
                                      Slot(u"Date"_s, 500, hidden),
                                      Slot(u"Recpt No."_s, 800, shown),
                                      Slot(u"Patient Name"_s, 2300, shown),
                                      Slot(u"Sex"_s, 400, shown),
                                      Slot(u"Age"_s, ageWidth, shown),
                                      // The service, then the phone below it where both
                                      // do not fit one line; the heading on two lines
                                      // ("Nature of Service" 1576 twips in bold 8 points),
                                      // the room from the address, which wraps.
                                      Slot(u"Nature of Service Rendered"_s, 1600, shown).grows(),
                                      Slot(u"Address"_s, 1800, shown).grows(),
                                      Slot(u""_s, 1000, hidden),
                                      Slot(u""_s, 1000, hidden),
                                      Slot(u"Amount"_s, 1100, shown).widerTotals(),
                                      Slot(u"Amount"_s, 1000, hidden)});
    layout.titleWidths = false;
    layout.logo = false;
    layout.groups = {dateKey};
    // The edition's line replaces the hospital's name only for type 153 and only when it is not
    // empty; in every other case the name is printed. The chosen text is copied into the layout.
    const QString &labLine = registers(context).labCompanyLine;
    const bool lab = context.type == 153;
    layout.companyTitle = lab && !labLine.isEmpty() ? labLine : context.companyName;
    layout.reportTitle = lab ? u"Lab Register"_s : outdoorTitle;
    return layout;
}

// Age comes before Sex here, the reverse of the outdoor layouts, so the two grids cannot be
// exchanged without changing the order of the row values too.
RegisterLayout indoorRegisterLayout(const RegisterContext &context)
{
    // One flag changes three things together: the headings of slots 9 and 10 and the title. The
    // headings are only text, so the rows fed for such an edition must carry the ward and the
    // category in those two columns.
    const bool registration = registers(context).registrationColumns;
    RegisterLayout layout =
        withGrid(14425,
                 {Slot(u"SNo"_s, 500, shown),
                  Slot(u"Date"_s, 500, hidden),
                  Slot(u"IPD No"_s, 600, shown),
                  Slot(u"Patient Name"_s, 2900, shown).hindi(),
                  Slot(u"Age"_s, ageWidth, shown),
                  Slot(u"Sex"_s, 400, shown),
                  Slot(u"Address"_s, 2900, shown).hindi(),
                  Slot(u"DOA"_s, dateWidth, shown),
                  Slot(registration ? u"Ward"_s : u"DOD"_s, dateWidth, shown),
                  Slot(registration ? u"Category"_s : u"Diagnosis"_s, 1500, shown),
                  Slot(u"Amount Rec."_s, 1000, shown).widerTotals(),
                  Slot(u""_s, 1000, hidden)});
    // Landscape is needed for ten shown columns whose widths add up to 13000.
    layout.orientation = Orientation::Landscape;
    layout.bindFirst = true;
    layout.groups = {dateKey};
    layout.companyTitle = context.companyName;
    layout.reportTitle = registration ? withPeriod(u"Indoor Patient Register ("_s, context)
                                      : u"Indoor Patient Register"_s;
    return layout;
}

namespace {

// The register window's edition-13 registers: one grid, two pairs of titles.
RegisterLayout edition13Register(const RegisterContext &context,
                                 const QString &imagingTitle,
                                 const QString &otherTitle)
{
    // Sex and age share slot 5, and slot 6 is an empty heading of no width that keeps the
    // investigation in slot 9 and the amount in slot 11, as in the other registers. The name and
    // the investigation both grow, so a long entry makes the row taller.
    RegisterLayout layout =
        investigationRegister(10800,
                              {Slot(u"SN"_s, 400, shown),
                               Slot(u"Date"_s, 400, hidden),
                               Slot(u"Recpt No."_s, 750, shown),
                               Slot(u"Patient Name"_s, 3540, shown).grows().hindi().points(8.75),
                               Slot(u"Sex/Age"_s, sexAndAgeWidth, shown).points(8.75),
                               Slot(u""_s, 0, hidden).headingOnly(),
                               Slot(u"Disease"_s, 100, hidden),
                               Slot(u"Address"_s, 100, hidden).hindi(),
                               Slot(u"Investgation"_s, 3425, shown).grows().points(8.75),
                               Slot(u""_s, 3425, hidden),
                               Slot(u"Amount"_s, 1000, shown).widerTotals(),
                               Slot(u"Amount"_s, 1000, hidden)});
    layout.companyTitle = context.companyName;
    layout.reportTitle = isImagingCentre(context) ? imagingTitle : otherTitle;
    return layout;
}

} // namespace

// Differs from the lab version below only in its pair of titles; a change to the grid in
// edition13Register reaches both.
RegisterLayout outdoorRegisterEdition13Layout(const RegisterContext &context)
{
    return edition13Register(context, u"Investigation Register"_s, outdoorTitle);
}

// The "(Lab)" ending appears only when the name is not that of an imaging centre; otherwise
// "(Client)" marks the register.
RegisterLayout labRegisterEdition13Layout(const RegisterContext &context)
{
    return edition13Register(
        context, u"Investigation Register (Client)"_s, u"Outdoor Patient Register (Lab)"_s);
}

// The date is a visible column here and still the group key. Its 1050 twips come with a narrower
// name, 1900 against 3540 in the register window's version, and the shown widths add up to 9600 of
// 10780.
RegisterLayout categoryOutdoorRegisterEdition13Layout(const RegisterContext &context)
{
    RegisterLayout layout = investigationRegister(10780,
                                                  {Slot(u"SNo"_s, 400, shown),
                                                   Slot(u"Date"_s, dateWidth, shown),
                                                   Slot(u"Recpt No."_s, 750, shown),
                                                   Slot(u"Patient Name"_s, 1900, shown).hindi(),
                                                   Slot(u"Sex"_s, 400, shown),
                                                   Slot(u"Age"_s, ageWidth, shown),
                                                   Slot(u"Disease"_s, 100, hidden),
                                                   Slot(u"Address"_s, 100, hidden).hindi(),
                                                   Slot(u"Investgation"_s, 3000, shown).grows(),
                                                   Slot(u""_s, 3800, hidden),
                                                   Slot(u"Amount"_s, 1000, shown).widerTotals(),
                                                   Slot(u"Amount"_s, 1000, hidden)});
    // Must follow investigationRegister, which has just set it to false.
    layout.logo = true;
    layout.companyTitle = context.companyName;
    // The period is joined by hand because this title has blanks around the brackets, which
    // withPeriod does not write. The ordinary title carries no period.
    layout.reportTitle = isImagingCentre(context)
                             ? u"Investigation Register  ( "_s + context.heading + u" )  "_s
                             : outdoorTitle;
    return layout;
}

// Unlike the category window's outdoor version, the date is hidden and the room goes to the
// investigation, 3625 twips against 3000.
RegisterLayout categoryLabRegisterEdition13Layout(const RegisterContext &context)
{
    RegisterLayout layout = investigationRegister(10800,
                                                  {Slot(u"SNo"_s, 600, shown),
                                                   Slot(u"Date"_s, 600, hidden),
                                                   Slot(u"Recpt No."_s, 1000, shown),
                                                   Slot(u"Patient Name"_s, 2000, shown).hindi(),
                                                   Slot(u"Sex"_s, 400, shown),
                                                   Slot(u"Age"_s, ageWidth, shown),
                                                   Slot(u"Disease"_s, 100, hidden),
                                                   Slot(u"Address"_s, 100, hidden).hindi(),
                                                   Slot(u"Investgation"_s, 3625, shown).grows(),
                                                   Slot(u""_s, 3925, hidden),
                                                   Slot(u"Amount"_s, 1000, shown).widerTotals(),
                                                   Slot(u"Amount"_s, 1000, hidden)});
    // Undoes the setting made by investigationRegister, so it has to come after that call.
    layout.logo = true;
    layout.companyTitle = context.companyName;
    layout.reportTitle =
        isImagingCentre(context) ? u"Investigation Register (Client)"_s : outdoorTitle;
    return layout;
}

// The edition 13 grid with the receipt mode in slot 6, which is only an empty heading there. Its
// 670 twips are found by taking 100 from the name (3540 to 3440) and 700 from the investigation
// (3425 to 2725).
RegisterLayout receiptModeRegisterLayout(const RegisterContext &context)
{
    RegisterLayout layout =
        investigationRegister(10800,
                              {Slot(u"SN"_s, 400, shown),
                               Slot(u"Date"_s, 400, hidden),
                               Slot(u"Recpt No."_s, 750, shown),
                               Slot(u"Patient Name"_s, 3440, shown).grows().hindi().points(8.75),
                               Slot(u"Sex/Age"_s, sexAndAgeWidth, shown).points(8.75),
                               Slot(u"Rec. Mode"_s, 670, shown),
                               Slot(u"Disease"_s, 100, hidden),
                               Slot(u"Address"_s, 100, hidden).hindi(),
                               Slot(u"Investgation"_s, 2725, shown).grows().points(8.75),
                               Slot(u""_s, 2725, hidden),
                               Slot(u"Amount"_s, 1000, shown).widerTotals(),
                               Slot(u"Amount"_s, 1000, hidden)});
    layout.logo = true;
    layout.companyTitle = context.companyName;
    // The edition's title with the period comes before the imaging centre's.
    if (registers(context).registrationColumns)
        layout.reportTitle = withPeriod(u"Outdoor Patient Register ("_s, context);
    else
        layout.reportTitle = isImagingCentre(context) ? u"Investigation Register"_s : outdoorTitle;
    return layout;
}

// Only the number, the month and the two counts are shown, 10000 twips together; the other slots
// are kept hidden so that the counts stay in slots 11 and 12. No group key is set, so the months
// run on as one list.
RegisterLayout patientRecordCountLayout(const RegisterContext &context)
{
    const bool registration = registers(context).registrationColumns;
    RegisterLayout layout =
        withGrid(11150,
                 {Slot(u"SNo"_s, 1000, shown),
                  Slot(u"Month"_s, 1000, hidden),
                  Slot(u"Month"_s, 2000, shown),
                  Slot(u"Patient Name"_s, 2000, hidden).hindi(),
                  Slot(u"Sex"_s, 2000, hidden),
                  Slot(u"Age"_s, 2000, hidden),
                  Slot(registration ? u"Reg No / Cat."_s : u"Disease"_s, 2000, hidden),
                  Slot(u"Address"_s, 2000, hidden).hindi(),
                  Slot(u""_s, 2000, hidden),
                  Slot(u""_s, 2000, hidden),
                  Slot(u"Outdoor Count"_s, 3500, shown),
                  Slot(u"Indoor Count"_s, 3500, shown)},
                 600);
    layout.orientation = Orientation::Portrait;
    layout.companyTitle = context.companyName;
    // The year comes from the session's current financial year, not from the window's period
    // heading.
    layout.reportTitle = u"Patient Count Analysis for the year - "_s + context.currentYear;
    return layout;
}

RegisterLayout analysisLayout(const RegisterContext &context)
{
    // Types 106 and 108 are the referral lists; every other type that uses this layout is an
    // analysis with the address in slot 8.
    const bool referrals = context.type == 106 || context.type == 108;
    // The visit's number, in the referral lists after "O " or "I ": "O 123456" in 9 points is
    // 886 twips, "123456" 687. The room comes from the address or the investigations, and the
    // hidden slots under them.
    const int number = referrals ? 900 : 700;
    // Number and list always add up to 3450 (900 + 2550 or 700 + 2750), so the columns between and
    // after them start at the same place in both forms. Change the two together.
    const int listed = referrals ? 2550 : 2750;
    // Built ahead of the grid because only the referral form may grow. The hidden slots 9 and 10
    // take the same width, as they lie under this one.
    Slot investigations(referrals ? u"Investigation"_s : u"Address"_s, listed, shown);
    if (referrals)
        investigations.grows();
    RegisterLayout layout = withGrid(10800,
                                     {Slot(u"SNo"_s, 500, shown),
                                      Slot(u"Date"_s, 500, hidden),
                                      Slot(u"Age"_s, 500, hidden),
                                      Slot(u"SN"_s, number, shown),
                                      Slot(u"Patient Name"_s, 3000, shown),
                                      Slot(u"Age"_s, ageWidth, shown),
                                      Slot(u"Sex"_s, sexWidth, shown),
                                      investigations,
                                      Slot(u"Disease"_s, listed, hidden).under().ruleAtEdge(),
                                      Slot(u""_s, listed, hidden).under(),
                                      Slot(u"Fees"_s, 1000, shown).widerTotals(),
                                      Slot(u"Fees"_s, 1000, hidden).under()});
    layout.titleWidths = false;
    layout.bindFirst = true;
    // A key of blanks or letters counts 0, so the analyses' empty dates order alike.
    layout.orderBy = u"Col3, VAL(Col10), Col4";
    // The group key is also the first term of the row order. Were it not, rows of one key could be
    // scattered and each stretch would close a group of its own.
    layout.groups = {u"Col3"_s};
    layout.summaries = true;
    return layout;
}

// The bill or receipt ("O 123456", 886 twips) and the two amounts with their totals take
// 500 twips more than the columns had, from the room the landscape page has to spare on the
// right: the names and the investigations do not wrap here, so that they would be cut.
RegisterLayout diagnosticInvestigationLayout(const RegisterContext &)
{
    // Both amounts are shown next to each other, so each has the full 1200 and neither uses
    // widerTotals. The shown widths add up to 11925 of 13075.
    RegisterLayout layout = investigationList(13075,
                                              {Slot(u"SNo"_s, 600, shown).at(100),
                                               Slot(u"Date"_s, 600, hidden).at(100),
                                               Slot(u"Date"_s, 600, hidden).at(100),
                                               Slot(u"Bill/Rec."_s, 900, shown),
                                               Slot(u"Patient Name"_s, 2925, shown),
                                               Slot(u"Age"_s, ageWidth, shown),
                                               Slot(u"Sex"_s, sexWidth, shown),
                                               Slot(u"Investigation Name"_s, 3300, shown),
                                               Slot(u""_s, 3300, hidden).under(),
                                               Slot(u""_s, 3300, hidden).under(),
                                               Slot(u"Amount"_s, amountWidth, shown),
                                               Slot(u"Fees"_s, amountWidth, shown)});
    // Col3 leads because it is the group key. VAL compares as numbers, so that serial 10 follows 9
    // and not 1.
    layout.orderBy = u"Col3, VAL(Col9), Col10, VAL(Col1)";
    layout.groups = {u"Col3"_s};
    return layout;
}

namespace {

// The category-wise lists: by the category's part of Col2 (the name before the 17 blanks and
// the date, whose text is two characters longer than its digits in Col9), then by the date's
// number, so that a period across months lists its days in turn.
platform::db::SqlLiteral categoryThenDay()
{
    // The 19 is 17 blanks plus the 2 characters by which the date text exceeds Col9. With Col9 of
    // 8 characters and a category of 3, Col2 is 3 + 17 + 10 = 30 long; 30 > 27, so the first 30 -
    // 27 = 3 characters are the category. At 27 or less there is no name to cut off and the whole
    // of Col2 is the key. If the feed changes the number of blanks or the date format, both places
    // with 19 must change with it.
    return u"CASE WHEN LENGTH(Col2) > LENGTH(Col9) + 19"
           " THEN SUBSTR(Col2, 1, LENGTH(Col2) - LENGTH(Col9) - 19) ELSE Col2 END,"
           " VAL(Col9), Col3, Col10, VAL(Col1)";
}

// Fees lie hidden under the amount, which leaves the room for one wide name column of 4225. The
// shown widths add up to 11565 of 12575.
RegisterLayout categoryWiseList()
{
    RegisterLayout layout = investigationList(12575,
                                              {Slot(u"SNo"_s, 600, shown).at(100),
                                               Slot(u"Date"_s, 600, hidden).at(100),
                                               Slot(u"Date"_s, 600, hidden).at(100),
                                               Slot(u"Bill/Rec."_s, 940, shown),
                                               Slot(u"Patient Name"_s, 4225, shown),
                                               Slot(u"Age"_s, ageWidth, shown),
                                               Slot(u"Sex"_s, 400, shown),
                                               Slot(u"Investigation Name"_s, 3300, shown),
                                               Slot(u""_s, 3300, hidden).under(),
                                               Slot(u""_s, 3300, hidden).under(),
                                               Slot(u"Amount"_s, 1000, shown).widerTotals(),
                                               Slot(u"Fees"_s, 1000, hidden).under()});
    layout.orderBy = categoryThenDay();
    // The key is the whole of Col2, category and date together, so a group closes at each new day
    // within a category as well as at a new category. The order above keeps the rows of such a
    // pair next to each other.
    layout.groups = {u"Col2"_s};
    return layout;
}

} // namespace

// The context is not read: this layout and the category window's below are the same value, and a
// change in categoryWiseList reaches both windows.
RegisterLayout categoryWiseInvestigationLayout(const RegisterContext &)
{
    return categoryWiseList();
}

RegisterLayout categoryWindowInvestigationLayout(const RegisterContext &)
{
    return categoryWiseList();
}

// Slots 8 to 12 are hidden and stacked one under the other, starting under Sex, so they take no
// width and the name can have 7225. They stay in the list because the order still reads Col9 and
// Col10.
RegisterLayout antenatalCasesLayout(const RegisterContext &)
{
    RegisterLayout layout = investigationList(11000,
                                              {Slot(u"SNo"_s, 600, shown).at(100),
                                               Slot(u"Date"_s, 600, hidden).at(100),
                                               Slot(u"Date"_s, 600, hidden).at(100),
                                               Slot(u"Bill/Rec."_s, 940, shown),
                                               Slot(u"Patient Name"_s, 7225, shown),
                                               Slot(u"Age"_s, ageWidth, shown),
                                               Slot(u"Sex"_s, 400, shown),
                                               Slot(u"Investigation Name"_s, 400, hidden).under(),
                                               Slot(u""_s, 400, hidden).under(),
                                               Slot(u""_s, 400, hidden).under(),
                                               Slot(u"Amount"_s, 400, hidden).under(),
                                               Slot(u"Fees"_s, 400, hidden).under()});
    // The same order and key as the category-wise list, so the rows must write Col2 and Col9 in
    // the same form: name, 17 blanks, date, and the date's digits.
    layout.orderBy = categoryThenDay();
    layout.groups = {u"Col2"_s};
    return layout;
}

} // namespace reports
