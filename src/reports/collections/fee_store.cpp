#include "fee_store.h"

#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/row_reader.h>
#include <reports/engine/definition.h>

#include <QSqlRecord>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace reports::collections::fees {

namespace {

const DateColumns commissionDate{u"DateYear"_s, u"DateMonth"_s, u"DateDay"_s};

// The indoor bill's stay and the bed the stay has now.
const QString stayJoins = u" LEFT JOIN Indoor p ON p.Code = h.PatientCode"
                          " LEFT JOIN Bed bd ON bd.Code = p.Bed"_s;

// Rows of an indoor bill's table (alias `rows`, met by `join`) of the period, with the bill's
// stay and its bed: `member` holds the member's code, `order` is K1, `fee` the row's amount;
// `condition` goes before the period test, its values bound before the period's.
Source indoorBillRows(const QString &member,
                      int order,
                      const QString &rows,
                      const QString &fee,
                      const QString &join,
                      const QString &condition,
                      const QVariantList &values)
{
    return {u"SELECT UPPER(%1) AS MemberKey, %2 AS K1, VAL(h.BillNo) AS K2,"
            " h.Year AS K3, %3.SlNo AS K4, 'I'||TRIM(h.BillNo) AS BillText,"
            " VAL(h.BillNo) AS BillNumber, %4 AS DateText, %5 AS Patient,"
            " COALESCE(bd.ShortName, '') AS Bed, %6 AS Fee, 0.0 AS Commission"
            " FROM IndoorBill h"
            "%7%8"
            " WHERE %9%10 BETWEEN ? AND ?"_s
                .arg(member,
                     QString::number(order),
                     rows,
                     indoorBillDate.text(u"h"_s),
                     patientText(u"p"_s),
                     fee,
                     join,
                     stayJoins,
                     condition)
                .arg(indoorBillDate.key(u"h"_s)),
            values};
}

// Rows of an outdoor table over the period, each tied to the doctor who referred the visit it
// belongs to (found by the pairing rule); `alias` names the row's table in `from`.
Source referredRows(const QString &from,
                    const QString &alias,
                    const QString &referrer,
                    const QString &amount)
{
    return {u"SELECT UPPER(%1) AS MemberKey, VAL(%2.SnoYear) AS K1, %2.FYear AS K2,"
            " 0 AS K3, 0 AS K4, VAL(%2.SnoYear) AS BillNumber, %3 AS DateText,"
            " %4 AS Patient, %5 AS Fee"
            " FROM %6 LEFT JOIN OutDoor v ON v.PatientCode = %7"
            " WHERE %8 BETWEEN ? AND ?"_s.arg(referrer,
                                              alias,
                                              plainDate.text(alias),
                                              patientText(u"v"_s),
                                              amount,
                                              from,
                                              pairedVisitCode(alias, u"SnoOldYear"_s, plainDate),
                                              plainDate.key(alias)),
            {}};
}

const QString commissionRows = u"SELECT UPPER(c.DoctorCode) AS DoctorKey, d.Code AS MemberCode,"
                               " d.Name AS DoctorName, %1 AS Patient, c.IPDNo, %2 AS DateText,"
                               " c.CAmount FROM IndoorComm c"
                               " LEFT JOIN Indoor p ON p.Code = c.PatientCode"_s;

} // namespace

// Outdoor bill lines of a type, the doctor or procedure in ProcCode; the line meets its header
// by serial and financial year, the visit by the pairing rule.
Source outdoorLines(int type)
{
    return {u"SELECT UPPER(b.ProcCode) AS MemberKey, 1 AS K1, VAL(h.SnoYear) AS K2,"
            " h.FYear AS K3, b.SlNo AS K4, 'O'||TRIM(h.SnoYear) AS BillText,"
            " VAL(h.SnoYear) AS BillNumber, %1 AS DateText, %2 AS Patient, '' AS Bed,"
            " b.ProcFees AS Fee, 0.0 AS Commission"
            " FROM OutDoorProc h"
            " JOIN OutDoorProcBill b ON b.SnoYear = h.SnoYear AND b.FYear = h.FYear"
            " LEFT JOIN OutDoor v ON v.PatientCode = %3"
            " WHERE b.TypeCode = ? AND %4 BETWEEN ? AND ?"_s.arg(
                plainDate.text(u"h"_s),
                patientText(u"v"_s),
                pairedVisitCode(u"h"_s, u"SnoOldYear"_s, plainDate),
                plainDate.key(u"h"_s)),
            {type}};
}

