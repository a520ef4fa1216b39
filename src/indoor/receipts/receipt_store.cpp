/*
 * Reads and writes the rows of IndoorReceipt and answers the bed, bank and room-charge questions
 * of the windows around them. Receipts and discounts share one series of numbers a year and are
 * told apart by which amount is above 0. Numbers are kept as text but ordered by VAL, as 10 would
 * otherwise come before 9. The browsing functions hand back a number that findReceipt can load;
 * saveReceipt either rewrites a loaded row or draws a number and inserts. Nothing is remembered
 * between calls: the caller holds the year, the kind and the place reached.
 */
#include "receipt_store.h"

#include <core/data/document_key.h>
#include <core/data/lookups.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// The text begins with AND because it is appended to the year's condition, and it has no
// placeholder, so the bound values keep their places. A row with both amounts above 0 is found
// under both kinds, a row with neither under no kind.
QString kindCondition(std::optional<ReceiptKind> kind)
{
    if (!kind)
        return {};
    return *kind == ReceiptKind::Receipt ? u" AND ReceiptAmount > 0"_s
                                         : u" AND DiscountAmount > 0"_s;
}

// The number of the first row of the year in the order, among those the condition keeps.
QString numberWhere(const QSqlDatabase &db,
                    const QString &year,
                    std::optional<ReceiptKind> kind,
                    const QString &condition,
                    const QVariantList &values,
                    bool descending)
{
    // The values follow the order of the placeholders: the year first, then those of the extra
    // condition, which must itself begin with AND.
    return core::firstNumberWhere(db,
                                  u"IndoorReceipt"_s,
                                  u"ReceiptNo"_s,
                                  u"Year = ?"_s + kindCondition(kind) + condition,
                                  QVariantList{year} + values,
                                  descending);
}

// Limits a serial to one year; without it the numbers would run on over the whole table.
db::Condition ofYear(const QString &year)
{
    return {u"Year = ?", {year}};
}

} // namespace

// A forecast to show before the save: another user may take the number first, and saveReceipt then
// draws a new one.
QString expectedReceiptNo(const QSqlDatabase &db, const QString &year)
{
    return QString::number(
        db::expectedSerial(db, u"IndoorReceipt"_s, u"ReceiptNo"_s, ofYear(year)));
}

// The number is compared as text here, without VAL, so pass it exactly as a browsing function or a
// stored key gives it.
std::optional<IndoorReceipt>
findReceipt(const QSqlDatabase &db, const QString &receiptNo, const QString &year)
{
    auto query = db::run(db,
                         u"SELECT PatientCode, ReceiptNo, Year, ReceiptDateYear, ReceiptDateMonth,"
                         " ReceiptDateDay, ReceiptAmount, DiscountAmount, TransactionType"
                         " FROM IndoorReceipt WHERE ReceiptNo = ? AND Year = ?"_s,
                         {receiptNo, year});
    if (!query.next())
        return std::nullopt;
    // The fields are filled by position, so the SELECT list and the struct must change together.
    // Columns 3 to 5 make the one date, which is why the amounts are read from 6 and 7.
    return IndoorReceipt{
        db::text(query, 0),
        db::text(query, 1),
        db::text(query, 2),
        core::storedDate(db::text(query, 3), db::text(query, 4), db::text(query, 5)),
        core::moneyOrZero(query, 6),
        core::moneyOrZero(query, 7),
        db::text(query, 8),
    };
}

QString firstReceiptNo(const QSqlDatabase &db, const QString &year, std::optional<ReceiptKind> kind)
{
    return numberWhere(db, year, kind, {}, {}, false);
}

QString lastReceiptNo(const QSqlDatabase &db, const QString &year, std::optional<ReceiptKind> kind)
{
    return numberWhere(db, year, kind, {}, {}, true);
}

// The kind narrows the search but not the fallback. If the last receipt is 5 and a discount holds
// 6, the next receipt after 5 is not found and the answer is 7, one above the highest number of
// either kind.
QString nextReceiptNo(const QSqlDatabase &db,
                      const QString &year,
                      std::optional<ReceiptKind> kind,
                      double after)
{
    const QString found = numberWhere(db, year, kind, u" AND VAL(ReceiptNo) > ?"_s, {after}, false);
    return found.isEmpty() ? expectedReceiptNo(db, year) : found;
}

