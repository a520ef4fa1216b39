/*
 * Fills a test database with a small, fixed set of hospital rows that refer to each other by code,
 * with amounts simple enough to add up by hand. addDocumentRows puts in the masters, then the
 * outdoor visits, then one admission; addSettledStay adds a second admission that uses the same
 * doctor, room and bed codes. The rows go through insertRows, which binds values by position, so
 * the values of a row must follow the order of its column list. Nothing is kept here between
 * calls: the state is in the database behind the connection passed in.
 */
#include "document_rows.h"

#include "report_fixture.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace support {

namespace {

// The later rows name these codes: D1 and D2 for doctors, P1 and P2 for procedures, I1 and I2 for
// investigations, and the chain from bed B1 to room R1 to room type W1. A code changed here must
// be changed in the bills and admissions too.
void addMasters(const QSqlDatabase &conn)
{
    insertRows(conn,
               u"Doctor"_s,
               {u"Code"_s, u"Name"_s, u"Qualification"_s, u"RegNo"_s, u"Consultant"_s},
               {{u"D1"_s, u"ANAND RAO"_s, u"MD"_s, u"KMC-1234"_s, 1},
                {u"D2"_s, u"BINA SHAH"_s, u""_s, u""_s, 0}});
    insertRows(
        conn,
        u"HProc"_s,
        {u"Code"_s, u"Name"_s},
        {{u"P1"_s, u"DRESSING"_s}, {u"P2"_s, u"APPENDIX SURGERY WITH GENERAL ANAESTHESIA"_s}});
    insertRows(conn,
               u"Investigation"_s,
               {u"Code"_s, u"Name"_s},
               {{u"I1"_s, u"X-RAY CHEST"_s}, {u"I2"_s, u"BLOOD SUGAR"_s}});
    insertRows(conn, u"Vaccination"_s, {u"Code"_s, u"Name"_s}, {{u"V1"_s, u"BCG"_s}});
    insertRows(conn,
               u"Equipment"_s,
               {u"Code"_s,
                u"Name"_s,
                u"Amount"_s,
                u"DailyCharges"_s,
                u"HourlyCharges"_s,
                u"FirstTimeExtraCharge"_s,
                u"FirstTimeExtraAmount"_s},
               {{u"E1"_s, u"OXYGEN CYLINDER"_s, 250, 1, 0, 1, 100}});
    insertRows(conn, u"RoomType"_s, {u"Code"_s, u"Name"_s}, {{u"W1"_s, u"GENERAL WARD"_s}});
    insertRows(conn,
               u"Room"_s,
               {u"Code"_s, u"Name"_s, u"RoomTypeCode"_s},
               {{u"R1"_s, u"ROOM 1"_s, u"W1"_s}});
    insertRows(conn,
               u"Bed"_s,
               {u"Code"_s, u"Name"_s, u"ShortName"_s, u"RoomCode"_s},
               {{u"B1"_s, u"BED ONE"_s, u"B-1"_s, u"R1"_s}});
    insertRows(
        conn, u"OutDoorCategory"_s, {u"Code"_s, u"Name"_s, u"Free"_s}, {{u"C1"_s, u"BPL"_s, 1}});
}

// A visit, its bill header and its lines (type, code, fees; a type below 0 is stored empty).
void addBill(const QSqlDatabase &conn,
             const QStringList &tables,
             const QString &serial,
             const QVariant &discount,
             const QList<std::tuple<int, QString, double>> &lines)
{
    // The tables come in a fixed order: visit, bill header, bill lines. The serial ties the three
    // rows together and also makes the patient code, so serial 15 gives 2026-15. The name and the
    // date 15/06/2026 are the same for each visit made here.
    insertRows(conn,
               tables.at(0),
               {u"SnoYear"_s,
                u"PatientCode"_s,
                u"fYear"_s,
                u"Salutation"_s,
                u"Name"_s,
                u"Age"_s,
                u"AgePeriod"_s,
                u"RefDr"_s,
                u"UnitCode"_s,
                u"Day"_s,
                u"Month"_s,
                u"Year"_s},
               {{serial,
                 u"2026-"_s + serial,
                 u"2026"_s,
                 u"Mr."_s,
                 u"RAVI KUMAR"_s,
                 u"34"_s,
                 u"Years"_s,
                 u"D2"_s,
                 u"1"_s,
                 u"15"_s,
                 u"06"_s,
                 u"2026"_s}});
    // Both serial columns get the serial of the visit. The discount is passed on as it comes, so
    // the null QVariant of visit 16 is stored as NULL, which is not the same as the 0 of the
    // investigation-only visit.
    insertRows(conn,
               tables.at(1),
               {u"SnoYear"_s, u"SnoOldYear"_s, u"PatientCode"_s, u"fYear"_s, u"Discount"_s},
               {{serial, serial, u"2026-"_s + serial, u"2026"_s, discount}});
    // Numbering starts again at 1 for each bill and follows the order of the list.
    int slNo = 0;
    for (const auto &[type, code, fees] : lines) {
        insertRows(
            conn,
            tables.at(2),
            {u"SnoYear"_s, u"fYear"_s, u"SlNo"_s, u"TypeCode"_s, u"ProcCode"_s, u"ProcFees"_s},
            {{serial,
              u"2026"_s,
              ++slNo,
              type < 0 ? QVariant(QMetaType(QMetaType::Double)) : QVariant(type),
              code,
              fees}});
    }
}

void addOutdoor(const QSqlDatabase &conn)
{
    const QStringList outdoor{u"OutDoor"_s, u"OutDoorProc"_s, u"OutDoorProcBill"_s};
    // The seven lines come to 1874.5 before the discount of 50: 150 + 300 + 200 + 50 + 75.5 + 100
    // + 999. The code X of the last line is in none of the masters above.
    addBill(conn,
            outdoor,
            u"15"_s,
            50,
            {{1, u"P1"_s, 150},
             {4, u"I1"_s, 300},
             {3, u"D1"_s, 200},
             {7, u""_s, 50},
             {10, u"V1"_s, 75.5},
             {3, u"D2"_s, 100},
             {2, u"X"_s, 999}});
    // The loop gives eleven lines, I2 as type 4 for even i and P1 as type 1 for odd i. The fees
    // run from 100 to 110, 1155 together, and since no two are equal each line can be told by its
    // fee.
    QList<std::tuple<int, QString, double>> long_;
    for (int i = 0; i < 11; ++i)
        long_.append({i % 2 ? 1 : 4, i % 2 ? u"P1"_s : u"I2"_s, 100.0 + i});
    // A type of -1 makes addBill store NULL in TypeCode although the line has a procedure code.
    // This twelfth line brings the bill to 1155 + 12345.5 = 13500.5.
    long_.append({-1, u"P2"_s, 12345.5});
    addBill(conn, outdoor, u"16"_s, QVariant(), long_);
    // OPDNo holds the serial of the visit refunded, 15, while SlNo is the refund's own number.
    insertRows(conn,
               u"OutDoorRefund"_s,
               {u"SlNo"_s, u"OPDNo"_s, u"FYear"_s, u"Amount"_s},
               {{u"1"_s, u"15"_s, u"2026"_s, 100}});
    // The three lines come to 300 + 80 + 20 = 400. The table names must keep the order visit,
    // header, lines, because addBill picks them by index.
    addBill(conn,
            {u"OutDoorInvestigationOnly"_s,
             u"OutDoorProcInvestigationOnly"_s,
             u"OutDoorProcBillInvestigationOnly"_s},
            u"7"_s,
            0,
            {{4, u"I1"_s, 300}, {4, u"I2"_s, 80}, {7, u""_s, 20}});
    // The lines come to 800, from which the header takes a discount of 100.
    addBill(conn,
            {u"DentalOutDoor"_s, u"DentalOutDoorProc"_s, u"DentalOutDoorProcBill"_s},
            u"3"_s,
            100,
            {{1, u"P1"_s, 500}, {3, u"D1"_s, 300}});
    // SnoYear 21 is the receipt's own serial; SnoOldYear 15 is the serial of the first outdoor
    // visit.
    insertRows(conn,
               u"OutDoorConsult"_s,
               {u"SnoYear"_s,
                u"SnoOldYear"_s,
                u"FYear"_s,
                u"ConDr"_s,
                u"RegFees"_s,
                u"ConFees"_s,
                u"Discount"_s},
               {{u"21"_s, u"15"_s, u"2026"_s, u"D1"_s, 50, 300, 25}});
    // This visit is written without addBill because it has its own patient and date, 14/06/2026,
    // and gets lines but no bill header row.
    insertRows(conn,
               u"OutDoorC"_s,
               {u"SnoYear"_s,
                u"PatientCode"_s,
                u"FYear"_s,
                u"Salutation"_s,
                u"Name"_s,
                u"Age"_s,
                u"AgePeriod"_s,
                u"Day"_s,
                u"Month"_s,
                u"Year"_s},
               {{u"12"_s,
                 u"2026-12"_s,
                 u"2026"_s,
                 u"Ms."_s,
                 u"ASHA"_s,
                 u"28"_s,
                 u"Years"_s,
                 u"14"_s,
                 u"06"_s,
                 u"2026"_s}});
    // Both lines repeat the serial 12 of the visit row, and their fees come to 300 + 150 = 450.
    insertRows(
        conn,
        u"OutDoorProcBillC"_s,
        {u"SnoYear"_s, u"FYear"_s, u"SlNo"_s, u"TypeCode"_s, u"ProcCode"_s, u"ProcFees"_s},
        {{u"12"_s, u"2026"_s, 1, 3, u"D1"_s, 300}, {u"12"_s, u"2026"_s, 2, 1, u"P1"_s, 150}});
}

// Stay rows: patient, bed, serial, the three rates, the days and the three amounts.
void addRoomCharges(const QSqlDatabase &conn, const QList<QVariantList> &rows)
{
    // The second value of a row goes into RoomCode, yet the callers here pass a bed code, B1. The
    // rows are handed on as they are, so each needs exactly ten values in this order.
    insertRows(conn,
               u"RoomCharges"_s,
               {u"PatientCode"_s,
                u"RoomCode"_s,
                u"SlNo"_s,
                u"RoomRate"_s,
                u"NursingRate"_s,
                u"DoctorRate"_s,
                u"CalculatedDays"_s,
                u"RoomAmount"_s,
                u"NursingAmount"_s,
                u"DoctorAmount"_s},
               rows);
}

void addAdmission(const QSqlDatabase &conn)
{
    // The columns stand two to a line and the values one to a line; read the columns left to
    // right, then down, to match the 32 pairs. The stay runs from 10/06/2026 at 9:30 to 14/06/2026
    // at 11:15. RegNo 15 is also the serial of the outdoor visit of the same patient name.
    insertRows(conn,
               u"Indoor"_s,
               {u"Code"_s,          u"IPDNo"_s,
                u"RegNo"_s,         u"Salutation"_s,
                u"Name"_s,          u"FHName"_s,
                u"Age"_s,           u"AgePeriod"_s,
                u"Sex"_s,           u"Add1"_s,
                u"Add2"_s,          u"Add3"_s,
                u"Pin"_s,           u"Phone"_s,
                u"DateAdmDate"_s,   u"DateAdmMonth"_s,
                u"DateAdmYear"_s,   u"AdmTimeHr"_s,
                u"AdmTimeMin"_s,    u"DateDiscDate"_s,
                u"DateDiscMonth"_s, u"DateDiscYear"_s,
                u"DiscTimeHr"_s,    u"DiscTimeMin"_s,
                u"AdmCondition"_s,  u"ResultCondition"_s,
                u"Consultant"_s,    u"Room"_s,
                u"Bed"_s,           u"UnitCode"_s,
                u"Amount"_s,        u"Year"_s},
               {{u"P100"_s,
                 u"42"_s,
                 u"15"_s,
                 u"Mr."_s,
                 u"RAVI KUMAR"_s,
                 u"SURESH KUMAR"_s,
                 34,
                 u"Years"_s,
                 u"M"_s,
                 u"12 MAIN ROAD"_s,
                 u""_s,
                 u"MYSORE"_s,
                 u"570001"_s,
                 u"2345"_s,
                 u"10"_s,
                 u"06"_s,
                 u"2026"_s,
                 9,
                 30,
                 u"14"_s,
                 u"06"_s,
                 u"2026"_s,
                 11,
                 15,
                 u"FAIR"_s,
                 u"CURED"_s,
                 u"D1"_s,
                 u"R1"_s,
                 u"B1"_s,
                 u"1"_s,
                 150,
                 u"2026"_s}});
    insertRows(conn,
               u"IndoorBill"_s,
               {u"BillNo"_s,
                u"Year"_s,
                u"PatientCode"_s,
                u"BillDateDay"_s,
                u"BillDateMonth"_s,
                u"BillDateYear"_s},
               {{u"7"_s, u"2026"_s, u"P100"_s, u"14"_s, u"06"_s, u"2026"_s}});
    // The lines carry a description, an item code or neither, so each way of naming a line occurs.
    // The amount is quantity times rate, as in 9 x 50 = 450, except for the first line, which has
    // rate 0 and amount 2000. Together they come to 25500.5.
    const QList<std::tuple<int, QString, QString, double, double, double>> lines{
        {9, u"ROOM RENT"_s, u""_s, 4, 0, 2000},
        {1, u""_s, u"P2"_s, 1, 15000, 15000},
        {2, u"Appendectomy team"_s, u""_s, 1, 5000, 5000},
        {3, u""_s, u""_s, 4, 300, 1200},
        {4, u""_s, u"I1"_s, 2, 300, 600},
        {6, u"DIET"_s, u""_s, 9, 50, 450},
        {8, u"OT GAS"_s, u""_s, 1, 1250.5, 1250.5},
    };
    int slNo = 0;
    // The braces evaluate left to right and match the order addBillLine expects, with the serial
    // first, so the lines are numbered 1 to 7.
    for (const auto &[type, description, item, qty, rate, amount] : lines)
        addBillLine(conn, u"7"_s, {++slNo, type, description, item, qty, rate, amount});
    // Receipt 3 is money only, 10000, and receipt 4 is a discount only, 500, so the two amount
    // columns can be told apart in a total.
    addReceipts(conn,
                {{u"3"_s, u"P100"_s, u"11"_s, u"06"_s, u"2026"_s, 10000, 0},
                 {u"4"_s, u"P100"_s, u"14"_s, u"06"_s, u"2026"_s, 0, 500}});
    addIndoorRefunds(conn, {{u"2"_s, u"P100"_s, u"12"_s, u"06"_s, u"2026"_s, 250}});
    insertRows(conn,
               u"IndoorFinalBill"_s,
               {u"BillNo"_s, u"PatientCode"_s, u"Year"_s},
               {{u"5"_s, u"P100"_s, u"2026"_s}});
    // A null of type double, bound as NULL, stands for the days and amounts of a stay row that is
    // not closed yet.
    const QVariant open{QMetaType(QMetaType::Double)};
    // The first row is complete: 4 days at 500 give 2000 and at 100 give 400. The second has the
    // same bed and rates but no days or amounts, so a sum over the stay has to cope with NULL.
    addRoomCharges(conn,
                   {{u"P100"_s, u"B1"_s, 1, 500, 100, 0, 4, 2000, 400, 0},
                    {u"P100"_s, u"B1"_s, 2, 500, 100, 0, open, open, open, open}});
    // The equipment runs from 10/06 at 10:00 to 12/06 at 10:00, exactly 48 hours, at the same rate
    // of 250 as its master row.
    insertRows(conn,
               u"EquipmentCharges"_s,
               {u"EquipmentCode"_s,
                u"PatientCode"_s,
                u"BedCode"_s,
                u"Rate"_s,
                u"DateStart"_s,
                u"MonthStart"_s,
                u"YearStart"_s,
                u"HourStart"_s,
                u"MinuteStart"_s,
                u"DateEnd"_s,
                u"MonthEnd"_s,
                u"YearEnd"_s,
                u"HourEnd"_s,
                u"MinuteEnd"_s,
                u"SLNo"_s,
                u"Year"_s},
               {{u"E1"_s,
                 u"P100"_s,
                 u"B1"_s,
                 250,
                 u"10"_s,
                 u"06"_s,
                 u"2026"_s,
                 u"10"_s,
                 u"00"_s,
                 u"12"_s,
                 u"06"_s,
                 u"2026"_s,
                 u"10"_s,
                 u"00"_s,
                 1,
                 u"2026"_s}});
}

} // namespace

