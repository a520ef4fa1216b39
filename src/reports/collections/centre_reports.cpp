#include "centre_store.h"
#include "collection_parts.h"
#include "collection_reports.h"

#include <reports/engine/parameters.h>
#include <reports/page_headers.h>

using namespace Qt::StringLiterals;

// The investigation charges of a period centre by centre: every line under its centre, outdoor
// before indoor (36), and one amount per centre (208).
namespace reports::collections {

namespace centres {

const QString amount = u"Amount"_s;

// Every diagnostic centre by name, each with its investigation lines of the period: the
// outdoor lines carrying its code (any type, any year), then the indoor investigation lines of
// the current year's bills. A line meets its bill by serial and year; a centre without lines
// comes once with empty line fields.
Feeder centreLines()
{
    return periodFeeder(centreLinesQuery);
}

bool hasLine(const RunView &row)
{
    return has(row, u"Section"_s);
}

// Report 36: per centre a section of its outdoor and of its indoor lines, each headed by the
// centre's name underlined and closed by its total.
ReportDefinition centreDetail()
{
    ReportDefinition definition;
    definition.feeder = centreLines();
    definition.keep = hasLine;
    GroupLevel centres;
    centres.keys = {u"CentreCode"_s};
    GroupLevel sections;
    sections.keys = {u"Section"_s};
    const auto heading = computed(
        [](const RunView &row) {
            const bool outdoor = row.value(u"Section"_s).toInt() == 1;
            return row.value(u"CentreName"_s).toString()
                   + (outdoor ? u" (Outdoor) "_s : u" (Indoor) "_s);
        },
        0,
        Form::Left);
    const auto underline = computed(
        [](const RunView &row) {
            return QString(row.value(u"CentreName"_s).toString().size(), u'-');
        },
        0,
        Form::Left);
    sections.opening = {line({heading.noBar()}), line({underline.noBar()}), ruleLine()};
    sections.closing = {
        ruleLine(),
        line({blank(4), blank(4), blank(10), blank(35), label(u"Total"_s, 40), sum(amount, 12, 1)}),
        ruleLine()};
    sections.restartsSerial = true;
    definition.groups = {centres, sections};
    definition.row = {line({serial(4),
                            field(u"BillText"_s, 4, Form::Right),
                            field(u"DateText"_s, 10),
                            field(u"Patient"_s, 35),
                            field(u"Investigation"_s, 40),
                            field(amount, 12, Form::Amount)})};
    return definition;
}

// Report 208: a line per centre, also at 0.00, with its serial on the left, and the total.
ReportDefinition centreSummary()
{
    ReportDefinition definition;
    definition.feeder = centreLines();
    GroupLevel centres;
    centres.keys = {u"CentreCode"_s};
    Column number = groups(0, 4);
    number.form = Form::Left;
    centres.closing = {line({number, field(u"CentreName"_s, 40), sum(amount, 12, 0)})};
    definition.groups = {centres};
    definition.closing = {
        ruleLine(), line({blank(4), label(u"Total"_s, 40), sum(amount, 12)}), ruleLine()};
    return definition;
}

// clang-format off
ReportFamily family()
{
    const QString daily = u"frmRptDailyPatientList"_s;
    const QString caption = u"Diagnostic Center Wise Investigation Charges Collection"_s;
    const Piece amountHead = right(12, u"Amount"_s);
    return {
        record(dialogReport(36, u"Diagnostic Center's Collection"_s, caption, daily, u"rdcd.txt"_s),
               periodHeading(111, u"Diagnostic Wise Collection (Detail)"_s, Period::FirstToSecond, {left(4, u"Sl."_s), left(4, u"BillNo"_s), left(10, u"Date"_s), left(35, u"Patient"_s), left(40, u"Investigation"_s), amountHead}))
            .playing(periodTexts, fixed(centreDetail())).failingAs(u"ReportDiagnosticInvestigationCharges"_s),
        record(dialogReport(208, u"Diagnostic Center's Collection"_s, caption, daily, u"rdc.txt"_s),
               periodHeading(59, u"Diagnostic Wise Collection (Summary)"_s, Period::FirstToSecond, {left(4, u"Sl."_s), left(40, u"Diagnostic Center"_s), amountHead}))
            .playing(periodTexts, fixed(centreSummary())).failingAs(u"ReportDiagnosticInvestigationChargesSummary"_s),
    };
}
// clang-format on

} // namespace centres

ReportFamily centreReports()
{
    return centres::family();
}

} // namespace reports::collections
