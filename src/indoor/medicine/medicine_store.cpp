/*
 * Keeps the two medicine tables behind one set of functions, with MedicineBook choosing the table
 * and the conditions that differ. The figures are sums over a patient's rows, with the entry on
 * show taken out so that changing it does not count it twice. Browsing looks for the nearest
 * number within a year. A save runs in one transaction: a receipt first holds the patient's Indoor
 * row, then the balance is summed afresh, then the row is inserted or updated. A refusal returns
 * before the commit.
 */
#include "medicine_store.h"

#include <core/data/lookups.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;

namespace indoor {

namespace {

// Runs a query that selects a single sum; no row at all counts as zero.
Money summedAmount(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    auto row = db::run(db, sql, values);
    return row.next() ? core::summedMoney(row, 0) : Money();
}

// The entry on show: a due by its exact number, a receipt by the number's value.
QString shownEntryCondition(MedicineBook book)
{
    return book == MedicineBook::Due ? u"Code = ?"_s : u"VAL(Code) = ?"_s;
}

// Must stay paired with shownEntryCondition: text for the exact match, a number for the match by
// value. A receipt stored as 0012 is thus found from 12, while a due is not.
QVariant shownEntryValue(MedicineBook book, const QString &shownNo)
{
    return book == MedicineBook::Due ? QVariant(shownNo) : QVariant(core::Val(shownNo));
}

// Finds the lowest number of a year that meets the condition, or the highest when descending. The
// condition is joined on behind the year test, so it is either empty or starts with AND, and the
// year has to be the first of the values.
QString firstMedicineNoWhere(const QSqlDatabase &db,
                             MedicineBook book,
                             const QString &condition,
                             const QVariantList &values,
                             bool descending)
{
    return core::firstNumberWhere(db,
                                  medicineTable(book),
                                  u"Code"_s,
                                  u"VAL(FYear) = VAL(?)"_s + condition,
                                  values,
                                  descending);
}

// Holds the patient's stay until the save ends, so that receipts for one patient are checked
// one after the other.
db::Statement holdStayRow(const QString &patientCode)
{
    // Code is set to itself, so no data changes; the write alone is what takes hold of the row.
    return {u"UPDATE Indoor SET Code = Code WHERE Code = ?"_s, {patientCode}};
}

} // namespace

QString medicineTable(MedicineBook book)
{
    return book == MedicineBook::Due ? u"MedicinePending"_s : u"MedicineDueReceipt"_s;
}

MedicineFigures medicineFigures(const QSqlDatabase &db,
                                MedicineBook book,
                                const QString &patientCode,
                                const QString &shownNo)
{
    MedicineFigures figures;
    // A blank patient has zero figures, which is what the window shows for a number not yet used.
    if (patientCode.trimmed().isEmpty())
        return figures;
    const QString sum = u"SELECT "_s + core::moneySum(u"Amount"_s) + u" FROM "_s;
    const Money dues =
        summedAmount(db, sum + u"MedicinePending WHERE PatientCode = ?"_s, {patientCode});
    const Money receipts =
        summedAmount(db, sum + u"MedicineDueReceipt WHERE PatientCode = ?"_s, {patientCode});
    figures.shown = summedAmount(db,
                                 sum + medicineTable(book) + u" WHERE PatientCode = ? AND "_s
                                     + shownEntryCondition(book),
                                 {patientCode, shownEntryValue(book, shownNo)});
    // The entry on show is left out of its own book's sum only. With dues of 300 and 200 and the
    // 200 on show, due is 300. In the receipt book the same dues count in full as 500, and the
    // receipt on show comes off the received sum instead.
    figures.due = book == MedicineBook::Due ? dues - figures.shown : dues;
    figures.received = book == MedicineBook::Receipt ? receipts - figures.shown : receipts;
    return figures;
}

// Only looks ahead and reserves nothing, so two windows may propose the same number;
// saveMedicineEntry draws the real one.
QString expectedMedicineNo(const QSqlDatabase &db, MedicineBook book)
{
    return QString::number(db::expectedSerial(db, medicineTable(book), u"Code"_s));
}

// Finds an entry by its exact number, in whatever year; a blank or unknown number gives nothing.
// The fields are read by position, so the order in the select list must not change alone. An
// amount that is not stored reads as zero.
std::optional<MedicineEntry>
findMedicineEntry(const QSqlDatabase &db, MedicineBook book, const QString &code)
{
    if (code.trimmed().isEmpty())
        return std::nullopt;
    auto row = db::run(db,
                       u"SELECT Code, PatientCode, Amount, Year, Month, Day, FYear FROM "_s
                           + medicineTable(book) + u" WHERE Code = ?"_s,
                       {code});
    if (!row.next())
        return std::nullopt;
    MedicineEntry entry;
    entry.code = db::text(row, 0);
    entry.patientCode = db::text(row, 1);
    entry.amount = core::storedMoney(row, 2).value_or(Money());
    entry.date = core::storedDate(db::text(row, 3), db::text(row, 4), db::text(row, 5));
    entry.fYear = db::text(row, 6);
    return entry;
}

QString firstMedicineNo(const QSqlDatabase &db, MedicineBook book, const QString &year)
{
    return firstMedicineNoWhere(db, book, {}, {year}, false);
}

QString lastMedicineNo(const QSqlDatabase &db, MedicineBook book, const QString &year)
{
    return firstMedicineNoWhere(db, book, {}, {year}, true);
}

QString nextMedicineNo(const QSqlDatabase &db, MedicineBook book, const QString &year, double from)
{
    const QString next =
        firstMedicineNoWhere(db, book, u" AND VAL(Code) > ?"_s, {year, from}, false);
    if (!next.isEmpty())
        return next;
    // Past the last entry, browsing moves on to a free number. Receipts take the one expected for
    // the whole table; dues count on from the last of the year, so 41 leads to 42. The
    // whole-number cast keeps large numbers in plain digits, where a double of 1234567 would print
    // as 1.23457e+06.
    if (book == MedicineBook::Receipt)
        return expectedMedicineNo(db, book);
    const QString last = lastMedicineNo(db, book, year);
    return QString::number(qint64(core::Val(last)) + 1);
}

QString
previousMedicineNo(const QSqlDatabase &db, MedicineBook book, const QString &year, double from)
{
    // Descending, so the nearest lower number is found: from 9, with 5 and 8 stored, it gives 8.
    // Below the first entry the answer is empty.
    return firstMedicineNoWhere(db, book, u" AND VAL(Code) < ?"_s, {year, from}, true);
}

MedicineSave saveMedicineEntry(const QSqlDatabase &db,
                               MedicineBook book,
                               const MedicineEntry &entry,
                               const std::optional<QString> &modified,
                               const MedicineSavedBy &by)
{
    const QString table = medicineTable(book);
    // A number taken by someone else in the meantime makes the whole block run again. The
    // transaction and the result are therefore created inside it, and each try starts afresh.
    return db::retryOnDuplicate([&] {
        db::Transaction transaction(db);
        MedicineSave saved;
        QList<db::Statement> first;
        if (book == MedicineBook::Receipt)
            first << holdStayRow(entry.patientCode);
        // The hold on the stay has to come before the balance is summed. A change runs it
        // directly, while a new entry hands it to nextSerials along with the drawing of the
        // number.
        if (modified) {
            if (!first.isEmpty())
                db::runTogether(db, first);
            saved.code = *modified;
        } else {
            saved.code = QString::number(db::nextSerials(db, {{table, u"Code"_s}}, first).first());
        }
        // Summed again under the hold, because the window's figures may be out of date. The
        // receipt being changed is left out: with 500 open apart from it, it may be raised up to
        // 500.
        if (book == MedicineBook::Receipt) {
            const auto figures =
                medicineFigures(db, book, entry.patientCode, modified.value_or(QString()));
            if (figures.balance() < entry.amount)
                return MedicineSave{MedicineRefusal::OverBalance, {}};
        }
        const auto date = core::dateParts(entry.date);
        if (modified) {
            // The two updates bind code and patient in opposite order. A due can be given another
            // patient; a receipt must still belong to the one given. The user and FYear stored
            // with the first save are left as they were.
            auto changed = db::run(
                db,
                book == MedicineBook::Due
                    ? u"UPDATE MedicinePending SET Amount = ?, Day = ?, Month = ?, Year = ?,"
                      u" PatientCode = ? WHERE Code = ?"_s
                    : u"UPDATE MedicineDueReceipt SET Amount = ?, Day = ?, Month = ?, Year = ?"
                      u" WHERE Code = ? AND PatientCode = ?"_s,
                book == MedicineBook::Due ? QVariantList{core::moneyValue(entry.amount),
                                                         date.day,
                                                         date.month,
                                                         date.year,
                                                         entry.patientCode,
                                                         saved.code}
                                          : QVariantList{core::moneyValue(entry.amount),
                                                         date.day,
                                                         date.month,
                                                         date.year,
                                                         saved.code,
                                                         entry.patientCode});
            // No row matched, so the entry is no longer there; the caller learns this from the
            // refusal.
            if (changed.numRowsAffected() < 1)
                return MedicineSave{MedicineRefusal::Gone, {}};
        } else {
            db::run(db,
                    u"INSERT INTO "_s + table
                        + u" (Code, PatientCode, Amount, UserCode, UserName, Day, Month, Year,"
                          u" FYear) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    {saved.code,
                     entry.patientCode,
                     core::moneyValue(entry.amount),
                     by.userCode,
                     by.userName,
                     date.day,
                     date.month,
                     date.year,
                     by.currentYear});
        }
        transaction.commit();
        return saved;
    });
}

// The number alone picks the row, without the year, and a number that is already gone is not
// reported.
void deleteMedicineEntry(const QSqlDatabase &db, MedicineBook book, const QString &code)
{
    db::Transaction transaction(db);
    db::run(db, u"DELETE FROM "_s + medicineTable(book) + u" WHERE Code = ?"_s, {code});
    transaction.commit();
}

} // namespace indoor
