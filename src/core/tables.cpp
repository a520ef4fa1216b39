/*
 * Describes this module's database tables as data and hands them to the platform through declare.
 * Each Table gives its name, its columns, its key columns and its indexes, in that order, and
 * trailing lists may be left out. Small functions build the larger tables and declareTables
 * gathers them. The stores write their SQL against these column names and rely on the unique
 * indexes, so a change here must be matched there.
 */
#include "tables.h"

#include <platform/db/restore_stamp.h>
#include <platform/db/schema.h>
#include <platform/db/versions.h>

using namespace Qt::StringLiterals;
using namespace platform::db;

namespace core {

namespace {

// A date kept as its day, month and year texts ("DD", "MM", "YYYY").
QList<Column> date(const QString &day, const QString &month, const QString &year)
{
    return {text(day, 2), text(month, 2), text(year, 4)};
}

// The two unique indexes are on the upper-case form of the names, the same expression that
// findLogin and userValueTaken search by. They also hold when two workstations save the same name
// at once and both found it free beforehand. LoggedIn and LoginRun belong together: the flag says
// that a user is logged in, the run says where.
Table user()
{
    return {u"User"_s,
            {
                text(u"Code"_s, 10),
                text(u"Name"_s, 50),
                text(u"UserName"_s, 50),
                text(u"UserPassword"_s),
                yesNo(u"LoggedIn"_s),
                text(u"Add1"_s, 50),
                text(u"Add2"_s, 50),
                text(u"Add3"_s, 50),
                text(u"Add4"_s, 50),
                text(u"Pin"_s, 6),
                text(u"Phone"_s, 20),
                text(u"Fax"_s, 20),
                text(u"EMail"_s, 30),
                yesNo(u"Tag"_s),
                yesNo(u"SavingOutDoor"_s),
                number(u"OrderSavingOutDoor"_s),
                // The program's own: the run of the program (the name its connections give the
                // server) at whose workstation the user logged in.
                text(u"LoginRun"_s),
            },
            {u"Code"_s},
            {
                {u"Name"_s, {u"UPPER(Name)"_s}, true},
                {u"Login"_s, {u"UPPER(UserName)"_s}, true},
            }};
}

// UserRights has one row for each pair of user and facility, and UserRightsOther has one row for
// each user, as their keys demand. Their UserCode has the same length as User.Code and must grow
// with it.
QList<Table> usersAndRights()
{
    return {
        user(),
        {u"UserRights"_s,
         {
             text(u"UserCode"_s, 10),
             text(u"FacilityCode"_s),
             yesNo(u"ViewR"_s),
             yesNo(u"AddR"_s),
             yesNo(u"EditR"_s),
             yesNo(u"DeleteR"_s),
         },
         {u"UserCode"_s, u"FacilityCode"_s}},
        {u"UserRightsOther"_s,
         {
             text(u"UserCode"_s, 10),
             yesNo(u"Discharge"_s),
             yesNo(u"DischargeTicket"_s),
             yesNo(u"ViewFinalBill"_s),
             yesNo(u"PrintFinalBill"_s),
             yesNo(u"ViewRoomCharge"_s),
             yesNo(u"ModifyRoomCharge"_s),
         },
         {u"UserCode"_s}},
        {u"Facility"_s,
         {
             text(u"Code"_s),
             number(u"SerialNo"_s),
             text(u"Name"_s),
             yesNo(u"Report"_s),
             yesNo(u"ViewF"_s),
             yesNo(u"AddF"_s),
             yesNo(u"EditF"_s),
             yesNo(u"DeleteF"_s),
         },
         {u"Code"_s}},
    };
}

// The table has no key columns; the unique index on the numeric value takes that part. It makes
// "2026" and "02026" the same year, and it is what the ON CONFLICT clause of saveNewYear runs
// into. Without it a year could be added twice.
Table takeYear()
{
    // The list type is written out because a bare braced list cannot be an operand of +, which
    // joins the date columns to it.
    return {u"TakeYear"_s,
            QList<Column>{text(u"YearOfOperation"_s)}
                + date(u"StartDate"_s, u"StartMonth"_s, u"StartYear"_s)
                + date(u"EndDate"_s, u"EndMonth"_s, u"EndYear"_s),
            {},
            {{u"YearOfOperation"_s, {u"VAL(YearOfOperation)"_s}, true}}};
}

// Neither key nor index is declared here. The helper chosen for each column sets its type:
// FileChargeAmount is text, for instance, while the registration fees are amounts.
Table compInfo()
{
    return {u"CompInfo"_s,
            {
                integer(u"Co_Code"_s),
                text(u"cName"_s),
                text(u"Address1"_s),
                text(u"Address2"_s),
                text(u"Address3"_s),
                text(u"Pin"_s),
                text(u"Phone1"_s),
                text(u"Phone2"_s),
                text(u"Fax"_s),
                text(u"Email"_s),
                yesNo(u"ChargeFileCharges"_s),
                text(u"FileChargeAmount"_s),
                yesNo(u"ChargeRegFeesForOutDoor"_s),
                amount(u"RegFees"_s),
                amount(u"RegFeesMorningEveningFees"_s),
                amount(u"RegFeesNightFees"_s),
                number(u"RegFeesValidDays"_s),
                yesNo(u"ReceiptOnDOSPrinter"_s),
                yesNo(u"ReportsOnDOSPrinter"_s),
                yesNo(u"AdmitPatientDirect"_s),
                text(u"HindiFontName"_s),
                yesNo(u"UseForLab"_s),
                yesNo(u"PrintSingleBill"_s),
                yesNo(u"DischargeWithoutClearingAccount"_s),
                yesNo(u"PrepareFinalBillOnDischarge"_s),
                yesNo(u"MakeIndoorBillDirect"_s),
                yesNo(u"MakeIndoorProperBill"_s),
                yesNo(u"InvestigationFeesSelf"_s),
                yesNo(u"InvestigationFeesOfDiagnosticCenter"_s),
                yesNo(u"ChargeRegFeesForInDoor"_s),
            }};
}

// FromCode and ToCode have the length of User.Code. The message holds up to 150 characters, and
// the day of the notice is kept as three texts like the other dates in this file.
Table noticeBoard()
{
    return {u"NoticeBoard"_s,
            QList<Column>{
                text(u"Code"_s),
                text(u"FromCode"_s, 10),
                text(u"ToCode"_s, 10),
                text(u"Message"_s, 150),
            } + date(u"DateDay"_s, u"DateMonth"_s, u"DateYear"_s),
            {u"Code"_s}};
}

// One row per bed stay of an admitted patient.
Table roomCharges()
{
    // The key is the patient together with SlNo, so one patient can have several stays as long as
    // each has its own number. The columns are joined from pieces because the date helper returns
    // three at a time: first the day and time in, then the day and time out, then rates, days and
    // amounts.
    return {u"RoomCharges"_s,
            QList<Column>{text(u"PatientCode"_s), text(u"RoomCode"_s), integer(u"SlNo"_s)}
                + date(u"DateInDate"_s, u"DateInMonth"_s, u"DateInYear"_s)
                + QList<Column>{number(u"TimeInHr"_s), number(u"TimeInMin"_s)}
                + date(u"DateOutDate"_s, u"DateOutMonth"_s, u"DateOutYear"_s)
                + QList<Column>{
                    number(u"TimeOutHr"_s),
                    number(u"TimeOutMin"_s),
                    amount(u"RoomRate"_s),
                    amount(u"NursingRate"_s),
                    amount(u"DoctorRate"_s),
                    number(u"CalculatedDays"_s),
                    amount(u"RoomAmount"_s),
                    amount(u"NursingAmount"_s),
                    amount(u"DoctorAmount"_s),
                    yesNo(u"Discharge"_s),
                    yesNo(u"ChangeRoom"_s),
                    yesNo(u"Final"_s),
                    text(u"Year"_s),
                    text(u"UserCode"_s, 10),
                    text(u"UserName"_s, 12),
                },
            {u"PatientCode"_s, u"SlNo"_s}};
}

} // namespace

// Hands over the complete set of tables. The version and restore stamp tables are defined by the
// platform but declared here along with the module's own.
void declareTables()
{
    declare({
        {u"DrUnit"_s, {text(u"Code"_s), text(u"Name"_s), integer(u"Day1"_s)}, {u"Code"_s}},
    });
    declare(usersAndRights());
    // The Room index of AutoEquipmentCharges leaves out the unique flag that the User and TakeYear
    // indexes set, so it does not ask for distinct pairs of RoomTypeCode and SlNo.
    declare({
        takeYear(),
        compInfo(),
        noticeBoard(),
        roomCharges(),
        {u"AutoEquipmentCharges"_s,
         {text(u"RoomTypeCode"_s), text(u"EquipmentCode"_s), number(u"SlNo"_s)},
         {},
         {{u"Room"_s, {u"RoomTypeCode"_s, u"SlNo"_s}}}},
        documentVersionTable(),
        restoreStampTable(),
    });
}

} // namespace core