// Puts the bill number and the year 2026 in front of the caller's values, so the line must hold
// exactly seven, in the order from SlNo to Amount. The bill itself is not looked up here; the
// caller must use the number of a bill it has added.
void addBillLine(const QSqlDatabase &conn, const QString &billNo, const QVariantList &line)
{
    insertRows(conn,
               u"IndoorBillDetail"_s,
               {u"BillNo"_s,
                u"Year"_s,
                u"SlNo"_s,
                u"TypeCode"_s,
                u"Description"_s,
                u"InvCode"_s,
                u"Qty"_s,
                u"Rate"_s,
                u"Amount"_s},
               {QVariantList{billNo, u"2026"_s} + line});
}

// Receipts of 2026: number, patient, day, month, year, receipt amount, discount amount.
void addReceipts(const QSqlDatabase &conn, const QList<QVariantList> &receipts)
{
    QList<QVariantList> rows;
    // Callers give the date as day, month, year, but receiptColumns wants year, month, day before
    // the patient, so the values are picked by index. Receipt 11 of P200 on 04/06/2026 becomes 11,
    // 2026, 2026, 06, 04, P200, 3900, 0. The first 2026 is the fixed financial year and the second
    // comes from the row.
    for (const QVariantList &r : receipts)
        rows.append({r.at(0), u"2026"_s, r.at(4), r.at(3), r.at(2), r.at(1), r.at(5), r.at(6)});
    insertRows(conn,
               u"IndoorReceipt"_s,
               receiptColumns({u"PatientCode"_s, u"ReceiptAmount"_s, u"DiscountAmount"_s}),
               rows);
}

