/*
 * Moves the rights between their tables and plain value types, turning yes/no columns into bools
 * on reading and back on saving. Each read function runs one query and copies what it needs, so
 * its result does not depend on an open cursor. The saves first find out which rows the user
 * already has and pick UPDATE or INSERT by that, inside a transaction; saveUserRights puts one
 * around the other two. Columns and placeholders are matched by position, so an SQL text and the
 * helper that reads or binds it must change together.
 */
#include "rights_store.h"

#include <platform/db/query.h>
#include <platform/db/transaction.h>

#include <QSet>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

// Takes four neighbouring columns starting at `first`, in the member order of FacilityRights:
// view, add, edit, delete. `first` is 0 where the SELECT begins with ViewR and 1 in
// readUserRights, where the facility code comes before. The query must already stand on a row.
FacilityRights rightsAt(const QSqlQuery &query, int first)
{
    return {db::yesNo(query, first),
            db::yesNo(query, first + 1),
            db::yesNo(query, first + 2),
            db::yesNo(query, first + 3)};
}

// Both statements of saveFacilityRights begin with these four placeholders, so one list serves the
// update and the insert.
QVariantList boundRights(const FacilityRights &rights)
{
    return {
        db::yn(rights.ViewR), db::yn(rights.AddR), db::yn(rights.EditR), db::yn(rights.DeleteR)};
}

QVariantList boundOther(const OtherRights &other)
{
    return {db::yn(other.Discharge),
            db::yn(other.DischargeTicket),
            db::yn(other.ViewFinalBill),
            db::yn(other.PrintFinalBill),
            db::yn(other.ViewRoomCharge),
            db::yn(other.ModifyRoomCharge)};
}

// A row counts as stored whatever it grants: one with four No values is in the set too, and so is
// updated rather than inserted a second time.
QSet<QString> storedFacilityCodes(const QSqlDatabase &db, const QString &userCode)
{
    auto query =
        db::run(db, u"SELECT FacilityCode FROM UserRights WHERE UserCode = ?"_s, {userCode});
    QSet<QString> codes;
    while (query.next())
        codes.insert(db::text(query, 0));
    return codes;
}

} // namespace

// Tells whether the facility has this right at all, not whether some user holds it.
bool FacilityRow::offers(Right right) const
{
    switch (right) {
    case Right::View:
        return ViewF;
    case Right::Add:
        return AddF;
    case Right::Edit:
        return EditF;
    case Right::Delete:
        return DeleteF;
    }
    return false;
}

QList<FacilityRow> readFacilities(const QSqlDatabase &db)
{
    // Code settles the order of rows that share a SerialNo.
    auto query = db::run(db,
                         u"SELECT Code, Name, Report, ViewF, AddF, EditF, DeleteF FROM Facility"
                         u" ORDER BY SerialNo, Code"_s);
    QList<FacilityRow> rows;
    while (query.next()) {
        // The values fill FacilityRow by position, so the SELECT list has to follow its member
        // order.
        rows.append({db::text(query, 0),
                     db::text(query, 1),
                     db::yesNo(query, 2),
                     db::yesNo(query, 3),
                     db::yesNo(query, 4),
                     db::yesNo(query, 5),
                     db::yesNo(query, 6)});
    }
    return rows;
}

std::optional<FacilityRights>
readFacilityRights(const QSqlDatabase &db, const QString &userCode, const QString &facilityCode)
{
    auto query = db::run(db,
                         u"SELECT ViewR, AddR, EditR, DeleteR FROM UserRights"
                         u" WHERE UserCode = ? AND FacilityCode = ?"_s,
                         {userCode, facilityCode});
    // A missing row stays distinct from a row with four No values, because commandEnabled treats
    // the two differently for the In Door command.
    if (!query.next())
        return std::nullopt;
    return rightsAt(query, 0);
}

QHash<QString, FacilityRights> readUserRights(const QSqlDatabase &db, const QString &userCode)
{
    auto query = db::run(db,
                         u"SELECT FacilityCode, ViewR, AddR, EditR, DeleteR FROM UserRights"
                         u" WHERE UserCode = ?"_s,
                         {userCode});
    QHash<QString, FacilityRights> rows;
    while (query.next())
        rows.insert(db::text(query, 0), rightsAt(query, 1));
    return rows;
}

