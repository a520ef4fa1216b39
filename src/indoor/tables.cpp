#include "tables.h"

#include <platform/db/schema.h>

using namespace Qt::StringLiterals;

namespace indoor {

namespace {

using namespace platform::db;

// One stay. Its patient code is the key every indoor table repeats as PatientCode; the IPD
// number runs within the financial year in Year. A patient is in while the discharge date is
// empty: the bed map finds the stay in a bed with "WHERE Bed = ? AND DateDiscYear = ''".
Table stayTable()
{
    return {u"Indoor"_s,
            {
                text(u"Code"_s),
                text(u"IPDNo"_s, 10),
                text(u"RegNo"_s),
                text(u"Name"_s, 50),
                text(u"Salutation"_s),
                text(u"FHName"_s, 50),
                number(u"Age"_s),
                text(u"AgePeriod"_s),
                text(u"Sex"_s, 1),
                text(u"Add1"_s),
                text(u"Add2"_s),
                text(u"Add3"_s),
                text(u"Pin"_s),
                text(u"Phone"_s),
                text(u"DiseaseCode"_s),
                text(u"DateAdmDate"_s, 2),
                text(u"DateAdmMonth"_s, 2),
                text(u"DateAdmYear"_s, 4),
                number(u"AdmTimeHr"_s),
                number(u"AdmTimeMin"_s),
                text(u"DateDiscDate"_s, 2),
                text(u"DateDiscMonth"_s, 2),
                text(u"DateDiscYear"_s, 4),
                number(u"DiscTimeHr"_s),
                number(u"DiscTimeMin"_s),
                amount(u"Discount"_s),
                yesNo(u"Free"_s),
                text(u"AdmCondition"_s),
                text(u"ProvDiag"_s),
                text(u"FinalDiag"_s),
                text(u"OperativeProcedure"_s),
                text(u"ResultCondition"_s),
                text(u"OutcomeDelivery"_s),
                text(u"Consultant"_s),
                text(u"RefCode"_s),
                text(u"Room"_s),
                text(u"Bed"_s),
                text(u"AdmBy"_s),
                text(u"DiscBy"_s),
                text(u"UserCode"_s),
                text(u"UserName"_s),
                text(u"Remark"_s),
                text(u"Year"_s),
                text(u"IPDTolgarth"_s, 50),
                // filled only by the admission form of one edition
                text(u"CasteCode"_s),
                text(u"CategoryCode"_s),
                yesNo(u"Registered"_s),
                yesNo(u"Referred"_s),
                amount(u"Amount"_s),
                text(u"CardNo"_s),
                yesNo(u"RegMorning"_s),
                yesNo(u"RegEvening"_s),
                text(u"UnitCode"_s),
            },
            {},
            {
                {u"Code"_s, {u"Code"_s}, true},
                {u"CodeVal"_s, {u"VAL(Code)"_s}},
                {u"IpdNoYear"_s, {u"Year"_s, u"VAL(IPDNo)"_s}, true},
                // the look-up of a typed number, and the numbers that run on over every year
                {u"IpdNo"_s, {u"IPDNo"_s, u"Year"_s}},
                {u"IpdNoVal"_s, {u"VAL(IPDNo)"_s}},
                {u"RegNo"_s, {u"RegNo"_s, u"Year"_s}},
                {u"AdmDate"_s, {u"DateAdmYear||DateAdmMonth||DateAdmDate"_s}},
                // the stays in hospital on a day: discharged on or after it (or not yet), their
                // admission read from the index beside the discharge
                {u"DiscAdmDate"_s,
                 {u"DateDiscYear||DateDiscMonth||DateDiscDate"_s,
                  u"DateAdmYear||DateAdmMonth||DateAdmDate"_s}},
                {u"Bed"_s, {u"Bed"_s, u"DateDiscYear"_s}},
                // the patients in hospital now (the indoor finder): the discharge day blank
                {u"InHospital"_s, {u"TRIM(DateDiscDate)"_s}},
                {u"RefCode"_s, {u"RefCode"_s}},
                // the admission window's address list, walked from one address to the next or
                // read in its order
                {u"Add1"_s, {u"Add1"_s}},
            },
            false,
            {},
            {u"DiscDate"_s}}; // the discharge date alone, which DiscAdmDate stands in for
}

// Rows written at discharge: dues left, the discharge ticket, the final-bill number and the
// doctor's incentive, each at most one per patient.
QList<Table> dischargeTables()
{
    const Table dues{u"IndoorDueAfterDischarge"_s,
                     {
                         text(u"PatientCode"_s),
                         amount(u"DueAmount"_s),
                         text(u"UserCode"_s),
                         text(u"UserName"_s),
                         text(u"Year"_s),
                     },
                     {},
                     {{u"PatientCode"_s, {u"PatientCode"_s}, true}}};
    const Table ticket{u"IndoorTicket"_s,
                       {
                           text(u"PatientCode"_s),
                           memo(u"CaseSummary"_s),
                           memo(u"TreatmentGiven"_s),
                           memo(u"Investigation"_s),
                           memo(u"ConditionDischarge"_s),
                           memo(u"TreatmentAdvised"_s),
                       },
                       {},
                       {{u"PatientCode"_s, {u"PatientCode"_s}, true}}};
    // One series of final-bill numbers over all years.
    const Table finalBill{u"IndoorFinalBill"_s,
                          {
                              text(u"BillNo"_s),
                              text(u"BillDateDay"_s, 2),
                              text(u"BillDateMonth"_s, 2),
                              text(u"BillDateYear"_s, 4),
                              text(u"PatientCode"_s),
                              text(u"UserName"_s),
                              text(u"UserCode"_s),
                              text(u"Year"_s),
                          },
                          {},
                          {
                              {u"BillNo"_s, {u"VAL(BillNo)"_s}, true},
                              {u"PatientCode"_s, {u"PatientCode"_s}, true},
                          }};
    // SLNo is one series over all years; the incentive window finds a row by SLNo and Year.
    const Table incentive{u"IndoorComm"_s,
                          {
                              text(u"PatientCode"_s),
                              text(u"DoctorCode"_s),
                              text(u"IPDNo"_s),
                              text(u"DateDay"_s, 2),
                              text(u"DateMonth"_s, 2),
                              text(u"DateYear"_s, 4),
                              amount(u"BillAmount"_s),
                              amount(u"PAmount"_s),
                              amount(u"CAmount"_s),
                              number(u"SLNo"_s),
                              text(u"Year"_s),
                              text(u"UserName"_s),
                              text(u"UserCode"_s),
                          },
                          {},
                          {
                              {u"PatientCode"_s, {u"PatientCode"_s}, true},
                              {u"SLNo"_s, {u"SLNo"_s}, true},
                              {u"Date"_s, {u"DateYear||DateMonth||DateDay"_s}},
                              {u"DoctorCode"_s, {u"DoctorCode"_s}},
                          }};
    return {dues, ticket, finalBill, incentive};
}

QList<Table> sideDialogTables()
{
    const Table anaesthesia{u"Anaesthesia"_s,
                            {
                                text(u"Code"_s),
                                text(u"Name"_s, 50),
                                yesNo(u"Tag"_s),
                                text(u"UserCode"_s),
                                text(u"UserName"_s),
                            },
                            {},
                            {{u"Code"_s, {u"Code"_s}, true}}};
    const Table scanned{u"ScannedDocument"_s,
                        {
                            integer(u"ScannedID"_s),
                            text(u"PatientCode"_s),
                            text(u"DocumentHeading"_s, 150),
                            text(u"DocumentFilePath"_s),
                            text(u"DateDay"_s, 2),
                            text(u"DateMonth"_s, 2),
                            text(u"DateYear"_s, 4),
                            text(u"UserName"_s),
                            text(u"UserCode"_s),
                            text(u"FYear"_s),
                        },
                        {},
                        {
                            {u"ScannedID"_s, {u"ScannedID"_s}, true},
                            {u"PatientCode"_s, {u"PatientCode"_s}},
                        }};
    return {anaesthesia, scanned};
}

// An indoor bill is numbered within its financial year (Year); lines and the operation-team
// split are joined to it on BillNo and the year.
QList<Table> billTables()
{
    const Table bill{u"IndoorBill"_s,
                     {
                         text(u"PatientCode"_s),
                         text(u"BillNo"_s),
                         text(u"BillDateDay"_s, 2),
                         text(u"BillDateMonth"_s, 2),
                         text(u"BillDateYear"_s, 4),
                         amount(u"DiscountAmount"_s),
                         amount(u"TotalAmount"_s),
                         amount(u"GrandTotalAmount"_s),
                         text(u"UserName"_s),
                         text(u"UserCode"_s),
                         text(u"Year"_s),
                     },
                     {},
                     {
                         {u"BillNoYear"_s, {u"Year"_s, u"VAL(BillNo)"_s}, true},
                         {u"BillNo"_s, {u"BillNo"_s, u"Year"_s}},
                         {u"PatientCode"_s, {u"PatientCode"_s}},
                         {u"Date"_s, {u"BillDateYear||BillDateMonth||BillDateDay"_s}},
                     }};
    const Table lines{u"IndoorBillDetail"_s,
                      {
                          text(u"BillNo"_s),
                          number(u"SlNo"_s),
                          text(u"DiagCode"_s),
                          text(u"InvCode"_s),
                          number(u"Qty"_s),
                          amount(u"Rate"_s),
                          amount(u"Amount"_s),
                          number(u"TypeCode"_s),
                          text(u"Description"_s),
                          text(u"UserName"_s),
                          text(u"UserCode"_s),
                          text(u"Year"_s),
                      },
                      {},
                      {{u"Line"_s, {u"BillNo"_s, u"Year"_s, u"SlNo"_s}, true}}};
    const Table team{u"OperationDistribution"_s,
                     {
                         text(u"BillNo"_s),
                         text(u"PatientCode"_s),
                         amount(u"OperationAmount"_s),
                         yesNo(u"AssistantDoctor"_s),
                         yesNo(u"MainDoctor"_s),
                         amount(u"Amount"_s),
                         number(u"SlNo"_s),
                         text(u"DoctorCode"_s),
                         text(u"FYear"_s),
                     },
                     {},
                     {{u"Line"_s, {u"BillNo"_s, u"FYear"_s, u"SlNo"_s}, true}}};
    return {bill, lines, team};
}

// Receipts and discounts share one series of numbers per financial year.
Table receiptTable()
{
    return {u"IndoorReceipt"_s,
            {
                text(u"PatientCode"_s),
                text(u"ReceiptNo"_s),
                text(u"ReceiptDateDay"_s, 2),
                text(u"ReceiptDateMonth"_s, 2),
                text(u"ReceiptDateYear"_s, 4),
                amount(u"ReceiptAmount"_s),
                text(u"UserCode"_s),
                text(u"UserName"_s),
                amount(u"DiscountAmount"_s),
                text(u"Year"_s),
                text(u"TransactionType"_s),
            },
            {},
            {
                {u"ReceiptNoYear"_s, {u"Year"_s, u"VAL(ReceiptNo)"_s}, true},
                {u"PatientCode"_s, {u"PatientCode"_s}},
                {u"Date"_s, {u"ReceiptDateYear||ReceiptDateMonth||ReceiptDateDay"_s}},
            }};
}

// Refunds are numbered within the financial year by both refund windows.
Table refundTable()
{
    return {u"IndoorRefund"_s,
            {
                text(u"PatientCode"_s),
                text(u"Code"_s),
                text(u"DateDay"_s, 2),
                text(u"DateMonth"_s, 2),
                text(u"DateYear"_s, 4),
                amount(u"Amount"_s),
                text(u"Remark"_s),
                text(u"UserCode"_s),
                text(u"UserName"_s),
                text(u"Year"_s),
            },
            {},
            {
                {u"CodeYear"_s, {u"Year"_s, u"VAL(Code)"_s}, true},
                {u"PatientCode"_s, {u"PatientCode"_s}},
                {u"Date"_s, {u"DateYear||DateMonth||DateDay"_s}},
            }};
}

// One period of use of one equipment item on one patient, numbered within the patient; it is
// running while its end date is empty.
Table equipmentTable()
{
    return {u"EquipmentCharges"_s,
            {
                text(u"EquipmentCode"_s),
                text(u"PatientCode"_s),
                text(u"BedCode"_s),
                amount(u"Rate"_s),
                text(u"DateStart"_s, 2),
                text(u"MonthStart"_s, 2),
                text(u"YearStart"_s, 4),
                text(u"UserName"_s),
                text(u"Usercode"_s),
                text(u"UserStopName"_s),
                text(u"UserStopCode"_s),
                integer(u"SLNo"_s),
                text(u"Year"_s),
                text(u"HourStart"_s, 2),
                text(u"MinuteStart"_s, 2),
                // the end of use, empty while the equipment runs
                text(u"HourEnd"_s, 2),
                text(u"MinuteEnd"_s, 2),
                text(u"DateEnd"_s, 2),
                text(u"MonthEnd"_s, 2),
                text(u"YearEnd"_s, 4),
            },
            {},
            {{u"PatientSlNo"_s, {u"PatientCode"_s, u"SLNo"_s}, true}}};
}

// Medicine dues and the receipts against them: the same columns, each numbered over the whole
// table. Year is the calendar year of the row's date here, FYear the financial year.
Table medicineAccountTable(const QString &name)
{
    return {name,
            {
                text(u"Code"_s),
                text(u"PatientCode"_s),
                amount(u"Amount"_s),
                text(u"UserCode"_s),
                text(u"UserName"_s),
                text(u"Day"_s, 2),
                text(u"Month"_s, 2),
                text(u"Year"_s, 4),
                text(u"FYear"_s),
            },
            {},
            {
                {u"Code"_s, {u"VAL(Code)"_s}, true},
                {u"PatientCode"_s, {u"PatientCode"_s}},
                {u"Date"_s, {u"Year||Month||Day"_s}},
            }};
}

} // namespace

void declareTables()
{
    QList<Table> tables{stayTable()};
    tables << dischargeTables() << sideDialogTables() << billTables() << receiptTable()
           << refundTable() << equipmentTable() << medicineAccountTable(u"MedicinePending"_s)
           << medicineAccountTable(u"MedicineDueReceipt"_s);
    declare(tables);
}

} // namespace indoor