// Here the caller's order already fits the table, so only the fixed year is slipped in after the
// number: 2, P100, 12, 06, 2026, 250 becomes 2, 2026, P100, 12, 06, 2026, 250.
void addIndoorRefunds(const QSqlDatabase &conn, const QList<QVariantList> &refunds)
{
    QList<QVariantList> rows;
    for (const QVariantList &r : refunds)
        rows.append(QVariantList{r.at(0), u"2026"_s} + r.mid(1));
    insertRows(conn,
               u"IndoorRefund"_s,
               {u"Code"_s,
                u"Year"_s,
                u"PatientCode"_s,
                u"DateDay"_s,
                u"DateMonth"_s,
                u"DateYear"_s,
                u"Amount"_s},
               rows);
}

void addSettledStay(const QSqlDatabase &conn)
{
    // The admission date comes from admissionColumns as year, month, day, while the discharge date
    // is listed as day, month, year. So 2026, 06, 01 is 1 June and 04, 06, 2026 is 4 June, before
    // P100 takes the same bed on the 10th.
    insertRows(conn,
               u"Indoor"_s,
               admissionColumns({u"Salutation"_s,
                                 u"Name"_s,
                                 u"Age"_s,
                                 u"AgePeriod"_s,
                                 u"Sex"_s,
                                 u"DateDiscDate"_s,
                                 u"DateDiscMonth"_s,
                                 u"DateDiscYear"_s,
                                 u"Consultant"_s,
                                 u"Room"_s,
                                 u"Bed"_s}),
               {{u"P200"_s,
                 u"43"_s,
                 u"2026"_s,
                 u"2026"_s,
                 u"06"_s,
                 u"01"_s,
                 u"Mrs."_s,
                 u"ASHA DEVI"_s,
                 40,
                 u"Years"_s,
                 u"F"_s,
                 u"04"_s,
                 u"06"_s,
                 u"2026"_s,
                 u"D1"_s,
                 u"R1"_s,
                 u"B1"_s}});
    // The amounts must agree with the lines below: 300 + 200 + 60 = 560, less 60 is 500.
    insertRows(
        conn,
        u"IndoorBill"_s,
        indoorBillColumns(
            {u"PatientCode"_s, u"TotalAmount"_s, u"DiscountAmount"_s, u"GrandTotalAmount"_s}),
        {{u"9"_s, u"2026"_s, u"2026"_s, u"06"_s, u"04"_s, u"P200"_s, 560, 60, 500}});
    int slNo = 0;
    // The tuples must all have the same type for the loop to compile, hence QString() for a
    // missing item and whole numbers for the amounts. Each line has quantity 1, so the amount
    // serves as the rate too.
    for (const auto &[type, description, item, amount] :
         {std::tuple{1, u"DRESSING"_s, u"P1"_s, 300},
          std::tuple{8, u"OT charges"_s, QString(), 200},
          std::tuple{12, u"Filling"_s, QString(), 60}})
        addBillLine(conn, u"9"_s, {++slNo, type, description, item, 1, amount, amount});
    // Four days at 750 and at 100 give 3000 and 400. With the 500 of the bill that makes 3900,
    // just what the receipt below pays, so nothing is left owing; a change to one of these figures
    // needs a change to the others.
    addRoomCharges(conn, {{u"P200"_s, u"B1"_s, 1, 750, 100, 0, 4, 3000, 400, 0}});
    addReceipts(conn, {{u"11"_s, u"P200"_s, u"04"_s, u"06"_s, u"2026"_s, 3900, 0}});
}

// Codes and serials are fixed, so a second call on the same database would repeat them. The
// settled stay is left out and has to be asked for with addSettledStay afterwards.
void addDocumentRows(const QSqlDatabase &conn)
{
    addMasters(conn);
    addOutdoor(conn);
    addAdmission(conn);
}

} // namespace support
