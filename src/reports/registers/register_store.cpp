/*
 * Reads the visits and admissions of a period, each list from a single query with its look-ups
 * joined in, and hands them over as plain rows. The queries take their date condition from
 * periodCondition, which also fills the list of bound values, so the text and the list belong in
 * the same db::run. A VisitQuery picks the tables, the key of the bill header and the optional
 * columns. Investigation names come from a query of their own and are matched to visits through
 * visitKey. Visits are sorted in memory, admissions by the server.
 */
#include "register_store.h"

#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/reportengine/rows.h>

#include <QSqlRecord>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;
namespace db = platform::db;

namespace reports {

namespace {

// Both sets of names go into the same SQL text, so the tables of either set must have the columns
// it names.
struct TableNames
{
    QString visit;
    QString header;
    QString lines;
};

TableNames tablesOf(VisitTables tables)
{
    if (tables == VisitTables::Lab)
        return {u"OutDoorInvestigationOnly"_s,
                u"OutDoorProcInvestigationOnly"_s,
                u"OutDoorProcBillInvestigationOnly"_s};
    return {u"OutDoor"_s, u"OutDoorProc"_s, u"OutDoorProcBill"_s};
}

// The joined date columns are compared with this as text. Its parts have fixed widths, so text
// order is date order: 9 March 2024 gives 20240309, which sorts before 20240310.
QString dayValue(const QDate &date)
{
    return date.toString(u"yyyyMMdd"_s);
}

// The minute as the time window compares it: YYYYMMDDHHNN.
qint64 minuteValue(const QDate &date, const QTime &time)
{
    // 14:30 on 5 March 2024 gives 20240305 * 10000 + 1400 + 30 = 202403051430, too large for 32
    // bits, hence the qint64.
    return dayValue(date).toLongLong() * 10000 + time.hour() * 100 + time.minute();
}

// The period condition on a table's date columns (alias.year||month||day, which its date index
// holds), with the time window where asked; its values follow in order.
QString periodCondition(const QString &key,
                        const QString &hour,
                        const QString &minute,
                        bool byTime,
                        const RegisterPeriod &period,
                        QVariantList &values)
{
    // Values go in the order of the question marks: two days, then two minutes where byTime adds
    // them. A query with a placeholder ahead of this condition must append that value before
    // calling.
    values << dayValue(period.from) << dayValue(period.to);
    QString condition = key + u" BETWEEN ? AND ?"_s;
    // The day condition stays beside the minute one, so the date index can still narrow the rows.
    // Both ends are included: with timeTo at 00:00, only the first minute of the last day is
    // inside. A row whose hour and minute are null counts as midnight.
    if (byTime) {
        condition += u" AND VAL(%1) * 10000 + COALESCE(%2, 0) * 100 + COALESCE(%3, 0)"
                     " BETWEEN ? AND ?"_s.arg(key, hour, minute);
        values << minuteValue(period.from, period.timeFrom)
               << minuteValue(period.to, period.timeTo);
    }
    return condition;
}

// An amount for which fixedUnits gives no units counts as zero.
core::Money money(const QSqlQuery &query, const QString &column)
{
    return core::Money::fromUnits(
        platform::reportengine::fixedUnits(db::value(query, column)).value_or(0));
}

// The places of the visit query's columns in its result, found once for all its rows.
struct VisitColumns
{
    // These names are the aliases in the select of registerVisits and must change together with
    // it, since indexOf answers an unknown name with -1 rather than an error.
    VisitColumns(const QSqlRecord &record, const VisitQuery &query)
        : day(record.indexOf(u"Day"_s))
        , month(record.indexOf(u"Month"_s))
        , year(record.indexOf(u"Year"_s))
        , dayKey(record.indexOf(u"DayKey"_s))
        , snoYear(record.indexOf(u"SnoYear"_s))
        , fYear(record.indexOf(u"fYear"_s))
        , regNo(record.indexOf(u"RegNo"_s))
        , hasDisease(record.indexOf(u"HasDisease"_s))
        , diseaseName(record.indexOf(u"DiseaseName"_s))
        , receiptMode(record.indexOf(u"ReceiptMode"_s))
        , billFees(record.indexOf(u"BillFees"_s))
    {
        if (query.firstLineType)
            firstType = record.indexOf(u"FirstType"_s);
        if (query.firstLineCategory)
            categoryName = record.indexOf(u"CategoryName"_s);
    }
    int day, month, year, dayKey, snoYear, fYear, regNo, hasDisease, diseaseName, receiptMode,
        billFees;
    // Empty when the query did not ask for the column, which is then absent from the select.
    std::optional<int> firstType;
    std::optional<int> categoryName;
};

// How many rows are read between two reports of the progress.
constexpr qsizetype progressRows = 500;

// The visits by the numbers of their date's parts and of their serial, as ORDER BY VAL(Year),
// VAL(Month), VAL(Day), VAL(SnoYear) has them; made here, since the server spent most of the
// query's time working out the four numbers of every row to sort by them.
void inDateAndSerialOrder(QList<VisitRow> &visits)
{
    struct Keyed
    {
        // Arrays compare element by element, so the year decides first, then month, day and
        // serial. As numbers 9 comes before 10; as texts "10" would come first.
        std::array<double, 4> key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(visits.size());
    for (qsizetype i = 0; i < visits.size(); ++i) {
        const VisitRow &v = visits.at(i);
        keyed.push_back(
            {{db::sqlVal(v.year), db::sqlVal(v.month), db::sqlVal(v.day), db::sqlVal(v.snoYear)},
             i});
    }
    // Stable, so visits with four equal numbers stay in the order the server gave them.
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.key < b.key; });
    QList<VisitRow> ordered;
    ordered.reserve(visits.size());
    // Only the small keys were sorted; each index occurs once, so each row is moved exactly once.
    // After the loop visits holds moved-from rows, which the assignment below replaces.
    for (const Keyed &k : keyed)
        ordered.append(std::move(visits[k.index]));
    visits = std::move(ordered);
}

} // namespace

