#include "report_fixture.h"

#include <core/calc/account_store.h>
#include <core/calc/day_totals_store.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/settings/home.h>
#include <reports/engine/output_channel.h>
#include <reports/engine/page_writer.h>
#include <reports/engine/parameters.h>
#include <reports/print_report.h>
#include <reports/report_families.h>
#include <support/day_rows.h>
#include <support/fixture.h>
#include <support/golden.h>
#include <support/registry.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace reports;
namespace db = platform::db;

namespace {

const QDate firstDay(2026, 6, 15);
const QDate secondDay(2026, 6, 16);

// Refunds of the indoor, outdoor and lab sides on 15 and 16/06/2026, of two financial years
// with interleaved numbers: a refund of 0 and a negative one, one of the untagged user CHETAN,
// a stay whose bed has no master row, an outdoor refund without its visit, lab refunds of an
// OPD number two years share (the later visit not after the refund is shown) and of one whose
// only visit comes after the refund.
void addRefundRows(const QSqlDatabase &conn)
{
    using support::insertRows;
    const QString y = u"2026"_s, old = u"2025"_s, m = u"06"_s, d15 = u"15"_s, d16 = u"16"_s;
    const QStringList date{u"DateYear"_s, u"DateMonth"_s, u"DateDay"_s};
    insertRows(conn,
               u"IndoorRefund"_s,
               QStringList{u"Code"_s, u"Year"_s} + date
                   + QStringList{u"PatientCode"_s, u"Amount"_s, u"UserCode"_s},
               {{u"1"_s, y, y, m, d15, u"I1"_s, 200, u"U1"_s},
                {u"1"_s, old, y, m, d16, u"I2"_s, 50, u"U2"_s},
                {u"2"_s, y, y, m, d16, u"I1"_s, 0, u"U1"_s},
                {u"3"_s, y, y, m, d15, u"I9"_s, 75.5, u"U3"_s},
                {u"2"_s, old, y, m, d15, u"I2"_s, 30, u"U1"_s}});
    insertRows(conn,
               u"OutDoorRefund"_s,
               QStringList{u"SlNo"_s, u"FYear"_s} + date
                   + QStringList{u"PatientCode"_s, u"OPDNo"_s, u"Amount"_s, u"UserCode"_s},
               {{u"1"_s, y, y, m, d15, u"2026-5"_s, u"5"_s, 100, u"U1"_s},
                {u"1"_s, old, y, m, d16, u"2025-7"_s, u"7"_s, 20, u"U2"_s},
                {u"2"_s, y, y, m, d16, u"GONE"_s, u"99"_s, 40, u"U2"_s},
                {u"3"_s, y, y, m, d15, u"2026-7"_s, u"7"_s, -5, u"U1"_s}});
    insertRows(conn,
               u"OutDoorInvestigationOnly"_s,
               {u"PatientCode"_s,
                u"SnoYear"_s,
                u"FYear"_s,
                u"Year"_s,
                u"Month"_s,
                u"Day"_s,
                u"Salutation"_s,
                u"Name"_s},
               {{u"L2025-5"_s, u"5"_s, old, old, u"05"_s, u"01"_s, u"MR."_s, u"LAB OLD FIVE"_s},
                {u"L2026-5"_s, u"5"_s, y, y, m, u"14"_s, u"MS."_s, u"LAB NEW FIVE"_s},
                {u"L2026-8"_s, u"8"_s, y, y, m, u"20"_s, u"MR."_s, u"LAB LATER EIGHT"_s}});
    insertRows(conn,
               u"OutDoorInvestigationOnlyRefund"_s,
               QStringList{u"SlNo"_s, u"FYear"_s} + date
                   + QStringList{u"OPDNo"_s, u"Amount"_s, u"UserCode"_s},
               {{u"1"_s, y, y, m, d15, u"5"_s, 60, u"U1"_s},
                {u"1"_s, old, y, m, d16, u"8"_s, 10, u"U2"_s}});
}

// Outdoor bills of 15/06/2026 by their fee-taking users (one without a visit code, one of a
// visit of the year before, one of the untagged user); the consultation receipts taken by their
// savers; the stays admitted on 15 and 16/06 (one of the year before, with an IPD number of 6
// digits, a long address and no receipts), their wards and the indoor bills of 15 and 16/06:
// three "Other" lines of 0.40 on three bills of one day, a bill without its stay, a bill of the
// year before and one of kinds that fall in no column.
void addFeeAndStayRows(const QSqlDatabase &conn)
{
    using support::insertRows;
    const QString y = u"2026"_s, m = u"06"_s, d15 = u"15"_s, d16 = u"16"_s;
    db::run(conn, u"UPDATE OutDoorConsult SET FeesUserCode = UserCode"_s);
    insertRows(conn,
               u"OutDoorProc"_s,
               {u"SnoYear"_s,
                u"SnoOldYear"_s,
                u"PatientCode"_s,
                u"FYear"_s,
                u"Year"_s,
                u"Month"_s,
                u"Day"_s,
                u"BillFees"_s,
                u"FeesUserCode"_s},
               {{u"5"_s, u"5"_s, u"2026-5"_s, y, y, m, d15, 300, u"U1"_s},
                {u"7"_s, u"7"_s, u""_s, y, y, m, d15, 150, u"U2"_s},
                {u"9"_s, u"7"_s, u""_s, u"2025"_s, y, m, d15, 80, u"U3"_s},
                {u"10"_s, u"5"_s, u""_s, y, y, m, d15, 25.5, u"U1"_s}});
    insertRows(conn, u"Room"_s, {u"Code"_s, u"Name"_s}, {{u"R1"_s, u"GENERAL WARD"_s}});
    db::run(conn,
            u"UPDATE Indoor SET DateAdmYear = '2026', DateAdmMonth = '06', DateAdmDate = '15',"
            " AdmTimeHr = 9, AdmTimeMin = 5, Age = 40, AgePeriod = 'Years', Sex = 'M',"
            " Room = 'R1', RegNo = '77', FHName = 'SHYAM KUMAR', FinalDiag = 'FRACTURE'"_s);
    insertRows(conn,
               u"Indoor"_s,
               {u"Code"_s,
                u"IPDNo"_s,
                u"Year"_s,
                u"Name"_s,
                u"DateAdmYear"_s,
                u"DateAdmMonth"_s,
                u"DateAdmDate"_s,
                u"AdmTimeHr"_s,
                u"AdmTimeMin"_s,
                u"Add1"_s,
                u"Add2"_s,
                u"Add3"_s,
                u"Room"_s},
               {{u"I3"_s,
                 u"123456"_s,
                 u"2025"_s,
                 u"GEETA"_s,
                 y,
                 m,
                 d16,
                 23,
                 0,
                 u"FLAT 12, SUNRISE APARTMENTS"_s,
                 u"OPPOSITE THE CENTRAL BUS STATION"_s,
                 u"NEW INDUSTRIAL TOWNSHIP, SECTOR 9"_s,
                 u"R9"_s}});
    insertRows(conn,
               u"IndoorBill"_s,
               {u"BillNo"_s,
                u"Year"_s,
                u"PatientCode"_s,
                u"BillDateYear"_s,
                u"BillDateMonth"_s,
                u"BillDateDay"_s},
               {{u"1"_s, y, u"I1"_s, y, m, d15},
                {u"2"_s, y, u"I2"_s, y, m, d15},
                {u"3"_s, y, u"I9"_s, y, m, d15},
                {u"4"_s, y, u"I3"_s, y, m, d16},
                {u"5"_s, y, u"I1"_s, y, m, d16},
                {u"1"_s, u"2025"_s, u"I2"_s, y, m, d15}});
    insertRows(conn,
               u"IndoorBillDetail"_s,
               {u"BillNo"_s, u"Year"_s, u"SlNo"_s, u"TypeCode"_s, u"Amount"_s},
               {{u"1"_s, y, 1, 7, 100},
                {u"1"_s, y, 2, 9, 1200.5},
                {u"1"_s, y, 3, 6, 0.4},
                {u"2"_s, y, 1, 8, 5000},
                {u"2"_s, y, 2, 6, 0.4},
                {u"3"_s, y, 1, 6, 0.4},
                {u"4"_s, y, 1, 1, 700},
                {u"5"_s, y, 1, 3, 300},
                {u"1"_s, u"2025"_s, 1, 7, 999}});
}

// Two days of takings: consultation receipts, indoor receipts, income and expense vouchers, of
// two financial years, with a date out of serial order, discount and zero rows, a negative
// amount, amounts of 10,000 and more, codes without a master row, and rows of a user who is
// not ticked. Users ASHA and BIMAL are ticked (and the built-in user, never listed), CHETAN
// not; the heads DONATION, ELECTRICITY and CANTEEN are ticked.
void addCollectionRows(const QSqlDatabase &conn)
{
    using support::insertRows;
    const QString y = u"2026"_s, m = u"06"_s, d15 = u"15"_s, d16 = u"16"_s;
    db::run(conn, u"UPDATE \"User\" SET Tag = 1"_s);
    insertRows(conn,
               u"User"_s,
               {u"Code"_s, u"Name"_s, u"UserName"_s, u"Tag"_s},
               {{u"U1"_s, u"ASHA"_s, u"asha"_s, 1},
                {u"U2"_s, u"BIMAL"_s, u"bimal"_s, 1},
                {u"U3"_s, u"CHETAN"_s, u"chetan"_s, 0}});
    insertRows(conn, u"Doctor"_s, {u"Code"_s, u"Name"_s}, {{u"D1"_s, u"DR. ANAND RAO"_s}});
    insertRows(conn,
               u"OutDoor"_s,
               {u"PatientCode"_s,
                u"SnoYear"_s,
                u"FYear"_s,
                u"Year"_s,
                u"Month"_s,
                u"Day"_s,
                u"Salutation"_s,
                u"Name"_s},
               {{u"2026-5"_s, u"5"_s, y, y, m, d15, u"MR."_s, u"AMIT"_s},
                {u"2025-5"_s,
                 u"5"_s,
                 u"2025"_s,
                 u"2025"_s,
                 u"05"_s,
                 u"01"_s,
                 u"MS."_s,
                 u"LAST YEAR'S FIVE"_s},
                {u"2026-7"_s, u"7"_s, y, y, m, d16, u"MS."_s, u"PRIYA"_s},
                {u"2025-7"_s,
                 u"7"_s,
                 u"2025"_s,
                 u"2025"_s,
                 u"04"_s,
                 u"02"_s,
                 u"MR."_s,
                 u"OLDER SEVEN"_s}});
    insertRows(conn,
               u"OutDoorConsult"_s,
               {u"SnoYear"_s,
                u"SnoOldYear"_s,
                u"FYear"_s,
                u"Year"_s,
                u"Month"_s,
                u"Day"_s,
                u"ConDr"_s,
                u"RegFees"_s,
                u"ConFees"_s,
                u"UserCode"_s},
               {{u"0012"_s, u"5"_s, y, y, m, d15, u"D1"_s, 50, 200, u"U1"_s},
                {u"11"_s, u"5"_s, y, y, m, d15, u"D1"_s, 50, 1000000, u"U1"_s},
                {u"13"_s, u"7"_s, u""_s, y, m, d16, u"DX"_s, 0, 12500.5, u"U2"_s},
                {u"14"_s, u"99"_s, y, y, m, d16, u"D1"_s, 50, -20, u"U3"_s}});
    insertRows(conn,
               u"Bed"_s,
               {u"Code"_s, u"Name"_s, u"ShortName"_s},
               {{u"B1"_s, u"GENERAL 1"_s, u"G-01"_s}});
    insertRows(conn,
               u"Indoor"_s,
               {u"Code"_s, u"IPDNo"_s, u"Year"_s, u"Salutation"_s, u"Name"_s, u"Bed"_s},
               {{u"I1"_s, u"1"_s, y, u"MR."_s, u"RAMESH KUMAR"_s, u"B1"_s},
                {u"I2"_s, u"2"_s, y, u""_s, u"SITA"_s, u"B9"_s}});
    insertRows(conn,
               u"IndoorReceipt"_s,
               {u"ReceiptNo"_s,
                u"Year"_s,
                u"ReceiptDateYear"_s,
                u"ReceiptDateMonth"_s,
                u"ReceiptDateDay"_s,
                u"PatientCode"_s,
                u"ReceiptAmount"_s,
                u"DiscountAmount"_s,
                u"UserCode"_s},
               {{u"1"_s, y, y, m, d15, u"I1"_s, 1000, 0, u"U1"_s},
                {u"2"_s, u"2025"_s, y, m, d15, u"I2"_s, 500, 0, u"U1"_s},
                {u"2"_s, y, y, m, d16, u"I2"_s, 250.75, 0, u"U2"_s},
                {u"3"_s, y, y, m, d15, u"I1"_s, 0, 100, u"U1"_s},
                {u"4"_s, y, y, m, d15, u"I9"_s, 12345.67, 0, u"U3"_s},
                {u"5"_s, y, y, m, d15, u"I1"_s, -40, 0, u"U2"_s}});
    const QStringList voucher{u"Code"_s,
                              u"SlNo"_s,
                              u"FYear"_s,
                              u"Year"_s,
                              u"Month"_s,
                              u"Day"_s,
                              u"ExpenseCode"_s,
                              u"Description"_s,
                              u"Amount"_s,
                              u"UserCode"_s};
    insertRows(conn,
               u"Income"_s,
               voucher,
               {{u"1"_s, 1, y, y, m, d15, u"H1"_s, u"GIFT FROM THE TRUST"_s, 10000, u"U1"_s},
                {u"1"_s, 2, y, y, m, d15, u"H3"_s, u"TEA"_s, 120.5, u"U1"_s},
                {u"1"_s, 1, u"2025"_s, y, m, d16, u"H1"_s, u"LATE ENTRY"_s, 5, u"U2"_s},
                {u"2"_s, 1, y, y, m, d16, u"H1"_s, u"BOX"_s, 75.25, u"U2"_s},
                {u"3"_s, 1, y, y, m, d15, u"HX"_s, u"HEAD SINCE DELETED"_s, 30, u"U3"_s},
                {u"4"_s, 1, y, y, m, d16, u"H3"_s, u"REVERSAL"_s, -15, u"U1"_s}});
    insertRows(conn,
               u"Expense"_s,
               voucher,
               {{u"1"_s, 1, y, y, m, d15, u"H2"_s, u"JUNE BILL"_s, 2500, u"U2"_s},
                {u"2"_s, 1, y, y, m, d16, u"H3"_s, u"SUGAR"_s, 0, u"U2"_s},
                {u"3"_s, 1, y, y, m, d15, u"H2"_s, u"DEPOSIT RETURNED"_s, -100, u"U1"_s}});
    insertRows(conn,
               u"IncomeExpense"_s,
               {u"Code"_s, u"Name"_s, u"Income"_s, u"Expense"_s, u"Tag"_s},
               {{u"H1"_s, u"DONATION"_s, 1, 0, 1},
                {u"H2"_s, u"ELECTRICITY"_s, 0, 1, 1},
                {u"H3"_s, u"CANTEEN"_s, 1, 1, 1}});
    addRefundRows(conn);
    addFeeAndStayRows(conn);
}

void addDeskTwins(const QSqlDatabase &conn);

const QDate billFrom(2026, 4, 4);
const QDate billTo(2026, 4, 5);

// Outdoor bills of 04/04 and 05/04/2026 in the financial year 2026: bill 10 with a line of every
// type (one of them of a type without a master, one with a code without a master row), bills
// 10, 11 and 12 dated 05/04, 04/04 and 05/04, bill 11's discount above its lines, a negative
// line, the 1000th bill of 10,000, a bill of the year 2025 dated in the period, a visit without
// a bill header or a name (as stored: empty), an investigation marked both lab and ECG;
// consultation receipts of both years.
void addOutdoorBills(const QSqlDatabase &conn)
{
    using support::insertRows;
    support::addMasterRows(conn);
    db::run(conn, u"UPDATE Investigation SET Lab = 1 WHERE Code IN ('I2', 'I3')"_s);
    db::run(conn, u"UPDATE Investigation SET ECG = 1 WHERE Code = 'I3'"_s);
    db::run(conn, u"UPDATE Investigation SET Sonography = 1 WHERE Code = 'I1'"_s);
    insertRows(conn, u"Disease"_s, {u"Code"_s, u"Name"_s}, {{u"DS1"_s, u"VIRAL FEVER"_s}});
    const QString y = u"2026"_s, m = u"04"_s, d4 = u"04"_s, d5 = u"05"_s;
    insertRows(conn,
               u"OutDoor"_s,
               {u"PatientCode"_s,
                u"SnoYear"_s,
                u"FYear"_s,
                u"Year"_s,
                u"Month"_s,
                u"Day"_s,
                u"Salutation"_s,
                u"Name"_s,
                u"Sex"_s,
                u"Age"_s,
                u"AgePeriod"_s,
                u"Add1"_s,
                u"Add2"_s,
                u"Add3"_s,
                u"DiseaseCode"_s,
                u"RefDr"_s},
               {{u"2026-10"_s,
                 u"10"_s,
                 y,
                 y,
                 m,
                 d5,
                 u"MR."_s,
                 u"RAVI"_s,
                 u"M"_s,
                 u"34"_s,
                 u"Years"_s,
                 u"14 LAKE VIEW ROAD"_s,
                 u"NEAR THE OLD WATER TANK"_s,
                 u"SOUTH EXTENSION"_s,
                 u"DS1"_s,
                 u"D1"_s},
                {u"2026-11"_s,
                 u"11"_s,
                 y,
                 y,
                 m,
                 d4,
                 u"MRS."_s,
                 u"LATA"_s,
                 u"F"_s,
                 u"61"_s,
                 u"Years"_s,
                 u"2 HILL ST"_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u"D9"_s},
                {u"2026-12"_s,
                 u"12"_s,
                 y,
                 y,
                 m,
                 d5,
                 u""_s,
                 u"KAMALA"_s,
                 u"F"_s,
                 u"8"_s,
                 u"Months"_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s},
                {u"2026-13"_s,
                 u"13"_s,
                 y,
                 y,
                 m,
                 d4,
                 u"MR."_s,
                 u""_s,
                 u"M"_s,
                 u"40"_s,
                 u"Years"_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u"DS9"_s,
                 u""_s},
                {u"2026-1000"_s,
                 u"1000"_s,
                 y,
                 y,
                 m,
                 d5,
                 u"MR."_s,
                 u"GOPAL"_s,
                 u"M"_s,
                 u"50"_s,
                 u"Years"_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s},
                {u"2025-10"_s,
                 u"10"_s,
                 u"2025"_s,
                 y,
                 m,
                 d4,
                 u"MS."_s,
                 u"OLD YEAR TEN"_s,
                 u"F"_s,
                 u"22"_s,
                 u"Years"_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s}});
    insertRows(conn,
               u"OutDoorProc"_s,
               {u"SnoYear"_s,
                u"SnoOldYear"_s,
                u"PatientCode"_s,
                u"FYear"_s,
                u"Year"_s,
                u"Month"_s,
                u"Day"_s,
                u"BillFees"_s,
                u"Discount"_s,
                u"UserCode"_s},
               {{u"10"_s, u"10"_s, u"2026-10"_s, y, y, m, d5, 2126, 0, u"0000000001"_s},
                {u"11"_s, u"11"_s, u"2026-11"_s, y, y, m, d4, 300, 500, u"0000000001"_s},
                {u"12"_s, u"12"_s, u"2026-12"_s, y, y, m, d5, 250, 0, u"0000000002"_s},
                {u"1000"_s, u"1000"_s, u"2026-1000"_s, y, y, m, d5, 10000, 0, u"0000000001"_s},
                {u"10"_s, u"10"_s, u"2025-10"_s, u"2025"_s, y, m, d4, 999, 0, u"0000000001"_s}});
    const auto typed = [](int type) { return QVariant(type); };
    const QVariant untyped{QMetaType(QMetaType::Double)};
    insertRows(conn,
               u"OutDoorProcBill"_s,
               {u"SnoYear"_s, u"FYear"_s, u"SlNo"_s, u"TypeCode"_s, u"ProcCode"_s, u"ProcFees"_s},
               {{u"10"_s, y, 1, typed(1), u"P1"_s, 150},
                {u"10"_s, y, 2, typed(3), u"D1"_s, 200},
                {u"10"_s, y, 3, typed(4), u"I3"_s, 550.5},
                {u"10"_s, y, 4, typed(7), u""_s, 50},
                {u"10"_s, y, 5, typed(10), u"V2"_s, 75.5},
                {u"10"_s, y, 6, untyped, u"P2"_s, 1000},
                {u"10"_s, y, 7, typed(5), u"X5"_s, 20},
                {u"10"_s, y, 8, typed(4), u"I9"_s, 80},
                {u"11"_s, y, 1, typed(4), u"I2"_s, 120},
                {u"11"_s, y, 2, typed(1), u"PX"_s, 180},
                {u"12"_s, y, 1, typed(4), u"I1"_s, 300},
                {u"12"_s, y, 2, typed(3), u"D1"_s, -50},
                {u"1000"_s, y, 1, typed(1), u"P2"_s, 10000},
                {u"10"_s, u"2025"_s, 1, typed(1), u"P1"_s, 999}});
    insertRows(conn,
               u"OutDoorConsult"_s,
               {u"SnoYear"_s,
                u"SnoOldYear"_s,
                u"FYear"_s,
                u"Year"_s,
                u"Month"_s,
                u"Day"_s,
                u"RegFees"_s,
                u"ConFees"_s},
               {{u"1"_s, u"11"_s, y, y, m, d4, 50, 200},
                {u"2"_s, u"10"_s, y, y, m, d5, 0, 10000},
                {u"3"_s, u"10"_s, u"2025"_s, y, m, d4, 10, 0}});
    addDeskTwins(conn);
}

const QDate feeFrom(2026, 4, 1);
const QDate feeTo(2026, 4, 3);

// The doctors' fees and commission of 01/04 to 03/04/2026: ANAND RAO, a ticked consultant at
// 12.5 %, with consultation lines, indoor visits, operation shares and commission; BINA SHAH,
// ticked but no consultant, at 10 %; CHANDRA, a ticked consultant without lines; DEEPA NAIR, a
// consultant not ticked. Outdoor bill 5 and indoor bill 1 exist in the years 2025 and 2026, all
// dated in the period, each with its own visit or stay; codes stored in other letter case, a
// doctor code without a master row, rows outside the period, commission of 0 and below.
void addFeeRows(const QSqlDatabase &conn)
{
    using support::insertRows;
    const QVariant null;
    const QString y = u"2026"_s, p = u"2025"_s, m = u"04"_s;
    insertRows(conn,
               u"Doctor"_s,
               {u"Code"_s, u"Name"_s, u"Consultant"_s, u"Comm"_s, u"Tag"_s},
               {{u"D1"_s, u"ANAND RAO"_s, 1, 12.5, 1},
                {u"D2"_s, u"BINA SHAH"_s, 0, 10, 1},
                {u"D3"_s, u"CHANDRA"_s, 1, 0, 1},
                {u"D4"_s, u"DEEPA NAIR"_s, 1, null, 0}});
    insertRows(conn,
               u"HProc"_s,
               {u"Code"_s, u"Name"_s, u"Tag"_s},
               {{u"P1"_s, u"DRESSING"_s, 1}, {u"P2"_s, u"SUTURE"_s, 1}, {u"P3"_s, u"X-RAY"_s, 0}});
    insertRows(conn, u"RoomType"_s, {u"Code"_s, u"Name"_s, u"Tag"_s}, {{u"R1"_s, u"GENERAL"_s, 1}});
    insertRows(
        conn,
        u"OutDoor"_s,
        {u"PatientCode"_s,
         u"SnoYear"_s,
         u"FYear"_s,
         u"Year"_s,
         u"Month"_s,
         u"Day"_s,
         u"Salutation"_s,
         u"Name"_s,
         u"RefDr"_s},
        {{u"2025-5"_s, u"5"_s, p, y, u"03"_s, u"20"_s, u"MR."_s, u"OLD YEAR FIVE"_s, u"d1"_s},
         {u"2026-5"_s, u"5"_s, y, y, m, u"01"_s, u"MS."_s, u"NEW YEAR FIVE"_s, u"D2"_s},
         {u"2026-6"_s, u"6"_s, y, y, m, u"02"_s, u""_s, u"SIX"_s, u""_s}});
    insertRows(
        conn,
        u"OutDoorProc"_s,
        {u"SnoYear"_s, u"SnoOldYear"_s, u"FYear"_s, u"Year"_s, u"Month"_s, u"Day"_s, u"BillFees"_s},
        {{u"5"_s, u"5"_s, p, y, m, u"01"_s, 300},
         {u"5"_s, u"5"_s, y, y, m, u"02"_s, 525.5},
         {u"123"_s, u"6"_s, y, y, m, u"03"_s, 420},
         {u"7"_s, u"6"_s, y, y, m, u"05"_s, 999}});
    insertRows(conn,
               u"OutDoorProcBill"_s,
               {u"SnoYear"_s, u"FYear"_s, u"SlNo"_s, u"TypeCode"_s, u"ProcCode"_s, u"ProcFees"_s},
               {{u"5"_s, p, 1, 3, u"D1"_s, 200},
                {u"5"_s, p, 2, 1, u"P1"_s, 100},
                {u"5"_s, y, 1, 3, u"D1"_s, 250.5},
                {u"5"_s, y, 2, 3, u"d2"_s, 200},
                {u"5"_s, y, 3, 4, u"P1"_s, 75},
                {u"123"_s, y, 1, 3, u"D4"_s, 300},
                {u"123"_s, y, 2, 1, u"P1"_s, 120},
                {u"7"_s, y, 1, 3, u"D1"_s, 999}});
    insertRows(conn,
               u"Bed"_s,
               {u"Code"_s, u"Name"_s, u"ShortName"_s},
               {{u"B1"_s, u"GENERAL 1"_s, u"G-01"_s}});
    insertRows(conn,
               u"Indoor"_s,
               {u"Code"_s, u"IPDNo"_s, u"Year"_s, u"Salutation"_s, u"Name"_s, u"Bed"_s},
               {{u"I1"_s, u"1"_s, y, u"MR."_s, u"RAMESH"_s, u"B1"_s},
                {u"I2"_s, u"2"_s, y, u""_s, u"SITA"_s, u"B9"_s},
                {u"I3"_s, u"3"_s, y, u"MR."_s, u"MOHAN"_s, u"B1"_s}});
    insertRows(conn,
               u"IndoorBill"_s,
               {u"BillNo"_s,
                u"Year"_s,
                u"BillDateYear"_s,
                u"BillDateMonth"_s,
                u"BillDateDay"_s,
                u"PatientCode"_s},
               {{u"1"_s, p, y, m, u"01"_s, u"I1"_s},
                {u"1"_s, y, y, m, u"02"_s, u"I2"_s},
                {u"45"_s, y, y, m, u"03"_s, u"I1"_s},
                {u"46"_s, y, y, m, u"04"_s, u"I1"_s}});
    insertRows(conn,
               u"IndoorBillDetail"_s,
               {u"BillNo"_s, u"Year"_s, u"SlNo"_s, u"TypeCode"_s, u"InvCode"_s, u"Amount"_s},
               {{u"1"_s, p, 1, 3, u"D1"_s, 500},
                {u"1"_s, p, 2, 1, u"P1"_s, 1000},
                {u"1"_s, y, 1, 3, u"D1"_s, 600},
                {u"1"_s, y, 2, 3, u"D2"_s, 150},
                {u"45"_s, y, 1, 3, u"D4"_s, 700},
                {u"46"_s, y, 1, 3, u"D1"_s, 888}});
    insertRows(conn,
               u"OperationDistribution"_s,
               {u"BillNo"_s, u"FYear"_s, u"SlNo"_s, u"DoctorCode"_s, u"Amount"_s, u"MainDoctor"_s},
               {{u"45"_s, y, 1, u"D1"_s, 2000, 1},
                {u"45"_s, y, 2, u"D2"_s, 800, 0},
                {u"1"_s, p, 1, u"D4"_s, 100, 1}});
    insertRows(conn,
               u"IndoorComm"_s,
               {u"PatientCode"_s,
                u"DoctorCode"_s,
                u"IPDNo"_s,
                u"DateYear"_s,
                u"DateMonth"_s,
                u"DateDay"_s,
                u"CAmount"_s,
                u"SLNo"_s},
               {{u"I1"_s, u"D1"_s, u"1"_s, y, m, u"02"_s, 1250.25, 1},
                {u"I2"_s, u"d1"_s, u"2"_s, y, m, u"03"_s, 0, 2},
                {u"I3"_s, u"D4"_s, u"3"_s, y, m, u"03"_s, 400, 3},
                {u"I4"_s, u"D3"_s, u"4"_s, y, m, u"01"_s, -50, 4},
                {u"I5"_s, u"DX"_s, u"5"_s, y, m, u"02"_s, 80, 5},
                {u"I6"_s, u"D1"_s, u"6"_s, y, m, u"04"_s, 999, 6}});
    insertRows(conn,
               u"OutDoorConsult"_s,
               {u"SnoYear"_s,
                u"SnoOldYear"_s,
                u"FYear"_s,
                u"Year"_s,
                u"Month"_s,
                u"Day"_s,
                u"RefDr"_s,
                u"ConDr"_s,
                u"RegFees"_s,
                u"ConFees"_s},
               {{u"1"_s, u"5"_s, p, y, m, u"01"_s, u"D1"_s, u"D3"_s, 50, 200},
                {u"2"_s, u"5"_s, y, y, m, u"02"_s, u"d2"_s, u"D1"_s, 0, 300},
                {u"3"_s, u"6"_s, y, y, m, u"03"_s, u"D1"_s, u"D1"_s, 50, 150},
                {u"4"_s, u"6"_s, y, y, m, u"09"_s, u"D1"_s, u"D1"_s, 50, 999}});
}

const QDate consolidatedFrom(2026, 6, 1);
const QDate consolidatedTo(2026, 6, 4);

// Four days of June 2026 from every source: bills 1, 2 and 3 of the current year dated on days
// 1, 3 and 2 (out of serial order), a bill of the year 2025 on day 1, a bill without a visit of
// its year; two income vouchers on day 1, a discount-only receipt and an expense on day 2,
// negative and zero rows, an outdoor refund on day 3 and, on day 4, nothing but an indoor
// refund of 0.40. Users ASHA and BIMAL are ticked, CHETAN not.
void addConsolidatedRows(const QSqlDatabase &conn)
{
    using support::insertRows;
    const QString y = u"2026"_s, m = u"06"_s;
    insertRows(conn,
               u"User"_s,
               {u"Code"_s, u"Name"_s, u"UserName"_s, u"Tag"_s},
               {{u"U1"_s, u"ASHA"_s, u"asha"_s, 1},
                {u"U2"_s, u"BIMAL"_s, u"bimal"_s, 1},
                {u"U3"_s, u"CHETAN"_s, u"chetan"_s, 0}});
    insertRows(conn,
               u"OutDoor"_s,
               {u"PatientCode"_s, u"SnoYear"_s, u"FYear"_s, u"Year"_s, u"Month"_s, u"Day"_s},
               {{u"2026-1"_s, u"1"_s, y, y, m, u"01"_s},
                {u"2026-2"_s, u"2"_s, y, y, m, u"02"_s},
                {u"2026-3"_s, u"3"_s, y, y, m, u"02"_s},
                {u"2025-1"_s, u"1"_s, u"2025"_s, y, m, u"01"_s}});
    insertRows(conn,
               u"OutDoorProc"_s,
               {u"SnoYear"_s,
                u"SnoOldYear"_s,
                u"FYear"_s,
                u"Year"_s,
                u"Month"_s,
                u"Day"_s,
                u"BillFees"_s,
                u"FeesUserCode"_s},
               {{u"1"_s, u"1"_s, y, y, m, u"01"_s, 500, u"U1"_s},
                {u"2"_s, u"2"_s, y, y, m, u"03"_s, 300, u"U2"_s},
                {u"3"_s, u"3"_s, y, y, m, u"02"_s, 120.5, u"u1"_s},
                {u"4"_s, u"9"_s, y, y, m, u"01"_s, 80, u"U1"_s},
                {u"1"_s, u"1"_s, u"2025"_s, y, m, u"01"_s, 7000, u"U1"_s}});
    insertRows(conn,
               u"OutDoorProcBill"_s,
               {u"SnoYear"_s,
                u"FYear"_s,
                u"SlNo"_s,
                u"TypeCode"_s,
                u"ProcFees"_s,
                u"ProcCode"_s,
                u"DiagCode"_s},
               {{u"1"_s, y, 1, 3, 300, u"D1"_s, u""_s},
                {u"1"_s, y, 2, 4, 200, u"I1"_s, u"C1"_s},
                {u"2"_s, y, 1, 1, 300, u"P1"_s, u""_s},
                {u"3"_s, y, 1, 3, 150.5, u"D1"_s, u"c1"_s},
                {u"3"_s, y, 2, 1, -30, u"P1"_s, u""_s},
                {u"4"_s, y, 1, 3, 80, u"D1"_s, u""_s},
                {u"1"_s, u"2025"_s, 1, 3, 7000, u"D1"_s, u""_s}});
    // Investigation charges: CITY LAB has outdoor and indoor lines, HEART CENTRE indoor lines
    // only, ZED SCANS none; an indoor bill of the year 2025 and an indoor line of another type
    // with a centre's code are left out.
    insertRows(conn,
               u"Diagnostic"_s,
               {u"Code"_s, u"Name"_s, u"ShortName"_s},
               {{u"C1"_s, u"CITY LAB"_s, u"CL"_s},
                {u"C2"_s, u"HEART CENTRE"_s, u"HC"_s},
                {u"C3"_s, u"ZED SCANS"_s, u"ZS"_s}});
    insertRows(conn,
               u"Investigation"_s,
               {u"Code"_s, u"Name"_s},
               {{u"I1"_s, u"BLOOD SUGAR"_s}, {u"I2"_s, u"ECG"_s}});
    insertRows(conn,
               u"Indoor"_s,
               {u"Code"_s, u"IPDNo"_s, u"Year"_s, u"Name"_s},
               {{u"N1"_s, u"1"_s, y, u"RAMESH"_s}});
    insertRows(conn,
               u"IndoorBill"_s,
               {u"BillNo"_s,
                u"Year"_s,
                u"BillDateYear"_s,
                u"BillDateMonth"_s,
                u"BillDateDay"_s,
                u"PatientCode"_s},
               {{u"7"_s, y, y, m, u"02"_s, u"N1"_s}, {u"7"_s, u"2025"_s, y, m, u"02"_s, u"N1"_s}});
    insertRows(conn,
               u"IndoorBillDetail"_s,
               {u"BillNo"_s,
                u"Year"_s,
                u"SlNo"_s,
                u"TypeCode"_s,
                u"InvCode"_s,
                u"Amount"_s,
                u"DiagCode"_s},
               {{u"7"_s, y, 1, 4, u"I2"_s, 1234.5, u"C2"_s},
                {u"7"_s, y, 2, 4, u"I1"_s, -20, u"C1"_s},
                {u"7"_s, y, 3, 1, u"I1"_s, 500, u"C1"_s},
                {u"7"_s, u"2025"_s, 1, 4, u"I1"_s, 900, u"C1"_s}});
    insertRows(conn,
               u"IndoorReceipt"_s,
               {u"ReceiptNo"_s,
                u"Year"_s,
                u"ReceiptDateYear"_s,
                u"ReceiptDateMonth"_s,
                u"ReceiptDateDay"_s,
                u"ReceiptAmount"_s,
                u"DiscountAmount"_s,
                u"UserCode"_s},
               {{u"1"_s, y, y, m, u"01"_s, 1000, 0, u"U1"_s},
                {u"2"_s, y, y, m, u"02"_s, 0, 100, u"U2"_s},
                {u"3"_s, u"2025"_s, y, m, u"01"_s, 250.75, 0, u"U3"_s}});
    const QStringList voucher{u"Code"_s,
                              u"SlNo"_s,
                              u"FYear"_s,
                              u"Year"_s,
                              u"Month"_s,
                              u"Day"_s,
                              u"Amount"_s,
                              u"UserCode"_s};
    insertRows(conn,
               u"Income"_s,
               voucher,
               {{u"1"_s, 1, y, y, m, u"01"_s, 100, u"U2"_s},
                {u"2"_s, 1, y, y, m, u"01"_s, 50.5, u"U2"_s},
                {u"3"_s, 1, y, y, m, u"02"_s, -15, u"U1"_s}});
    insertRows(conn,
               u"Expense"_s,
               voucher,
               {{u"2"_s, 1, y, y, m, u"02"_s, 200, u"U1"_s},
                {u"1"_s, 1, y, y, m, u"03"_s, 0, u"U1"_s},
                {u"3"_s, 1, y, y, m, u"01"_s, 60, u"U1"_s}});
    insertRows(conn,
               u"IndoorRefund"_s,
               {u"Code"_s,
                u"Year"_s,
                u"DateYear"_s,
                u"DateMonth"_s,
                u"DateDay"_s,
                u"Amount"_s,
                u"UserCode"_s},
               {{u"1"_s, y, y, m, u"04"_s, 0.40, u"U2"_s}});
    insertRows(conn,
               u"OutDoorRefund"_s,
               {u"SlNo"_s,
                u"FYear"_s,
                u"DateYear"_s,
                u"DateMonth"_s,
                u"DateDay"_s,
                u"Amount"_s,
                u"UserCode"_s},
               {{u"2"_s, y, y, m, u"03"_s, 25, u"U1"_s}, {u"1"_s, y, y, m, u"01"_s, 10, u"U2"_s}});
}

const QDate analysisFrom(2026, 4, 1);
const QDate analysisTo(2026, 4, 2);

// Outdoor visits of 01/04 and 02/04/2026 for the analyses: an address with an apostrophe in
// two spellings differing in case, a visit without an address or a disease code, a disease
// code without a master row, ages in years and months, a visit outside the period. FEVER and
// ASTHMA (without visits) are ticked, and both sexes.
void addAnalysisRows(const QSqlDatabase &conn)
{
    using support::insertRows;
    const QString y = u"2026"_s, m = u"04"_s;
    insertRows(conn,
               u"Disease"_s,
               {u"Code"_s, u"Name"_s, u"Tag"_s},
               {{u"DS1"_s, u"FEVER"_s, 1}, {u"DS2"_s, u"ASTHMA"_s, 1}, {u"DS3"_s, u"COLD"_s, 0}});
    db::run(conn, u"UPDATE DataForAnalysisSex SET Tag = 1"_s);
    insertRows(conn,
               u"OutDoor"_s,
               {u"PatientCode"_s,
                u"SnoYear"_s,
                u"FYear"_s,
                u"Year"_s,
                u"Month"_s,
                u"Day"_s,
                u"Name"_s,
                u"Age"_s,
                u"AgePeriod"_s,
                u"Sex"_s,
                u"Add1"_s,
                u"Add2"_s,
                u"Add3"_s,
                u"DiseaseCode"_s},
               {{u"2026-1"_s,
                 u"1"_s,
                 y,
                 y,
                 m,
                 u"01"_s,
                 u"ASHA"_s,
                 u"34"_s,
                 u"Years"_s,
                 u"F"_s,
                 u"O'NEIL STREET"_s,
                 u"NEAR THE CLOCK TOWER"_s,
                 u"WEST END"_s,
                 u"DS1"_s},
                {u"2026-2"_s,
                 u"2"_s,
                 y,
                 y,
                 m,
                 u"01"_s,
                 u"BALU"_s,
                 u"8"_s,
                 u"Months"_s,
                 u"M"_s,
                 u"o'neil street"_s,
                 u""_s,
                 u""_s,
                 u""_s},
                {u"2026-3"_s,
                 u"3"_s,
                 y,
                 y,
                 m,
                 u"02"_s,
                 u"CHAND"_s,
                 u"5"_s,
                 u"Years"_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u""_s,
                 u"DS1"_s},
                {u"2026-4"_s,
                 u"4"_s,
                 y,
                 y,
                 m,
                 u"02"_s,
                 u"DEV"_s,
                 u"40"_s,
                 u"Years"_s,
                 u"M"_s,
                 u"MAIN ROAD"_s,
                 u""_s,
                 u""_s,
                 u"DS9"_s},
                {u"2026-5"_s,
                 u"5"_s,
                 y,
                 y,
                 u"05"_s,
                 u"01"_s,
                 u"ELA"_s,
                 u"20"_s,
                 u"Years"_s,
                 u"F"_s,
                 u"MAIN ROAD"_s,
                 u""_s,
                 u""_s,
                 u"DS1"_s}});
}

// The visits, bill headers and lines of the outdoor desk copied into the twins of the dental,
// lab and consultation desks; the consultation desk's bill 12 is a receipt of 0, the dental
// desk has a visit without lines.
void addDeskTwins(const QSqlDatabase &conn)
{
    const QString visit = u"PatientCode, SnoYear, FYear, Year, Month, Day, Salutation, Name, Sex,"
                          " Age, AgePeriod, Add1, Add2, Add3, RefDr"_s;
    const QString header = u"SnoYear, SnoOldYear, PatientCode, FYear, Year, Month, Day, BillFees,"
                           " Discount, UserCode"_s;
    const QString lines = u"SnoYear, FYear, SlNo, TypeCode, ProcCode, ProcFees"_s;
    const QList<QStringList> twins{
        {u"DentalOutDoor"_s, u"DentalOutDoorProc"_s, u"DentalOutDoorProcBill"_s},
        {u"OutDoorInvestigationOnly"_s,
         u"OutDoorProcInvestigationOnly"_s,
         u"OutDoorProcBillInvestigationOnly"_s},
        {u"OutDoorC"_s, u"OutDoorProcC"_s, u"OutDoorProcBillC"_s}};
    for (const QStringList &twin : twins) {
        const auto copy = [&](const QString &to, const QString &from, const QString &columns) {
            db::run(conn, u"INSERT INTO %1 (%3) SELECT %3 FROM %2"_s.arg(to, from, columns));
        };
        copy(twin.at(0), u"OutDoor"_s, visit);
        copy(twin.at(1), u"OutDoorProc"_s, header);
        copy(twin.at(2), u"OutDoorProcBill"_s, lines);
    }
    db::run(conn, u"UPDATE OutDoorProcC SET BillFees = 0 WHERE SnoYear = '12'"_s);
    support::insertRows(
        conn,
        u"DentalOutDoorProc"_s,
        {u"SnoYear"_s,
         u"SnoOldYear"_s,
         u"PatientCode"_s,
         u"FYear"_s,
         u"Year"_s,
         u"Month"_s,
         u"Day"_s,
         u"BillFees"_s,
         u"Discount"_s},
        {{u"14"_s, u"14"_s, u"2026-13"_s, u"2026"_s, u"2026"_s, u"04"_s, u"04"_s, 75, 0}});
}

// The amount of the report's last "Total" line; a report without one, of its last "Day Total".
QString lastTotal(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    QString dayTotal;
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (line->contains(u"Day Total"_s) && dayTotal.isEmpty())
            dayTotal = line->section(u'|', -2, -2).trimmed();
        else if (line->contains(u"Total"_s) && !line->contains(u"Day Total"_s))
            return line->section(u'|', -2, -2).trimmed();
    }
    return dayTotal;
}