// Indoor bill lines of a type, the doctor or procedure in InvCode; lines of their bill's year.
Source indoorLines(int type)
{
    return indoorBillRows(u"d.InvCode"_s,
                          2,
                          u"d"_s,
                          u"d.Amount"_s,
                          u" JOIN IndoorBillDetail d ON d.BillNo = h.BillNo AND d.Year = h.Year"_s,
                          u"d.TypeCode = ? AND "_s,
                          {type});
}

// The doctors' shares of the operations billed, main and assistant alike.
Source operationShares()
{
    return indoorBillRows(
        u"o.DoctorCode"_s,
        3,
        u"o"_s,
        u"o.Amount"_s,
        u" JOIN OperationDistribution o ON o.BillNo = h.BillNo AND o.FYear = h.Year"_s,
        QString(),
        {});
}

// The doctors' commission on discharged patients, whatever its amount.
Source dischargeCommission()
{
    return {u"SELECT UPPER(c.DoctorCode) AS MemberKey, 4 AS K1, c.SLNo AS K2, c.Year AS K3,"
            " 0 AS K4, '' AS BillText, 0 AS BillNumber, %1 AS DateText, %2 AS Patient,"
            " '' AS Bed, 0.0 AS Fee, c.CAmount AS Commission"
            " FROM IndoorComm c LEFT JOIN Indoor p ON p.Code = c.PatientCode"
            " WHERE %3 BETWEEN ? AND ?"_s.arg(
                commissionDate.text(u"c"_s), patientText(u"p"_s), commissionDate.key(u"c"_s)),
            {}};
}

// The consultation receipts of the period, each tied to the doctor who referred the patient.
Source consultationReceipts()
{
    return referredRows(u"OutDoorConsult c"_s,
                        u"c"_s,
                        u"c.RefDr"_s,
                        u"COALESCE(c.RegFees, 0) + COALESCE(c.ConFees, 0)"_s);
}

// The outdoor bills of the period, each tied to the doctor who referred its visit.
Source referredBills()
{
    return referredRows(u"OutDoorProc h"_s, u"h"_s, u"v.RefDr"_s, u"h.BillFees"_s);
}

namespace {

// The condition on m and its bound values.
std::pair<QString, QVariantList> memberCondition(Members::Kind kind, const QStringList &codes)
{
    const QVariantList values = codeValues(codes);
    switch (kind) {
    case Members::Kind::Ticked:
        return {u"m.Code IN "_s + inList(codes.size()), values};
    case Members::Kind::TickedConsultants:
        return {u"m.Consultant <> 0 AND m.Code IN "_s + inList(codes.size()), values};
    case Members::Kind::Consultants:
        return {u"m.Consultant <> 0"_s, {}};
    case Members::Kind::Tagged:
        return {u"m.Tag <> 0"_s, {}};
    case Members::Kind::TickedOrTaggedOthers:
        return {u"(m.Code IN "_s + inList(codes.size())
                    + u" OR (COALESCE(m.Consultant, 0) = 0 AND m.Tag <> 0))"_s,
                values};
    case Members::Kind::All:
        break;
    }
    return {u"1 = 1"_s, {}};
}

} // namespace

ListedMembers listMembers(const Members &members, const QStringList &ticked, const QSqlDatabase &db)
{
    const auto [condition, values] = memberCondition(members.kind, ticked);
    const bool doctors = members.master == Members::Master::Doctors;
    const QString table = doctors ? u"Doctor"_s : u"HProc"_s;
    const QString fields = doctors ? u", COALESCE(m.Comm, 0) AS Comm"_s : QString();
    auto rows = platform::db::run(
        db,
        u"SELECT UPPER(m.Code) AS MemberLookup, m.Code AS MemberCode, m.Name AS MemberName%1"
        " FROM %2 m WHERE %3 ORDER BY m.Name, m.Code"_s.arg(fields, table, condition),
        values);
    const QSqlRecord record = rows.record();
    ListedMembers listed;
    for (int i = 1; i < record.count(); ++i)
        listed.fields << record.fieldName(i);
    while (rows.next()) {
        QVariantList fields;
        for (int i = 1; i < record.count(); ++i)
            fields << rows.value(i);
        listed.members.append({rows.value(0), fields});
        if (!rows.isNull(0))
            listed.keys.insert(rows.value(0).toString());
    }
    return listed;
}

