/*
 * Looks up stored visits and bill headers: it finds the visit behind a typed serial, steps through
 * the header serials, and traces a typed bill back to the patient's first visit. Visits and
 * headers lie in separate tables named by the VisitTables passed in, and PatientCode links them.
 * Browsing goes through headerSerial, while copying an earlier patient runs from a header to
 * firstVisitOf. Statements are pieced together from text with ? marks, so a value list must follow
 * the order of its marks. No state is kept between calls, and a visit not found comes back as an
 * empty optional.
 */
#include "desk_store.h"

#include <core/text/conversions.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

// A missing row and a stored NULL both become an empty string, which is what getNextNo and
// getNextBillNo test for.
QString first(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    const auto value = db::scalar(db, sql, values);
    return value && !value->isNull() ? value->toString() : QString();
}

// Steps the query to its next row, so it must be given one not yet read. The columns are taken by
// position: PatientCode, SnoYear, fYear.
std::optional<VisitIdentity> identityOf(QSqlQuery &rows)
{
    if (!rows.next())
        return std::nullopt;
    return VisitIdentity{db::text(rows, 0), db::text(rows, 1), db::text(rows, 2)};
}

// The first visit the condition (written in code) keeps, in the order given.
std::optional<VisitIdentity> visitWhere(const QSqlDatabase &db,
                                        const VisitTables &tables,
                                        const QString &condition,
                                        const QVariantList &values,
                                        const QString &order = {})
{
    // The order text follows the condition directly, so it has to bring its own leading space and
    // ORDER BY. A condition may also end in an ORDER BY itself, as getRegData's does.
    auto rows = db::run(db,
                        u"SELECT PatientCode, SnoYear, fYear FROM "_s + db::quoted(tables.visit)
                            + u" WHERE "_s + condition + order,
                        values);
    return identityOf(rows);
}

// The visit of the serial (the condition on it, written in code): of the year, or, where the
// serials run over every year, of any year, the year's own first.
std::optional<VisitIdentity> visitOfSerial(const QSqlDatabase &db,
                                           const VisitTables &tables,
                                           const QString &serialCondition,
                                           const QVariant &serial,
                                           const QString &fYear)
{
    // Here the serial is bound first, because the year's mark stands later, in the ORDER BY. If
    // serial 57 exists in 2022-23 and 2023-24 and 2023-24 is asked for, that row sorts as 0 and
    // the other as 1. If the asked year has no 57, the lowest patient code among the other years
    // is taken.
    if (tables.scope == YearScope::AllYears)
        return visitWhere(db,
                          tables,
                          serialCondition,
                          {serial, fYear},
                          u" ORDER BY CASE WHEN fYear = ? THEN 0 ELSE 1 END, VAL(PatientCode)"_s);
    return visitWhere(db, tables, u"fYear = ? AND "_s + serialCondition, {fYear, serial});
}

// The serial of the first header in the order given, among those the condition (written in code)
// keeps: of the year, when one is given, else whatever year the header has, or none.
QString headerSerial(const QSqlDatabase &db,
                     const VisitTables &tables,
                     const std::optional<QString> &fYear,
                     const QString &condition,
                     const QString &order,
                     const QVariantList &values = {})
{
    // The year's condition goes in first and its value is likewise put ahead of the others below;
    // the two orders must stay in step. An empty string is still a year given and still filters;
    // std::nullopt is what drops the condition.
    QStringList where;
    if (fYear)
        where << u"fYear = ?"_s;
    if (!condition.isEmpty())
        where << condition;
    // Sorting goes by VAL so that 9 comes before 10, which a comparison as text would reverse.
    return first(db,
                 u"SELECT SnoYear FROM "_s + db::quoted(tables.header)
                     + (where.isEmpty() ? QString() : u" WHERE "_s + where.join(u" AND "_s))
                     + u" ORDER BY VAL(SnoYear) "_s + order,
                 (fYear ? QVariantList{*fYear} : QVariantList{}) + values);
}

// One more than the highest yearly serial of the visits (of the year, when one is given), as
// the desk writes a number.
QString afterHighestVisit(const QSqlDatabase &db,
                          const VisitTables &tables,
                          const std::optional<QString> &fYear)
{
    const auto highest = db::scalar(db,
                                    u"SELECT MAX(VAL(SnoYear)) FROM "_s + db::quoted(tables.visit)
                                        + (fYear ? u" WHERE fYear = ?"_s : QString()),
                                    fYear ? QVariantList{*fYear} : QVariantList{});
    // MAX over no rows is NULL, which counts as 0 and makes the first serial 1; a highest serial
    // of 120 gives 121.
    const double last = highest && !highest->isNull() ? highest->toDouble() : 0;
    return core::generalFormat(last + 1);
}