QString reportText(const QString &file)
{
    return QString::fromUtf8(support::fileBytes(platform::settings::homeFile(file)));
}

} // namespace

class tst_collection_reports : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { support::closePreviews(); }
    void reportMatchesGolden_data();
    void reportMatchesGolden();
    void nothingToPrint_data();
    void nothingToPrint();
    void rawRunSendsTheExactBytes();
    void ticksChangedAfterTheDialogDoNotChangeTheRun();
    void totalsAgreeWithTheDayPanel_data();
    void totalsAgreeWithTheDayPanel();
    void parametersOfAnotherKindAreRefused();
    void outdoorReportMatchesGolden_data();
    void outdoorReportMatchesGolden();
    void feeReportMatchesGolden_data();
    void feeReportMatchesGolden();
    void feeReportWithNothingToPrint_data();
    void feeReportWithNothingToPrint();
    void feeSummaryReportsProgressWhileItReads();
    void consolidatedReportMatchesGolden_data();
    void consolidatedReportMatchesGolden();
    void consolidatedFiguresAgreeWithTheDayPanel();
    void analysisMatchesGolden_data();
    void analysisMatchesGolden();
    void addressListIsRefilledBeforeTheDialog();
    void ageAnalysisRefusesAnEmptyBound();
    void consultingLinesOfAVisit_data();
    void consultingLinesOfAVisit();
    void labRegisterNamesTheLaboratoryOnTheFirstPage();
    void indoorRegisterAgreesWithTheAccounts();
    void countSheetMatchesGolden_data();
    void countSheetMatchesGolden();
    void unitWiseReportMatchesGolden();
};