// Searches downwards, so the first match is the closest number below. Before the first row the
// answer is empty, with no fallback as in nextReceiptNo.
QString previousReceiptNo(const QSqlDatabase &db,
                          const QString &year,
                          std::optional<ReceiptKind> kind,
                          double before)
{
    return numberWhere(db, year, kind, u" AND VAL(ReceiptNo) < ?"_s, {before}, true);
}

// The place is a pair of number and year, since the same number recurs from year to year. With
// rows 5/2022, 5/2023 and 6/2021, going forward from 5/2022 gives 5/2023 and then 6/2021.
std::optional<core::DocumentKey> receiptOfAllYears(const QSqlDatabase &db,
                                                   std::optional<double> from,
                                                   const QString &fromYear,
                                                   bool forward)
{
    QString sql = u"SELECT ReceiptNo, Year, PatientCode FROM IndoorReceipt"_s;
    QVariantList values;
    if (from) {
        // A missing year counts as empty text; compared as NULL, such a row could never match on
        // its year.
        sql += forward ? u" WHERE VAL(ReceiptNo) > ? OR (VAL(ReceiptNo) = ? AND"
                         " COALESCE(Year, '') > ?)"_s
                       : u" WHERE VAL(ReceiptNo) < ? OR (VAL(ReceiptNo) = ? AND"
                         " COALESCE(Year, '') < ?)"_s;
        // The number is bound twice, for the greater-or-less test and for the equality.
        values = {*from, *from, fromYear};
    }
    // The order must follow the same pair as the condition, or LIMIT 1 would pick a row further on
    // and browsing would skip some.
    sql += forward ? u" ORDER BY VAL(ReceiptNo), Year LIMIT 1"_s
                   : u" ORDER BY VAL(ReceiptNo) DESC, Year DESC LIMIT 1"_s;
    auto query = db::run(db, sql, values);
    if (!query.next())
        return std::nullopt;
    // The key takes patient, number, year, while the query selects number, year, patient; hence
    // the indexes 2, 0, 1.
    return core::DocumentKey{db::text(query, 2), db::text(query, 0), db::text(query, 1)};
}

QString nextReceiptNoOfAllYears(const QSqlDatabase &db)
{
    return QString::number(db::expectedSerial(db, u"IndoorReceipt"_s, u"ReceiptNo"_s));
}

// MAX yields NULL when no row matches, and a null value turns into empty text just as a missing
// one does. The years are compared as stored.
QString latestYearOfReceipt(const QSqlDatabase &db, const QString &receiptNo)
{
    const auto year =
        db::scalar(db, u"SELECT MAX(Year) FROM IndoorReceipt WHERE ReceiptNo = ?"_s, {receiptNo});
    return year ? year->toString() : QString();
}

