#pragma once

#include "collection_store.h"

#include <core/text/money.h>

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <utility>

namespace reports {
struct FeederQuery;
}

// What the doctors' fee and commission statements read: the rows of the fee and commission
// sources over a period, the members (doctors or procedures) a statement walks, and the indoor
// commissions.
namespace reports::collections::fees {

// The bill line types a fee source reads: a procedure's line and a doctor's visit.
constexpr int procedureLine = 1;
constexpr int doctorLine = 3;

// Rows of one source over a period. The SELECT gives the columns of the walk, its WHERE ends
// with the period test "key BETWEEN ? AND ?"; `values` are bound before the period's bounds.
struct Source
{
    QString sql;
    QVariantList values;

    QVariantList bound(const CollectionPeriod &period) const
    {
        return values + periodValues(period);
    }
};

// The fee sources give: MemberKey (the code of the doctor or procedure, in capitals), K1 to K4
// (the order within a member: source, bill number, year, line), BillText ("O" or "I" and the
// bill number), BillNumber, DateText, Patient, Bed, Fee and Commission.
// Outdoor bill lines of a type, the doctor or procedure in ProcCode; the line meets its header
// by serial and financial year, the visit by the pairing rule.
Source outdoorLines(int type);
// Indoor bill lines of a type, the doctor or procedure in InvCode; lines of their bill's year.
Source indoorLines(int type);
// The doctors' shares of the operations billed, main and assistant alike.
Source operationShares();
// The doctors' commission on discharged patients, whatever its amount.
Source dischargeCommission();

// The referred sources give MemberKey (the referring doctor), K1 to K4, BillNumber, DateText,
// Patient and Fee.
// The consultation receipts of the period, each tied to the doctor who referred the patient.
Source consultationReceipts();
// The outdoor bills of the period, each tied to the doctor who referred its visit.
Source referredBills();

// The members a statement walks: the doctors (each with his commission percentage, Comm) or
// the procedures, by name.
struct Members
{
    enum class Kind {
        Ticked,
        Consultants,
        TickedConsultants,
        Tagged,
        // The ticked doctors and those the consultants' dialog does not list (not consultants)
        // whose stored mark another dialog set.
        TickedOrTaggedOthers,
        All,
    };
    enum class Master { Doctors, Procedures };
    Kind kind = Kind::Ticked;
    Master master = Master::Doctors;
};

// The members a walk lists, in the order of names: each one's key (his code in capitals, as the
// sources give it) and the member fields of his rows (MemberCode, MemberName and the master's
// own).
struct ListedMembers
{
    QStringList fields;
    QList<std::pair<QVariant, QVariantList>> members;
    QSet<QString> keys;
};
// `ticked` is read only by the kinds that list the ticked members.
ListedMembers
listMembers(const Members &members, const QStringList &ticked, const QSqlDatabase &db);

// How many rows a walk reads or makes between two reports of its progress.
constexpr qint64 walkProgressStep = 2000;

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

// What a walk read of its sources: their field names, whether a starting source had a row, and
// per listed member's key his rows or his sums.
struct SourceRows
{
    QStringList fields;
    bool anyStarting = false;
    QHash<QString, QList<QVariantList>> rows;
    QHash<QString, QList<core::Money>> sums;
};

// What a walk reads: the sources, those of `starting` making the statement print; the keys of
// the members listed; and the rows of each member (after `memberFields` empty values), or only
// the sums of the `summed` fields when given.
struct SourceReading
{
    QList<Source> starting;
    QList<Source> sources;
    QStringList summed;
    QSet<QString> keys;
    qsizetype memberFields = 0;
};
// Reads each source once, its rows as they come in the order the date index gives them (no sort
// that must read the whole period before the first row).
SourceRows readSources(const SourceReading &reading,
                       const CollectionPeriod &period,
                       const QSqlDatabase &db,
                       WalkProgress &progress);

// The indoor commissions of the period: DoctorKey (in capitals), MemberCode, DoctorName,
// Patient, IPDNo, DateText, CAmount.
// Those above 0, by doctor's code, whether the doctor is in the master or not.
FeederQuery indoorCommissionsQuery(const CollectionPeriod &period);
// Those of the doctors of the codes, by doctor's name.
FeederQuery tickedCommissionsQuery(const QStringList &codes, const CollectionPeriod &period);

} // namespace reports::collections::fees