void tst_collection_reports::reportMatchesGolden_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("panel"); // run directly for the day, as the day panel does
    QTest::addColumn<QString>("file");

    const QDate from = firstDay, to = secondDay;
    QTest::newRow("3 consultation fees") << 3 << 1 << from << to << false << u"dp.txt"_s;
    QTest::newRow("34 receipts by user") << 34 << 1 << from << to << false << u"uidc.txt"_s;
    QTest::newRow("41 receipts by day") << 41 << 1 << from << to << false << u"rir.txt"_s;
    QTest::newRow("41 from the panel") << 41 << 1 << to << to << true << u"rir.txt"_s;
    QTest::newRow("42 receipts summary") << 42 << 1 << from << to << false << u"rirs.txt"_s;
    QTest::newRow("43 receipts by user summary")
        << 43 << 1 << from << to << false << u"uidcs.txt"_s;
    QTest::newRow("44 income by day") << 44 << 1 << from << to << false << u"roid.txt"_s;
    QTest::newRow("45 expenses by day") << 45 << 1 << from << to << false << u"redd.txt"_s;
    QTest::newRow("45 from the panel") << 45 << 1 << from << from << true << u"red.txt"_s;
    QTest::newRow("46 income summary") << 46 << 1 << from << to << false << u"rois.txt"_s;
    QTest::newRow("47 expense summary") << 47 << 1 << from << to << false << u"res.txt"_s;
    QTest::newRow("48 income by user") << 48 << 1 << from << to << false << u"iucd.txt"_s;
    QTest::newRow("49 expenses by user") << 49 << 1 << from << to << false << u"reud.txt"_s;
    QTest::newRow("50 income by user summary") << 50 << 1 << from << to << false << u"iucs.txt"_s;
    QTest::newRow("51 expenses by user summary") << 51 << 1 << from << to << false << u"reus.txt"_s;
    QTest::newRow("72 income by head summary") << 72 << 1 << from << to << false << u"rshwi.txt"_s;
    QTest::newRow("73 expense by head summary") << 73 << 1 << from << to << false << u"rshwe.txt"_s;
    QTest::newRow("74 income by head") << 74 << 1 << from << to << false << u"rdhwi.txt"_s;
    QTest::newRow("75 expense by head") << 75 << 1 << from << to << false << u"rdhwe.txt"_s;
    // Every row filtered out: the headers and a Total of 0.00.
    QTest::newRow("41 only a discount")
        << 41 << 1 << QDate(2026, 6, 14) << QDate(2026, 6, 14) << false << u"rir.txt"_s;
    QTest::newRow("53 indoor refunds") << 53 << 1 << from << to << false << u"rdf.txt"_s;
    QTest::newRow("54 indoor refunds summary") << 54 << 1 << from << to << false << u"rdfs.txt"_s;
    QTest::newRow("55 indoor refunds by user") << 55 << 1 << from << to << false << u"rdfu.txt"_s;
    QTest::newRow("56 indoor refunds by user summary")
        << 56 << 1 << from << to << false << u"rdfus.txt"_s;
    QTest::newRow("65 outdoor refunds") << 65 << 1 << from << to << false << u"rodfd.txt"_s;
    QTest::newRow("66 outdoor refunds summary") << 66 << 1 << from << to << false << u"rodfs.txt"_s;
    QTest::newRow("67 outdoor refunds by user") << 67 << 1 << from << to << false << u"rourd.txt"_s;
    QTest::newRow("68 outdoor refunds by user summary")
        << 68 << 1 << from << to << false << u"rdurs.txt"_s;
    QTest::newRow("69 refunds from the panel") << 69 << 1 << from << to << true << u"rbfd.txt"_s;
    QTest::newRow("154 lab refunds") << 154 << 1 << from << to << false << u"rlrd.txt"_s;
    QTest::newRow("155 lab refunds summary") << 155 << 1 << from << to << false << u"rlrs.txt"_s;
    QTest::newRow("156 lab refunds by user") << 156 << 1 << from << to << false << u"rlurd.txt"_s;
    QTest::newRow("157 lab refunds by user summary")
        << 157 << 1 << from << to << false << u"rlurs.txt"_s;
    QTest::newRow("13 bill fees by user") << 13 << 1 << from << from << false << u"upc.txt"_s;
    QTest::newRow("14 consultation fees by user")
        << 14 << 1 << from << from << false << u"uodc.txt"_s;
    QTest::newRow("15 bill fees by user summary")
        << 15 << 1 << from << from << false << u"upcs.txt"_s;
    QTest::newRow("16 consultation fees by user summary")
        << 16 << 1 << from << from << false << u"uodcs.txt"_s;
    QTest::newRow("150 indoor register") << 150 << 1 << from << to << false << u"rireg.txt"_s;
    QTest::newRow("150 indoor register, unit edition")
        << 150 << 12 << from << to << false << u"rireg.txt"_s;
    QTest::newRow("207 indoor bill detail") << 207 << 1 << from << to << false << u"ribds.txt"_s;
    // Every refund of the day is of 0 or less: the headers alone.
    QTest::newRow("65 only refunds of 0 or less")
        << 65 << 1 << QDate(2026, 6, 17) << QDate(2026, 6, 17) << false << u"rodfd.txt"_s;
    QTest::newRow("34 only untagged users' rows")
        << 34 << 1 << QDate(2026, 6, 14) << QDate(2026, 6, 14) << false << u"uidc.txt"_s;
    QTest::newRow("73 heads summing to 0")
        << 73 << 1 << secondDay << secondDay << false << u"rshwe.txt"_s;
}