void saveReceipt(const QSqlDatabase &db,
                 IndoorReceipt &receipt,
                 const std::optional<core::DocumentKey> &stored,
                 bool keepTypedNumber,
                 const ReceiptSaver &saver)
{
    const core::DateParts date = core::dateParts(receipt.date);
    // The row is found by the stored key, not by the number now in the receipt, so a changed
    // number box cannot move or overwrite another row.
    if (stored) {
        db::Transaction transaction(db);
        db::updateOneRow(
            db,
            u"UPDATE IndoorReceipt SET PatientCode = ?, TransactionType = ?,"
            " ReceiptDateDay = ?, ReceiptDateMonth = ?, ReceiptDateYear = ?,"
            " ReceiptAmount = ?, DiscountAmount = ? WHERE ReceiptNo = ? AND Year = ?"_s,
            {receipt.patientCode,
             receipt.transactionType,
             date.day,
             date.month,
             date.year,
             core::moneyValue(receipt.receiptAmount),
             core::moneyValue(receipt.discountAmount),
             stored->number,
             stored->year},
            core::documentGoneText(QCoreApplication::translate("indoor", "receipt")));
        transaction.commit();
        // Puts the true key back into the receipt in case the caller's copy held something else.
        receipt.receiptNo = stored->number;
        receipt.year = stored->year;
        return;
    }
    // Taken before the retries begin: each attempt overwrites receipt.receiptNo, and a second one
    // would otherwise mistake a drawn number for the typed one.
    const QString typed = receipt.receiptNo.trimmed().toUpper();
    // A duplicate number runs the whole block again, with a new transaction, a new check of the
    // typed number and a new draw.
    db::retryOnDuplicate([&] {
        db::Transaction transaction(db);
        receipt.year = saver.currentYear;
        // The typed number is checked by value, so 007 counts as taken when the year holds 7; if
        // it is free, the text is stored as typed. A text worth 0 goes straight to a drawn number.
        const bool typedFree = keepTypedNumber && core::Val(typed) > 0
                               && !db::scalar(db,
                                              u"SELECT ReceiptNo FROM IndoorReceipt WHERE Year = ?"
                                              " AND VAL(ReceiptNo) = ?"_s,
                                              {receipt.year, core::Val(typed)});
        receipt.receiptNo = typedFree
                                ? typed
                                : QString::number(db::nextSerial(
                                    db, u"IndoorReceipt"_s, u"ReceiptNo"_s, ofYear(receipt.year)));
        // The user and the year are written here and left out of the UPDATE above. The two
        // statements list their columns in different orders, so a new column needs its value
        // placed separately in each.
        db::run(
            db,
            u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptDateDay,"
            " ReceiptDateMonth, ReceiptDateYear, ReceiptAmount, UserCode, UserName,"
            " DiscountAmount, Year, TransactionType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {receipt.patientCode,
             receipt.receiptNo,
             date.day,
             date.month,
             date.year,
             core::moneyValue(receipt.receiptAmount),
             saver.userCode,
             saver.userName,
             core::moneyValue(receipt.discountAmount),
             receipt.year,
             receipt.transactionType});
        transaction.commit();
    });
}

QString bankName(const QSqlDatabase &db, const QString &code)
{
    const auto name = db::scalar(db, u"SELECT Name FROM Bank WHERE Code = ?"_s, {code});
    return name ? name->toString() : QString();
}

std::optional<BedOccupant> occupantOfBed(const QSqlDatabase &db, const QString &bedCode)
{
    // A blank code would match stays that have no bed and return some unrelated patient.
    if (bedCode.trimmed().isEmpty())
        return std::nullopt;
    const core::PatientColumns columns = core::indoorPatientColumns();
    // A stay counts as open when the three parts of the discharge date are blank together.
    // COALESCE is needed because joining a NULL part would make the whole text NULL and drop the
    // admitted patient.
    auto query = db::run(db,
                         u"SELECT Code, "_s + core::patientSelectList(columns)
                             + u" FROM Indoor WHERE Bed = ? AND"
                               " TRIM(COALESCE(DateDiscDate, '') || COALESCE(DateDiscMonth, '')"
                               " || COALESCE(DateDiscYear, '')) = ''"_s,
                         {bedCode});
    if (!query.next())
        return std::nullopt;
    return BedOccupant{db::text(query, 0), core::readPatient(query, columns)};
}

// The discharge date is not looked at, so a finished stay still gives its bed. Trimming turns a
// blank bed into empty text, which bedShortName tests for.
QString bedOfPatient(const QSqlDatabase &db, const QString &patientCode)
{
    const auto bed = db::scalar(db, u"SELECT Bed FROM Indoor WHERE Code = ?"_s, {patientCode});
    return bed ? bed->toString().trimmed() : QString();
}

QString bedShortName(const QSqlDatabase &db, const QString &bedCode)
{
    if (bedCode.isEmpty())
        return {};
    const auto name = db::scalar(db, u"SELECT ShortName FROM Bed WHERE Code = ?"_s, {bedCode});
    return name ? name->toString() : QString();
}

// No transaction is opened here; a caller that must keep this together with other changes has to
// open one around it.
void removeRoomCharges(const QSqlDatabase &db, const QString &patientCode)
{
    db::run(db, u"DELETE FROM RoomCharges WHERE PatientCode = ?"_s, {patientCode});
}

} // namespace indoor