// The separator keeps different pairs apart: without it "1" with "12" and "11" with "2" would both
// give "112".
QString visitKey(const QString &snoYear, const QString &fYear)
{
    return snoYear + u'\x1f' + fYear;
}

// Builds the select from the parts the query asks for, reads its rows by column position and sorts
// them at the end, so the progress is heard while the rows are still in server order.
QList<VisitRow> registerVisits(const QSqlDatabase &db,
                               const VisitQuery &query,
                               const RegisterPeriod &period,
                               const std::function<void(qint64 rowsRead)> &progress)
{
    const TableNames t = tablesOf(query.tables);
    // Only the first half of the header's key; the SQL below adds the equal year, month and day in
    // both cases.
    const QString billKey = query.billHeader == BillHeaderBy::SerialAndDate
                                ? u"h.SnoYear = v.SnoYear"_s
                                : u"h.PatientCode = v.PatientCode"_s;
    QVariantList values;
    const QString period_ = periodCondition(
        u"v.Year||v.Month||v.Day"_s, u"v.TimeHr"_s, u"v.timeMin"_s, query.byTime, period, values);
    // Every visit table has these; the consultation desk's has no Nationality.
    const core::PatientColumns patientColumns = core::consultationPatientColumns();
    // The first charge line is looked up once per visit for each value asked, so only those the
    // register prints are read.
    const QString firstLine = u" FROM %1 b%2 WHERE b.SnoYear = v.SnoYear AND b.fYear = v.fYear"
                              " ORDER BY b.SlNo LIMIT 1)"_s;
    // Each added column brings its own leading comma, so the select stays valid with none, one or
    // both. The opening bracket of each subquery is closed at the end of firstLine.
    QString firstLineColumns;
    if (query.firstLineType)
        firstLineColumns +=
            u", (SELECT b.TypeCode"_s + firstLine.arg(t.lines, QString()) + u" AS FirstType"_s;
    if (query.firstLineCategory)
        firstLineColumns +=
            u", (SELECT c.Name"_s
            + firstLine.arg(t.lines, u" LEFT JOIN OutDoorCategory c ON c.Code = b.ProcCode"_s)
            + u" AS CategoryName"_s;
    // HasDisease looks at the visit's code, not at the joined Disease, so a code without a master
    // still counts. LIMIT 1 holds the BillFees subquery to one value when several headers match.
    // The texts are put in by one arg call, which does not search them again for place markers.
    const QString sql =
        u"SELECT v.Day, v.Month, v.Year, v.Year||v.Month||v.Day AS DayKey, v.SnoYear, v.fYear,"
        " %5, v.RegNo, CASE WHEN COALESCE(v.DiseaseCode, '') = '' THEN 0 ELSE 1 END"
        " AS HasDisease, d.Name AS DiseaseName, bk.Name AS ReceiptMode,"
        " (SELECT h.BillFees FROM %2 h WHERE %3 AND h.Year = v.Year AND h.Month = v.Month"
        " AND h.Day = v.Day LIMIT 1) AS BillFees%6"
        " FROM %1 v LEFT JOIN Disease d ON d.Code = v.DiseaseCode"
        " LEFT JOIN Bank bk ON bk.Code = v.ReceiptByCode AND TRIM(v.ReceiptByCode) <> ''"
        " WHERE %4"_s.arg(t.visit,
                          t.header,
                          billKey,
                          period_,
                          core::patientSelectList(patientColumns, u"v"_s),
                          firstLineColumns);
    // Before the colons db is the namespace, as lookup there passes over the parameter of the same
    // name.
    auto rows = db::run(db, sql, values);
    const VisitColumns c(rows.record(), query);
    const core::PatientReader patients(rows.record(), patientColumns);
    QList<VisitRow> visits;
    // size() is -1 when the driver cannot tell the number of rows, and then nothing is reserved.
    visits.reserve(std::max(rows.size(), 0));
    while (rows.next()) {
        // Called before a row is read: 1200 rows report 0, 500 and 1000, and an empty result
        // reports nothing.
        if (progress && visits.size() % progressRows == 0)
            progress(visits.size());
        VisitRow v;
        v.day = db::text(rows, c.day);
        v.month = db::text(rows, c.month);
        v.year = db::text(rows, c.year);
        v.dayKey = db::text(rows, c.dayKey);
        v.snoYear = db::text(rows, c.snoYear);
        v.fYear = db::text(rows, c.fYear);
        v.patient = patients.read(rows);
        v.regNo = db::text(rows, c.regNo);
        v.hasDiseaseCode = db::yesNo(rows, c.hasDisease);
        v.diseaseName = db::text(rows, c.diseaseName);
        v.receiptMode = db::text(rows, c.receiptMode);
        v.billFees = core::Money::fromUnits(
            platform::reportengine::fixedUnits(rows.value(c.billFees)).value_or(0));
        if (c.firstType) {
            const QVariant type = rows.value(*c.firstType);
            // Null means the visit has no charge line or the line no type; the optional then stays
            // empty, which keeps it apart from a type of 0.
            if (!type.isNull())
                v.firstLineType = qRound(type.toDouble());
        }
        if (c.categoryName)
            v.firstLineCategory = db::text(rows, *c.categoryName);
        visits << std::move(v);
    }
    inDateAndSerialOrder(visits);
    return visits;
}