SourceRows readSources(const SourceReading &reading,
                       const CollectionPeriod &period,
                       const QSqlDatabase &db,
                       WalkProgress &progress)
{
    const QList<Source> &starting = reading.starting;
    const QStringList &summed = reading.summed;
    const qsizetype memberFields = reading.memberFields;
    SourceRows read;
    // Each text kept once, its rows sharing it: a long period repeats its dates, beds, patients
    // and bills many times, and a block per value kept would be many small blocks to free.
    QSet<QString> texts;
    const auto shared = [&texts](const QVariant &value) {
        if (value.isNull() || value.typeId() != QMetaType::QString)
            return value;
        const QString text = value.toString();
        auto found = texts.constFind(text);
        if (found == texts.cend())
            found = texts.insert(text);
        return QVariant(*found);
    };
    for (const Source &source : reading.sources) {
        const bool starts =
            std::any_of(starting.cbegin(), starting.cend(), [&source](const Source &start) {
                return start.sql == source.sql && start.values == source.values;
            });
        const QString sql =
            summed.isEmpty()
                ? source.sql
                : u"SELECT s.MemberKey, s.%1 FROM (%2) s"_s.arg(summed.join(u", s."_s), source.sql);
        platform::db::RowReader rows(
            platform::db::stream(db, sql, source.bound(period), platform::db::Planning::FirstRows));
        const QSqlRecord &record = rows.record();
        if (read.fields.isEmpty()) {
            for (int i = 0; i < record.count(); ++i)
                read.fields << record.fieldName(i);
        }
        const int key = record.indexOf(u"MemberKey"_s);
        while (rows.next()) {
            read.anyStarting = read.anyStarting || starts;
            progress.readRow();
            const QString member = rows.value(key).toString();
            if (rows.value(key).isNull() || !reading.keys.contains(member))
                continue; // joins no listed member
            if (summed.isEmpty()) {
                QVariantList row(memberFields); // the member's fields, filled by the walk
                row.reserve(memberFields + record.count());
                for (int i = 0; i < record.count(); ++i)
                    row << shared(rows.value(i));
                read.rows[member] << row;
                continue;
            }
            QList<core::Money> &sums = read.sums[member];
            sums.resize(summed.size());
            for (qsizetype i = 0; i < summed.size(); ++i)
                sums[i] += core::storedAmount(rows.value(int(i + 1)));
        }
        progress.report();
    }
    return read;
}

FeederQuery indoorCommissionsQuery(const CollectionPeriod &period)
{
    const QString sql = commissionRows.arg(patientText(u"p"_s), commissionDate.text(u"c"_s))
                        + u" LEFT JOIN Doctor d ON UPPER(d.Code) = UPPER(c.DoctorCode)"
                          " WHERE c.CAmount > 0 AND %1 BETWEEN ? AND ?"
                          " ORDER BY UPPER(c.DoctorCode), c.SLNo"_s.arg(commissionDate.key(u"c"_s));
    return FeederQuery{sql, periodValues(period)};
}

FeederQuery tickedCommissionsQuery(const QStringList &codes, const CollectionPeriod &period)
{
    const QString sql = commissionRows.arg(patientText(u"p"_s), commissionDate.text(u"c"_s))
                        + u" JOIN Doctor d ON UPPER(d.Code) = UPPER(c.DoctorCode)"
                          " WHERE d.Code IN %1 AND %2 BETWEEN ? AND ?"
                          " ORDER BY d.Name, d.Code, c.SLNo"_s;
    return FeederQuery{sql.arg(inList(codes.size()), commissionDate.key(u"c"_s)),
                       codeValues(codes) + periodValues(period)};
}

} // namespace reports::collections::fees