void tst_collection_reports::reportMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, panel);
    QFETCH(QString, file);

    support::Fixture fixture;
    support::setCompany();
    fixture.setEdition(edition);
    core::globals().gstrCurrentYear = u"2026"_s;
    addCollectionRows(fixture.db());
    // A day of a discount only, and of an untagged user's receipt only.
    support::insertRows(fixture.db(),
                        u"IndoorReceipt"_s,
                        {u"ReceiptNo"_s,
                         u"Year"_s,
                         u"ReceiptDateYear"_s,
                         u"ReceiptDateMonth"_s,
                         u"ReceiptDateDay"_s,
                         u"PatientCode"_s,
                         u"ReceiptAmount"_s,
                         u"UserCode"_s},
                        {{u"9"_s, u"2026"_s, u"2026"_s, u"06"_s, u"14"_s, u"I1"_s, 0, u"U3"_s}});
    support::insertRows(fixture.db(),
                        u"OutDoorRefund"_s,
                        {u"SlNo"_s,
                         u"FYear"_s,
                         u"DateYear"_s,
                         u"DateMonth"_s,
                         u"DateDay"_s,
                         u"Amount"_s,
                         u"UserCode"_s},
                        {{u"9"_s, u"2026"_s, u"2026"_s, u"06"_s, u"17"_s, 0, u"U1"_s}});
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [&](ReportRequest &request) {
        request.dateFrom = from;
        request.dateTo = to;
    };

    if (panel)
        PrintReport(number, nullptr, DirectPeriod{from, to});
    else
        PrintReport(number);

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    QCOMPARE(dialogs.shown, panel ? 0 : 1);
    QCOMPARE(support::previews().size(), 1);
    const QString golden =
        u"collections/"_s
        + QString::fromLatin1(QTest::currentDataTag()).replace(u", "_s, u"_"_s).replace(u' ', u'_')
        + u".txt"_s;
    QVERIFY(support::matchesGolden(golden, support::fileBytes(platform::settings::homeFile(file))));
}

