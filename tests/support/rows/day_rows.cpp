/*
 * Fills the tables of one day's takings with amounts chosen so that a wrong filter shows in the
 * totals. addCollectionDay lists the rows; addVisit writes a visit's header with its numbered
 * lines, and addDated writes a single row to any of the receipt, refund and voucher tables. Dates
 * are stored as separate texts for year, month and day, so how they are written matters as much as
 * the day they mean.
 */
#include "day_rows.h"

#include <platform/db/query.h>

#include <QStringList>

using namespace Qt::StringLiterals;
namespace db = platform::db;

namespace support {

namespace {

// The tables that addDated fills name their key differently; one that is not listed here is taken
// to use Code.
QString keyColumn(const QString &table)
{
    if (table == u"IndoorReceipt"_s)
        return u"ReceiptNo"_s;
    return table == u"OutDoorRefund"_s ? u"SlNo"_s : u"Code"_s;
}

// A visit header and its lines (type, fee; a type below 0 is stored empty).
void addVisit(const QSqlDatabase &db,
              const QString &header,
              const QString &lines,
              const QString &sno,
              const QString &fYear,
              const QStringList &date, // year, month, day as stored
              const QList<QPair<int, double>> &charges)
{
    db::run(db,
            u"INSERT INTO "_s + header
                + u" (SnoYear, fYear, Year, Month, Day, PatientCode) VALUES (?, ?, ?, ?, ?, ?)"_s,
            {sno, fYear, date[0], date[1], date[2], fYear + u'-' + sno});
    // Lines are numbered from 1 in the order of the charges, afresh for each visit.
    int slNo = 0;
    for (const auto &[type, fee] : charges) {
        // The empty type is bound as a null of type double, not as a number, so the row has no
        // type code at all.
        db::run(db,
                u"INSERT INTO "_s + lines
                    + u" (SnoYear, fYear, SlNo, TypeCode, ProcFees) VALUES (?, ?, ?, ?, ?)"_s,
                {sno,
                 fYear,
                 ++slNo,
                 type < 0 ? QVariant(QMetaType(QMetaType::Double)) : QVariant(type),
                 fee});
    }
}

void addDated(const QSqlDatabase &db,
              const QString &table,
              const QString &dateColumns,
              const QString &amountColumn,
              const QStringList &date,
              double amount,
              const QString &key)
{
    // Table and column names cannot be bound as values, so they are put into the statement itself.
    // `dateColumns` must name exactly three columns, year, month and day, to match the five
    // question marks.
    db::run(db,
            u"INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?, ?, ?)"_s.arg(
                table, dateColumns, amountColumn, keyColumn(table)),
            {date[0], date[1], date[2], amount, key});
}

} // namespace

// The net total takes outdoor 201, procedure 255, investigation 400, indoor 1000 and other income
// 80.25, which make 1936.25, less expense 120 and refunds 90: 1726.25. Lab and medicine are not
// part of it. An amount changed here changes the totals given in the header.
void addCollectionDay(const QSqlDatabase &db)
{
    const QStringList today{u"2026"_s, u"06"_s, u"15"_s};
    // Types 3 and 7 make the outdoor total, 4 the investigation, and 1, 10 and the empty type the
    // procedures: 200 + 30 + 25 = 255. The three charges of 999 belong to none of them.
    QList<QPair<int, double>> charges{
        {3, 150}, {7, 50}, {4, 400}, {1, 200}, {10, 30}, {-1, 25}, {2, 999}, {5, 999}, {12, 999}};
    // Ten times 0.10 brings outdoor from 200 to 201. The amount has no exact binary form, so a sum
    // that is not rounded can miss the whole number.
    for (int i = 0; i < 10; ++i)
        charges.append({3, 0.10});
    addVisit(db, u"OutDoorProc"_s, u"OutDoorProcBill"_s, u"1"_s, u"2026"_s, today, charges);
    // The same visit number in another financial year: joining header and lines by the number
    // alone would bring in its 7000.
    addVisit(db, u"OutDoorProc"_s, u"OutDoorProcBill"_s, u"1"_s, u"2025"_s, today, {{3, 7000}});
    // The month is stored as "6" and not "06", so this visit stays out of the day's totals
    // although it means the same date.
    addVisit(db,
             u"OutDoorProc"_s,
             u"OutDoorProcBill"_s,
             u"2"_s,
             u"2026"_s,
             {u"2026"_s, u"6"_s, u"15"_s},
             {{3, 8000}});
    // The day before, which must stay out.
    addVisit(db,
             u"OutDoorProc"_s,
             u"OutDoorProcBill"_s,
             u"3"_s,
             u"2026"_s,
             {u"2026"_s, u"06"_s, u"14"_s},
             {{3, 9000}});
    // Of the lab visit only the 300 of type 4 counts; the 5 of type 3 does not.
    addVisit(db,
             u"OutDoorProcInvestigationOnly"_s,
             u"OutDoorProcBillInvestigationOnly"_s,
             u"1"_s,
             u"2026"_s,
             today,
             {{4, 300}, {3, 5}});

    const QString receiptDate = u"ReceiptDateYear, ReceiptDateMonth, ReceiptDateDay"_s;
    addDated(db, u"IndoorReceipt"_s, receiptDate, u"ReceiptAmount"_s, today, 1000, u"1"_s);
    addDated(db, u"IndoorReceipt"_s, receiptDate, u"ReceiptAmount"_s, today, 0, u"2"_s);
    const QString partDate = u"DateYear, DateMonth, DateDay"_s;
    addDated(db, u"OutDoorRefund"_s, partDate, u"Amount"_s, today, 40, u"1"_s);
    // The negative refund is left out of the outdoor total, which stays 40, while the one of the
    // indoor refunds below is taken off: 60 - 10 = 50.
    addDated(db, u"OutDoorRefund"_s, partDate, u"Amount"_s, today, -5, u"2"_s);
    addDated(db, u"IndoorRefund"_s, partDate, u"Amount"_s, today, 60, u"1"_s);
    addDated(db, u"IndoorRefund"_s, partDate, u"Amount"_s, today, -10, u"2"_s);
    addDated(db, u"IndoorRefund"_s, partDate, u"Amount"_s, today, 0, u"3"_s);
    const QString voucherDate = u"Year, Month, Day"_s;
    addDated(db, u"Expense"_s, voucherDate, u"Amount"_s, today, 120, u"1"_s);
    // Left out as well: the expense total stays 120.
    addDated(db, u"Expense"_s, voucherDate, u"Amount"_s, today, -20, u"2"_s);
    addDated(db, u"Income"_s, voucherDate, u"Amount"_s, today, 80.25, u"1"_s);
    addDated(db, u"MedicineDueReceipt"_s, voucherDate, u"Amount"_s, today, 70, u"1"_s);
    // The day after, which must stay out of the medicine total of 70.
    addDated(db,
             u"MedicineDueReceipt"_s,
             voucherDate,
             u"Amount"_s,
             {u"2026"_s, u"06"_s, u"16"_s},
             700,
             u"2"_s);
}

} // namespace support
