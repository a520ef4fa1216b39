#include "collection_parts.h"
#include "collection_reports.h"

#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <reports/engine/parameters.h>
#include <reports/page_headers.h>

#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <array>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// The doctors' fee and commission statements: what each doctor earned in a period from outdoor
// consultations, indoor visits and operation shares (7, 8, 29, 35, 59, 101), and his
// commission on consultations, on referred patients' bills and on discharged patients (11, 12,
// 17, 18, 63, 64).
namespace reports::collections {

namespace fees {

using core::Money;

const QString doctorDialog = u"frmRptDoctor"_s;
const QString allDoctorsDialog = u"frmRptDoctorAll"_s;
const QString dailyDialog = u"frmRptDailyPatientList"_s;

const QString fee = u"Fee"_s;
const QString commission = u"Commission"_s;

const DateColumns billDate{u"BillDateYear"_s, u"BillDateMonth"_s, u"BillDateDay"_s};
const DateColumns commissionDate{u"DateYear"_s, u"DateMonth"_s, u"DateDay"_s};

// Rows of one source over a period. The SELECT gives the columns of the walk, its WHERE ends
// with the period test "key BETWEEN ? AND ?"; `values` are bound before the period's bounds.
struct Source
{
    QString sql;
    QVariantList values;

    QVariantList bound(const ReportRequest &request) const
    {
        return values + periodValues(request);
    }
};

QString patientOf(const QString &alias)
{
    return u"COALESCE(%1.Salutation, '')||' '||COALESCE(%1.Name, '')"_s.arg(alias);
}

// The fee sources give: MemberKey (the code of the doctor or procedure, in capitals), K1 to K4
// (the order within a member: source, bill number, year, line), BillText ("O" or "I" and the
// bill number), BillNumber, DateText, Patient, Bed, Fee and Commission.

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
                patientOf(u"v"_s),
                pairedVisitCode(u"h"_s, u"SnoOldYear"_s, plainDate),
                plainDate.key(u"h"_s)),
            {type}};
}

// The indoor bill's stay and the bed the stay has now.
const QString stayJoins = u" LEFT JOIN Indoor p ON p.Code = h.PatientCode"
                          " LEFT JOIN Bed bd ON bd.Code = p.Bed"_s;

// Indoor bill lines of a type, the doctor or procedure in InvCode; lines of their bill's year.
Source indoorLines(int type)
{
    return {u"SELECT UPPER(d.InvCode) AS MemberKey, 2 AS K1, VAL(h.BillNo) AS K2,"
            " h.Year AS K3, d.SlNo AS K4, 'I'||TRIM(h.BillNo) AS BillText,"
            " VAL(h.BillNo) AS BillNumber, %1 AS DateText, %2 AS Patient,"
            " COALESCE(bd.ShortName, '') AS Bed, d.Amount AS Fee, 0.0 AS Commission"
            " FROM IndoorBill h"
            " JOIN IndoorBillDetail d ON d.BillNo = h.BillNo AND d.Year = h.Year%3"
            " WHERE d.TypeCode = ? AND %4 BETWEEN ? AND ?"_s.arg(
                billDate.text(u"h"_s), patientOf(u"p"_s), stayJoins, billDate.key(u"h"_s)),
            {type}};
}

// The doctors' shares of the operations billed, main and assistant alike.
Source operationShares()
{
    return {u"SELECT UPPER(o.DoctorCode) AS MemberKey, 3 AS K1, VAL(h.BillNo) AS K2,"
            " h.Year AS K3, o.SlNo AS K4, 'I'||TRIM(h.BillNo) AS BillText,"
            " VAL(h.BillNo) AS BillNumber, %1 AS DateText, %2 AS Patient,"
            " COALESCE(bd.ShortName, '') AS Bed, o.Amount AS Fee, 0.0 AS Commission"
            " FROM IndoorBill h"
            " JOIN OperationDistribution o ON o.BillNo = h.BillNo AND o.FYear = h.Year%3"
            " WHERE %4 BETWEEN ? AND ?"_s.arg(
                billDate.text(u"h"_s), patientOf(u"p"_s), stayJoins, billDate.key(u"h"_s)),
            {}};
}