// Report 150: each stay's amount is what the patient's account has received less refunded.
void tst_collection_reports::indoorRegisterAgreesWithTheAccounts()
{
    support::Fixture fixture;
    support::setCompany();
    core::globals().gstrCurrentYear = u"2026"_s;
    addCollectionRows(fixture.db());
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = firstDay;
        request.dateTo = secondDay;
    };

    PrintReport(150);

    const QStringList lines = reportText(u"rireg.txt"_s).split(u'\n');
    const QHash<QString, QString> names{
        {u"I1"_s, u"RAMESH KUMAR"_s}, {u"I2"_s, u"SITA"_s}, {u"I3"_s, u"GEETA"_s}};
    for (auto stay = names.cbegin(); stay != names.cend(); ++stay) {
        const auto account = core::patientAccount(
            fixture.db(), stay.key(), {}, firstDay, QDateTime(firstDay, QTime(12, 0)));
        QVERIFY(account);
        const auto printed = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &line) {
            return line.section(u'|', 2, 2).trimmed() == stay.value();
        });
        QVERIFY2(printed != lines.cend(), qPrintable(stay.value()));
        QCOMPARE(printed->section(u'|', -2, -2).trimmed(),
                 (account->receipts - account->refunds).toFixed2());
    }
}

void tst_collection_reports::nothingToPrint_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("emptied");

    QTest::newRow("3 without receipts") << 3 << u"DELETE FROM OutDoorConsult"_s;
    QTest::newRow("41 without receipts") << 41 << u"DELETE FROM IndoorReceipt"_s;
    QTest::newRow("48 without vouchers, users ticked") << 48 << u"DELETE FROM Income"_s;
    QTest::newRow("74 without a ticked head") << 74 << u"UPDATE IncomeExpense SET Tag = 0"_s;
}

void tst_collection_reports::nothingToPrint()
{
    QFETCH(int, number);
    QFETCH(QString, emptied);

    support::Fixture fixture;
    addCollectionRows(fixture.db());
    db::run(fixture.db(), emptied);
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = firstDay;
        request.dateTo = secondDay;
    };

    PrintReport(number);

    QCOMPARE(fixture.messages().texts(), QStringList{u"Nothing to print"_s});
    QVERIFY(support::previews().isEmpty());
}

