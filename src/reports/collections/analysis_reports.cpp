#include "analysis_reports.h"

#include "collection_parts.h"
#include "collection_reports.h"

#include <core/text/text_format.h>
#include <platform/error.h>
#include <reports/engine/page_writer.h>
#include <reports/engine/parameters.h>
#include <reports/page_headers.h>

using namespace Qt::StringLiterals;

// The outdoor visits of a period in groups: one per ticked disease (102), sex (104) or first
// address line (105), or one for an age range (103); day by day with their counts.
namespace reports::collections {

namespace analyses {

const QString analysisDialog = u"frmRptAnalysis"_s;

// The visits of the period of each row ticked in the dialog, by the rows' names; a ticked row
// without visits gives nothing.
Feeder tickedGroups(const Grouping &grouping)
{
    return [grouping](const ReportRequest &request) {
        return groupedVisitsQuery(
            grouping, parametersOf<TickedRows>(request).codes, periodOf(request));
    };
}

// The visits of the period in the age range, both bounds included, of the range's unit.
Feeder ageGroup()
{
    return [](const ReportRequest &request) {
        const AgeRange range = parametersOf<AgeRange>(request);
        return ageVisitsQuery(range, ageHeading(range), periodOf(request));
    };
}

// The groups, each opened by an empty line and its name centred, its visits day by day (the
// day's date and a rule; after it a rule and the day's count), closed by the total count.
ReportDefinition analysis(const Feeder &feeder, const QList<Column> &visitColumns)
{
    ReportDefinition definition;
    definition.feeder = feeder;
    GroupLevel groups;
    groups.keys = {u"GroupCode"_s};
    groups.opening = {line({computed(
                                [](const RunView &row) {
                                    return core::strCenter(row.value(u"GroupName"_s).toString(),
                                                           row.writer().pageWidth(),
                                                           true);
                                },
                                0,
                                Form::Left)
                                .noBar()})};
    groups.opening.prepend(blankLine());
    const auto count = [](const QString &text, int indent, int level) {
        return line({computed(
                         [=](const RunView &row) {
                             return QString(indent, u' ') + core::PadString(text, 15)
                                    + row.sum(u"One"_s, level).toFixed(0);
                         },
                         0,
                         Form::Left)
                         .noBar()});
    };
    groups.closing = {ruleLine(), count(u"Total Count : "_s, 8, 0), ruleLine()};
    GroupLevel days;
    days.keys = {u"DayKey"_s};
    days.opening = {
        blankLine().onlyWhen([](const RunView &row) { return row.groupsWithin(1) > 1; }),
        textLine(u"DateText"_s),
        ruleLine()};
    days.closing = {ruleLine(), count(u"Day Count : "_s, 4, 1)};
    days.restartsSerial = true;
    definition.groups = {groups, days};
    QList<Column> columns{serial(3),
                          field(u"Serial"_s, 5, Form::Whole),
                          field(u"PatientName"_s, 35),
                          field(u"AgeText"_s, 10)};
    columns << visitColumns;
    definition.row = {line(columns)};
    definition.sums = {u"One"_s};
    return definition;
}

// Report 103: a bound left empty is refused before anything prints.
ReportDefinition ageAnalysis(const RunContext &context)
{
    const AgeRange range = parametersOf<AgeRange>(context.request);
    if (range.fromText.trimmed().isEmpty() || range.toText.trimmed().isEmpty())
        throw platform::Error(-1, u"Both bounds of the age range are needed."_s);
    return analysis(
        ageGroup(),
        {field(u"AddressText"_s, 30), field(u"DiseaseText"_s, 25), field(u"SexText"_s, 7)});
}

// clang-format off
ReportFamily family()
{
    const Piece sno = right(3, u"SNo"_s);
    const Piece serialHead = right(5, u"SN."_s);
    const Piece patient = left(35, u"Patient"_s);
    const Piece age = left(10, u"Age"_s);
    const Period range = Period::FirstToSecond;
    return {
        record(dialogReport(102, u"Disease"_s, u"Analysis Disease Wise (Detail)"_s, analysisDialog, u"rdwad.txt"_s).analysing(u"Disease"_s),
               periodHeading(101, u"Disease Wise Analysis"_s, range, {sno, serialHead, patient, age, left(35, u"Address"_s), left(7, u"Sex"_s)}))
            .playing(periodTexts, fixed(analysis(tickedGroups(diseaseGrouping()),
                                                 {field(u"AddressText"_s, 35), field(u"SexText"_s, 7)})))
            .failingAs(u"ReportDiseaseWiseAnalysisDetail"_s).reading<TickedRows>(),
        record(dialogReport(103, u"Age"_s, u"Analysis Age Wise (Detail)"_s, u"frmRptAgeAnalysis"_s, u"ragwad.txt"_s),
               periodHeading(121, u"Age Wise Analysis"_s, range, {sno, serialHead, patient, age, left(30, u"Address"_s), left(25, u"Disease"_s), left(7, u"Sex"_s)}))
            .playing(periodTexts, ageAnalysis)
            .failingAs(u"ReportAgeWiseAnalysisDetail"_s).reading<AgeRange>(),
        record(dialogReport(104, u"Sex"_s, u"Analysis Sex Wise (Detail)"_s, analysisDialog, u"rswad.txt"_s).analysing(u"DataForAnalysisSex"_s),
               periodHeading(126, u"Sex Wise Analysis"_s, range, {sno, serialHead, patient, age, left(35, u"Address"_s), left(30, u"Disease"_s)}))
            .playing(periodTexts, fixed(analysis(tickedGroups(sexGrouping()),
                                                 {field(u"AddressText"_s, 35), field(u"DiseaseText"_s, 30)})))
            .failingAs(u"ReportSexWiseAnalysisDetail"_s).reading<TickedRows>(),
        record(dialogReport(105, u"Address"_s, u"Analysis Address Wise (Detail)"_s, analysisDialog, u"rawad.txt"_s).analysing(u"DataForAnalysisAddress"_s),
               periodHeading(96, u"Address Wise Analysis"_s, range, {sno, serialHead, patient, age, left(30, u"Disease"_s), left(7, u"Sex"_s)}))
            .playing(periodTexts, fixed(analysis(tickedGroups(addressGrouping()),
                                                 {field(u"DiseaseText"_s, 30), field(u"SexText"_s, 7)})))
            .failingAs(u"ReportAddressWiseAnalysisDetail"_s).reading<TickedRows>(),
    };
}
// clang-format on

} // namespace analyses

QString ageHeading(const AgeRange &range)
{
    return u"Between "_s + range.fromText + u' ' + range.period + u" And "_s + range.toText + u' '
           + range.period;
}

ReportFamily analysisReports()
{
    return analyses::family();
}

} // namespace reports::collections