// Of the query only tables and byTime count here. A visit without a line of type 4 has no entry in
// the hash, so look it up with value() or a find.
QHash<QString, QStringList>
visitInvestigations(const QSqlDatabase &db, const VisitQuery &query, const RegisterPeriod &period)
{
    const TableNames t = tablesOf(query.tables);
    QVariantList values;
    const QString period_ = periodCondition(
        u"v.Year||v.Month||v.Day"_s, u"v.TimeHr"_s, u"v.timeMin"_s, query.byTime, period, values);
    const QString sql = u"SELECT v.SnoYear, v.fYear, i.Name FROM %1 v"
                        " JOIN %2 b ON b.SnoYear = v.SnoYear AND b.fYear = v.fYear"
                        " LEFT JOIN Investigation i ON i.Code = b.ProcCode"
                        " WHERE b.TypeCode = 4 AND %3 ORDER BY v.SnoYear, v.fYear, b.SlNo"_s.arg(
                            t.visit, t.lines, period_);
    auto rows = db::run(db, sql, values);
    QHash<QString, QStringList> names;
    // The rows arrive sorted by SlNo within a visit, so appending keeps the line order; the first
    // name of a visit creates its list.
    while (rows.next())
        names[visitKey(db::text(rows, 0), db::text(rows, 1))] << db::text(rows, 2);
    return names;
}