// On the raw port: the company block, the page header and the lines, the last page fed.
void tst_collection_reports::rawRunSendsTheExactBytes()
{
    support::Fixture fixture;
    support::setCompany();
    addCollectionRows(fixture.db());
    core::globals().gblnReportsOnDOSPrinter = true;
    support::ScriptedReportDialogs dialogs(Destination::Printer);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = firstDay;
        request.dateTo = secondDay;
    };

    PrintReport(41);

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    QVERIFY(fixture.printer().printed.isEmpty());
    QVERIFY(support::matchesGolden(u"collections/41_raw.prn"_s, fixture.printer().raw));
}

// The report lists the users its dialog showed ticked, whatever another workstation ticks
// after the dialog closed.
void tst_collection_reports::ticksChangedAfterTheDialogDoNotChangeTheRun()
{
    support::Fixture fixture;
    support::setCompany();
    addCollectionRows(fixture.db());
    const QSqlDatabase other = fixture.openSecond(u"other"_s);
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [&](ReportRequest &request) {
        request.dateFrom = firstDay;
        request.dateTo = secondDay;
        db::run(other, u"UPDATE \"User\" SET Tag = 1 - Tag WHERE Code <> '0000000000'"_s);
    };

    PrintReport(34);

    auto tagged = db::run(fixture.db(), u"SELECT Tag FROM \"User\" WHERE Code = 'U3'"_s);
    QVERIFY(tagged.next());
    QCOMPARE(tagged.value(0).toInt(), 1); // ticked now, after the dialog
    QVERIFY(
        support::matchesGolden(u"collections/34_receipts_by_user.txt"_s,
                               support::fileBytes(platform::settings::homeFile(u"uidc.txt"_s))));
}

void tst_collection_reports::totalsAgreeWithTheDayPanel_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");

    QTest::newRow("41 indoor") << 41 << u"rir.txt"_s;
    QTest::newRow("44 other income") << 44 << u"roid.txt"_s;
    QTest::newRow("24 procedures") << 24 << u"dpltd.txt"_s;
    QTest::newRow("27 investigations") << 27 << u"did.txt"_s;
    QTest::newRow("65 outdoor refunds") << 65 << u"rodfd.txt"_s;
}

void tst_collection_reports::totalsAgreeWithTheDayPanel()
{
    QFETCH(int, number);
    QFETCH(QString, file);

    support::Fixture fixture;
    support::addCollectionDay(fixture.db());
    core::globals().gstrCurrentYear = u"2026"_s;
    const QDate day = support::collectionDay;

    PrintReport(number, nullptr, DirectPeriod{day, day});

    const core::DayTotals totals = core::calculateDayTotals(fixture.db(), day, u"2026"_s);
    const QHash<int, core::Money> expected{{41, totals.indoor},
                                           {44, totals.otherIncome},
                                           {24, totals.procedure},
                                           {27, totals.investigation},
                                           {65, totals.outdoorRefund}};
    QCOMPARE(lastTotal(reportText(file)), expected.value(number).toFixed2());
}

void tst_collection_reports::outdoorReportMatchesGolden_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("file");

    QTest::newRow("9 procedure list") << 9 << 1 << u"dplt.txt"_s;
    QTest::newRow("19 consultation summary") << 19 << 1 << u"dps.txt"_s;
    QTest::newRow("20 procedure summary") << 20 << 1 << u"dplts.txt"_s;
    QTest::newRow("21 outdoor summary") << 21 << 1 << u"dods.txt"_s;
    QTest::newRow("23 investigation summary") << 23 << 1 << u"dis.txt"_s;
    QTest::newRow("24 procedure detail") << 24 << 1 << u"dpltd.txt"_s;
    QTest::newRow("25 outdoor detail") << 25 << 1 << u"dodd.txt"_s;
    QTest::newRow("27 investigation detail") << 27 << 1 << u"did.txt"_s;
    QTest::newRow("151 outdoor register") << 151 << 1 << u"ror.txt"_s;
    QTest::newRow("203 lab") << 203 << 1 << u"rdld.txt"_s;
    QTest::newRow("204 ECG") << 204 << 1 << u"rded.txt"_s;
    QTest::newRow("205 sonography") << 205 << 1 << u"rdsd.txt"_s;
    QTest::newRow("22 consulting summary") << 22 << 1 << u"dcrs.txt"_s;
    QTest::newRow("26 consulting and registration") << 26 << 1 << u"dcrd.txt"_s;
    QTest::newRow("202 consulting receipts") << 202 << 5 << u"drddr.txt"_s;
    QTest::newRow("212 dental summary") << 212 << 1 << u"dds.txt"_s;
    QTest::newRow("213 dental detail") << 213 << 1 << u"dddd.txt"_s;
    QTest::newRow("153 lab register") << 153 << 1 << u"rlr.txt"_s;
}

void tst_collection_reports::consultingLinesOfAVisit_data()
{
    QTest::addColumn<QList<QVariantList>>("lines"); // serial, line, type, doctor, fee
    QTest::addColumn<QStringList>("expected");      // the lines after the page header

    const QString visit = u"1|10|05/04/2026|MR. RAVI|"_s;
    const QString more = u"||||"_s;
    QTest::newRow("doctors A and B with a registration fee")
        << QList<QVariantList>{{u"10"_s, 1, 3, u"D1"_s, 100},
                               {u"10"_s, 2, 3, u"D2"_s, 150},
                               {u"10"_s, 3, 7, u""_s, 50}}
        << QStringList{visit + u"ANAND RAO|100.00|0.00|100.00"_s,
                       more + u"BINA SHAH|150.00|50.00|200.00"_s,
                       u"||Day Total||250.00|50.00|300.00"_s,
                       u"Grand Total||250.00|50.00|300.00"_s};
    QTest::newRow("a registration fee alone") << QList<QVariantList>{{u"10"_s, 1, 7, u""_s, 50}}
                                              << QStringList{visit + u"|0.00|50.00|50.00"_s,
                                                             u"||Day Total||0.00|50.00|50.00"_s,
                                                             u"Grand Total||0.00|50.00|50.00"_s};
    QTest::newRow("a first consultation of 0")
        << QList<QVariantList>{{u"10"_s, 1, 3, u"D1"_s, 0}, {u"10"_s, 2, 3, u"D2"_s, 150}}
        << QStringList{visit + u"BINA SHAH|150.00|0.00|150.00"_s,
                       u"||Day Total||150.00|0.00|150.00"_s,
                       u"Grand Total||150.00|0.00|150.00"_s};
    QTest::newRow("a last day of zeros")
        << QList<QVariantList>{{u"10"_s, 1, 3, u"D1"_s, 100},
                               {u"10"_s, 2, 1, u"P1"_s, 150},
                               {u"11"_s, 1, 3, u"D2"_s, 0}}
        << QStringList{visit + u"ANAND RAO|100.00|0.00|100.00"_s,
                       u"||Day Total||100.00|0.00|100.00"_s,
                       u"2|11|06/04/2026|MRS. LATA|BINA SHAH|0.00|0.00|0.00"_s,
                       u"||Day Total||0.00|0.00|0.00"_s,
                       u"Grand Total||100.00|0.00|100.00"_s};
}

// The unit edition's count sheets: a paid category and `freeCategories` free ones (five
// named, the third longer than 10 characters).
// Report 21: 40 outdoor visits of 05/04/2026 with bill lines, 6 of them in free categories
// (paid ones when there are none), 4 in the paid category without fee, the rest paid; new and
// old, men and women, adults and children (17 years, 8 months, an empty age, 18 years), a sex
// of "m", a visit with three lines (counted once), a visit of another year and one outside the
// period.
// Report 302: 6 registered admissions, one of them free, 3 referred, none free, in the window
// 05/04/2026 08:00 to 06/04/2026 08:00 (both ends included), one at 07:59 before it and one of
// another year.
void addCountSheetRows(const QSqlDatabase &conn, int freeCategories)
{
    using support::insertRows;
    const QStringList freeNames{
        u"BPL CARD"_s, u"STAFF"_s, u"SENIOR CITIZEN"_s, u"POLICE"_s, u"ARMY"_s};
    QList<QVariantList> categories{{u"C0"_s, u"GENERAL"_s, 0}};
    for (int c = 0; c < 5; ++c)
        categories << QVariantList{
            u"C%1"_s.arg(c + 1), freeNames.at(c), c < freeCategories ? 1 : 0};
    db::run(conn, u"DELETE FROM OutDoorCategory"_s);
    insertRows(conn, u"OutDoorCategory"_s, {u"Code"_s, u"Name"_s, u"Free"_s}, categories);
    const QString y = u"2026"_s;
    QList<QVariantList> visits;
    QList<QVariantList> lines;
    const QStringList ages{u"40"_s, u"17"_s, u"8"_s, u""_s, u"18"_s};
    const QStringList periods{u"Years"_s, u"Years"_s, u"Months"_s, u"Years"_s, u"Years"_s};
    const QStringList sexes{u"M"_s, u"F"_s, u"M"_s, u"m"_s, u"F"_s};
    for (int n = 1; n <= 42; ++n) {
        const QString code = u"V%1"_s.arg(n);
        const bool old = n % 3 == 0;
        const QString year = n == 41 ? u"2025"_s : y;    // another financial year
        const QString day = n == 42 ? u"07"_s : u"05"_s; // outside the period
        visits << QVariantList{code,
                               QString::number(n),
                               year,
                               y,
                               u"04"_s,
                               day,
                               old ? u"V1"_s : code,
                               sexes.at(n % 5),
                               ages.at(n % 5),
                               periods.at(n % 5)};
        QString category = u"C0"_s;
        double fee = 10;
        if (n <= 6 && freeCategories > 0)
            category = u"C%1"_s.arg((n - 1) % freeCategories + 1);
        else if (n > 6 && n <= 10)
            fee = 0;
        lines << QVariantList{code, code, year, 1, 7, category, fee};
        if (n == 12) {
            lines << QVariantList{code, code, year, 2, 3, u"D1"_s, 200};
            lines << QVariantList{code, code, year, 3, 7, u"C0"_s, 10};
        }
    }
    insertRows(conn,
               u"OutDoor"_s,
               {u"PatientCode"_s,
                u"SnoYear"_s,
                u"FYear"_s,
                u"Year"_s,
                u"Month"_s,
                u"Day"_s,
                u"OldPatientCode"_s,
                u"Sex"_s,
                u"Age"_s,
                u"AgePeriod"_s},
               visits);
    insertRows(conn,
               u"OutDoorProcBill"_s,
               {u"PatientCode"_s,
                u"SnoYear"_s,
                u"FYear"_s,
                u"SlNo"_s,
                u"TypeCode"_s,
                u"ProcCode"_s,
                u"ProcFees"_s},
               lines);
    QList<QVariantList> admissions;
    const auto admit = [&](int n,
                           const QString &day,
                           int hour,
                           int minute,
                           bool registered,
                           const QString &category,
                           const QString &sex,
                           const QVariant &age,
                           const QString &year = u"2026"_s) {
        admissions << QVariantList{u"A%1"_s.arg(n),
                                   QString::number(n),
                                   year,
                                   u"2026"_s,
                                   u"04"_s,
                                   day,
                                   hour,
                                   minute,
                                   registered ? 1 : 0,
                                   category,
                                   sex,
                                   age,
                                   u"Years"_s};
    };
    admit(1, u"05"_s, 8, 0, true, u"C1"_s, u"M"_s, 40);
    admit(2, u"05"_s, 12, 30, true, u"C0"_s, u"F"_s, 17);
    admit(3, u"05"_s, 23, 59, true, u""_s, u"M"_s, 18);
    admit(4, u"06"_s, 0, 0, true, u"C0"_s, u"m"_s, 70);
    admit(5, u"06"_s, 7, 0, true, u""_s, u""_s, QVariant());
    admit(6, u"06"_s, 8, 0, true, u"C0"_s, u"M"_s, 5);
    admit(7, u"05"_s, 9, 0, false, u""_s, u"M"_s, 30);
    admit(8, u"05"_s, 10, 0, false, u"C0"_s, u"F"_s, 30);
    admit(9, u"06"_s, 6, 0, false, u""_s, u"F"_s, 2);
    admit(10, u"05"_s, 7, 59, true, u"C1"_s, u"M"_s, 40);           // before the window
    admit(11, u"05"_s, 9, 0, true, u"C1"_s, u"M"_s, 40, u"2025"_s); // another year
    insertRows(conn,
               u"InDoor"_s,
               {u"Code"_s,
                u"IPDNo"_s,
                u"Year"_s,
                u"DateAdmYear"_s,
                u"DateAdmMonth"_s,
                u"DateAdmDate"_s,
                u"AdmTimeHr"_s,
                u"AdmTimeMin"_s,
                u"Registered"_s,
                u"CategoryCode"_s,
                u"Sex"_s,
                u"Age"_s,
                u"AgePeriod"_s},
               admissions);
}