// The first visit of the patient a header names (its OldPatientCode, column 0), or the header's
// own visit (its PatientCode, column 3, where given); and the header's remark (column 1).
std::optional<EarlierVisit> firstVisitOf(const QSqlDatabase &db,
                                         const VisitTables &tables,
                                         QSqlQuery &headers,
                                         bool ownVisit = false)
{
    // Just the first header is tried, so the caller's ORDER BY decides which one counts. If its
    // patient code has no visit, the result is empty even though a header was found.
    if (!headers.next())
        return std::nullopt;
    EarlierVisit found;
    found.remarks = db::text(headers, 1);
    // ownVisit needs a query with at least four columns; the one in findChainPatient selects two
    // and must leave it false. Should several visits share the code, the lowest serial is taken.
    auto firstVisit =
        db::run(db,
                u"SELECT PatientCode, SnoYear, fYear FROM "_s + db::quoted(tables.visit)
                    + u" WHERE PatientCode = ? ORDER BY VAL(SnoYear)"_s,
                {db::text(headers, ownVisit ? 3 : 0)});
    const auto identity = identityOf(firstVisit);
    if (!identity)
        return std::nullopt;
    found.firstVisit = *identity;
    return found;
}

} // namespace

// Takes no VisitTables: the lines come from the OutDoor table whichever tables the desk's visits
// use.
QStringList addressLines(const QSqlDatabase &db)
{
    return db::distinctTexts(db, u"OutDoor"_s, u"Add1"_s, false);
}

// Compares by number, so a serial stored with leading zeros is found too; visitBySerial compares
// the text as stored.
std::optional<VisitIdentity> visitByNumber(const QSqlDatabase &db,
                                           const VisitTables &tables,
                                           double serial,
                                           const QString &fYear)
{
    return visitOfSerial(db, tables, u"VAL(SnoYear) = ?"_s, serial, fYear);
}

std::optional<VisitIdentity> visitBySerial(const QSqlDatabase &db,
                                           const VisitTables &tables,
                                           const QString &serial,
                                           const QString &fYear)
{
    return visitOfSerial(db, tables, u"SnoYear = ?"_s, serial, fYear);
}

// A header in the current table must match the visit's year as well as its code.
bool hasBillHeader(const QSqlDatabase &db, const VisitTables &tables, const VisitIdentity &visit)
{
    if (db::scalar(db,
                   u"SELECT 1 FROM "_s + db::quoted(tables.header)
                       + u" WHERE PatientCode = ? AND fYear = ?"_s,
                   {visit.patientCode, visit.fYear}))
        return true;
    // The older headers are matched by patient code alone, whatever their year. An empty table
    // name means there is no such table, and the test must come first to keep it out of the SQL.
    return !tables.olderHeaders.isEmpty()
           && db::scalar(db,
                         u"SELECT 1 FROM "_s + db::quoted(tables.olderHeaders)
                             + u" WHERE PatientCode = ?"_s,
                         {visit.patientCode});
}

QString getFirstNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear)
{
    return headerSerial(db, tables, fYear, {}, u"ASC"_s);
}

QString getLastNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear)
{
    return headerSerial(db, tables, fYear, {}, u"DESC"_s);
}

// Takes the nearest lower serial, so gaps are skipped: with headers 5, 8 and 9, below 8 gives 5.
// Below the first header the result is empty.
QString
getPreviousNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear, double below)
{
    return headerSerial(db, tables, fYear, u"VAL(SnoYear) < ?"_s, u"DESC"_s, {below});
}

QString
getNextNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear, double above)
{
    const QString next = headerSerial(db, tables, fYear, u"VAL(SnoYear) > ?"_s, u"ASC"_s, {above});
    // Past the last header the answer is the serial a new visit would get, counted from the visits
    // and not from `above`. With headers up to 40 and visits up to 42, the step after 40 gives 43.
    return next.isEmpty() ? afterHighestVisit(db, tables, fYear) : next;
}

QString getFirstBillNo(const QSqlDatabase &db, const VisitTables &tables)
{
    return headerSerial(db, tables, std::nullopt, {}, u"ASC"_s);
}

