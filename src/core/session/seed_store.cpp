/*
 * Writes the starting rows table by table with plain INSERT statements, binding values by
 * position. The functions neither look for existing rows nor open a transaction: a second call
 * would try to add the same rows again, and grouping the inserts is left to the caller, as
 * seedNewDatabase does.
 */
#include "seed_store.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

// Writes two rows per facility, the facility itself and the holder's rights to it. Both take the
// same four flags, so the holder gets exactly what the code offers.
void insertFacilities(const QSqlDatabase &db,
                      const QList<SeedFacility> &facilities,
                      const QString &holder)
{
    // Both statements are prepared once and run again for each facility with fresh values.
    auto facility = db::prepare(db,
                                u"INSERT INTO Facility (Code, SerialNo, Name, Report, ViewF, AddF,"
                                u" EditF, DeleteF) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s);
    auto right = db::prepare(db,
                             u"INSERT INTO UserRights (UserCode, FacilityCode, ViewR, AddR, EditR,"
                             u" DeleteR) VALUES (?, ?, ?, ?, ?, ?)"_s);
    for (const auto &row : facilities) {
        // The flags stand in the order view, add, edit, delete, which is the order of the last
        // four columns in both statements. A view-only code such as T15 gives yes, no, no, no.
        QVariantList offered;
        for (const bool offer : row.offers)
            offered << db::yn(offer);
        for (const auto &value :
             QVariantList{row.code, row.serialNo, row.name, db::yn(row.report)} + offered)
            facility.addBindValue(value);
        db::exec(facility);
        for (const auto &value : QVariantList{holder, row.code} + offered)
            right.addBindValue(value);
        db::exec(right);
    }
}

void insertEveryOtherRight(const QSqlDatabase &db, const QString &userCode)
{
    // The six 1s line up with the six columns after UserCode; a further right would need a column,
    // a placeholder and a value.
    db::run(db,
            u"INSERT INTO UserRightsOther (UserCode, Discharge, DischargeTicket, ViewFinalBill,"
            u" PrintFinalBill, ViewRoomCharge, ModifyRoomCharge) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
            {userCode, 1, 1, 1, 1, 1, 1});
}

// The password must arrive already hashed, as it is stored unchanged. The login goes into UserName
// and the displayed name into Name.
void insertSeedUser(const QSqlDatabase &db, const SeedUser &user)
{
    db::run(db,
            u"INSERT INTO \"User\" (Code, Name, UserName, UserPassword) VALUES (?, ?, ?, ?)"_s,
            {user.code, user.name, user.login, user.passwordHash});
}

// The edition is stored as Co_Code. Columns not named in the INSERT take the defaults of the
// table.
void insertSeedCompany(const QSqlDatabase &db, int edition, const QString &name)
{
    // Every switch off and every amount 0, so that start-up finds no empty value.
    db::run(db,
            u"INSERT INTO CompInfo (Co_Code, cName, FileChargeAmount) VALUES (?, ?, ?)"_s,
            {edition, name, u"0"_s});
}

void insertSeedYear(const QSqlDatabase &db, const SeedYear &year)
{
    db::run(db,
            u"INSERT INTO TakeYear (YearOfOperation, StartDate, StartMonth, StartYear, EndDate,"
            u" EndMonth, EndYear) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
            {year.label,
             year.startDay,
             year.startMonth,
             year.startYear,
             year.endDay,
             year.endMonth,
             year.endYear});
}

// Units are numbered from 1, and the number also goes into Day1: unit 2 is "Unit 2" with day 2. A
// count of 0 writes nothing.
void insertUnits(const QSqlDatabase &db, int count)
{
    for (int unit = 1; unit <= count; ++unit) {
        db::run(db,
                u"INSERT INTO DrUnit (Code, Name, Day1) VALUES (?, ?, ?)"_s,
                {QString::number(unit), u"Unit %1"_s.arg(unit), unit});
    }
}

void insertBanks(const QSqlDatabase &db, const QList<SeedCode> &banks)
{
    for (const auto &bank : banks)
        db::run(db, u"INSERT INTO Bank (Code, Name) VALUES (?, ?)"_s, {bank.code, bank.name});
}

void insertSexes(const QSqlDatabase &db, const QList<SeedCode> &sexes)
{
    const QString sex = u"INSERT INTO DataForAnalysisSex (Code, Name) VALUES (?, ?)"_s;
    for (const auto &row : sexes)
        db::run(db, sex, {row.code, row.name});
}

// The marks go into AnsMarks1 to AnsMarks4 in array order, so a reversed item needs no special
// handling here.
void insertQuestions(const QSqlDatabase &db, const QList<SeedQuestion> &questions)
{
    const QString item = u"INSERT INTO Questionairre (Code, Name, SlNo, AnsMarks1, AnsMarks2,"
                         u" AnsMarks3, AnsMarks4) VALUES (?, ?, ?, ?, ?, ?, ?)"_s;
    for (const auto &row : questions) {
        db::run(db,
                item,
                {row.code,
                 row.name,
                 row.serialNo,
                 row.marks[0],
                 row.marks[1],
                 row.marks[2],
                 row.marks[3]});
    }
}

} // namespace core
