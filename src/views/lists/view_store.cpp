/*
 * Reads the day lists and range lists from the database and gives them back as plain structs,
 * leaving layout and wording to the callers. Each public function builds one SQL text, binds the
 * days and codes as values and reads the result in one pass. The visit queries return a row for
 * each doctor or investigation line, and startsVisit tells where the next visit begins, so that
 * these rows fold into one visit. This works only because each of those queries orders its rows by
 * the visit.
 */
#include "view_store.h"

#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>

using namespace Qt::StringLiterals;
namespace db = platform::db;

namespace views {

namespace {

// The bill total of a visit from the first bill header of its code, as a lookup by code would
// find it; Null when there is none.
QString billFeesOf(const QString &headerTable)
{
    // Written for an outer query that names its visit table v. As a subquery it gives one value
    // per visit, where a join would repeat the visit's lines for a second header.
    return u"(SELECT h.BillFees FROM %1 h WHERE h.PatientCode = v.PatientCode LIMIT 1)"_s.arg(
        headerTable);
}

// The patient columns a day's list of visits shows.
const core::PatientColumns &dayVisitColumns()
{
    static const core::PatientColumns columns = [] {
        // Built once, on first use. The select list and readPatient must be given the same set, so
        // that the columns read are the ones selected.
        core::PatientColumns c = core::consultationPatientColumns();
        c.sex.clear();
        c.fhName.clear();
        c.phone.clear();
        c.add2.clear();
        c.add3.clear();
        return c;
    }();
    return columns;
}

// The patient columns a range list of visits shows.
const core::PatientColumns &listedVisitColumns()
{
    static const core::PatientColumns columns = [] {
        core::PatientColumns c = core::consultationPatientColumns();
        c.phone.clear();
        return c;
    }();
    return columns;
}

// The rows come ordered by visit and, within a visit, by line: true on the first row of a visit
// other than the one of the last row read.
template<typename Visit>
bool startsVisit(const QSqlQuery &rows, const QList<Visit> &visits)
{
    // Only the last visit is compared, so the rows of a visit must stand together. The queries
    // therefore order by v.PatientCode after the serial: two visits with one serial could
    // otherwise mix their rows and be listed more than once. The empty list is tested first
    // because last() needs an element.
    return visits.isEmpty() || db::text(rows, u"PatientCode"_s) != visits.last().patientCode;
}

// How a table keeps the entries of one kind of the day list.
struct EntryTable
{
    DayEntries kind;
    const char16_t *table;
    const char16_t *datePrefix; // <prefix>Day, <prefix>Month, <prefix>Year
    const char16_t *number;
    const char16_t *amount;
    // IndoorReceipt serves two kinds through this: a receipt with both a discount and an amount
    // above 0 is listed once under each.
    const char16_t *condition; // on the table's row `r`; empty: none
    // Chooses the joined tables in entrySql and the columns that entriesOn reads; the two must
    // agree.
    bool indoor;
};

// clang-format off
const EntryTable entryTables[] = {
    {DayEntries::OutdoorRefunds, u"OutDoorRefund", u"Date", u"SlNo", u"Amount", u"", false},
    {DayEntries::OutdoorDiscounts, u"OutDoorDiscount", u"Date", u"SlNo", u"Amount", u"", false},
    {DayEntries::IndoorRefunds, u"IndoorRefund", u"Date", u"Code", u"Amount", u"", true},
    {DayEntries::IndoorDiscounts, u"IndoorReceipt", u"ReceiptDate", u"ReceiptNo",
     u"DiscountAmount", u" AND r.DiscountAmount > 0", true},
    {DayEntries::IndoorBills, u"IndoorBill", u"BillDate", u"BillNo", u"GrandTotalAmount", u"",
     true},
    {DayEntries::IndoorReceipts, u"IndoorReceipt", u"ReceiptDate", u"ReceiptNo",
     u"ReceiptAmount", u" AND r.ReceiptAmount > 0", true},
};
// clang-format on

const EntryTable &entryTable(DayEntries kind)
{
    for (const EntryTable &table : entryTables) {
        if (table.kind == kind)
            return table;
    }
    // Q_UNREACHABLE promises the compiler that the loop has found the kind, so a new DayEntries
    // value needs its row in entryTables before it is used.
    Q_UNREACHABLE();
}

// The patient columns of a stay (`s`) or a visit (`v`) an entry joins.
QString entrySql(const EntryTable &t)
{
    const QString prefix = QString::fromUtf16(t.datePrefix);
    // Left joins keep an entry whose visit or stay is not found, with the joined patient columns
    // Null.
    const QString patient =
        t.indoor ? u"s.IPDNo, s.Name, s.Age, s.AgePeriod, s.Add1, b.Name AS BedName"
                   " FROM %1 r LEFT JOIN Indoor s ON s.Code = r.PatientCode"
                   " LEFT JOIN Bed b ON b.Code = s.Bed"_s
                 : u"r.OPDNo, v.Name, v.Age, v.AgePeriod, v.Add1"
                   " FROM %1 r LEFT JOIN OutDoor v ON v.PatientCode = r.PatientCode"_s;
    // For IndoorReceipts the condition becomes
    // r.ReceiptDateYear||r.ReceiptDateMonth||r.ReceiptDateDay = ? AND r.ReceiptAmount > 0. The day
    // is the one bound value.
    return (u"SELECT r.%2 AS EntryNo, r.%3 AS Amount, "_s + patient
            + u" WHERE r.%4Year||r.%4Month||r.%4Day = ?%5 ORDER BY VAL(r.%2)"_s)
        .arg(QString::fromUtf16(t.table),
             QString::fromUtf16(t.number),
             QString::fromUtf16(t.amount),
             prefix,
             QString::fromUtf16(t.condition));
}

// The columns a range list reads of a visit (`v`), its client (`c`) and its investigation
// lines (`b`, `i`), for the tables of a visit, its bill header and its lines.
QString listedVisitSql(const QString &visits, const QString &headers, const QString &lines)
{
    // The text ends in its WHERE clause, so a caller adds its own AND and ORDER BY, and binds the
    // first and last day before any other value; both days are included. TypeCode = 4 stands in
    // the join and not in the WHERE, which keeps a visit without such lines as one row with LineOf
    // Null.
    return u"SELECT v.PatientCode, v.OldPatientCode, v.SnoYear, v.RegNo, v.Day, v.Month, v.Year,"
           " %4, c.Name AS ClientName, %2 AS BillFees, b.PatientCode AS LineOf,"
           " i.Name AS InvestigationName"
           " FROM %1 v LEFT JOIN Client c ON c.Code = v.ClientCode"
           " LEFT JOIN %3 b ON b.PatientCode = v.PatientCode AND b.TypeCode = 4"
           " LEFT JOIN Investigation i ON i.Code = b.ProcCode"
           " WHERE v.Year||v.Month||v.Day BETWEEN ? AND ?"_s.arg(
               visits,
               billFeesOf(headers),
               lines,
               core::patientSelectList(listedVisitColumns(), u"v"_s));
}

QList<ListedVisit> readListedVisits(QSqlQuery &rows)
{
    QList<ListedVisit> visits;
    while (db::next(rows)) {
        // Visit A with two lines and visit B with none come as the rows A, A, B: the second A only
        // adds its line, and B is listed with no investigations.
        if (startsVisit(rows, visits)) {
            ListedVisit v;
            v.patientCode = db::text(rows, u"PatientCode"_s);
            v.oldPatientCode = db::text(rows, u"OldPatientCode"_s);
            v.snoYear = db::text(rows, u"SnoYear"_s);
            v.regNo = db::text(rows, u"RegNo"_s);
            v.day = db::text(rows, u"Day"_s);
            v.month = db::text(rows, u"Month"_s);
            v.year = db::text(rows, u"Year"_s);
            v.patient = core::readPatient(rows, listedVisitColumns());
            v.clientName = db::text(rows, u"ClientName"_s);
            v.billFees = core::storedAmount(rows.value(u"BillFees"_s));
            visits.append(v);
        }
        // LineOf tells a joined line from no line at all. InvestigationName could not, as it is
        // also Null for a line whose code has no Investigation row.
        if (!rows.value(u"LineOf"_s).isNull())
            visits.last().investigations << db::text(rows, u"InvestigationName"_s);
    }
    return visits;
}

} // namespace

// Lines of TypeCode 3 carry a doctor's code in ProcCode, and b.SlNo puts the doctors of a visit in
// line order. The bill total is the same on each row of a visit, so it is read from the first.
QList<DayVisit> outdoorVisitsOn(const QSqlDatabase &db, const QDate &day)
{
    auto rows = db::run(
        db,
        u"SELECT v.SnoYear, v.RegNo, "_s + core::patientSelectList(dayVisitColumns(), u"v"_s)
            + u", v.PatientCode, v.OldPatientCode, "_s + billFeesOf(u"OutDoorProc"_s)
            + u" AS BillFees, b.PatientCode AS LineOf, d.Name AS DoctorName"
              " FROM OutDoor v LEFT JOIN OutDoorProcBill b"
              " ON b.PatientCode = v.PatientCode AND b.TypeCode = 3"
              " LEFT JOIN Doctor d ON d.Code = b.ProcCode"
              " WHERE v.Year||v.Month||v.Day = ?"
              " ORDER BY VAL(v.SnoYear), v.PatientCode, b.SlNo"_s,
        {core::dayKey(day)});
    QList<DayVisit> visits;
    while (db::next(rows)) {
        if (startsVisit(rows, visits)) {
            DayVisit v;
            v.snoYear = db::text(rows, u"SnoYear"_s);
            v.regNo = db::text(rows, u"RegNo"_s);
            v.patient = core::readPatient(rows, dayVisitColumns());
            v.patientCode = db::text(rows, u"PatientCode"_s);
            v.oldPatientCode = db::text(rows, u"OldPatientCode"_s);
            v.billFees = core::storedAmount(rows.value(u"BillFees"_s));
            visits.append(v);
        }
        if (!rows.value(u"LineOf"_s).isNull())
            visits.last().doctors << db::text(rows, u"DoctorName"_s);
    }
    return visits;
}

QList<DayEntry> entriesOn(const QSqlDatabase &db, DayEntries kind, const QDate &day)
{
    const EntryTable &table = entryTable(kind);
    auto rows = db::run(db, entrySql(table), {core::dayKey(day)});
    QList<DayEntry> entries;
    while (db::next(rows)) {
        DayEntry e;
        e.number = db::text(rows, u"EntryNo"_s);
        if (table.indoor) {
            e.ipdNo = db::text(rows, u"IPDNo"_s);
            e.bedName = db::text(rows, u"BedName"_s);
        } else {
            e.opdNo = db::text(rows, u"OPDNo"_s);
        }
        e.name = db::text(rows, u"Name"_s);
        e.age = db::text(rows, u"Age"_s);
        e.agePeriod = db::text(rows, u"AgePeriod"_s);
        e.add1 = db::text(rows, u"Add1"_s);
        const QVariant amount = rows.value(u"Amount"_s);
        // A Null amount is not passed on: e.amount stays as a new DayEntry has it.
        if (!amount.isNull())
            e.amount = core::storedAmount(amount);
        entries.append(e);
    }
    return entries;
}

QList<DayStay> staysOn(const QSqlDatabase &db, const QDate &day, StaysOfDay which)
{
    // DateAdmDate is the day part alone. Year, month and day are joined in that order so that the
    // keys can be compared with <= as well as with =.
    const QString admitted = u"s.DateAdmYear||s.DateAdmMonth||s.DateAdmDate"_s;
    const QString key = core::dayKey(day);
    const QString select = u"SELECT s.Code, s.IPDNo, s.Salutation, s.Name, s.Age, s.AgePeriod,"
                           " s.Add1, s.Add2, s.Add3, b.Name AS BedName, s.DateAdmDate,"
                           " s.DateAdmMonth, s.DateAdmYear, s.DateDiscDate, s.DateDiscMonth,"
                           " s.DateDiscYear, s.Amount FROM Indoor s LEFT JOIN Bed b"
                           " ON b.Code = s.Bed WHERE "_s;
    // The unary plus changes no value; in SQLite it keeps the ORDER BY from being matched to an
    // index on VAL(s.Code), which leaves the choice of index to the admission date.
    QString sql = select + admitted + u" = ? ORDER BY +VAL(s.Code)"_s;
    QVariantList values{key};
    if (which == StaysOfDay::InHospital) {
        // Discharged on or after the day, or still in (no discharge date: its stored parts
        // empty), and admitted by the day: each part read through the index of the discharge
        // date with the admission date beside it, so that the admission of the stays
        // discharged after the day is compared in the index, without reading the stays; the
        // order is made of the two parts' rows.
        const QString discharged = u"s.DateDiscYear||s.DateDiscMonth||s.DateDiscDate"_s;
        // The halves share no stay, because an empty discharge date is not >= the key, so UNION
        // ALL lists none twice. For a key such as 20240510, a stay from 20240508 to 20240510 comes
        // from the first half, one still open since 20240508 from the second, and one admitted on
        // 20240511 from neither. The outer select is named s again so that its ORDER BY can use
        // s.Code.
        sql = u"SELECT * FROM ("_s + select + discharged + u" >= ? AND "_s + admitted
              + u" <= ? UNION ALL "_s + select + discharged + u" = '' AND "_s + admitted
              + u" <= ?) s ORDER BY VAL(s.Code)"_s;
        values = {key, key, key};
    }
    auto rows = db::run(db, sql, values);
    QList<DayStay> stays;
    while (db::next(rows)) {
        DayStay s;
        s.code = db::text(rows, u"Code"_s);
        s.ipdNo = db::text(rows, u"IPDNo"_s);
        s.salutation = db::text(rows, u"Salutation"_s);
        s.name = db::text(rows, u"Name"_s);
        s.age = db::text(rows, u"Age"_s);
        s.agePeriod = db::text(rows, u"AgePeriod"_s);
        s.add1 = db::text(rows, u"Add1"_s);
        s.add2 = db::text(rows, u"Add2"_s);
        s.add3 = db::text(rows, u"Add3"_s);
        s.bedName = db::text(rows, u"BedName"_s);
        s.admittedDay = db::text(rows, u"DateAdmDate"_s);
        s.admittedMonth = db::text(rows, u"DateAdmMonth"_s);
        s.admittedYear = db::text(rows, u"DateAdmYear"_s);
        s.dischargedDay = db::text(rows, u"DateDiscDate"_s);
        s.dischargedMonth = db::text(rows, u"DateDiscMonth"_s);
        s.dischargedYear = db::text(rows, u"DateDiscYear"_s);
        s.admissionAmount = core::storedAmount(rows.value(u"Amount"_s));
        stays.append(s);
    }
    return stays;
}

QList<ListedVisit> labVisits(const QSqlDatabase &db,
                             const QDate &from,
                             const QDate &to,
                             const QString &clientCode,
                             bool orderByClient)
{
    QString sql = listedVisitSql(u"OutDoorInvestigationOnly"_s,
                                 u"OutDoorProcInvestigationOnly"_s,
                                 u"OutDoorProcBillInvestigationOnly"_s);
    QVariantList values{core::dayKey(from), core::dayKey(to)};
    // A blank code means every client. Within one client an order by client would change nothing,
    // so orderByClient counts only when none is given.
    const bool oneClient = !clientCode.trimmed().isEmpty();
    if (oneClient) {
        sql += u" AND v.ClientCode = ?"_s;
        values << clientCode;
    }
    sql += orderByClient && !oneClient ? u" ORDER BY VAL(v.ClientCode), VAL(v.SnoYear)"_s
                                       : u" ORDER BY VAL(v.SnoYear)"_s;
    // Both orders end alike, which keeps each visit's rows together for readListedVisits and its
    // investigations in line order.
    sql += u", v.PatientCode, b.SlNo"_s;
    auto rows = db::run(db, sql, values);
    return readListedVisits(rows);
}

QList<ListedVisit> visitsWithInvestigation(const QSqlDatabase &db,
                                           const QDate &from,
                                           const QDate &to,
                                           const QString &investigationCode)
{
    // The subquery picks the visits and leaves the joined lines alone: a condition on b.ProcCode
    // would drop the visit's other investigations from the list. IN also keeps a visit from being
    // repeated when the investigation was entered twice.
    auto rows = db::run(db,
                        listedVisitSql(u"OutDoor"_s, u"OutDoorProc"_s, u"OutDoorProcBill"_s)
                            + u" AND v.PatientCode IN (SELECT x.PatientCode FROM OutDoorProcBill x"
                              " WHERE x.ProcCode = ? AND x.TypeCode = 4)"
                              " ORDER BY VAL(v.SnoYear), v.PatientCode, b.SlNo"_s,
                        {core::dayKey(from), core::dayKey(to), investigationCode});
    return readListedVisits(rows);
}

} // namespace views
