/*
 * Describes the tables of the master data as plain values and hands them to the schema through
 * declareTables, the one function here visible outside. A table entry always has the same order:
 * name, columns, key columns, then its indexes if it has some. An index is a name, its expressions
 * and an optional true that makes it unique. Small helpers supply the column groups and index
 * shapes that repeat. Columns that hold another table's code, such as RoomTypeCode in Room, are
 * plain text, with no reference declared between the tables.
 */
#include "tables.h"

#include <platform/db/schema.h>

using namespace Qt::StringLiterals;
using namespace platform::db;

namespace masters {

namespace {

// The report-selection mark and the user who added the row, carried by most masters.
QList<Column> tagAndUser()
{
    // Meant to be added with + at the end of a column list, so the tag comes first and the user
    // code stands before the user name.
    return {yesNo(u"Tag"_s), text(u"UserCode"_s, 10), text(u"UserName"_s, 12)};
}

// The same two user columns without the tag, for tables that have no Tag or place it earlier among
// their columns.
QList<Column> user()
{
    return {text(u"UserCode"_s, 10), text(u"UserName"_s, 12)};
}

// Code, name, tag and user of the simplest masters.
Table codeListTable(const QString &name, const QList<Index> &indexes = {})
{
    // The list type is spelled out because a bare brace list cannot stand on the left of +. The
    // callers here pass no indexes, so the database lets names repeat in Organisation,
    // InvestigationCategory and MCompound.
    return {name,
            QList<Column>{text(u"Code"_s, 10), text(u"Name"_s, 50)} + tagAndUser(),
            {u"Code"_s},
            indexes};
}

// Names that the master window keeps unique, whatever the case of their letters.
Index uniqueName(const QString &column = u"Name"_s)
{
    // The index is named after its column, and the upper-case form is what has to be unique:
    // "Fever" and "FEVER" collide. The column name goes into the expression unquoted, so it has to
    // be a plain identifier.
    return {column, {u"UPPER("_s + column + u')'}, true};
}

// Of these masters, HProc, Category and MInsuranceCompany have unique names; Doctor, Organisation
// and Equipment may hold the same name twice.
QList<Table> commonMasters()
{
    // Money columns are declared with amount, percentages and quantities with number. The
    // CodeAnyCase index of Equipment is not unique and helps only queries that compare UPPER(Code)
    // itself, not the bare column.
    return {
        {u"Doctor"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             text(u"Add1"_s, 40),
             text(u"Add2"_s, 40),
             text(u"Add3"_s, 40),
             text(u"Add4"_s, 40),
             text(u"Pin"_s, 6),
             text(u"Phone"_s, 20),
             text(u"Fax"_s, 20),
             text(u"Email"_s, 30),
         } + QList<Column>{
             number(u"Comm"_s), // the incentive in per cent, not an amount
             yesNo(u"Consultant"_s),
             amount(u"Fees"_s),
             yesNo(u"Tag"_s),
             text(u"Mobile"_s, 20),
             text(u"UserCode"_s, 10),
             text(u"UserName"_s, 12),
             yesNo(u"Anaesthetist"_s),
             yesNo(u"Gynaecologist"_s),
             amount(u"NightFees"_s),
             text(u"RegNo"_s, 15),
             text(u"Qualification"_s, 15),
             text(u"Specialist"_s, 20),
         },
         {u"Code"_s}},
        codeListTable(u"Organisation"_s),
        {u"HProc"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             amount(u"Fees"_s),
             yesNo(u"FixedRate"_s),
         } + tagAndUser(),
         {u"Code"_s},
         {uniqueName()}},
        {u"Equipment"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             amount(u"Amount"_s),
             yesNo(u"HourlyCharges"_s),
             yesNo(u"DailyCharges"_s),
             yesNo(u"FirstTimeExtraCharge"_s),
             amount(u"FirstTimeExtraAmount"_s),
             yesNo(u"Fixed"_s),
             text(u"SlNo"_s),
             yesNo(u"Equipment"_s),
             yesNo(u"DrVisit"_s),
             yesNo(u"OperProcedure"_s),
         } + tagAndUser(),
         {u"Code"_s},
         // A use meets its equipment whatever the letter case of the code.
         {{u"CodeAnyCase"_s, {u"UPPER(Code)"_s}}}},
        {u"Category"_s,
         {text(u"Code"_s, 10), text(u"Name"_s, 50), yesNo(u"Tag"_s)},
         {u"Code"_s},
         {uniqueName()}},
        {u"MInsuranceCompany"_s,
         {text(u"Code"_s, 10), text(u"Name"_s, 50)},
         {u"Code"_s},
         {uniqueName()}},
    };
}

