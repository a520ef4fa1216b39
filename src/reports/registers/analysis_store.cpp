/*
 * Turns the ticked rows, the age range and the period of a request into SQL and hands back typed
 * rows for the feeders to compose into lines. Visits and admissions go through one shared query
 * builder, told by a small table description which column names to use; the centres' two queries
 * share one reader instead, which finds its columns by alias. Conditions are spliced into the
 * statement as text while codes and dates are bound, so each query must append its values in the
 * order its question marks stand. Rows come back sorted by date and number, because the feeders
 * number lines in the order they are read.
 */
#include "analysis_store.h"

#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/reportengine/rows.h>
#include <reports/collections/analysis_reports.h>
#include <reports/engine/parameters.h>

#include <QSqlRecord>

#include <cmath>

using namespace Qt::StringLiterals;
namespace db = platform::db;

namespace reports {

namespace {

// Where the rows an analysis lists live: the visits or the stays, with their own column names.
struct EntryTable
{
    // The names here are spliced into the SQL as they stand, unquoted and unescaped, so they must
    // be fixed identifiers and never user input.
    QString table;
    QString day, month, year;
    QString number;
    QString code;
    core::PatientColumns patient;
};

// The code column is PatientCode, the same key the bill lines carry, so an entry's code can be
// looked up in the result of referredInvestigations.
EntryTable visitTable()
{
    return {u"OutDoor"_s,
            u"Day"_s,
            u"Month"_s,
            u"Year"_s,
            u"SnoYear"_s,
            u"PatientCode"_s,
            core::outdoorPatientColumns()};
}

// The date is that of admission, so a stay falls in a period by the day it began.
EntryTable stayTable()
{
    return {u"Indoor"_s,
            u"DateAdmDate"_s,
            u"DateAdmMonth"_s,
            u"DateAdmYear"_s,
            u"IPDNo"_s,
            u"Code"_s,
            core::indoorPatientColumns()};
}

// Gives the bounds for a comparison as text with year, month and day run together: 5 March 2024
// becomes "20240305". This orders rightly only against stored parts of fixed width; a day kept as
// "5" and a month kept as "3" would give "202435", which sorts after all of March.
QString periodDay(const QDate &date)
{
    return date.toString(u"yyyyMMdd"_s);
}

// "?, ?, ..." for the codes, appended to the values; NULL when there are none.
QString codeMarks(const QStringList &codes, QVariantList &values)
{
    // An IN over NULL alone matches no row, so a selection with nothing ticked gives an empty
    // result and the statement stays valid SQL.
    if (codes.isEmpty())
        return u"NULL"_s;
    // Appended in the order of the marks; a caller with further marks after these must add their
    // values afterwards.
    for (const QString &code : codes)
        values << code;
    return QStringList(codes.size(), u"?"_s).join(u", "_s);
}

// The condition on the row v that a ticked row of the grouping matches it: the row's match
// column in capitals among the ticked rows' (a subquery, so that many ticked rows cost no more
// than a few), its values appended.
QString matchCondition(const QString &visitColumn,
                       const collections::Grouping &grouping,
                       const QStringList &codes,
                       QVariantList &values)
{
    // Both sides are put in capitals, so "Delhi" and "DELHI" match. As an IN and not a join, it
    // yields a visit once even when two ticked rows share the same text.
    return u"UPPER(v.%1) IN (SELECT UPPER(m.%2) FROM %3 m WHERE m.Code IN (%4))"_s.arg(
        visitColumn, grouping.rowColumn, db::quoted(grouping.table), codeMarks(codes, values));
}

// A value that cannot be read as a fixed-point amount counts as zero, so one bad cell does not
// stop the report.
core::Money moneyValue(const QVariant &value)
{
    return core::Money::fromUnits(platform::reportengine::fixedUnits(value).value_or(0));
}

// The rows of the table t as v meeting the condition, in the order of their date and number.
// The columns are looked up by name once: a result builds its record afresh on each asking.
QList<AnalysisEntry> readEntries(const QSqlDatabase &db,
                                 const EntryTable &t,
                                 const QString &matchKey,
                                 const QString &condition,
                                 QVariantList values,
                                 const RegisterPeriod &period,
                                 bool withBill)
{
    // Year first, then month and day, to agree with the form periodDay gives the bounds.
    const QString dayKey = u"v.%1||v.%2||v.%3"_s.arg(t.year, t.month, t.day);
    // A subquery limited to one row keeps one row per visit, where a join would repeat the visit
    // for each OutDoorProc row. It names v.PatientCode, so withBill is for the visit table; the
    // admissions are read without it. The NULL keeps the BillFees column present, so the lookup by
    // name below holds in both cases.
    const QString bill = withBill ? u"(SELECT h.BillFees FROM OutDoorProc h"
                                    " WHERE h.PatientCode = v.PatientCode LIMIT 1)"_s
                                  : u"NULL"_s;
    // All arguments are replaced in a single pass, so a percent sign inside the condition is not
    // taken for a place marker. The LEFT JOIN keeps an entry whose disease code has no Disease
    // row, and HasDisease tells that case from an entry without a code. Sorting by VAL compares
    // numbers, so 10 follows 9, and the code settles ties.
    const QString sql =
        u"SELECT %1 AS MatchKey, v.%2 AS EntryDay, v.%3 AS EntryMonth, v.%4 AS EntryYear,"
        " v.%5 AS EntryNumber, v.%6 AS EntryCode, %7,"
        " CASE WHEN COALESCE(v.DiseaseCode, '') = '' THEN 0 ELSE 1 END AS HasDisease,"
        " ds.Name AS DiseaseName, %8 AS BillFees"
        " FROM %9 v LEFT JOIN Disease ds ON ds.Code = v.DiseaseCode"
        " WHERE %10 AND %11 BETWEEN ? AND ?"
        " ORDER BY VAL(v.%4), VAL(v.%3), VAL(v.%2), VAL(v.%5), v.%6"_s.arg(
            matchKey,
            t.day,
            t.month,
            t.year,
            t.number,
            t.code,
            core::patientSelectList(t.patient, u"v"_s),
            bill,
            t.table,
            condition,
            dayKey);
    // The condition stands before BETWEEN, so its values are already in the list and the period
    // comes last. The match key expression stands before both and must therefore hold no marks of
    // its own.
    values << periodDay(period.from) << periodDay(period.to);
    auto rows = db::run(db, sql, values);
    const QSqlRecord record = rows.record();
    const auto at = [&record](const QString &name) { return record.indexOf(name); };
    const int matchKeyAt = at(u"MatchKey"_s), dayAt = at(u"EntryDay"_s),
              monthAt = at(u"EntryMonth"_s), yearAt = at(u"EntryYear"_s),
              numberAt = at(u"EntryNumber"_s), codeAt = at(u"EntryCode"_s),
              hasDiseaseAt = at(u"HasDisease"_s), diseaseAt = at(u"DiseaseName"_s),
              billAt = at(u"BillFees"_s);
    QList<AnalysisEntry> entries;
    while (rows.next()) {
        AnalysisEntry e;
        e.matchKey = db::text(rows, matchKeyAt);
        e.day = db::text(rows, dayAt);
        e.month = db::text(rows, monthAt);
        e.year = db::text(rows, yearAt);
        e.number = db::text(rows, numberAt);
        e.code = db::text(rows, codeAt);
        e.patient = core::readPatient(rows, record, t.patient);
        e.hasDiseaseCode = rows.value(hasDiseaseAt).toInt() != 0;
        e.diseaseName = db::text(rows, diseaseAt);
        e.billFees = moneyValue(rows.value(billAt));
        entries << e;
    }
    return entries;
}

// The lines of a query over DiagCode, CentreName, LineDay, LineMonth, LineYear, LineNumber, the
// patient's columns, Investigation, Amount and Rate.
QList<CentreLine> readCentreLines(QSqlQuery &rows, const core::PatientColumns &patient)
{
    // Works for both centre queries because they give their columns the same aliases; renaming one
    // in a query means renaming it here.
    const QSqlRecord record = rows.record();
    const auto at = [&record](const QString &name) { return record.indexOf(name); };
    const int centreAt = at(u"DiagCode"_s), centreNameAt = at(u"CentreName"_s),
              dayAt = at(u"LineDay"_s), monthAt = at(u"LineMonth"_s), yearAt = at(u"LineYear"_s),
              numberAt = at(u"LineNumber"_s), investigationAt = at(u"Investigation"_s),
              amountAt = at(u"Amount"_s), rateAt = at(u"Rate"_s);
    QList<CentreLine> found;
    while (rows.next()) {
        // Only the date, number and patient of the entry are filled; its match key, code, disease
        // and bill fees keep their defaults.
        CentreLine line;
        line.centreCode = db::text(rows, centreAt);
        line.centreName = db::text(rows, centreNameAt);
        line.entry.day = db::text(rows, dayAt);
        line.entry.month = db::text(rows, monthAt);
        line.entry.year = db::text(rows, yearAt);
        line.entry.number = db::text(rows, numberAt);
        line.entry.patient = core::readPatient(rows, record, patient);
        line.investigation = db::text(rows, investigationAt);
        line.amount = moneyValue(rows.value(amountAt));
        // The rate is joined from the centre's charges and is NULL where the centre has none for
        // the investigation, while the amount is the one on the line itself.
        line.rate = moneyValue(rows.value(rateAt));
        found << line;
    }
    return found;
}

} // namespace

// Ties a visit's RefDr to a doctor's Code, so the match key of a referral is the doctor's code in
// capitals.
collections::Grouping referralGrouping()
{
    return {u"Doctor"_s, u"RefDr"_s, u"Code"_s};
}

// The third column is put in capitals like the match key of the entries, which is how a feeder
// finds a group's entries. A ticked code without a row in the table yields no group, and two
// ticked rows with the same text each get the same entries.
QList<AnalysisGroup> analysisGroups(const QSqlDatabase &db,
                                    const collections::Grouping &grouping,
                                    const QStringList &codes)
{
    QVariantList values;
    const QString marks = codeMarks(codes, values);
    auto rows =
        db::run(db,
                u"SELECT Code, Name, UPPER(%1) FROM %2 WHERE Code IN (%3)"
                " ORDER BY Name, Code"_s.arg(grouping.rowColumn, db::quoted(grouping.table), marks),
                values);
    QList<AnalysisGroup> groups;
    while (rows.next())
        groups << AnalysisGroup{db::text(rows, 0), db::text(rows, 1), db::text(rows, 2)};
    return groups;
}

// Reads the visits of all ticked rows in one query, mixed together by date; the match key lets the
// caller split them by group without disturbing that order.
QList<AnalysisEntry> groupedVisits(const QSqlDatabase &db,
                                   const collections::Grouping &grouping,
                                   const QStringList &codes,
                                   const RegisterPeriod &period,
                                   bool withBill)
{
    QVariantList values;
    const QString condition = matchCondition(grouping.visitColumn, grouping, codes, values);
    return readEntries(db,
                       visitTable(),
                       u"UPPER(v.%1)"_s.arg(grouping.visitColumn),
                       condition,
                       values,
                       period,
                       withBill);
}

// There is one group only, so the match key is a constant. The age condition is spliced in after
// WHERE and brings its own values, which are bound ahead of the period.
QList<AnalysisEntry>
visitsInAgeRange(const QSqlDatabase &db, const AgeRange &range, const RegisterPeriod &period)
{
    const collections::AgeCondition age = collections::ageCondition(range, false);
    return readEntries(db, visitTable(), u"''"_s, age.sql, age.values, period, false);
}

// Stays keep the referring doctor in RefCode where visits use RefDr, so the column is given
// outright; the doctor's side of the match is the same.
QList<AnalysisEntry>
referredAdmissions(const QSqlDatabase &db, const QStringList &doctors, const RegisterPeriod &period)
{
    QVariantList values;
    const QString condition = matchCondition(u"RefCode"_s, referralGrouping(), doctors, values);
    return readEntries(db, stayTable(), u"UPPER(v.RefCode)"_s, condition, values, period, false);
}

// Keyed by the visit's PatientCode, with the names in the order of the bill's lines. A line whose
// code has no Investigation row still adds an entry, with no name in it, and a visit without such
// lines has no key at all.
QHash<QString, QStringList> referredInvestigations(const QSqlDatabase &db,
                                                   const QStringList &doctors,
                                                   const RegisterPeriod &period)
{
    QVariantList values;
    const QString condition = matchCondition(u"RefDr"_s, referralGrouping(), doctors, values);
    // The doctors' marks come first in the WHERE, so the period is added after them.
    values << periodDay(period.from) << periodDay(period.to);
    auto rows = db::run(db,
                        u"SELECT b.PatientCode, i.Name FROM OutDoor v"
                        " JOIN OutDoorProcBill b ON b.PatientCode = v.PatientCode"
                        " LEFT JOIN Investigation i ON i.Code = b.ProcCode"
                        " WHERE b.TypeCode = 4 AND %1 AND v.Year||v.Month||v.Day BETWEEN ? AND ?"
                        " ORDER BY b.PatientCode, b.SlNo"_s.arg(condition),
                        values);
    QHash<QString, QStringList> names;
    while (rows.next())
        names[db::text(rows, 0)] << db::text(rows, 1);
    return names;
}

// The lab and outdoor tables share their column names, so only the table names differ. A line
// whose centre is not in Diagnostic is dropped, while one without an investigation or a rate is
// kept. The lines stay single only as long as InvestigationCharges has at most one row per centre
// and investigation.
QList<CentreLine> centreVisitLines(const QSqlDatabase &db,
                                   VisitTables tables,
                                   const QStringList &centres,
                                   const RegisterPeriod &period)
{
    const bool lab = tables == VisitTables::Lab;
    const QString visits = lab ? u"OutDoorInvestigationOnly"_s : u"OutDoor"_s;
    const QString lines = lab ? u"OutDoorProcBillInvestigationOnly"_s : u"OutDoorProcBill"_s;
    QVariantList values;
    const QString marks = codeMarks(centres, values);
    values << periodDay(period.from) << periodDay(period.to);
    const core::PatientColumns patient = core::outdoorPatientColumns();
    auto rows = db::run(
        db,
        u"SELECT b.DiagCode, dg.Name AS CentreName, v.Day AS LineDay, v.Month AS LineMonth,"
        " v.Year AS LineYear, v.SnoYear AS LineNumber, %3,"
        " i.Name AS Investigation, b.ProcFees AS Amount, r.Amount AS Rate"
        " FROM %1 v JOIN %2 b ON b.PatientCode = v.PatientCode"
        " JOIN Diagnostic dg ON dg.Code = b.DiagCode"
        " LEFT JOIN Investigation i ON i.Code = b.ProcCode"
        " LEFT JOIN InvestigationCharges r ON r.DiagCode = b.DiagCode AND r.InvCode = b.ProcCode"
        " WHERE b.TypeCode = 4 AND dg.Code IN (%4) AND v.Year||v.Month||v.Day BETWEEN ? AND ?"
        " ORDER BY VAL(v.Year), VAL(v.Month), VAL(v.Day), VAL(v.SnoYear), v.PatientCode,"
        " b.SlNo"_s.arg(visits, lines, core::patientSelectList(patient, u"v"_s), marks),
        values);
    return readCentreLines(rows, patient);
}

// A bill is matched to its details by number and year together, since the number alone does not
// identify it in this join. The period and the order go by the bill's date, not the admission's,
// and a bill whose stay is not found is still listed, with the patient's columns NULL.
QList<CentreLine>
centreBillLines(const QSqlDatabase &db, const QStringList &centres, const RegisterPeriod &period)
{
    QVariantList values;
    const QString marks = codeMarks(centres, values);
    values << periodDay(period.from) << periodDay(period.to);
    const core::PatientColumns patient = core::indoorPatientColumns();
    auto rows = db::run(
        db,
        u"SELECT d.DiagCode, dg.Name AS CentreName, ib.BillDateDay AS LineDay,"
        " ib.BillDateMonth AS LineMonth, ib.BillDateYear AS LineYear, ib.BillNo AS LineNumber, %1,"
        " i.Name AS Investigation, d.Amount, r.Amount AS Rate"
        " FROM IndoorBill ib JOIN IndoorBillDetail d ON d.BillNo = ib.BillNo AND d.Year = ib.Year"
        " JOIN Diagnostic dg ON dg.Code = d.DiagCode"
        " LEFT JOIN Indoor a ON a.Code = ib.PatientCode"
        " LEFT JOIN Investigation i ON i.Code = d.InvCode"
        " LEFT JOIN InvestigationCharges r ON r.DiagCode = d.DiagCode AND r.InvCode = d.InvCode"
        " WHERE d.TypeCode = 4 AND dg.Code IN (%2)"
        " AND ib.BillDateYear||ib.BillDateMonth||ib.BillDateDay BETWEEN ? AND ?"
        " ORDER BY VAL(ib.BillDateYear), VAL(ib.BillDateMonth), VAL(ib.BillDateDay),"
        " VAL(ib.BillNo), ib.Year, d.SlNo"_s.arg(core::patientSelectList(patient, u"a"_s), marks),
        values);
    return readCentreLines(rows, patient);
}

// Visits hold the financial year in fYear and stays in Year. Grouping by VAL puts months written
// "4" and "04" under one key, and rows without a name are not counted. A month without rows has no
// key, which the caller's lookup reads as 0.
QHash<int, qint64> countsByMonth(const QSqlDatabase &db, CountedRows rows, const QString &year)
{
    const bool visits = rows == CountedRows::Visits;
    const QString sql = u"SELECT VAL(%1), COUNT(*) FROM %2 WHERE %3 = ? AND Name IS NOT NULL"
                        " GROUP BY VAL(%1)"_s.arg(visits ? u"Month"_s : u"DateAdmMonth"_s,
                                                  visits ? u"OutDoor"_s : u"Indoor"_s,
                                                  visits ? u"fYear"_s : u"Year"_s);
    auto counts = db::run(db, sql, {year});
    QHash<int, qint64> found;
    while (counts.next()) {
        const double month = counts.value(0).toDouble();
        if (month == std::floor(month)) // a month such as "4.5" is no month
            found[int(month)] += db::integer(counts, 1);
    }
    return found;
}

} // namespace reports