void tst_collection_reports::countSheetMatchesGolden_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("freeCategories");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");

    for (const int free : {0, 3, 5}) {
        const int width = free == 5 ? 78 : 67;
        QTest::addRow("21 daily OPD report, %d free", free) << 21 << free << u"dods.txt"_s << width;
        QTest::addRow("302 daily IPD report, %d free", free)
            << 302 << free << u"dids.txt"_s << width;
    }
}

void tst_collection_reports::countSheetMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(int, freeCategories);
    QFETCH(QString, file);
    QFETCH(int, width);

    support::Fixture fixture;
    support::setCompany();
    fixture.setEdition(12);
    core::globals().gstrCurrentYear = u"2026"_s;
    addCountSheetRows(fixture.db(), freeCategories);
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = QDate(2026, 4, 5);
        request.dateTo = QDate(2026, 4, 6);
        request.timeFrom = QTime(8, 0);
        request.timeTo = QTime(8, 0);
    };

    PrintReport(number);

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    const QString text = reportText(file);
    const QStringList lines = text.split(u"\r\n"_s);
    const auto rule = std::find_if(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.startsWith(u"---"_s);
    });
    QVERIFY(rule != lines.cend());
    QCOMPARE(rule->size(), width);
    const QString golden =
        u"collections/"_s
        + QString::fromLatin1(QTest::currentDataTag()).replace(u", "_s, u"_"_s).replace(u' ', u'_')
        + u".txt"_s;
    QVERIFY(support::matchesGolden(golden, text.toUtf8()));
}

// Report 303 in the unit edition: units by numeric code, morning before evening, an admission
// of an unknown unit left out.
void tst_collection_reports::unitWiseReportMatchesGolden()
{
    support::Fixture fixture;
    support::setCompany();
    fixture.setEdition(12);
    core::globals().gstrCurrentYear = u"2026"_s;
    db::run(fixture.db(), u"DELETE FROM DrUnit"_s);
    support::insertRows(
        fixture.db(),
        u"DrUnit"_s,
        {u"Code"_s, u"Name"_s},
        {{u"10"_s, u"UNIT TEN"_s}, {u"1"_s, u"UNIT ONE"_s}, {u"2"_s, u"UNIT TWO"_s}});
    QList<QVariantList> admissions;
    const auto admit = [&](const QString &unit, bool morning, bool evening, const QString &sex) {
        const int n = int(admissions.size()) + 1;
        admissions << QVariantList{u"A%1"_s.arg(n),
                                   QString::number(n),
                                   u"2026"_s,
                                   u"2026"_s,
                                   u"04"_s,
                                   u"05"_s,
                                   unit,
                                   morning ? 1 : 0,
                                   evening ? 1 : 0,
                                   sex};
    };
    for (int i = 0; i < 3; ++i)
        admit(u"1"_s, true, false, u"M"_s);
    admit(u"1"_s, true, true, u"F"_s); // both marks: morning
    admit(u"1"_s, false, true, u"F"_s);
    admit(u"1"_s, false, true, u"m"_s);
    admit(u"1"_s, false, false, u"M"_s); // neither mark
    admit(u"01"_s, true, false, u"M"_s); // no unit "01"
    admit(u"10"_s, false, true, u"M"_s);
    support::insertRows(fixture.db(),
                        u"InDoor"_s,
                        {u"Code"_s,
                         u"IPDNo"_s,
                         u"Year"_s,
                         u"DateAdmYear"_s,
                         u"DateAdmMonth"_s,
                         u"DateAdmDate"_s,
                         u"UnitCode"_s,
                         u"RegMorning"_s,
                         u"RegEvening"_s,
                         u"Sex"_s},
                        admissions);
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = QDate(2026, 4, 5);
        request.dateTo = QDate(2026, 4, 5);
    };

    PrintReport(303);

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    QVERIFY(
        support::matchesGolden(u"collections/303_unit_wise_IPD_report.txt"_s,
                               support::fileBytes(platform::settings::homeFile(u"didus.txt"_s))));
}

// Report 26: the lines of one visit or two, by the fields of each line that is not a rule.
void tst_collection_reports::consultingLinesOfAVisit()
{
    QFETCH(QList<QVariantList>, lines);
    QFETCH(QStringList, expected);

    support::Fixture fixture;
    support::setCompany();
    core::globals().gstrCurrentYear = u"2026"_s;
    support::addMasterRows(fixture.db());
    const QString y = u"2026"_s;
    support::insertRows(fixture.db(),
                        u"OutDoor"_s,
                        {u"PatientCode"_s,
                         u"SnoYear"_s,
                         u"FYear"_s,
                         u"Year"_s,
                         u"Month"_s,
                         u"Day"_s,
                         u"Salutation"_s,
                         u"Name"_s},
                        {{u"2026-10"_s, u"10"_s, y, y, u"04"_s, u"05"_s, u"MR."_s, u"RAVI"_s},
                         {u"2026-11"_s, u"11"_s, y, y, u"04"_s, u"06"_s, u"MRS."_s, u"LATA"_s}});
    support::insertRows(fixture.db(),
                        u"OutDoorProc"_s,
                        {u"SnoYear"_s,
                         u"SnoOldYear"_s,
                         u"PatientCode"_s,
                         u"FYear"_s,
                         u"Year"_s,
                         u"Month"_s,
                         u"Day"_s,
                         u"BillFees"_s},
                        {{u"10"_s, u"10"_s, u"2026-10"_s, y, y, u"04"_s, u"05"_s, 0},
                         {u"11"_s, u"11"_s, u"2026-11"_s, y, y, u"04"_s, u"06"_s, 0}});
    QList<QVariantList> rows;
    for (const QVariantList &row : lines)
        rows << (QVariantList{row.at(0), y} + row.mid(1));
    support::insertRows(
        fixture.db(),
        u"OutDoorProcBill"_s,
        {u"SnoYear"_s, u"FYear"_s, u"SlNo"_s, u"TypeCode"_s, u"ProcCode"_s, u"ProcFees"_s},
        rows);

    PrintReport(26, nullptr, DirectPeriod{QDate(2026, 4, 5), QDate(2026, 4, 6)});

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    const QStringList text = reportText(u"dcrd.txt"_s).split(u"\r\n"_s);
    const qsizetype heads = text.indexOf(QRegularExpression(u"SNo\\|.*"_s)); // the whole line
    QVERIFY(heads > 0);
    QStringList printed;
    for (const QString &line : text.mid(heads + 1)) {
        if (!line.contains(u'|'))
            continue;
        QStringList fields = line.split(u'|');
        fields.removeLast(); // after the last bar
        for (QString &field : fields)
            field = field.trimmed();
        printed << fields.join(u'|');
    }
    QCOMPARE(printed, expected);
}

// Report 153 on the dot-matrix printer: the laboratory's name in the first company block, the
// hospital's in the block repeated after a page break and in the next report.
void tst_collection_reports::labRegisterNamesTheLaboratoryOnTheFirstPage()
{
    support::Fixture fixture;
    support::setCompany();
    QList<QVariantList> visits;
    for (int n = 1; n <= 70; ++n)
        visits << QVariantList{u"L%1"_s.arg(n),
                               QString::number(n),
                               u"2026"_s,
                               u"2026"_s,
                               u"04"_s,
                               u"05"_s,
                               u"PATIENT %1"_s.arg(n)};
    support::insertRows(
        fixture.db(),
        u"OutDoorInvestigationOnly"_s,
        {u"PatientCode"_s, u"SnoYear"_s, u"FYear"_s, u"Year"_s, u"Month"_s, u"Day"_s, u"Name"_s},
        visits);
    core::globals().gblnReportsOnDOSPrinter = true;
    support::ScriptedReportDialogs dialogs(Destination::Printer);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = billFrom;
        request.dateTo = billTo;
    };

    PrintReport(153);

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    const QByteArray raw = fixture.printer().raw;
    const qsizetype lab = raw.indexOf("Quillet Diagnostic Centre");
    QVERIFY(lab >= 0);
    QCOMPARE(raw.count("Quillet Diagnostic Centre"), 1);
    QVERIFY(raw.indexOf("CITY HOSPITAL") > lab);
    QCOMPARE(core::globals().gstrCName, u"CITY HOSPITAL"_s);
}

void tst_collection_reports::outdoorReportMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(QString, file);

    support::Fixture fixture;
    support::setCompany();
    fixture.setEdition(edition);
    core::globals().gstrCurrentYear = u"2026"_s;
    addOutdoorBills(fixture.db());
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = billFrom;
        request.dateTo = billTo;
    };

    PrintReport(number);

    QCOMPARE(fixture.messages().texts().join(u'\n'), QString());
    QCOMPARE(support::previews().size(), 1);
    const QString golden = u"collections/"_s
                           + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')
                           + u".txt"_s;
    QVERIFY(support::matchesGolden(golden, support::fileBytes(platform::settings::homeFile(file))));
}

// A dialog that hands a report parameters it does not read stops the run with a message.
void tst_collection_reports::parametersOfAnotherKindAreRefused()
{
    support::Fixture fixture;
    addCollectionRows(fixture.db());
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) { request.parameters = HeadChoice{}; };

    PrintReport(34);

    QCOMPARE(fixture.messages().texts().size(), 1);
    QVERIFY(fixture.messages().texts().first().contains(u"parameters"_s));
    QVERIFY(support::previews().isEmpty());
}

