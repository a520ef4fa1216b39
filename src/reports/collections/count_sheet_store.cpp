/*
 * Runs the queries behind the count sheets and copies the results into plain row structures,
 * leaving all counting to the caller. Admissions go through one shared query that takes a field
 * list, while outdoor visits and their bill lines come from two queries under the same year and
 * period condition. Values are read by position, so each field list and the code reading it must
 * change together.
 */
#include "count_sheet_store.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;

namespace reports::collections::count_sheets {

namespace db = platform::db;

namespace {

// The admissions of the year dated in the period, by number, with the fields of i given.
QSqlQuery
admissions(const QSqlDatabase &conn, const QString &fields, const CollectionPeriod &period)
{
    // Both markers are filled by one arg() call, so text inserted for the first is not searched
    // for the second. The bound values follow the question marks: year, then the two ends of the
    // period. VAL sorts the numbers by value, so "9" comes before "10".
    return db::run(conn,
                   u"SELECT %1 FROM InDoor i WHERE i.Year = ? AND %2 BETWEEN ? AND ?"
                   " ORDER BY VAL(i.IPDNo)"_s.arg(fields, admissionDate.key(u"i"_s)),
                   QVariantList{period.year} + periodValues(period));
}

} // namespace

QList<FreeCategory> freeCategories(const QSqlDatabase &conn)
{
    QList<FreeCategory> categories;
    // The code settles the order of equal names, which keeps the columns of a sheet in the same
    // place from run to run.
    auto query = db::run(
        conn, u"SELECT Code, Name FROM OutDoorCategory WHERE Free <> 0 ORDER BY Name, Code"_s);
    while (query.next())
        categories.append({query.value(0).toString(), query.value(1).toString()});
    return categories;
}

OutdoorRows outdoorRows(const QSqlDatabase &conn, const CollectionPeriod &period)
{
    // Shared by both queries below. Each adds its bill year condition after this text, which is
    // why the year is bound a second time at the end of the values.
    const QString within =
        u" WHERE v.FYear = ? AND %1 BETWEEN ? AND ?"_s.arg(plainDate.key(u"v"_s));
    // The year of the visits, the period, and the year of the bill lines.
    const QVariantList values = QVariantList{period.year} + periodValues(period) << period.year;
    OutdoorRows rows;
    // EXISTS instead of a join gives a visit with three bill lines one row, so it is counted once.
    auto visits = db::run(
        conn,
        u"SELECT v.PatientCode, v.OldPatientCode, v.Sex, v.Age, v.AgePeriod FROM OutDoor v"_s
            + within
            + u" AND EXISTS (SELECT 1 FROM OutDoorProcBill b WHERE b.PatientCode = v.PatientCode"
              " AND b.FYear = ?) ORDER BY VAL(v.SnoYear)"_s,
        values);
    while (visits.next()) {
        rows.visits.append({visits.value(0).toString(),
                            visits.value(1).toString(),
                            visits.value(2),
                            visits.value(3),
                            visits.value(4)});
    }
    // The join to the categories drops bill lines whose code is not a category, so a visit listed
    // above may have no line here. The lines come in no set order and have to be matched by
    // patient code.
    auto lines =
        db::run(conn,
                u"SELECT b.PatientCode, b.ProcCode, b.ProcFees, c.Free FROM OutDoorProcBill b"
                " JOIN OutDoor v ON v.PatientCode = b.PatientCode"
                " JOIN OutDoorCategory c ON c.Code = b.ProcCode"_s
                    + within + u" AND b.FYear = ?"_s,
                values);
    while (lines.next()) {
        // Fees stay text for the caller to convert; any number other than 0 in Free marks the
        // category as free.
        rows.lines.append({lines.value(0).toString(),
                           lines.value(1).toString(),
                           lines.value(2).toString(),
                           lines.value(3).toInt() != 0});
    }
    return rows;
}

QList<AdmissionRow> admissionRows(const QSqlDatabase &conn, const CollectionPeriod &period)
{
    auto query =
        admissions(conn,
                   u"i.Registered, i.Sex, i.Age, i.AgePeriod, i.CategoryCode, %1 AS DayKey,"
                   " i.AdmTimeHr, i.AdmTimeMin"_s.arg(admissionDate.key(u"i"_s)),
                   period);
    QList<AdmissionRow> rows;
    while (query.next()) {
        // The positions follow the field list above. A null hour or minute reads as 0, which
        // places the admission at midnight or on the full hour.
        rows.append({query.value(0).toInt() != 0,
                     query.value(1),
                     query.value(2),
                     query.value(3),
                     query.value(4).toString(),
                     query.value(5).toString(),
                     query.value(6).toInt(),
                     query.value(7).toInt()});
    }
    return rows;
}

QList<ShiftAdmission> shiftAdmissions(const QSqlDatabase &conn, const CollectionPeriod &period)
{
    auto query = admissions(conn, u"i.UnitCode, i.RegMorning, i.RegEvening, i.Sex"_s, period);
    QList<ShiftAdmission> rows;
    while (query.next()) {
        // The shift flags are passed on as stored, so a row may have both or neither set; the
        // caller decides where it counts.
        rows.append({query.value(0).toString(),
                     query.value(1).toInt() != 0,
                     query.value(2).toInt() != 0,
                     query.value(3)});
    }
    return rows;
}

QStringList unitCodes(const QSqlDatabase &conn)
{
    QStringList codes;
    // Codes with the same numeric value, such as "1" and "01", are then ordered by their text.
    auto query = db::run(conn, u"SELECT Code FROM DrUnit ORDER BY VAL(Code), Code"_s);
    while (query.next())
        codes << query.value(0).toString();
    return codes;
}

} // namespace reports::collections::count_sheets