// InvestigationCharges has no code of its own: its key is the pair DiagCode and InvCode. One
// investigation can therefore have a different Amount under each DiagCode, but a second row for
// the same pair is refused.
QList<Table> investigationMasters()
{
    // Diagnostic is unique by ShortName, not by Name, so two rows may share the full name as long
    // as their short names differ in more than letter case.
    return {
        {u"Investigation"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             amount(u"Amount"_s),
             text(u"InvestigationCategoryCode"_s),
             yesNo(u"Lab"_s),
             yesNo(u"ECG"_s),
             yesNo(u"Sonography"_s),
         } + tagAndUser(),
         {u"Code"_s}},
        codeListTable(u"InvestigationCategory"_s),
        {u"Diagnostic"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             text(u"ShortName"_s, 5),
             number(u"Discount"_s), // a rate in per cent
         } + tagAndUser(),
         {u"Code"_s},
         {uniqueName(u"ShortName"_s)}},
        {u"InvestigationCharges"_s,
         QList<Column>{text(u"DiagCode"_s), text(u"InvCode"_s), amount(u"Amount"_s)} + user(),
         {u"DiagCode"_s, u"InvCode"_s}},
    };
}

// Wards, rooms and beds.
QList<Table> wards()
{
    // The columns of user() in the opposite order; replacing one by the other would change the
    // column order of the tables. The widths 10 and 12 are those of the hidden user fields in
    // frmRoom and frmRoomType.
    const QList<Column> userNameFirst{text(u"UserName"_s, 12), text(u"UserCode"_s, 10)};
    // RoomNo and RoomNoLastNo are the range from which generateBeds numbers the beds. The Room
    // index of Bed fits its query, which selects by RoomCode and sorts by BedNo, and it cannot be
    // made unique. Beds 1 and 2 with a hidden bed 3, given the range 3 to 4, become 3 and 4 while
    // the hidden one stays 3. Bed names have no width because they are the room's name, up to 40
    // characters, with the number added.
    return {
        {u"RoomType"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 40),
             text(u"ShortName"_s, 6),
             amount(u"Rate"_s),
             yesNo(u"Tag"_s),
         } + userNameFirst,
         {u"Code"_s}},
        {u"Room"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 40),
             text(u"ShortName"_s, 6),
             amount(u"Rate"_s),
             amount(u"NursingRate"_s),
             amount(u"DoctorRate"_s),
             text(u"RoomTypeCode"_s, 10),
             integer(u"RoomNo"_s),
             integer(u"RoomNoLastNo"_s),
             yesNo(u"Tag"_s),
         } + userNameFirst,
         {u"Code"_s},
         {{u"Ward"_s, {u"RoomTypeCode"_s}}}},
        // Hidden beds keep their old number, so a room may hold one bed number twice.
        {u"Bed"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s),
             text(u"ShortName"_s),
             integer(u"BedNo"_s),
             text(u"RoomCode"_s, 10),
             amount(u"Rate"_s),
             amount(u"NursingRate"_s),
             amount(u"DoctorRate"_s),
             yesNo(u"AutoStartEquipment"_s),
             yesNo(u"BedVisible"_s),
             yesNo(u"Full"_s),
         } + userNameFirst,
         {u"Code"_s},
         {{u"Room"_s, {u"RoomCode"_s, u"BedNo"_s}}}},
    };
}

