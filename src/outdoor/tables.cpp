#include "tables.h"

#include <platform/db/schema.h>

using namespace Qt::StringLiterals;

namespace outdoor {

namespace {

using namespace platform::db;

// Indexes shared by every visit table. A visit is numbered by its yearly serial within the
// financial year: the database refuses a second visit with the same number in the same year
// (also when written "07" for 7), and the same index draws the next number with
// "SELECT MAX(VAL(SnoYear)) ... WHERE fYear = ?". Day lists and date ranges compare
// "Year||Month||Day" with the eight-digit date text; the serial and the year stand beside the
// date in its index, so that the registers read a period's visits day by day in serial order with
// nothing to sort. The vaccination chart finds a visit by its serial within the calendar year of
// its date.
QList<Index> visitIndexes(const QString &yearColumn)
{
    return {
        {u"SnoYearFy"_s, {yearColumn, u"VAL(SnoYear)"_s}, true},
        {u"SerialCalendarYear"_s, {u"Year"_s, u"VAL(SnoYear)"_s}},
        {u"SnoYear"_s, {u"SnoYear"_s}},
        {u"PatientCode"_s, {u"PatientCode"_s}, true},
        {u"PatientCodeVal"_s, {u"VAL(PatientCode)"_s}},
        {u"OldPatientCode"_s, {u"OldPatientCode"_s}},
        {u"DateSerial"_s, {u"Year||Month||Day"_s, u"VAL(SnoYear)"_s, yearColumn}},
        {u"RegNo"_s, {u"RegNo"_s}},
    };
}

// The index of the date alone, which the index of the date, serial and year stands in for.
const QStringList visitRetiredIndexes{u"Date"_s};

// The monthly serial is drawn with "WHERE <year column> = ? AND VAL(Month) = ?". The day-wise
// collections read a year's bills of a period in the order of their serial, the date beside it
// in the index.
QList<Index> billHeaderIndexes(const QString &yearColumn)
{
    return {
        {u"SnoYearFy"_s, {yearColumn, u"VAL(SnoYear)"_s}, true},
        {u"SerialDate"_s, {yearColumn, u"VAL(SnoYear)"_s, u"Year||Month||Day"_s}},
        {u"SnoYear"_s, {u"SnoYear"_s}},
        // The registers find each visit's bill by its serial and its date: one entry, not one
        // per year that used the serial.
        {u"SerialDay"_s, {u"SnoYear"_s, u"Year"_s, u"Month"_s, u"Day"_s}},
        // A visit's bill by its visit code; the registers read its fee from the index alone.
        {u"PatientFee"_s, {u"PatientCode"_s, u"BillFees"_s}},
        {u"OldPatientCode"_s, {u"OldPatientCode"_s}},
        {u"Date"_s, {u"Year||Month||Day"_s}},
        {u"MonthSerial"_s, {yearColumn, u"VAL(Month)"_s, u"VAL(SnoMonth)"_s}},
    };
}

// The desks that number over every year draw "SELECT MAX(VAL(SnoYear))" with no condition and
// the monthly serial "WHERE VAL(Month) = ?" in any year: OutDoor, OutDoorProc and the older
// consultation receipts take part.
const Index allYearsSerial{u"SnoYearVal"_s, {u"VAL(SnoYear)"_s}};
const Index allYearsMonthSerial{u"MonthSerialAll"_s, {u"VAL(Month)"_s, u"VAL(SnoMonth)"_s}};
// The older receipt forms find a patient's receipts by the patient's number in both kinds of
// receipt.
const Index olderPatientSerial{u"SnoOldYear"_s, {u"SnoOldYear"_s}};
// The desks that number over every year find a patient's chain of bills by the number of its
// first bill ("WHERE VAL(SnoOldYear) = ?"), and the lines of a bill in any year by its number.
const Index allYearsChain{u"SnoOldYearVal"_s, {u"VAL(SnoOldYear)"_s}};
// The patient search over years reads the bills in the order it shows them (serial, date,
// visit), a few at a time, so that its first rows come at once.
const Index serialOrder{u"SerialOrder"_s,
                        {u"VAL(SnoYear)"_s, u"Year||Month||Day"_s, u"PatientCode"_s}};
// Where patients are numbered afresh every year, the next number is drawn with
// "SELECT MAX(VAL(RegNo)) ... WHERE fYear = ?" and a number is looked up within its year.
const Index regNoOfYear{u"RegNoFy"_s, {u"fYear"_s, u"VAL(RegNo)"_s}};
// The desks' address list reads the addresses' index: walked from one address to the next while
// they are few, read in its order where they are many.
const Index addresses{u"Add1"_s, {u"Add1"_s}};

Table withIndexes(Table table, const QList<Index> &indexes)
{
    table.indexes += indexes;
    return table;
}

// Lines are joined to their header on the serial and year as stored. The visits that carried
// an item (the patient list of one investigation) are found through the item's lines.
QList<Index> billLineIndexes(const QString &yearColumn)
{
    return {
        {u"Line"_s, {u"SnoYear"_s, yearColumn, u"SlNo"_s}, true},
        {u"PatientCode"_s, {u"PatientCode"_s}},
        {u"ProcCode"_s, {u"ProcCode"_s, u"TypeCode"_s}},
    };
}

// One outdoor visit: OutDoor and its lab and dental twins.
QList<Column> visitColumns()
{
    return {
        text(u"SnoMonth"_s, 5),
        text(u"SnoYear"_s, 10),
        text(u"PatientCode"_s),
        text(u"OldPatientCode"_s),
        text(u"Month"_s, 2),
        text(u"Year"_s, 4),
        text(u"Day"_s, 2),
        text(u"Salutation"_s),
        text(u"Name"_s, 50),
        text(u"AgePeriod"_s),
        text(u"Age"_s, 5),
        text(u"Sex"_s, 1),
        text(u"FHName"_s, 50),
        text(u"PhoneNo"_s, 50),
        text(u"Nationality"_s, 40),
        text(u"Add1"_s, 40),
        text(u"Add2"_s, 40),
        text(u"Add3"_s, 40),
        text(u"RefDr"_s),
        text(u"UserName"_s),
        text(u"UserCode"_s),
        number(u"TimeHr"_s),
        number(u"timeMin"_s),
        text(u"DiseaseCode"_s),
        text(u"ClientCode"_s),
        text(u"fYear"_s),
        text(u"RegNo"_s),
        text(u"ReceiptByCode"_s, 10),
        // filled only by the desks of some editions
        text(u"OrgCode"_s),
        text(u"UnitCode"_s),
        text(u"CardNo"_s),
        text(u"CasteCode"_s),
        text(u"BillNo"_s),
        yesNo(u"Procedure"_s),
    };
}

// The bill header of a visit: OutDoorProc and its twins.
QList<Column> billHeaderColumns()
{
    return {
        text(u"SnoOldYear"_s, 10),
        text(u"SnoYear"_s, 10),
        text(u"PatientCode"_s),
        text(u"OldPatientCode"_s),
        yesNo(u"Printed"_s),
        text(u"Year"_s, 4),
        text(u"SnoMonth"_s, 5),
        text(u"Month"_s, 2),
        text(u"Day"_s, 2),
        text(u"ConDr"_s),
        text(u"BillNo"_s),
        amount(u"BillFees"_s),
        text(u"UserName"_s),
        text(u"UserCode"_s),
        text(u"FeesUserCode"_s),
        text(u"FeesUserName"_s),
        text(u"Remarks"_s, 100),
        amount(u"Discount"_s),
        text(u"fYear"_s),
        text(u"ReceiptByCode"_s, 10),
        // searched by the desk with a typed registration number; no desk fills it
        text(u"RegNo"_s),
    };
}

// The charge lines of a visit: OutDoorProcBill and its twins.
QList<Column> billLineColumns()
{
    return {
        text(u"fYear"_s),
        text(u"SnoYear"_s, 10),
        text(u"PatientCode"_s),
        integer(u"SlNo"_s),
        text(u"ProcCode"_s),
        amount(u"ProcFees"_s),
        number(u"TypeCode"_s),
        text(u"UserName"_s),
        text(u"UserCode"_s),
        yesNo(u"ShowedToDoctor"_s),
        text(u"DiagCode"_s),
        text(u"Year"_s, 4),
    };
}

Table visitTable(const QString &name)
{
    return {name, visitColumns(), {}, visitIndexes(u"fYear"_s), false, {}, visitRetiredIndexes};
}

// The index of the visit code alone, which the index of the code and the fee stands in for.
const QStringList billHeaderRetiredIndexes{u"PatientCode"_s};

Table billHeaderTable(const QString &name)
{
    return {name,
            billHeaderColumns(),
            {},
            billHeaderIndexes(u"fYear"_s),
            false,
            {},
            billHeaderRetiredIndexes};
}

Table billLineTable(const QString &name)
{
    return {name, billLineColumns(), {}, billLineIndexes(u"fYear"_s)};
}

// The patient master shared by the plain and lab desks.
Table registrationTable()
{
    return {u"Registration"_s,
            {
                text(u"Month"_s, 2),
                text(u"Year"_s, 4),
                text(u"Day"_s, 2),
                text(u"Salutation"_s, 10),
                text(u"Name"_s, 50),
                text(u"AgePeriod"_s),
                text(u"Age"_s, 5),
                text(u"Sex"_s, 1),
                text(u"FHName"_s, 50),
                text(u"PhoneNo"_s, 50),
                text(u"Nationality"_s, 40),
                text(u"Add1"_s, 50),
                text(u"Add2"_s, 50),
                text(u"Add3"_s, 50),
                text(u"UserName"_s),
                text(u"UserCode"_s),
                text(u"fYear"_s),
                text(u"Code"_s, 10),
                text(u"RegistrationNo"_s, 50),
                text(u"AadharNo"_s, 50),
                yesNo(u"IsEmergency"_s),
            },
            {},
            {
                {u"Code"_s, {u"Code"_s}, true},
                {u"CodeVal"_s, {u"VAL(Code)"_s}},
                {u"RegistrationNo"_s, {u"RegistrationNo"_s}, true},
                {u"RegistrationNoVal"_s, {u"VAL(RegistrationNo)"_s}},
            },
            false,
            {u"PhoneNo"_s}}; // a part of the number finds the patient
}

// A refund or a discount against an outdoor or lab visit, numbered within the financial year.
Table adjustmentTable(const QString &name)
{
    return {name,
            {
                text(u"SlNo"_s, 10),
                text(u"OPDNo"_s, 10),
                text(u"DateDay"_s, 2),
                text(u"DateMonth"_s, 2),
                text(u"DateYear"_s, 4),
                text(u"FYear"_s),
                amount(u"Amount"_s),
                text(u"Remark"_s),
                text(u"UserCode"_s),
                text(u"UserName"_s),
                text(u"PatientCode"_s),
            },
            {},
            {
                {u"SlNoFy"_s, {u"FYear"_s, u"VAL(SlNo)"_s}, true},
                {u"PatientCode"_s, {u"PatientCode"_s}},
                {u"OPDNo"_s, {u"OPDNo"_s}},
                {u"Date"_s, {u"DateYear||DateMonth||DateDay"_s}},
            }};
}

// The consultation desk's own visit, bill header and lines.
QList<Table> consultationDeskTables()
{
    const Table visit{u"OutDoorC"_s,
                      {
                          text(u"SnoYear"_s, 10),
                          text(u"SnoMonth"_s, 5),
                          text(u"PatientCode"_s),
                          text(u"OldPatientCode"_s),
                          text(u"Day"_s, 2),
                          text(u"Month"_s, 2),
                          text(u"Year"_s, 4),
                          number(u"TimeHr"_s),
                          number(u"timeMin"_s),
                          text(u"Salutation"_s),
                          text(u"Name"_s, 50),
                          text(u"FHName"_s, 50),
                          text(u"Age"_s, 5),
                          text(u"AgePeriod"_s),
                          text(u"Sex"_s, 1),
                          text(u"Add1"_s, 40),
                          text(u"Add2"_s, 40),
                          text(u"Add3"_s, 40),
                          text(u"PhoneNo"_s, 50),
                          text(u"RefDr"_s),
                          yesNo(u"IsEmergency"_s),
                          // the Registration.Code of the patient, not the number users see
                          text(u"RegNo"_s),
                          text(u"FYear"_s),
                          text(u"UserName"_s),
                          text(u"UserCode"_s),
                      },
                      {},
                      visitIndexes(u"FYear"_s),
                      false,
                      {},
                      visitRetiredIndexes};
    const Table header{u"OutDoorProcC"_s,
                       {
                           text(u"SnoYear"_s, 10),
                           text(u"SnoOldYear"_s, 10),
                           text(u"SnoMonth"_s, 5),
                           text(u"PatientCode"_s),
                           text(u"OldPatientCode"_s),
                           text(u"Day"_s, 2),
                           text(u"Month"_s, 2),
                           text(u"Year"_s, 4),
                           // the total after the discount; 0 once the receipt is cancelled
                           amount(u"BillFees"_s),
                           amount(u"Discount"_s),
                           text(u"Remarks"_s, 100),
                           yesNo(u"Printed"_s),
                           text(u"ConDr"_s),
                           text(u"BillNo"_s),
                           text(u"FeesUserCode"_s),
                           text(u"FeesUserName"_s),
                           text(u"FYear"_s),
                           text(u"UserName"_s),
                           text(u"UserCode"_s),
                       },
                       {},
                       billHeaderIndexes(u"FYear"_s),
                       false,
                       {},
                       billHeaderRetiredIndexes};
    const Table lines{u"OutDoorProcBillC"_s,
                      {
                          text(u"SnoYear"_s, 10),
                          text(u"PatientCode"_s),
                          integer(u"SlNo"_s),
                          text(u"ProcCode"_s),
                          amount(u"ProcFees"_s),
                          number(u"TypeCode"_s),
                          yesNo(u"ShowedToDoctor"_s),
                          text(u"FYear"_s),
                          text(u"UserName"_s),
                          text(u"UserCode"_s),
                      },
                      {},
                      billLineIndexes(u"FYear"_s)};
    return {visit, header, lines};
}

// Consultation receipts of the older desks; the newer desks still count their serials, over
// all rows or within a financial year.
Table consultReceiptTable()
{
    return {u"OutDoorConsult"_s,
            {
                text(u"SnoYear"_s, 10),
                text(u"SnoOldYear"_s, 10),
                text(u"SnoMonth"_s, 5),
                text(u"Month"_s, 2),
                text(u"Year"_s, 4),
                text(u"Day"_s, 2),
                text(u"BillNo"_s),
                text(u"RefDr"_s),
                text(u"ConDr"_s),
                amount(u"ConFees"_s),
                amount(u"RegFees"_s),
                text(u"Remarks"_s),
                text(u"FeesUserName"_s),
                text(u"FeesUserCode"_s),
                text(u"UserName"_s),
                text(u"UserCode"_s),
                amount(u"Discount"_s),
                number(u"TimeHr"_s),
                number(u"timeMin"_s),
                // read by the newer desks; the older desks leave them empty
                text(u"PatientCode"_s),
                text(u"OldPatientCode"_s),
                text(u"FYear"_s),
            },
            {},
            {
                {u"SnoYearFy"_s, {u"FYear"_s, u"VAL(SnoYear)"_s}, true},
                {u"SnoYearVal"_s, {u"VAL(SnoYear)"_s}},
                {u"SnoYear"_s, {u"SnoYear"_s}},
                {u"SnoOldYear"_s, {u"SnoOldYear"_s}},
                {u"OldPatientCode"_s, {u"OldPatientCode"_s}},
                {u"Date"_s, {u"Year||Month||Day"_s}},
                {u"MonthSerial"_s, {u"FYear"_s, u"VAL(Month)"_s, u"VAL(SnoMonth)"_s}},
                allYearsMonthSerial,
            }};
}

} // namespace

void declareTables()
{
    QList<Table> tables{
        withIndexes(visitTable(u"OutDoor"_s), {allYearsSerial, regNoOfYear, addresses}),
        withIndexes(
            billHeaderTable(u"OutDoorProc"_s),
            {allYearsSerial, allYearsMonthSerial, olderPatientSerial, allYearsChain, serialOrder}),
        withIndexes(billLineTable(u"OutDoorProcBill"_s), {allYearsSerial}),
        visitTable(u"OutDoorInvestigationOnly"_s),
        billHeaderTable(u"OutDoorProcInvestigationOnly"_s),
        billLineTable(u"OutDoorProcBillInvestigationOnly"_s),
        visitTable(u"DentalOutDoor"_s),
        billHeaderTable(u"DentalOutDoorProc"_s),
        billLineTable(u"DentalOutDoorProcBill"_s),
        registrationTable(),
        adjustmentTable(u"OutDoorRefund"_s),
        adjustmentTable(u"OutDoorInvestigationOnlyRefund"_s),
        adjustmentTable(u"OutDoorDiscount"_s),
        adjustmentTable(u"OutDoorInvestigationOnlyDiscount"_s),
    };
    tables << consultationDeskTables() << consultReceiptTable();
    declare(tables);
}

} // namespace outdoor
