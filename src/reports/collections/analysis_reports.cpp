#include "analysis_reports.h"

#include "collection_parts.h"
#include "collection_reports.h"

#include <core/text/text_format.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <platform/error.h>
#include <reports/engine/page_writer.h>
#include <reports/engine/parameters.h>
#include <reports/page_headers.h>

#include <QMap>

using namespace Qt::StringLiterals;

// The outdoor visits of a period in groups: one per ticked disease (102), sex (104) or first
// address line (105), or one for an age range (103); day by day with their counts.
namespace reports::collections {

namespace analyses {

namespace db = platform::db;

const QString analysisDialog = u"frmRptAnalysis"_s;

// The visit's texts as the analyses print them.
const QString visitFields =
    u"VAL(v.SnoYear) AS Serial, v.Name AS PatientName,"
    " COALESCE(v.Age, '')||' '||COALESCE(v.AgePeriod, '') AS AgeText,"
    " SUBSTR(COALESCE(v.Add1, '')||' '||COALESCE(v.Add2, '')||' '||COALESCE(v.Add3, ''), 1, 30)"
    " AS AddressText,"
    " CASE WHEN COALESCE(v.DiseaseCode, '') = '' THEN '  ' ELSE COALESCE(ds.Name, '') END AS "
    "DiseaseText,"
    " CASE WHEN v.Sex = 'M' THEN 'Male' ELSE 'Female' END AS SexText,"
    " v.Year||v.Month||v.Day AS DayKey, v.Day||'/'||v.Month||'/'||v.Year AS DateText,"
    " 1 AS One"_s;

const QString visitOrder = u"VAL(v.Year), VAL(v.Month), VAL(v.Day), VAL(v.SnoYear)"_s;

// The visits of the period of each row ticked in the dialog, by the rows' names; a ticked row
// without visits gives nothing.
Feeder tickedGroups(const Grouping &grouping)
{
    return [grouping](const ReportRequest &request) {
        const QStringList codes = parametersOf<TickedRows>(request).codes;
        return FeederQuery{u"SELECT m.Code AS GroupCode, m.Name AS GroupName, %1 FROM %2 m"
                           " JOIN OutDoor v ON %3 LEFT JOIN Disease ds ON ds.Code = v.DiseaseCode"
                           " WHERE m.Code IN %4 AND %5 BETWEEN ? AND ?"
                           " ORDER BY m.Name, m.Code, %6"_s.arg(visitFields,
                                                                grouping.table,
                                                                grouping.visitMatch(),
                                                                inList(codes.size()),
                                                                plainDate.key(u"v"_s),
                                                                visitOrder),
                           codeValues(codes) + periodValues(request)};
    };
}

// The visits of the period in the age range, both bounds included, of the range's unit.
Feeder ageGroup()
{
    return [](const ReportRequest &request) {
        const AgeRange range = parametersOf<AgeRange>(request);
        const AgeCondition age = ageCondition(range, true);
        return FeederQuery{
            u"SELECT '1' AS GroupCode, CAST(? AS TEXT) AS GroupName, %1 FROM OutDoor v"
            " LEFT JOIN Disease ds ON ds.Code = v.DiseaseCode"
            " WHERE %2 AND %3 BETWEEN ? AND ? ORDER BY %4"_s.arg(
                visitFields, age.sql, plainDate.key(u"v"_s), visitOrder),
            QVariantList{ageHeading(range)} + age.values + periodValues(request)};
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

QString Grouping::visitMatch() const
{
    return u"UPPER(v.%1) = UPPER(m.%2)"_s.arg(visitColumn, rowColumn);
}

Grouping diseaseGrouping()
{
    return {u"Disease"_s, u"DiseaseCode"_s, u"Code"_s};
}

Grouping sexGrouping()
{
    return {u"DataForAnalysisSex"_s, u"Sex"_s, u"Code"_s};
}

Grouping addressGrouping()
{
    return {u"DataForAnalysisAddress"_s, u"Add1"_s, u"Name"_s};
}

QString ageHeading(const AgeRange &range)
{
    return u"Between "_s + range.fromText + u' ' + range.period + u" And "_s + range.toText + u' '
           + range.period;
}

AgeCondition ageCondition(const AgeRange &range, bool everyBound)
{
    AgeCondition condition{u"UPPER(v.AgePeriod) = UPPER(?)"_s, {range.period}};
    if (everyBound || range.from > 0) {
        condition.sql += u" AND VAL(v.Age) >= ?"_s;
        condition.values << range.from;
    }
    if (everyBound || range.to > 0) {
        condition.sql += u" AND VAL(v.Age) <= ?"_s;
        condition.values << range.to;
    }
    return condition;
}

void FillAnalysisAddress(const QSqlDatabase &db, const QString &source, const QString &target)
{
    platform::db::Transaction transaction(db);
    platform::db::run(db, u"DELETE FROM "_s + platform::db::quoted(target));
    // Spellings that differ only in case are one address; the list keeps the first spelling in
    // the order of character codes, so that every backend lists the same.
    QMap<QString, QString> addresses; // by the address in capitals
    auto read =
        platform::db::run(db, u"SELECT DISTINCT Add1 FROM "_s + platform::db::quoted(source));
    while (read.next()) {
        const QString stored = read.value(0).toString();
        const QString address = stored.isNull() ? u""_s : stored; // stored as an empty text
        const QString key = address.toUpper();
        const auto found = addresses.constFind(key);
        if (found == addresses.cend() || address < *found)
            addresses.insert(key, address);
    }
    const QString insert = u"INSERT INTO %1 (Code, Name, Tag, Spare1, Spare2)"
                           " VALUES (?, ?, 0, ' ', ' ')"_s.arg(platform::db::quoted(target));
    QList<platform::db::Statement> rows;
    qint64 count = 0;
    for (const QString &address : std::as_const(addresses))
        rows.append({insert, {QString::number(++count), address}});
    transaction.commit(rows);
}

ReportFamily analysisReports()
{
    return analyses::family();
}

} // namespace reports::collections