// The doctors' commission on discharged patients, whatever its amount.
Source dischargeCommission()
{
    return {u"SELECT UPPER(c.DoctorCode) AS MemberKey, 4 AS K1, c.SLNo AS K2, c.Year AS K3,"
            " 0 AS K4, '' AS BillText, 0 AS BillNumber, %1 AS DateText, %2 AS Patient,"
            " '' AS Bed, 0.0 AS Fee, c.CAmount AS Commission"
            " FROM IndoorComm c LEFT JOIN Indoor p ON p.Code = c.PatientCode"
            " WHERE %3 BETWEEN ? AND ?"_s.arg(
                commissionDate.text(u"c"_s), patientOf(u"p"_s), commissionDate.key(u"c"_s)),
            {}};
}

constexpr int procedureLine = 1;
constexpr int doctorLine = 3;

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
                                              patientOf(u"v"_s),
                                              amount,
                                              from,
                                              pairedVisitCode(alias, u"SnoOldYear"_s, plainDate),
                                              plainDate.key(alias)),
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

// The members a statement walks: the rows of a master table, by name.
struct Members
{
    enum class Kind { Ticked, Consultants, TickedConsultants, Tagged, All };
    QString table = u"Doctor"_s;
    Kind kind = Kind::Ticked;
    QString fields = u", COALESCE(m.Comm, 0) AS Comm"_s; // further fields of m

    // The condition on m and its bound values.
    QPair<QString, QVariantList> condition(const ReportRequest &request) const
    {
        const QStringList codes = parametersOf<TickedRows>(request).codes;
        const QVariantList values = codeValues(codes);
        switch (kind) {
        case Kind::Ticked:
            return {u"m.Code IN "_s + inList(codes.size()), values};
        case Kind::TickedConsultants:
            return {u"m.Consultant <> 0 AND m.Code IN "_s + inList(codes.size()), values};
        case Kind::Consultants:
            return {u"m.Consultant <> 0"_s, {}};
        case Kind::Tagged:
            return {u"m.Tag <> 0"_s, {}};
        case Kind::All:
            break;
        }
        return {u"1 = 1"_s, {}};
    }
};

// How many rows a walk reads or makes between two reports of its progress.
constexpr qint64 walkProgressStep = 2000;

// The members a walk lists, in the order of names: each one's key (his code in capitals, as the
// sources give it) and the member fields of his rows.
struct ListedMembers
{
    QStringList fields;
    QList<std::pair<QVariant, QVariantList>> members;
    QSet<QString> keys;
};