// Diagnosis and the tables ExaminationMaster, ExaminationFromWhen and ExaminationSubMaster have
// unique names; DailyCheckup, Advice and ExaminationActual do not.
QList<Table> clinicalMasters()
{
    // Used by DailyCheckup and ExaminationActual only. The other examination tables write out
    // their user columns because the widths differ: UserName has 50 in all three, while UserCode
    // has 50 in two and 10 in ExaminationFromWhen.
    const QList<Column> userNameFirst{text(u"UserName"_s, 12), text(u"UserCode"_s, 10)};
    // The unique name in ExaminationSubMaster covers the whole table, so the same name cannot
    // stand under two examination codes. The index of ExaminationActual begins with
    // ExaminationCode and so also serves a search by that code alone. Left and Right are reserved
    // words in SQL; a statement written by hand has to quote them, as room_store.cpp does with
    // Full.
    return {
        {u"DailyCheckup"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             text(u"ShortName"_s, 10),
             number(u"SlNo"_s),
             text(u"AllowedValues"_s, 1),
             number(u"StartValue"_s),
             number(u"Gap"_s),
             number(u"EndValue"_s),
             number(u"StartValue2"_s),
             number(u"Gap2"_s),
             number(u"EndValue2"_s),
             yesNo(u"Tag"_s),
         } + userNameFirst,
         {u"Code"_s}},
        {u"Diagnosis"_s,
         {text(u"Code"_s, 10), text(u"Name"_s, 50), yesNo(u"Tag"_s)},
         {u"Code"_s},
         {uniqueName()}},
        {u"Advice"_s,
         {
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             memo(u"NameEnglish"_s),
             memo(u"NameHindi"_s),
             yesNo(u"Tag"_s),
         },
         {u"Code"_s}},
        {u"ExaminationActual"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             text(u"ExaminationCode"_s, 10),
             text(u"ExaminationSubCode"_s, 10),
             yesNo(u"Left"_s),
             yesNo(u"Right"_s),
         } + userNameFirst,
         {u"Code"_s},
         {{u"Examination"_s, {u"ExaminationCode"_s, u"ExaminationSubCode"_s}}}},
        {u"ExaminationMaster"_s,
         {
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             yesNo(u"Tag"_s),
             text(u"UserName"_s, 50),
             text(u"UserCode"_s, 50),
         },
         {u"Code"_s},
         {uniqueName()}},
        {u"ExaminationFromWhen"_s,
         {
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             yesNo(u"Tag"_s),
             text(u"UserName"_s, 50),
             text(u"UserCode"_s, 10),
         },
         {u"Code"_s},
         {uniqueName()}},
        {u"ExaminationSubMaster"_s,
         {
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             text(u"UserName"_s, 50),
             text(u"UserCode"_s, 50),
             yesNo(u"Tag"_s),
             text(u"ExaminationCode"_s, 10),
         },
         {u"Code"_s},
         {uniqueName(), {u"Examination"_s, {u"ExaminationCode"_s}}}},
    };
}