// The period is tested against the admission date, whatever the discharge date.
QList<AdmissionRow>
registerAdmissions(const QSqlDatabase &db, bool byTime, const RegisterPeriod &period)
{
    QVariantList values;
    const QString period_ = periodCondition(u"a.DateAdmYear||a.DateAdmMonth||a.DateAdmDate"_s,
                                            u"a.AdmTimeHr"_s,
                                            u"a.AdmTimeMin"_s,
                                            byTime,
                                            period,
                                            values);
    const core::PatientColumns patientColumns = core::indoorPatientColumns();
    // Receipts and refunds are summed in subqueries, since joining both would multiply them: two
    // receipts and three refunds would make six rows of one admission. IPDNo sorts as the column
    // holds it, without the VAL given to the date parts.
    const QString sql =
        u"SELECT a.DateAdmDate, a.DateAdmMonth, a.DateAdmYear,"
        " a.DateAdmYear||a.DateAdmMonth||a.DateAdmDate AS DayKey, a.IPDNo, %2, a.DateDiscDate,"
        " a.DateDiscMonth, a.DateDiscYear, a.FinalDiag, a.Amount, r.Name AS RoomName,"
        " c.Code AS CategoryCode, c.Name AS CategoryName, c.Free,"
        " (SELECT SUM(x.ReceiptAmount) FROM IndoorReceipt x WHERE x.PatientCode = a.Code)"
        " AS Received,"
        " (SELECT SUM(y.Amount) FROM IndoorRefund y WHERE y.PatientCode = a.Code) AS Refunded"
        " FROM Indoor a LEFT JOIN Room r ON r.Code = a.Room"
        " LEFT JOIN OutDoorCategory c ON c.Code = a.CategoryCode"
        " WHERE %1 ORDER BY VAL(a.DateAdmYear), VAL(a.DateAdmMonth), VAL(a.DateAdmDate),"
        " a.IPDNo"_s.arg(period_, core::patientSelectList(patientColumns, u"a"_s));
    auto rows = db::run(db, sql, values);
    QList<AdmissionRow> admissions;
    while (rows.next()) {
        AdmissionRow a;
        a.day = db::text(rows, u"DateAdmDate"_s);
        a.month = db::text(rows, u"DateAdmMonth"_s);
        a.year = db::text(rows, u"DateAdmYear"_s);
        a.dayKey = db::text(rows, u"DayKey"_s);
        a.ipdNo = db::text(rows, u"IPDNo"_s);
        a.patient = core::readPatient(rows, patientColumns);
        a.discDay = db::text(rows, u"DateDiscDate"_s);
        a.discMonth = db::text(rows, u"DateDiscMonth"_s);
        a.discYear = db::text(rows, u"DateDiscYear"_s);
        a.finalDiag = db::text(rows, u"FinalDiag"_s);
        a.roomName = db::text(rows, u"RoomName"_s);
        // The category's own code is null only when the join found none, which tells a missing
        // category from one with an empty name.
        a.categoryFound = !db::value(rows, u"CategoryCode"_s).isNull();
        a.categoryName = db::text(rows, u"CategoryName"_s);
        a.categoryFree = db::yesNo(rows, u"Free"_s);
        a.amount = money(rows, u"Amount"_s);
        a.received = money(rows, u"Received"_s);
        a.refunded = money(rows, u"Refunded"_s);
        admissions << a;
    }
    return admissions;
}

} // namespace reports