ListedMembers
listMembers(const Members &members, const ReportRequest &request, const QSqlDatabase &db)
{
    const auto [condition, values] = members.condition(request);
    auto rows = platform::db::run(
        db,
        u"SELECT UPPER(m.Code) AS MemberLookup, m.Code AS MemberCode, m.Name AS MemberName%1"
        " FROM %2 m WHERE %3 ORDER BY m.Name, m.Code"_s.arg(
            members.fields, members.table, condition),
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

// What a walk read of its sources: their field names, whether a starting source had a row, and
// per listed member's key his rows or his sums.
struct SourceRows
{
    QStringList fields;
    bool anyStarting = false;
    QHash<QString, QList<QVariantList>> rows;
    QHash<QString, QList<Money>> sums;
};

// Counts the source rows a walk reads and reports them every few thousand rows it reads, orders
// or makes, so that ordering and making the rows of a long period report too.
struct WalkProgress
{
    const std::function<void(qint64)> &progress;
    qint64 read = 0;
    qint64 steps = 0;

    void step()
    {
        if (progress && ++steps % walkProgressStep == 0)
            progress(read);
    }
    void readRow()
    {
        ++read;
        step();
    }
    void report() const
    {
        if (progress)
            progress(read);
    }
};

// Reads each source once, its rows as they come in the order the date index gives them (no sort
// that must read the whole period before the first row), and keeps the rows of each listed
// member (after `memberFields` empty values), or only the sums of the `summed` fields when
// given.
SourceRows readSources(const QList<Source> &starting,
                       const QList<Source> &sources,
                       const QStringList &summed,
                       const QSet<QString> &keys,
                       qsizetype memberFields,
                       const ReportRequest &request,
                       const QSqlDatabase &db,
                       WalkProgress &progress)
{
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
    for (const Source &source : sources) {
        const bool starts =
            std::any_of(starting.cbegin(), starting.cend(), [&source](const Source &start) {
                return start.sql == source.sql && start.values == source.values;
            });
        const QString sql =
            summed.isEmpty()
                ? source.sql
                : u"SELECT s.MemberKey, s.%1 FROM (%2) s"_s.arg(summed.join(u", s."_s), source.sql);
        auto rows =
            platform::db::stream(db, sql, source.bound(request), platform::db::Planning::FirstRows);
        const QSqlRecord record = rows.record();
        if (read.fields.isEmpty()) {
            for (int i = 0; i < record.count(); ++i)
                read.fields << record.fieldName(i);
        }
        const int key = record.indexOf(u"MemberKey"_s);
        while (platform::db::next(rows)) {
            read.anyStarting = read.anyStarting || starts;
            progress.readRow();
            const QString member = rows.value(key).toString();
            if (rows.isNull(key) || !keys.contains(member))
                continue; // joins no listed member
            if (summed.isEmpty()) {
                QVariantList row(memberFields); // the member's fields, filled by the walk
                row.reserve(memberFields + record.count());
                for (int i = 0; i < record.count(); ++i)
                    row << shared(rows.value(i));
                read.rows[member] << row;
                continue;
            }
            QList<Money> &sums = read.sums[member];
            sums.resize(summed.size());
            for (qsizetype i = 0; i < summed.size(); ++i)
                sums[i] += core::storedAmount(rows.value(int(i + 1)));
        }
        progress.report();
    }
    return read;
}

// Every listed member once per row he has: `rowsOf` gives them, each with as many empty values
// before its row fields as a member has fields (a row of empty row fields when he has none), and
// the walk fills in the member's. Nothing at all when no starting source has a row in the
// period; one row without a member when they have rows but no member is listed.
MadeRows walkMembers(const ListedMembers &listed,
                     const SourceRows &read,
                     const QStringList &rowFields,
                     const std::function<QList<QVariantList>(const QString &key)> &rowsOf,
                     WalkProgress &progress)
{
    MadeRows made;
    if (!read.anyStarting)
        return made;
    made.fields = listed.fields + rowFields;
    for (const auto &[key, member] : listed.members) {
        QList<QVariantList> rows = key.isNull() ? QList<QVariantList>() : rowsOf(key.toString());
        if (rows.isEmpty())
            rows << QVariantList(made.fields.size());
        for (QVariantList &row : rows) {
            std::copy(member.cbegin(), member.cend(), row.begin());
            made.rows << std::move(row);
            progress.step();
        }
    }
    if (made.rows.isEmpty())
        made.rows << QVariantList(made.fields.size());
    progress.report();
    return made;
}

// A value of a sort key as the database orders it: numbers (also held as texts) by value, other
// texts as texts.
struct SortKey
{
    bool number = false;
    double value = 0;
    QString text;

    SortKey() = default;
    explicit SortKey(const QVariant &stored)
    {
        value = stored.toDouble(&number);
        if (!number)
            text = stored.toString();
    }
    int compare(const SortKey &other) const
    {
        if (number && other.number)
            return value < other.value ? -1 : (value > other.value ? 1 : 0);
        return QString::compare(number ? QString::number(value) : text,
                                other.number ? QString::number(other.value) : other.text);
    }
};

// The fields K1 to K4 of a row, the order of a member's rows, and where the row is.
constexpr int sortKeys = 4;
struct Keyed
{
    std::array<SortKey, sortKeys> keys;
    qsizetype index = 0;
};

// Every member in the order of names, each with his rows of the sources in the order of the
// fields K1 to K4 (a member without rows once with empty row fields), the sources read as they
// come and ordered here.
RowMaker
memberRows(const Members &members, const QList<Source> &starting, const QList<Source> &sources)
{
    return [=](const ReportRequest &request,
               const QSqlDatabase &db,
               const std::function<void(qint64)> &reportProgress) {
        WalkProgress progress{reportProgress};
        const ListedMembers listed = listMembers(members, request, db);
        SourceRows read = readSources(
            starting, sources, {}, listed.keys, listed.fields.size(), request, db, progress);
        std::array<int, sortKeys> keys{};
        for (int k = 0; k < sortKeys; ++k) {
            const QString key = u"K%1"_s.arg(k + 1);
            keys[k] = int(std::find_if(read.fields.cbegin(),
                                       read.fields.cend(),
                                       [&key](const QString &field) {
                                           return field.compare(key, Qt::CaseInsensitive) == 0;
                                       })
                          - read.fields.cbegin());
        }
        // Codes that differ only in letter case share their rows: the last of them takes them.
        QHash<QString, int> remaining;
        for (const auto &member : listed.members)
            ++remaining[member.first.toString()];
        const auto ordered = [&](const QString &key) {
            // Freed as the walk goes.
            QList<QVariantList> rows =
                --remaining[key] == 0 ? read.rows.take(key) : read.rows.value(key);
            std::vector<Keyed> sorted(size_t(rows.size()));
            for (qsizetype i = 0; i < rows.size(); ++i) {
                for (int k = 0; k < sortKeys; ++k)
                    sorted[size_t(i)].keys[k] = SortKey(rows.at(i).at(keys[k]));
                sorted[size_t(i)].index = i;
                progress.step();
            }
            std::stable_sort(sorted.begin(), sorted.end(), [](const Keyed &a, const Keyed &b) {
                for (int k = 0; k < sortKeys; ++k) {
                    if (const int order = a.keys[k].compare(b.keys[k]))
                        return order < 0;
                }
                return false;
            });
            QList<QVariantList> result;
            result.reserve(rows.size());
            for (const Keyed &entry : sorted)
                result << std::move(rows[entry.index]);
            return result;
        };
        return walkMembers(listed, read, read.fields, ordered, progress);
    };
}

// Every member in the order of names, once, with his sums of the `summed` fields over his rows
// of the sources (MemberKey is Null for a member without rows).
RowMaker memberSums(const Members &members,
                    const QList<Source> &starting,
                    const QList<Source> &sources,
                    const QStringList &summed)
{
    return [=](const ReportRequest &request,
               const QSqlDatabase &db,
               const std::function<void(qint64)> &reportProgress) {
        WalkProgress progress{reportProgress};
        const ListedMembers listed = listMembers(members, request, db);
        const SourceRows read =
            readSources(starting, sources, summed, listed.keys, 0, request, db, progress);
        const auto sumsOf = [&read, &listed](const QString &key) {
            const auto found = read.sums.constFind(key);
            if (found == read.sums.cend())
                return QList<QVariantList>();
            QVariantList row(listed.fields.size());
            row << key;
            for (const Money &sum : *found)
                row << amountValue(sum);
            return QList<QVariantList>{row};
        };
        return walkMembers(listed, read, QStringList{u"MemberKey"_s} + summed, sumsOf, progress);
    };
}

bool listed(const RunView &row)
{
    return has(row, u"MemberCode"_s);
}

bool hasRow(const RunView &row)
{
    return has(row, u"MemberKey"_s);
}

Money amountOf(const RunView &row, const QString &field)
{
    return core::storedAmount(row.value(field));
}

// The member's name, after "Dr." for a doctor.
Column memberName(const QString &prefix, int width, Form form = Form::Text)
{
    return computed(
        [prefix](const RunView &row) { return prefix + row.value(u"MemberName"_s).toString(); },
        width,
        form);
}

Line heading(const QString &prefix)
{
    return line({memberName(prefix, 0, Form::Left).noBar()});
}

// A detail statement: per member an empty line and the heading, his lines (a rule before the
// first), then a rule, his total and a rule; at the end a rule, the grand total and a rule.
ReportDefinition memberDetail(const RowMaker &maker,
                              const QString &prefix,
                              const QList<Column> &columns,
                              const Line &memberTotal,
                              const Line &grandTotal)
{
    ReportDefinition definition;
    definition.maker = maker;
    definition.keep = listed;
    GroupLevel members;
    members.keys = {u"MemberCode"_s};
    members.opening = {blankLine(), heading(prefix)};
    members.closing = {ruleLine(), memberTotal, ruleLine()};
    members.restartsSerial = true;
    definition.groups = {members};
    definition.row = {
        ruleLine().onlyWhen([](const RunView &row) { return hasRow(row) && row.serial() == 1; }),
        line(columns).onlyWhen(hasRow)};
    definition.closing = {ruleLine(), grandTotal, ruleLine()};
    return definition;
}

QList<Source> feeSources(int type, bool shares)
{
    QList<Source> sources{outdoorLines(type), indoorLines(type)};
    if (shares)
        sources << operationShares();
    return sources;
}

Line feeTotal(int indent, const QString &text, int width, int level)
{
    return line({spaces(indent), label(text, width), sum(fee, 12, level)});
}

// Reports 7 and 29: the lines of each ticked consultant or procedure.
ReportDefinition feeDetail(const Members &members, int type, const QString &prefix)
{
    const QList<Source> starting = feeSources(type, false);
    return memberDetail(memberRows(members, starting, feeSources(type, type == doctorLine)),
                        prefix,
                        {serial(3),
                         field(u"BillText"_s, 6, Form::Right),
                         field(u"DateText"_s, 10),
                         field(u"Patient"_s, 50),
                         field(fee, 12, Form::Amount)},
                        feeTotal(50, u"Total"_s, 22, 0),
                        feeTotal(48, u"Grand Total"_s, 24, -1));
}

// Report 35: the indoor visits of each ticked doctor, with the bed of the stay.
ReportDefinition visitDetail()
{
    const QList<Source> visits{indoorLines(doctorLine)};
    return memberDetail(memberRows({}, visits, visits),
                        u"Dr."_s,
                        {serial(3),
                         field(u"BillNumber"_s, 6, Form::Whole),
                         field(u"DateText"_s, 10),
                         field(u"Bed"_s, 9),
                         field(u"Patient"_s, 40),
                         field(fee, 12, Form::Amount)},
                        feeTotal(48, u"Total Visiting Fees"_s, 24, 0),
                        feeTotal(48, u"Grand Total"_s, 24, -1));
}

// Report 8: a numbered line per consultant with his fees.
ReportDefinition feeSummary()
{
    ReportDefinition definition;
    definition.maker = memberSums({u"Doctor"_s, Members::Kind::Consultants},
                                  feeSources(doctorLine, false),
                                  feeSources(doctorLine, true),
                                  {fee});
    definition.keep = listed;
    GroupLevel members;
    members.keys = {u"MemberCode"_s};
    members.closing = {line({groups(0, 3), memberName(u"Dr."_s, 45), sum(fee, 9, 0)}), ruleLine()};
    definition.groups = {members};
    definition.closing = {
        ruleLine(), line({spaces(4), label(u"Total"_s, 45), sum(fee, 9)}), ruleLine()};
    return definition;
}

// Reports 59 and 101: a numbered line per doctor with his fees, his commission on discharged
// patients and both together; the total line's middle amount is the grand sum less the fees.
ReportDefinition feesBesideCommission(const Members &members, bool shares)
{
    // Shares and commission alone start nothing.
    const QList<Source> starting = feeSources(doctorLine, false);
    QList<Source> sources = feeSources(doctorLine, shares);
    sources << dischargeCommission();
    ReportDefinition definition;
    definition.maker = memberSums(members, starting, sources, {fee, commission});
    definition.keep = listed;
    definition.sums = {fee, commission};
    const auto both = [](int level) {
        return computed(
            [level](const RunView &row) {
                return amountValue(row.sum(u"Fee"_s, level) + row.sum(u"Commission"_s, level));
            },
            10,
            Form::Amount);
    };
    GroupLevel doctors;
    doctors.keys = {u"MemberCode"_s};
    doctors.closing = {line({groups(0, 3),
                             memberName(u"Dr."_s, 42),
                             sum(fee, 10, 0),
                             sum(commission, 10, 0),
                             both(0)}),
                       ruleLine()};
    definition.groups = {doctors};
    const Column rest = computed(
        [](const RunView &row) {
            const Money grand = row.sum(u"Fee"_s) + row.sum(u"Commission"_s);
            return amountValue(grand - row.sum(u"Fee"_s));
        },
        10,
        Form::Amount);
    definition.closing = {ruleLine(),
                          line({spaces(4), label(u"Total"_s, 42), sum(fee, 10), rest, both(-1)}),
                          ruleLine()};
    return definition;
}

// The commission of an amount at the member's percentage, to the ten-thousandth.
Money commissionOn(Money amount, const RunView &row)
{
    return amount.times(amountOf(row, u"Comm"_s).toDouble() / 100.0);
}

// Reports 11 and 12: per ticked doctor his receipts or referred bills, his total and his
// commission at his own percentage.
ReportDefinition commissionDetail(const Source &source, bool rulePerLine)
{
    ReportDefinition definition;
    definition.maker = memberRows({}, {source}, {source});
    definition.keep = listed;
    GroupLevel doctors;
    doctors.keys = {u"MemberCode"_s};
    doctors.opening = {blankLine(), heading(u"Dr."_s)};
    if (!rulePerLine)
        doctors.opening << ruleLine();
    const Column percentage = computed(
        [](const RunView &row) {
            return u"Commission(%): "_s + amountOf(row, u"Comm"_s).toString();
        },
        25,
        Form::Text);
    const Column amount = computed(
        [](const RunView &row) { return amountValue(commissionOn(row.sum(u"Fee"_s, 0), row)); },
        12,
        Form::Amount);
    doctors.closing = {
        ruleLine(),
        line({spaces(22), label(u"Total"_s, 45), sum(fee, 12, 0).noBar()}),
        line({spaces(22), percentage.noBar(), label(u"Total Commission"_s, 20), amount.noBar()}),
        ruleLine()};
    doctors.restartsSerial = true;
    definition.groups = {doctors};
    const Line receipt = line({serial(3),
                               field(u"BillNumber"_s, 6, Form::Whole),
                               field(u"DateText"_s, 10),
                               field(u"Patient"_s, 45),
                               field(fee, 12, Form::Amount).noBar()})
                             .onlyWhen(hasRow);
    if (rulePerLine) {
        definition.row = {ruleLine().onlyWhen(
                              [](const RunView &row) { return hasRow(row) && row.serial() == 1; }),
                          receipt,
                          ruleLine().onlyWhen(hasRow)};
    } else {
        definition.row = {receipt};
    }
    return definition;
}

// Reports 17 and 18: a numbered line per doctor left ticked with his fees, percentage and
// commission (kept to the ten-thousandth), and the totals.
ReportDefinition commissionSummary(const Source &source)
{
    auto commissions = std::make_shared<Money>();
    ReportDefinition definition;
    definition.maker = memberSums({u"Doctor"_s, Members::Kind::Tagged}, {source}, {source}, {fee});
    definition.keep = listed;
    const Column percentage = computed(
        [](const RunView &row) {
            return amountOf(row, u"Comm"_s).toFixed2().rightJustified(5).left(5);
        },
        5,
        Form::Text);
    const Column amount = computed(
        [commissions](const RunView &row) {
            const Money earned = commissionOn(row.sum(u"Fee"_s, 0), row);
            *commissions += earned;
            return amountValue(earned);
        },
        12,
        Form::Amount);
    GroupLevel doctors;
    doctors.keys = {u"MemberCode"_s};
    doctors.closing = {line({groups(0, 3),
                             field(u"MemberName"_s, 44),
                             sum(fee, 12, 0),
                             percentage,
                             amount.noBar()}),
                       ruleLine()};
    definition.groups = {doctors};
    const Column total = computed(
        [commissions](const RunView &) { return amountValue(*commissions); }, 12, Form::Amount);
    definition.closing = {
        ruleLine(),
        line({spaces(14), label(u"Total"_s, 34), sum(fee, 12), blank(5), total.noBar()}),
        ruleLine()};
    return definition;
}

const QString commissionRows = u"SELECT UPPER(c.DoctorCode) AS DoctorKey, d.Code AS MemberCode,"
                               " d.Name AS DoctorName, %1 AS Patient, c.IPDNo, %2 AS DateText,"
                               " c.CAmount FROM IndoorComm c"
                               " LEFT JOIN Indoor p ON p.Code = c.PatientCode"_s;

// Report 64: every doctor with commission above 0 in the period, his patients and totals.
ReportDefinition indoorCommissionDetail()
{
    ReportDefinition definition;
    const QString sql = commissionRows.arg(patientOf(u"p"_s), commissionDate.text(u"c"_s))
                        + u" LEFT JOIN Doctor d ON UPPER(d.Code) = UPPER(c.DoctorCode)"
                          " WHERE c.CAmount > 0 AND %1 BETWEEN ? AND ?"
                          " ORDER BY UPPER(c.DoctorCode), c.SLNo"_s.arg(commissionDate.key(u"c"_s));
    definition.feeder = [sql](const ReportRequest &request) {
        return FeederQuery{sql, periodValues(request)};
    };
    const QString amount = u"CAmount"_s;
    GroupLevel doctors;
    doctors.keys = {u"DoctorKey"_s};
    doctors.opening = {line({computed(
                                 [](const RunView &row) {
                                     return u"    "_s + row.value(u"DoctorName"_s).toString();
                                 },
                                 0,
                                 Form::Left)
                                 .noBar()}),
                       ruleLine()};
    doctors.closing = {ruleLine(),
                       line({spaces(20), label(u"Total"_s, 46), sum(amount, 12, 0)}),
                       ruleLine(),
                       blankLine().onlyWhen([](const RunView &row) { return !row.atEnd(); })};
    doctors.restartsSerial = true;
    definition.groups = {doctors};
    definition.row = {line({serial(3),
                            field(u"Patient"_s, 40),
                            field(u"IPDNo"_s, 10),
                            field(u"DateText"_s, 10),
                            field(amount, 12, Form::Amount)}),
                      ruleLine()};
    definition.closing = {
        ruleLine(), line({label(u"Grand Total"_s, 66), sum(amount, 12)}), ruleLine()};
    return definition;
}

// Report 63: a numbered line per ticked doctor whose commission of the period is above 0; the
// total counts every ticked doctor's rows.
ReportDefinition indoorCommissionSummary()
{
    auto printed = std::make_shared<qint64>(0);
    ReportDefinition definition;
    const QString sql = commissionRows.arg(patientOf(u"p"_s), commissionDate.text(u"c"_s))
                        + u" JOIN Doctor d ON UPPER(d.Code) = UPPER(c.DoctorCode)"
                          " WHERE d.Code IN %1 AND %2 BETWEEN ? AND ?"
                          " ORDER BY d.Name, d.Code, c.SLNo"_s;
    const QString key = commissionDate.key(u"c"_s);
    definition.feeder = [sql, key](const ReportRequest &request) {
        const QStringList codes = parametersOf<TickedRows>(request).codes;
        return FeederQuery{sql.arg(inList(codes.size()), key),
                           codeValues(codes) + periodValues(request)};
    };
    const QString amount = u"CAmount"_s;
    const auto earned = [](const RunView &row) { return row.sum(u"CAmount"_s, 0).isPositive(); };
    GroupLevel doctors;
    doctors.keys = {u"MemberCode"_s};
    doctors.closing = {
        line({computed([printed](const RunView &) { return ++*printed; }, 3, Form::Whole),
              field(u"DoctorName"_s, 50),
              sum(amount, 12, 0)})
            .onlyWhen(earned),
        ruleLine().onlyWhen([earned](const RunView &row) { return earned(row) && !row.atEnd(); })};
    definition.groups = {doctors};
    const auto anything = [](const RunView &row) { return row.sum(u"CAmount"_s).isPositive(); };
    definition.closing = {ruleLine().onlyWhen(anything),
                          line({label(u"Total"_s, 54), sum(amount, 12)}).onlyWhen(anything),
                          ruleLine().onlyWhen(anything)};
    return definition;
}

DefinitionOf perRun(ReportDefinition (*make)())
{
    return [make](const RunContext &) { return make(); };
}

// clang-format off
ReportFamily family()
{
    const Piece sno = right(3, u"SNo"_s);
    const Piece date = left(10, u"Date"_s);
    const Piece amount = right(12, u"Amount"_s);
    const auto range = Period::FirstToSecond;
    const QList<Piece> feeHeads{left(3, u"Sl."_s), left(6, u"P. No."_s), date, left(50, u"Patient"_s), right(12, u"Fees"_s)};
    const QList<Piece> collectionHeads{sno, left(42, u"Doctor"_s), right(10, u"Visit"_s), right(10, u"Commission"_s), right(10, u"Total"_s)};
    const QList<Piece> commissionHeads{sno, left(44, u"Doctor"_s), right(12, u"Fees"_s), right(5, u"Com.%"_s), right(12, u"Commission"_s)};
    using Kind = Members::Kind;
    const Members doctors{u"Doctor"_s, Kind::Ticked};
    return {
        record(dialogReport(7, u"Doctor's Visit Collection"_s, u"Consultant's Fees Collection (Detail)"_s, doctorDialog, u"cfc.txt"_s),
               periodHeading(86, u"Consultant's Fees Collection (Detail)"_s, range, feeHeads))
            .playing(periodTexts, fixed(feeDetail({u"Doctor"_s, Kind::TickedConsultants}, doctorLine, u"Dr."_s)))
            .failingAs(u"ReportConsultantFeesCollection"_s).reading<TickedRows>(),
        record(dialogReport(8, u"Doctor's Visit Collection"_s, u"Consultant's Fees Collection (Summary)"_s, dailyDialog, u"cfcs.txt"_s),
               periodHeading(60, u"Consultant's Fees Collection (Summary)"_s, range, {left(3, u"Sl."_s), left(45, u"Doctor"_s), right(9, u"Fees"_s)}))
            .playing(periodTexts, fixed(feeSummary())).failingAs(u"ReportConsultantFeesCollectionSummary"_s),
        record(dialogReport(29, u"Day Wise Fees Collection - Procedure Wise"_s, u"Procedure Wise Fees Collection (Detail)"_s, u"frmRptProcedure"_s, u"rdpwd.txt"_s),
               periodHeading(86, u"Procedure Wise Fees Collection (Detail)"_s, range, feeHeads))
            .playing(periodTexts, fixed(feeDetail({u"HProc"_s, Kind::Ticked, {}}, procedureLine, {})))
            .failingAs(u"ReportProcedureWiseFeesCollection"_s).reading<TickedRows>(),
        record(dialogReport(35, {}, u"Consultant's Fees Collection (Detail)"_s, doctorDialog, u"dvc.txt"_s),
               periodHeading(86, u"Doctor's Visit Fees Collection (Detail)"_s, range, {left(3, u"Sl."_s), left(6, u"Bill No."_s), date, left(9, u"Bed"_s), left(40, u"Patient"_s), right(12, u"Fees Amount"_s)}))
            .playing(periodTexts, fixed(visitDetail())).failingAs(u"ReportDoctorVisitCollection"_s).reading<TickedRows>(),
        record(dialogReport(11, {}, u"Doctor's Commission - Out Door (Detail)"_s, allDoctorsDialog, u"dodc.txt"_s),
               periodHeading(80, u"Doctor's Commission - Out Door (Detail)"_s, range, {sno, date, right(6, u"P. No."_s), left(45, u"Patient"_s), right(12, u"Fees"_s)}, false))
            .playing(periodTexts, fixed(commissionDetail(consultationReceipts(), true)))
            .failingAs(u"ReportDoctorOutDoorCommission"_s).reading<TickedRows>(),
        record(dialogReport(17, {}, u"Doctor's Commission - Out Door (Summary)"_s, dailyDialog, u"dodcs.txt"_s),
               periodHeading(80, u"Doctor's Commission - Out Door (Summary)"_s, range, commissionHeads, false))
            .playing(periodTexts, [](const RunContext &) { return commissionSummary(consultationReceipts()); })
            .failingAs(u"ReportDoctorOutDoorCommissionSummary"_s),
        record(dialogReport(12, u"Doctor's Commission - Procedure"_s, u"Doctor's Commission - Procedure (Detail)"_s, allDoctorsDialog, u"didc.txt"_s),
               periodHeading(80, u"Doctor's Commission - Procedure (detail)"_s, range, {sno, right(6, u"P. No."_s), date, left(45, u"Patient"_s), right(12, u"Fees"_s)}, false))
            .playing(periodTexts, fixed(commissionDetail(referredBills(), false)))
            .failingAs(u"ReportDoctorProcedureComm"_s).reading<TickedRows>(),
        record(dialogReport(18, u"Doctor's Commission - Procedure"_s, u"Doctor's Commission - Procedure (Summary)"_s, dailyDialog, u"dpcs.txt"_s),
               periodHeading(80, u"Doctor's Commission - Procedure (summary)"_s, range, commissionHeads, false))
            .playing(periodTexts, [](const RunContext &) { return commissionSummary(referredBills()); })
            .failingAs(u"ReportDoctorProcedureCommSummary"_s),
        record(dialogReport(64, u"Incentive"_s, u"Doctor's Collection (Detail)"_s, doctorDialog, u"ridcd.txt"_s),
               periodHeading(80, u"Doctor's Commission - Indoor(Detail)"_s, range, {sno, right(40, u"Patient"_s), right(10, u"IPD No."_s), right(10, u"Disc. Date"_s), amount}))
            .playing(periodTexts, fixed(indoorCommissionDetail()))
            .failingAs(u"ReportDoctorIndoorCommissionDetail"_s).reading<TickedRows>(),
        record(dialogReport(63, u"Incentive"_s, u"Doctor's Commission (Summary)"_s, doctorDialog, u"ridcs.txt"_s),
               periodHeading(68, u"Doctor's Commission - Indoor(summary)"_s, range, {sno, left(50, u"Doctor"_s), amount}))
            .playing(periodTexts, perRun(indoorCommissionSummary))
            .failingAs(u"ReportDoctorIndoorCommission"_s).reading<TickedRows>(),
        record(dialogReport(59, u"Doctor Collection"_s, u"Doctor's Collection (Summary)"_s, allDoctorsDialog, u"rcsdc.txt"_s),
               periodHeading(80, u"Doctor's Total Collection(summary)"_s, range, collectionHeads))
            .playing(periodTexts, fixed(feesBesideCommission(doctors, true)))
            .failingAs(u"ReportDrConsolidatedCollSummary"_s).reading<TickedRows>(),
        // Every doctor by name: his fees of indoor visits and outdoor consultations beside his
        // commission on discharged patients; the room types of the dialog bear on nothing.
        record(dialogReport(101, u"Income from Room"_s, u"Room Type Income"_s, u"frmRptRoomType"_s, u"rart.txt"_s),
               periodHeading(80, u"Room Type Income"_s, range, collectionHeads))
            .playing(periodTexts, fixed(feesBesideCommission({u"Doctor"_s, Kind::All}, false)))
            .failingAs(u"ReportRoomTypeIncomeDetail"_s).reading<TickedRows>(),
    };
}
// clang-format on

} // namespace fees

ReportFamily feeReports()
{
    return fees::family();
}

} // namespace reports::collections