OtherRights readOtherRights(const QSqlDatabase &db, const QString &userCode)
{
    auto query = db::run(db,
                         u"SELECT Discharge, DischargeTicket, ViewFinalBill, PrintFinalBill,"
                         u" ViewRoomCharge, ModifyRoomCharge FROM UserRightsOther"
                         u" WHERE UserCode = ?"_s,
                         {userCode});
    if (!query.next())
        return {};
    return {db::yesNo(query, 0),
            db::yesNo(query, 1),
            db::yesNo(query, 2),
            db::yesNo(query, 3),
            db::yesNo(query, 4),
            db::yesNo(query, 5)};
}

QList<RightsUser> readRightsUsers(const QSqlDatabase &db)
{
    // User is a reserved word in SQL, hence the quotes. VAL compares the code as a number, so
    // "0000000000" is left out just as "0" would be.
    auto query = db::run(db,
                         u"SELECT Code, Name FROM \"User\" WHERE VAL(Code) <> 0"
                         u" ORDER BY Name, Code"_s);
    QList<RightsUser> users;
    while (query.next())
        users.append({db::text(query, 0), db::text(query, 1)});
    return users;
}

void saveFacilityRights(const QSqlDatabase &db,
                        const QString &userCode,
                        const QList<FacilityGrant> &grants)
{
    // Opened before the stored codes are read, so the choice between update and insert belongs to
    // the same transaction as the writes.
    db::Transaction transaction(db);
    QSet<QString> stored = storedFacilityCodes(db, userCode);
    auto update = db::prepare(db,
                              u"UPDATE UserRights SET ViewR = ?, AddR = ?, EditR = ?, DeleteR = ?"
                              u" WHERE UserCode = ? AND FacilityCode = ?"_s);
    auto insert = db::prepare(db,
                              u"INSERT INTO UserRights (ViewR, AddR, EditR, DeleteR, UserCode,"
                              u" FacilityCode) VALUES (?, ?, ?, ?, ?, ?)"_s);
    for (const auto &grant : grants) {
        auto &statement = stored.contains(grant.facilityCode) ? update : insert;
        // Values are bound in placeholder order. View and Edit granted for "M1" bind as yes, no,
        // yes, no, the user code, "M1".
        for (const auto &value :
             boundRights(grant.rights) + QVariantList{userCode, grant.facilityCode})
            statement.addBindValue(value);
        db::exec(statement);
        stored.insert(grant.facilityCode); // a code listed twice updates its one row
    }
    transaction.commit();
}

void saveOtherRights(const QSqlDatabase &db, const QString &userCode, const OtherRights &other)
{
    db::Transaction transaction(db);
    // COUNT(*) gives one row even when nothing matches, so there is a value to dereference.
    const bool stored =
        db::scalar(db, u"SELECT COUNT(*) FROM UserRightsOther WHERE UserCode = ?"_s, {userCode})
            ->toInt()
        > 0;
    // The INSERT names UserCode last to match the UPDATE, where it stands in the WHERE clause; the
    // same bound list then fits either text.
    const QString sql = stored ? u"UPDATE UserRightsOther SET Discharge = ?, DischargeTicket = ?,"
                                 u" ViewFinalBill = ?, PrintFinalBill = ?, ViewRoomCharge = ?,"
                                 u" ModifyRoomCharge = ? WHERE UserCode = ?"_s
                               : u"INSERT INTO UserRightsOther (Discharge, DischargeTicket,"
                                 u" ViewFinalBill, PrintFinalBill, ViewRoomCharge,"
                                 u" ModifyRoomCharge, UserCode) VALUES (?, ?, ?, ?, ?, ?, ?)"_s;
    db::run(db, sql, boundOther(other) + QVariantList{userCode});
    transaction.commit();
}

void saveUserRights(const QSqlDatabase &db,
                    const QString &userCode,
                    const QList<FacilityGrant> &grants,
                    const OtherRights &other)
{
    // The outer transaction makes the two saves one unit: their own commits are nested in it, and
    // the change is complete with the commit below.
    db::Transaction transaction(db);
    saveFacilityRights(db, userCode, grants);
    saveOtherRights(db, userCode, other);
    transaction.commit();
}

} // namespace core