QString getLastBillNo(const QSqlDatabase &db, const VisitTables &tables)
{
    return headerSerial(db, tables, std::nullopt, {}, u"DESC"_s);
}

QString getPreviousBillNo(const QSqlDatabase &db, const VisitTables &tables, double below)
{
    return headerSerial(db, tables, std::nullopt, u"VAL(SnoYear) < ?"_s, u"DESC"_s, {below});
}

QString
getNextBillNo(const QSqlDatabase &db, const VisitTables &tables, int calendarYear, double above)
{
    // The next header is sought within the calendar year, but the fallback counts the visits of
    // all years. If no header of that year lies above 500 and the highest visit serial anywhere is
    // 730, the result is 731.
    const QString next = headerSerial(db,
                                      tables,
                                      std::nullopt,
                                      u"VAL(SnoYear) > ? AND VAL(Year) = ?"_s,
                                      u"ASC"_s,
                                      {above, calendarYear});
    return next.isEmpty() ? afterHighestVisit(db, tables, std::nullopt) : next;
}

// Finds a bill by its own serial or by the SnoOldYear it carries. When several headers match, the
// lowest serial wins, then the lowest patient code: for 57, a header numbered 57 comes before a
// header 90 whose SnoOldYear is 57.
std::optional<VisitIdentity> findChainBill(const QSqlDatabase &db,
                                           const VisitTables &tables,
                                           const QString &number,
                                           bool olderReceipts)
{
    if (number.trimmed().isEmpty())
        return std::nullopt;
    QStringList parts;
    QVariantList values;
    QStringList headers{db::quoted(tables.header)};
    if (olderReceipts && !tables.olderHeaders.isEmpty())
        headers << db::quoted(tables.olderHeaders);
    for (const QString &header : std::as_const(headers)) {
        // Adds two SELECTs a table, with the number bound once for each: two marks for one table,
        // four for both. A column name cannot be bound as a value, hence the fixed list.
        for (const char16_t *column : {u"SnoYear", u"SnoOldYear"}) {
            parts << u"SELECT PatientCode, SnoYear, fYear FROM "_s + header + u" WHERE "_s
                         + QString::fromUtf16(column) + u" = ?"_s;
            values << number;
        }
    }
    // UNION drops the repeat when a header holds the number in both columns.
    auto rows = db::run(db,
                        u"SELECT PatientCode, SnoYear, fYear FROM ("_s + parts.join(u" UNION "_s)
                            + u") found ORDER BY VAL(SnoYear), PatientCode LIMIT 1"_s,
                        values);
    return identityOf(rows);
}

// Either number may be blank, and with both given a header matching one of them is enough. The
// lowest serial then wins whichever number found it: a typed 300 gives way to a header 120 found
// by the registration number.
std::optional<EarlierVisit> findChainPatient(const QSqlDatabase &db,
                                             const VisitTables &tables,
                                             const QString &number,
                                             const QString &registrationNo)
{
    const QString header = db::quoted(tables.header);
    QStringList parts;
    QVariantList values;
    if (!number.trimmed().isEmpty()) {
        parts << u"SELECT OldPatientCode, Remarks, SnoYear FROM "_s + header
                     + u" WHERE SnoYear = ?"_s;
        values << number;
    }
    if (!registrationNo.trimmed().isEmpty()) {
        parts << u"SELECT OldPatientCode, Remarks, SnoYear FROM "_s + header
                     + u" WHERE PatientCode IN (SELECT PatientCode FROM "_s
                     + db::quoted(tables.visit) + u" WHERE RegNo = ?)"_s;
        values << registrationNo;
    }
    // With both blank there is no SELECT to put inside the brackets below.
    if (parts.isEmpty())
        return std::nullopt;
    // SnoYear is selected inside for the sorting alone; the outer columns keep the positions
    // firstVisitOf reads.
    auto headers = db::run(db,
                           u"SELECT OldPatientCode, Remarks FROM ("_s + parts.join(u" UNION ALL "_s)
                               + u") found ORDER BY VAL(SnoYear) LIMIT 1"_s,
                           values);
    return firstVisitOf(db, tables, headers);
}