void tst_collection_reports::feeReportMatchesGolden_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");

    QTest::newRow("7 consultant's fees") << 7 << u"cfc.txt"_s;
    QTest::newRow("8 consultant's fees summary") << 8 << u"cfcs.txt"_s;
    QTest::newRow("11 outdoor commission") << 11 << u"dodc.txt"_s;
    QTest::newRow("12 procedure commission") << 12 << u"didc.txt"_s;
    QTest::newRow("17 outdoor commission summary") << 17 << u"dodcs.txt"_s;
    QTest::newRow("18 procedure commission summary") << 18 << u"dpcs.txt"_s;
    QTest::newRow("29 procedure-wise fees") << 29 << u"rdpwd.txt"_s;
    QTest::newRow("35 doctor's visit fees") << 35 << u"dvc.txt"_s;
    QTest::newRow("59 doctor's collection") << 59 << u"rcsdc.txt"_s;
    QTest::newRow("63 indoor commission summary") << 63 << u"ridcs.txt"_s;
    QTest::newRow("64 indoor commission") << 64 << u"ridcd.txt"_s;
    QTest::newRow("101 room type income") << 101 << u"rart.txt"_s;
}

void tst_collection_reports::feeReportMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(QString, file);

    support::Fixture fixture;
    support::setCompany();
    addFeeRows(fixture.db());
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = feeFrom;
        request.dateTo = feeTo;
    };

    PrintReport(number);

    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(support::previews().size(), 1);
    const QString golden = u"collections/"_s
                           + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')
                           + u".txt"_s;
    QVERIFY(support::matchesGolden(golden, support::fileBytes(platform::settings::homeFile(file))));
}

void tst_collection_reports::feeReportWithNothingToPrint_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("emptied");

    // Operation shares and commission alone start no fee statement.
    const QStringList onlyShares{u"DELETE FROM OutDoorProcBill WHERE TypeCode = 3"_s,
                                 u"DELETE FROM IndoorBillDetail WHERE TypeCode = 3"_s};
    QTest::newRow("7 only shares") << 7 << onlyShares;
    QTest::newRow("8 only shares") << 8 << onlyShares;
    QTest::newRow("59 only shares and commission") << 59 << onlyShares;
    QTest::newRow("29 without procedure lines")
        << 29
        << QStringList{u"DELETE FROM OutDoorProcBill WHERE TypeCode = 1"_s,
                       u"DELETE FROM IndoorBillDetail WHERE TypeCode = 1"_s};
    QTest::newRow("11 without receipts") << 11 << QStringList{u"DELETE FROM OutDoorConsult"_s};
    QTest::newRow("64 only commission of 0 and below")
        << 64 << QStringList{u"UPDATE IndoorComm SET CAmount = 0 WHERE CAmount > 0"_s};
    QTest::newRow("63 no ticked doctor's commission")
        << 63 << QStringList{u"DELETE FROM IndoorComm WHERE DoctorCode <> 'D4'"_s};
}

void tst_collection_reports::feeReportWithNothingToPrint()
{
    QFETCH(int, number);
    QFETCH(QStringList, emptied);

    support::Fixture fixture;
    addFeeRows(fixture.db());
    for (const QString &statement : emptied)
        db::run(fixture.db(), statement);
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = feeFrom;
        request.dateTo = feeTo;
    };

    PrintReport(number);

    QCOMPARE(fixture.messages().texts(), QStringList{u"Nothing to print"_s});
    QVERIFY(support::previews().isEmpty());
}

// A long period of the doctors' collection reports its progress while it reads the rows, not
// only once they are all read, so the window can repaint.
void tst_collection_reports::feeSummaryReportsProgressWhileItReads()
{
    support::Fixture fixture;
    addFeeRows(fixture.db());
    const int stays = 5000;
    db::run(fixture.db(),
            u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
            " INSERT INTO IndoorComm (PatientCode, DoctorCode, IPDNo, DateYear, DateMonth,"
            " DateDay, CAmount, SLNo) SELECT 'S' || i, 'D2', '', '2026', '04', '02', 1, 100 + i"
            " FROM n"_s,
            {stays});
    ReportRequest request;
    request.number = 59;
    request.dateFrom = feeFrom;
    request.dateTo = feeTo;
    request.parameters = TickedRows{u"Doctor"_s, {u"D1"_s, u"D2"_s}};
    NullChannel channel;
    PageWriter writer(channel, {1, 60, false, {}});
    QList<qint64> heard;
    RunContext context{request, writer, fixture.db(), [&heard](qint64 rows) { heard << rows; }};

    reportRegistry().find(59)->run(context);

    QVERIFY(channel.lines > 0);
    QVERIFY(std::is_sorted(heard.cbegin(), heard.cend()));
    QVERIFY(heard.last() > stays);
    // Reports heard only as each of the four sources ends would be four at most.
    const QSet<qint64> distinct(heard.cbegin(), heard.cend());
    QVERIFY2(distinct.size() > 4, qPrintable(QString::number(distinct.size())));
}

void tst_collection_reports::consolidatedReportMatchesGolden_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("file");

    QTest::newRow("57 day-wise consolidated") << 57 << 1 << u"rcsd.txt"_s;
    QTest::newRow("57 edition 15") << 57 << 15 << u"rcsd.txt"_s;
    QTest::newRow("158 consolidated collection") << 158 << 1 << u"rcc.txt"_s;
    QTest::newRow("158 edition 10") << 158 << 10 << u"rcc.txt"_s;
    QTest::newRow("58 users of a day") << 58 << 1 << u"rcsu.txt"_s;
    QTest::newRow("36 centre charges") << 36 << 1 << u"rdcd.txt"_s;
    QTest::newRow("208 centre charges summary") << 208 << 1 << u"rdc.txt"_s;
}

void tst_collection_reports::consolidatedReportMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(int, edition);
    QFETCH(QString, file);

    support::Fixture fixture;
    support::setCompany();
    fixture.setEdition(edition);
    core::globals().gstrCurrentYear = u"2026"_s;
    addConsolidatedRows(fixture.db());
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = consolidatedFrom;
        request.dateTo = consolidatedTo;
    };

    PrintReport(number);

    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(support::previews().size(), 1);
    const QString golden = u"collections/"_s
                           + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')
                           + u".txt"_s;
    QVERIFY(support::matchesGolden(golden, support::fileBytes(platform::settings::homeFile(file))));
}

// The day-wise consolidated summary counts the day as the day panel does.
void tst_collection_reports::consolidatedFiguresAgreeWithTheDayPanel()
{
    support::Fixture fixture;
    support::addCollectionDay(fixture.db());
    core::globals().gstrCurrentYear = u"2026"_s;
    const QDate day = support::collectionDay;
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [day](ReportRequest &request) {
        request.dateFrom = day;
        request.dateTo = day;
    };

    PrintReport(57);

    const core::DayTotals totals = core::calculateDayTotals(fixture.db(), day, u"2026"_s);
    QHash<QString, QString> printed;
    for (const QString &line : reportText(u"rcsd.txt"_s).split(u'\n')) {
        const QStringList columns = line.split(u'|');
        if (columns.size() >= 3)
            printed.insert(columns.at(columns.size() - 3).trimmed(),
                           columns.at(columns.size() - 2).trimmed());
    }
    QCOMPARE(printed.value(u"Indoor Receipts"_s), totals.indoor.toFixed2());
    QCOMPARE(printed.value(u"Other Income"_s), totals.otherIncome.toFixed2());
    QCOMPARE(printed.value(u"Expense"_s), totals.expense.toFixed2());
    QCOMPARE(printed.value(u"Outdoor Refunds"_s), totals.outdoorRefund.toFixed2());
}

void tst_collection_reports::analysisMatchesGolden_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");

    QTest::newRow("102 by disease") << 102 << u"rdwad.txt"_s;
    QTest::newRow("103 by age") << 103 << u"ragwad.txt"_s;
    QTest::newRow("104 by sex") << 104 << u"rswad.txt"_s;
    QTest::newRow("105 by address") << 105 << u"rawad.txt"_s;
}

void tst_collection_reports::analysisMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(QString, file);

    support::Fixture fixture;
    support::setCompany();
    addAnalysisRows(fixture.db());
    const QSqlDatabase conn = fixture.db();
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [number, conn](ReportRequest &request) {
        request.dateFrom = analysisFrom;
        request.dateTo = analysisTo;
        if (number == 103)
            request.parameters = AgeRange{1, 40, u"Years"_s, u"1"_s, u"40"_s};
        if (number == 105) { // the user ticks the address with the apostrophe
            auto ticked = db::run(conn,
                                  u"SELECT Code FROM DataForAnalysisAddress WHERE Name = ?"_s,
                                  {u"O'NEIL STREET"_s});
            QVERIFY(ticked.next());
            request.parameters =
                TickedRows{u"DataForAnalysisAddress"_s, {ticked.value(0).toString()}};
        }
    };

    PrintReport(number);

    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(support::previews().size(), 1);
    const QString golden = u"collections/"_s
                           + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')
                           + u".txt"_s;
    QVERIFY(support::matchesGolden(golden, support::fileBytes(platform::settings::homeFile(file))));
}

// Asking for the address analysis lists every first address line once, whatever its case, the
// empty one too, numbered and unticked, before the dialog shows.
void tst_collection_reports::addressListIsRefilledBeforeTheDialog()
{
    support::Fixture fixture;
    addAnalysisRows(fixture.db());
    support::insertRows(fixture.db(),
                        u"DataForAnalysisAddress"_s,
                        {u"Code"_s, u"Name"_s, u"Tag"_s},
                        {{u"1"_s, u"FROM THE LAST RUN"_s, 1}});
    QStringList listed;
    support::ScriptedReportDialogs dialogs(Destination::Screen, false);
    dialogs.choose = [&](ReportRequest &) {
        auto rows = db::run(fixture.db(),
                            u"SELECT Code, Name, Tag FROM DataForAnalysisAddress"
                            " ORDER BY VAL(Code)"_s);
        while (rows.next()) {
            listed << rows.value(0).toString() + u':' + rows.value(1).toString() + u':'
                          + QString::number(rows.value(2).toInt());
        }
    };

    PrintReport(105);

    QCOMPARE(dialogs.shown, 1);
    QCOMPARE(listed.size(), 3);
    QCOMPARE(listed.at(0), u"1::0"_s);
    QCOMPARE(listed.at(1), u"2:MAIN ROAD:0"_s);
    QVERIFY(listed.at(2) == u"3:O'NEIL STREET:0"_s || listed.at(2) == u"3:o'neil street:0"_s);
}

// An age bound left empty stops the analysis with the error box; nothing prints.
void tst_collection_reports::ageAnalysisRefusesAnEmptyBound()
{
    support::Fixture fixture;
    addAnalysisRows(fixture.db());
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.choose = [](ReportRequest &request) {
        request.dateFrom = analysisFrom;
        request.dateTo = analysisTo;
        request.parameters = AgeRange{1, 0, u"Years"_s, u"1"_s, u""_s};
    };

    PrintReport(103);

    QCOMPARE(fixture.messages().texts().size(), 1);
    QVERIFY(fixture.messages().texts().first().contains(u"ReportAgeWiseAnalysisDetail"_s));
    QVERIFY(support::previews().isEmpty());
}

HOSPITAL_TEST(tst_collection_reports)
#include "tst_collection_reports.moc"