// No table in this list has a unique index on its name, so the database accepts two medicines
// called the same under different codes.
QList<Table> medicineMasters()
{
    return {
        codeListTable(u"MCompound"_s),
        {u"MQty"_s,
         QList<Column>{text(u"Code"_s, 10), text(u"Name"_s, 50), text(u"ShortName"_s, 10)}
             + tagAndUser(),
         {u"Code"_s}},
        {u"Medicine"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             text(u"ShortName"_s, 10),
             text(u"MedicineTypeCode"_s, 10),
             number(u"OpeningQty"_s),
         } + tagAndUser(),
         {u"Code"_s}},
        {u"MedicineCompound"_s,
         {
             text(u"MCompoundCode"_s, 10),
             text(u"MedicineCode"_s, 10),
             text(u"CQtyCode"_s, 10),
             number(u"Qty"_s),
             text(u"Name"_s, 50),
             text(u"QtyMeasurement"_s, 50),
             integer(u"SlNo"_s),
         },
         {u"MedicineCode"_s, u"SlNo"_s}},
        {u"MedicineType"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             text(u"ShortName"_s, 10),
             text(u"QtyCode"_s, 10),
         } + tagAndUser(),
         {u"Code"_s}},
        {u"MedicineQtyMeasurements"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             text(u"ShortName"_s, 10),
             yesNo(u"Countable"_s),
         } + tagAndUser(),
         {u"Code"_s}},
        {u"MedicineProcessToTake"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             yesNo(u"Tag"_s),
             memo(u"NameEnglish"_s),
             memo(u"NameHindi"_s),
         } + user(),
         {u"Code"_s}},
        {u"MedicineProcessWhen"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             yesNo(u"Tag"_s),
             memo(u"NameEnglish"_s),
             memo(u"NameHindi"_s),
             number(u"QtyAtOneTime"_s),
             number(u"NoOfTimesInOneDay"_s),
             number(u"QtyInOneDay"_s),
         } + user(),
         {u"Code"_s}},
        {u"MedicineTimesToTake"_s,
         QList<Column>{
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             text(u"ViewOrder"_s, 10),
         } + tagAndUser(),
         {u"Code"_s}},
    };
}

// Client and Address share their columns; the name is unique within each table.
Table addressBook(const QString &name)
{
    // A column changed here changes in both tables. Each call makes its own index, so the same
    // name may stand once in Client and once in Address. There is a Tag but no user columns, which
    // is why neither tagAndUser nor user is used.
    return {name,
            {
                text(u"Code"_s, 10),
                text(u"Name"_s, 50),
                text(u"Salutation"_s, 10),
                text(u"RegNo"_s, 50),
                text(u"Degree"_s, 50),
                text(u"HospClinic"_s, 50),
                text(u"Category"_s, 40),
                text(u"Add1"_s, 50),
                text(u"Add2"_s, 50),
                text(u"Add3"_s, 50),
                text(u"City"_s, 50),
                text(u"State"_s, 50),
                text(u"Pin"_s, 6),
                text(u"Phone"_s, 50),
                text(u"Mobile"_s, 50),
                text(u"Fax"_s, 50),
                text(u"Email"_s, 50),
                yesNo(u"Tag"_s),
            },
            {u"Code"_s},
            {uniqueName()}};
}

// Code lists that ship with the database and that the desks only read.
QList<Table> shippedLists()
{
    // These lists have neither Tag nor user columns, and their names may repeat. In
    // OutDoorCategory, CardNo is a yes/no flag and holds no number.
    return {
        {u"Bank"_s, {text(u"Code"_s), text(u"Name"_s)}, {u"Code"_s}},
        {u"Caste"_s, {text(u"Code"_s), text(u"Name"_s)}, {u"Code"_s}},
        {u"OutDoorCategory"_s,
         {
             text(u"Code"_s, 10),
             text(u"Name"_s, 50),
             amount(u"Fees"_s),
             yesNo(u"Free"_s),
             yesNo(u"CardNo"_s),
             yesNo(u"PrintFreeForm"_s),
         },
         {u"Code"_s}},
    };
}

} // namespace

// A table added to one of the lists above is declared without a change here; a new list needs its
// own call.
void declareTables()
{
    declare(commonMasters());
    declare(investigationMasters());
    declare(wards());
    declare(clinicalMasters());
    declare(medicineMasters());
    // These two come from a function that makes a single table, so the list is put together here.
    declare({addressBook(u"Client"_s), addressBook(u"Address"_s)});
    declare(shippedLists());
}

} // namespace masters