// Goes from the typed serial to its visit, from there to that visit's headers, and from the first
// header to the visit to copy. A visit without a header therefore gives nothing, even when the
// typed visit itself is wanted.
std::optional<EarlierVisit> findEarlierVisit(const QSqlDatabase &db,
                                             const VisitTables &tables,
                                             const QString &serial,
                                             const QString &fYear,
                                             EarlierCopy copy)
{
    // Where the serials run over every year, the year is the calendar year of the visit's date.
    const auto typed = tables.scope == YearScope::AllYears
                           ? visitWhere(db,
                                        tables,
                                        u"SnoYear = ? AND VAL(Year) = ?"_s,
                                        {serial, core::Val(fYear)},
                                        u" ORDER BY VAL(PatientCode)"_s)
                           : visitBySerial(db, tables, serial, fYear);
    if (!typed || typed->patientCode.trimmed().isEmpty())
        return std::nullopt;
    // The typed visit's headers of its own year.
    const QString columns = u"SELECT OldPatientCode, Remarks, SnoYear, PatientCode FROM "_s;
    // The column order is fixed by firstVisitOf, which reads OldPatientCode at 0, Remarks at 1 and
    // PatientCode at 3.
    QString sql = columns + db::quoted(tables.header) + u" WHERE PatientCode = ? AND fYear = ?"_s;
    // Uses the year stored with the visit found, not the fYear passed in, which may be a calendar
    // year such as 2023.
    QVariantList values{typed->patientCode, typed->fYear};
    if (!tables.olderHeaders.isEmpty()) {
        sql += u" UNION ALL "_s + columns + db::quoted(tables.olderHeaders)
               + u" WHERE PatientCode = ? AND fYear = ?"_s;
        values << typed->patientCode << typed->fYear;
    }
    auto headers = db::run(db, u"SELECT * FROM ("_s + sql + u") h ORDER BY VAL(SnoYear)"_s, values);
    return firstVisitOf(db, tables, headers, copy == EarlierCopy::TypedVisit);
}

std::optional<VisitIdentity> getRegData(const QSqlDatabase &db,
                                        const VisitTables &tables,
                                        const QString &regNo,
                                        const QString &fYear)
{
    // The ORDER BY rides along in the condition. Of several visits with this number in the year,
    // the one with the lowest serial is returned.
    return visitWhere(
        db, tables, u"RegNo = ? AND fYear = ? ORDER BY VAL(SnoYear), SnoYear"_s, {regNo, fYear});
}

bool getPrintFreeForm(const QSqlDatabase &db, const VisitTables &tables, const VisitIdentity &visit)
{
    // A visit without a patient code is identified by serial and year together, since a serial can
    // recur in another year. The values below must make the same choice.
    const QString identity = visit.patientCode.trimmed().isEmpty()
                                 ? u"v.SnoYear = ? AND v.fYear = ?"_s
                                 : u"v.PatientCode = ?"_s;
    const QVariantList values = visit.patientCode.trimmed().isEmpty()
                                    ? QVariantList{visit.snoYear, visit.fYear}
                                    : QVariantList{visit.patientCode};
    // The first line of type 11, by SlNo, decides alone. The LEFT JOIN keeps that line even when
    // its code has no category, so a later line cannot answer in its place.
    auto found = db::run(db,
                         u"SELECT c.PrintFreeForm FROM "_s + db::quoted(tables.visit)
                             + u" v JOIN "_s + db::quoted(tables.lines)
                             + u" l ON l.SnoYear = v.SnoYear AND l.fYear = v.fYear"
                               u" LEFT JOIN OutDoorCategory c ON c.Code = l.ProcCode WHERE "_s
                             + identity + u" AND l.TypeCode = 11 ORDER BY l.SlNo"_s,
                         values);
    // A visit with no line of type 11 gives no row and so false.
    return found.next() && db::number(found, 0) != 0;
}

QString getLastRegNo(const QSqlDatabase &db,
                     const VisitTables &tables,
                     const QString &regNo,
                     const QString &fYear)
{
    // A blank number stops here and never reaches the numeric comparison below.
    if (regNo.trimmed().isEmpty())
        return {};
    // Returns the serial of the latest visit, not a registration number. RegNo is compared by
    // value here, while getRegData compares it as text.
    return first(db,
                 u"SELECT SnoYear FROM "_s + db::quoted(tables.visit)
                     + u" WHERE fYear = ? AND VAL(RegNo) = ? ORDER BY VAL(SnoYear) DESC"_s,
                 {fYear, core::Val(regNo)});
}

} // namespace outdoor
