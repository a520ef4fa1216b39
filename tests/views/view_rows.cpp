/*
 * Fills a test database with fixture rows and reads a window's grid back as text, so that a test
 * can compare the two. Table rows go through insert, which evens out null texts; addVisit and
 * addStay build on it and on dateParts, which splits a date into the three text columns the tables
 * use. addDay combines them into one full data set and calls addMasters first, while a test that
 * uses addVisit or addStay alone has to add the masters itself if it needs names for the codes.
 * The only state is the database passed in, and gridRows and cellAddress do not touch it.
 */
#include "view_rows.h"

#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/schema_checks.h>

#include <QWidget>

using namespace Qt::StringLiterals;
namespace db = platform::db;

namespace viewrows {

namespace {

// Always returns three elements, so callers can index 0 to 2 without a check. 15 June 2026 gives
// "15", "06", "2026"; the zero in "06" is part of the stored text.
QStringList dateParts(const QDate &date)
{
    // An invalid date, such as the default discharge date of addStay, gives three null strings,
    // which insert then stores as empty texts.
    if (!date.isValid())
        return {QString(), QString(), QString()};
    return {date.toString(u"dd"_s), date.toString(u"MM"_s), date.toString(u"yyyy"_s)};
}

} // namespace

// Values pair with columns by position, so both lists must keep the same order and length.
void insert(const QSqlDatabase &db,
            const QString &table,
            const QStringList &columns,
            const QVariantList &values)
{
    QVariantList bound;
    // Only null QStrings are replaced. Numbers pass unchanged, and so does an invalid QVariant,
    // which has no string type.
    for (const QVariant &value : values) {
        // The text columns take empty texts, never Null.
        const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        bound << (nullText ? QVariant(u""_s) : value);
    }
    support::insertRow(db, table, columns, bound);
}

// Writes up to three kinds of row, tied together by serial, patient code and year. The year column
// fYear is always "2026", whatever the visit's date, so a visit dated in another year still
// carries that numbering.
void addVisit(const QSqlDatabase &db, const Visit &v, bool lab)
{
    // The same suffix goes on all three table names, so a lab visit never mixes with the outdoor
    // tables.
    const QString suffix = lab ? u"InvestigationOnly"_s : QString();
    const QStringList date = dateParts(v.date);
    insert(db,
           u"OutDoor"_s + suffix,
           {u"SnoYear"_s,
            u"PatientCode"_s,
            u"OldPatientCode"_s,
            u"fYear"_s,
            u"Day"_s,
            u"Month"_s,
            u"Year"_s,
            u"Salutation"_s,
            u"Name"_s,
            u"Age"_s,
            u"AgePeriod"_s,
            u"Add1"_s,
            u"Add2"_s,
            u"Add3"_s,
            u"ClientCode"_s,
            u"RegNo"_s,
            u"FHName"_s,
            u"Sex"_s},
           {v.snoYear,
            v.patientCode,
            v.oldPatientCode,
            u"2026"_s,
            date[0],
            date[1],
            date[2],
            v.salutation,
            v.name,
            v.age,
            v.agePeriod,
            v.add1,
            v.add2,
            v.add3,
            v.clientCode,
            v.regNo,
            v.fhName,
            v.sex});
    // An unset QVariant means no bill header at all, while a fee of 0 is valid and still writes
    // one.
    if (v.billFees.isValid())
        insert(db,
               u"OutDoorProc"_s + suffix,
               {u"SnoYear"_s,
                u"PatientCode"_s,
                u"OldPatientCode"_s,
                u"fYear"_s,
                u"Day"_s,
                u"Month"_s,
                u"Year"_s,
                u"BillFees"_s},
               {v.snoYear,
                v.patientCode,
                v.oldPatientCode,
                u"2026"_s,
                date[0],
                date[1],
                date[2],
                v.billFees});
    // Lines are numbered from 1 in list order and written even without a header. Each costs a
    // fixed 100, so the fees need not add up to the header: serial 2 in addDay has three lines,
    // 300 in all, against a bill of 350.
    int slNo = 0;
    for (const auto &[type, code] : v.lines)
        insert(db,
               u"OutDoorProcBill"_s + suffix,
               {u"SnoYear"_s,
                u"PatientCode"_s,
                u"fYear"_s,
                u"SlNo"_s,
                u"TypeCode"_s,
                u"ProcCode"_s,
                u"ProcFees"_s},
               {v.snoYear, v.patientCode, u"2026"_s, ++slNo, type, code, 100});
}

// The bed is always B1, and the name is built from the stay number: "5" gives "PATIENT 5". Amount
// is not among the columns, so a test that needs one sets it afterwards.
void addStay(const QSqlDatabase &db,
             const QString &code,
             const QString &ipdNo,
             const QDate &admitted,
             const QDate &discharged)
{
    const QStringList in = dateParts(admitted);
    const QStringList out = dateParts(discharged);
    insert(db,
           u"Indoor"_s,
           {u"Code"_s,
            u"IPDNo"_s,
            u"Year"_s,
            u"Salutation"_s,
            u"Name"_s,
            u"Age"_s,
            u"AgePeriod"_s,
            u"Add1"_s,
            u"Add2"_s,
            u"Add3"_s,
            u"Bed"_s,
            u"DateAdmDate"_s,
            u"DateAdmMonth"_s,
            u"DateAdmYear"_s,
            u"DateDiscDate"_s,
            u"DateDiscMonth"_s,
            u"DateDiscYear"_s},
           {code,
            ipdNo,
            u"2026"_s,
            u"Mr."_s,
            u"PATIENT "_s + ipdNo,
            u"50"_s,
            u"Years"_s,
            u"A1"_s,
            u"A2"_s,
            u"A3"_s,
            u"B1"_s,
            in[0],
            in[1],
            in[2],
            out[0],
            out[1],
            out[2]});
}

void addMasters(const QSqlDatabase &db)
{
    insert(db, u"Doctor"_s, {u"Code"_s, u"Name"_s}, {u"D1"_s, u"MEHTA"_s});
    insert(db, u"Doctor"_s, {u"Code"_s, u"Name"_s}, {u"D2"_s, u"SHAH"_s});
    insert(db, u"Investigation"_s, {u"Code"_s, u"Name"_s}, {u"I1"_s, u"CBC"_s});
    insert(db, u"Investigation"_s, {u"Code"_s, u"Name"_s}, {u"I2"_s, u"X-RAY"_s});
    insert(db, u"Client"_s, {u"Code"_s, u"Name"_s}, {u"2"_s, u"APEX LAB"_s});
    insert(db, u"Client"_s, {u"Code"_s, u"Name"_s}, {u"10"_s, u"CITY CLINIC"_s});
    insert(db, u"Bed"_s, {u"Code"_s, u"Name"_s}, {u"B1"_s, u"GEN01"_s});
}

void addDay(const QSqlDatabase &db)
{
    addMasters(db);
    // Serial 10 after serial 2: the serials are ordered as numbers.
    addVisit(db,
             {u"10"_s,
              u"105"_s,
              u"101"_s,
              day,
              u"Mrs."_s,
              u"SITA"_s,
              u"45"_s,
              u"Y"_s,
              u"LAKE VIEW"_s,
              {}});
    // Two doctor lines stand either side of an investigation line, so a list that joins the
    // doctors has to pick both by type and not just take the first line.
    addVisit(db,
             {u"2"_s,
              u"101"_s,
              u"101"_s,
              day,
              u"Mr."_s,
              u"RAM"_s,
              u"30"_s,
              u"Y"_s,
              u"MAIN ROAD"_s,
              350,
              {{3, u"D1"_s}, {4, u"I1"_s}, {3, u"D2"_s}},
              {},
              u"R-7"_s});
    // Dated the day before, so a list for the fixture day must leave it out.
    addVisit(db,
             {u"1"_s,
              u"99"_s,
              u"99"_s,
              day.addDays(-1),
              u"Mr."_s,
              u"OLD"_s,
              u"60"_s,
              u"Y"_s,
              u"X"_s,
              100,
              {{3, u"D1"_s}}});

    const QStringList adjustment{u"SlNo"_s,
                                 u"OPDNo"_s,
                                 u"PatientCode"_s,
                                 u"FYear"_s,
                                 u"DateDay"_s,
                                 u"DateMonth"_s,
                                 u"DateYear"_s,
                                 u"Amount"_s};
    // A refund of the earlier year's numbering, and one whose visit is gone.
    insert(db,
           u"OutDoorRefund"_s,
           adjustment,
           {u"1"_s, u"2"_s, u"101"_s, u"2025"_s, u"15"_s, u"06"_s, u"2026"_s, 40});
    // Visit 7 of patient 999 is never added, so this refund finds no visit to take a name from.
    insert(db,
           u"OutDoorRefund"_s,
           adjustment,
           {u"2"_s, u"7"_s, u"999"_s, u"2026"_s, u"15"_s, u"06"_s, u"2026"_s, 10.5});
    // Matches visit 2 in serial, patient and year but is dated the 14th, so only the date keeps
    // its 99 out of the day.
    insert(db,
           u"OutDoorRefund"_s,
           adjustment,
           {u"3"_s, u"2"_s, u"101"_s, u"2026"_s, u"14"_s, u"06"_s, u"2026"_s, 99});
    insert(db,
           u"OutDoorDiscount"_s,
           adjustment,
           {u"1"_s, u"10"_s, u"105"_s, u"2026"_s, u"15"_s, u"06"_s, u"2026"_s, 25});

    addStay(db, u"201"_s, u"5"_s, day);
    // Has to follow addStay, since the update needs the row to exist. It replaces the generated
    // name "PATIENT 5" and sets the amount.
    db::run(db, u"UPDATE Indoor SET Amount = 20, Name = 'MOHAN' WHERE Code = '201'"_s);
    const QStringList bill{u"BillNo"_s,
                           u"Year"_s,
                           u"PatientCode"_s,
                           u"BillDateDay"_s,
                           u"BillDateMonth"_s,
                           u"BillDateYear"_s,
                           u"GrandTotalAmount"_s};
    insert(db,
           u"IndoorBill"_s,
           bill,
           {u"3"_s, u"2026"_s, u"201"_s, u"15"_s, u"06"_s, u"2026"_s, 1000});
    // Bill 2 goes in after bill 3, so insertion order differs from number order; patient 999 has
    // no stay.
    insert(
        db, u"IndoorBill"_s, bill, {u"2"_s, u"2026"_s, u"999"_s, u"15"_s, u"06"_s, u"2026"_s, 200});
    const QStringList receipt{u"ReceiptNo"_s,
                              u"Year"_s,
                              u"PatientCode"_s,
                              u"ReceiptDateDay"_s,
                              u"ReceiptDateMonth"_s,
                              u"ReceiptDateYear"_s,
                              u"ReceiptAmount"_s,
                              u"DiscountAmount"_s};
    insert(db,
           u"IndoorReceipt"_s,
           receipt,
           {u"4"_s, u"2026"_s, u"201"_s, u"15"_s, u"06"_s, u"2026"_s, 500, 50});
    // A receipt with both amounts zero, beside one with both set.
    insert(db,
           u"IndoorReceipt"_s,
           receipt,
           {u"5"_s, u"2026"_s, u"201"_s, u"15"_s, u"06"_s, u"2026"_s, 0, 0});
    insert(db,
           u"IndoorRefund"_s,
           {u"Code"_s,
            u"Year"_s,
            u"PatientCode"_s,
            u"DateDay"_s,
            u"DateMonth"_s,
            u"DateYear"_s,
            u"Amount"_s},
           {u"6"_s, u"2026"_s, u"201"_s, u"15"_s, u"06"_s, u"2026"_s, 30});
}

// Works for columns 0 to 25 only, as 26 would give '[' instead of a letter. The row is used as
// given, so the caller passes the sheet's own row number.
QString cellAddress(qsizetype col, int row)
{
    return QString(QChar(char16_t(u'A' + col))) + QString::number(row);
}

QStringList gridRows(QWidget *window)
{
    auto *grid = window->findChild<platform::ui::FlexGrid *>(u"msgOutdoor"_s);
    QStringList rows;
    // Without a grid of that name the loop never runs and the result is empty, just as for a grid
    // with no rows. The window itself must not be null. Counting starts at row 0, so any heading
    // row there is included.
    for (int row = 0; grid && row < grid->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace viewrows
