/*
 * Runs the SQL behind the discount and refund windows. The AdjustmentBook made by
 * AdjustmentBook::of() tells the functions which tables to use, so the same code serves both kinds
 * and both visit families. A caller finds the visit first, then asks for its charges, discounts
 * and refunds by the visit code that came back. Numbers are browsed and proposed within one FYear,
 * and saveAdjustment() rewrites a row or inserts a new one.
 */
#include "adjustment_store.h"

#include <core/data/document_key.h>
#include <core/data/lookups.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <outdoor/visit.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

// A table name cannot be bound as a parameter and has to be joined into the SQL text, so it passes
// through db::checkedName() first. Values are bound with ? instead.
QString bookTable(const QString &name)
{
    return db::checkedName(name);
}

// The sum of Amount over a table's rows of a visit code, a stored row left out.
core::Money amountsOf(const QSqlDatabase &db,
                      const QString &name,
                      const QString &code,
                      const std::optional<core::DocumentKey> &leftOut)
{
    QString sql = u"SELECT "_s + core::moneySum(u"Amount"_s) + u" FROM "_s + bookTable(name)
                  + u" WHERE PatientCode = ?"_s;
    QVariantList values{code};
    // Number and year together identify the row to leave out, as numbers start again each year.
    // COALESCE turns NULL into an empty text: a NULL in the comparison could make the whole NOT
    // (...) NULL, and the row would then drop out of the sum.
    if (leftOut) {
        sql += u" AND NOT (COALESCE(SlNo, '') = ? AND COALESCE(FYear, '') = ?)"_s;
        values << leftOut->number << leftOut->year;
    }
    auto query = db::run(db, sql, values);
    return query.next() ? core::summedMoney(query, 0) : core::Money();
}

// Limits the serial functions to one financial year, which is what makes each year count its own
// numbers.
db::Condition inYear(const QString &year)
{
    return {u"FYear = ?", {year}};
}

} // namespace

// Derives the adjustment tables from the visit table's name: a visit table X gives XDiscount and
// XRefund. `discounts` is filled for both kinds, because a refund window also needs the discounts;
// for Kind::Discount it is the same table as `written`.
AdjustmentBook AdjustmentBook::of(Kind kind, const VisitTables &tables)
{
    AdjustmentBook book;
    book.kind = kind;
    book.visits = tables.visit;
    book.lines = tables.lines;
    book.discounts = tables.visit + u"Discount"_s;
    book.written = kind == Kind::Discount ? book.discounts : tables.visit + u"Refund"_s;
    return book;
}

// Matches the serial by its numeric value and within the year, as serials repeat from year to
// year. Gives nullopt when there is no such visit.
std::optional<AdjustedVisit> findAdjustedVisit(const QSqlDatabase &db,
                                               const AdjustmentBook &book,
                                               double serial,
                                               const QString &year)
{
    // The select list and readPatient() must be given the same column set. PatientCode is put in
    // front of it so that it can be read at index 0.
    const core::PatientColumns columns = core::outdoorPatientColumns();
    auto query = db::run(db,
                         u"SELECT PatientCode, "_s + core::patientSelectList(columns) + u" FROM "_s
                             + bookTable(book.visits) + u" WHERE VAL(SnoYear) = ? AND FYear = ?"_s,
                         {serial, year});
    if (!query.next())
        return std::nullopt;
    return AdjustedVisit{core::readPatient(query, columns), db::text(query, 0)};
}

// Sums ProcFees over the charge lines by visit code alone, without a year.
core::Money chargesOfVisit(const QSqlDatabase &db, const AdjustmentBook &book, const QString &code)
{
    auto query = db::run(db,
                         u"SELECT "_s + core::moneySum(u"ProcFees"_s) + u" FROM "_s
                             + bookTable(book.lines) + u" WHERE PatientCode = ?"_s,
                         {code});
    return query.next() ? core::summedMoney(query, 0) : core::Money();
}

// Reads book.discounts, so it gives the discounts with a book of either kind.
core::Money discountsOfVisit(const QSqlDatabase &db,
                             const AdjustmentBook &book,
                             const QString &code,
                             const std::optional<core::DocumentKey> &leftOut)
{
    return amountsOf(db, book.discounts, code, leftOut);
}

// Reads book.written, which holds refunds only in a book of Kind::Refund; call it with such a
// book.
core::Money refundsOfVisit(const QSqlDatabase &db,
                           const AdjustmentBook &book,
                           const QString &code,
                           const std::optional<core::DocumentKey> &leftOut)
{
    return amountsOf(db, book.written, code, leftOut);
}

std::optional<Adjustment> findAdjustment(const QSqlDatabase &db,
                                         const AdjustmentBook &book,
                                         double number,
                                         const QString &year)
{
    auto query = db::run(db,
                         u"SELECT SlNo, FYear, OPDNo, PatientCode, DateYear, DateMonth, DateDay,"
                         " Amount, Remark FROM "_s
                             + bookTable(book.written) + u" WHERE VAL(SlNo) = ? AND FYear = ?"_s,
                         {number, year});
    if (!query.next())
        return std::nullopt;
    // The values are read by position and fill Adjustment in the order of its fields, so the
    // SELECT list, these indexes and the struct have to change together. The date is stored as
    // three columns and put together from year, month and day.
    return Adjustment{
        db::text(query, 0),
        db::text(query, 1),
        db::text(query, 2),
        db::text(query, 3),
        core::storedDate(db::text(query, 4), db::text(query, 5), db::text(query, 6)),
        core::moneyOrZero(query, 7),
        db::text(query, 8),
    };
}

// Meant for showing: saveAdjustment() draws its own number through db::nextSerialValue(), so the
// number saved can differ from this one when another row came in between.
QString
expectedAdjustmentNo(const QSqlDatabase &db, const AdjustmentBook &book, const QString &year)
{
    return core::generalFormat(db::expectedSerialValue(db, book.written, u"SlNo"_s, inYear(year)));
}

QString adjustmentNo(const QSqlDatabase &db,
                     const AdjustmentBook &book,
                     const QString &year,
                     AdjustmentStep step,
                     double from)
{
    QString condition = u"FYear = ?"_s;
    QVariantList values{year};
    // First and Last need no bound, only a direction. With numbers 1, 2 and 5 and `from` 2, Next
    // looks above 2 in ascending order and finds 5, Previous looks below 2 in descending order and
    // finds 1.
    if (step == AdjustmentStep::Next || step == AdjustmentStep::Previous) {
        condition +=
            step == AdjustmentStep::Next ? u" AND VAL(SlNo) > ?"_s : u" AND VAL(SlNo) < ?"_s;
        values << from;
    }
    const bool descending = step == AdjustmentStep::Last || step == AdjustmentStep::Previous;
    return core::firstNumberWhere(
        db, bookTable(book.written), u"SlNo"_s, condition, values, descending);
}

QString steppedOpdNo(const QSqlDatabase &db,
                     const AdjustmentBook &book,
                     const QString &year,
                     const QString &from,
                     bool forward)
{
    // Refunds step through the OPDNo of the discount rows, discounts through the SnoYear of the
    // visits. An OPD No. with several discounts is met once, since the comparison below is strict
    // and passes over equal values.
    const bool refunds = book.kind == AdjustmentBook::Kind::Refund;
    const QString source = bookTable(refunds ? book.discounts : book.visits);
    const QString column = refunds ? u"OPDNo"_s : u"SnoYear"_s;
    if (from.trimmed().isEmpty())
        return core::firstNumberWhere(db, source, column, u"FYear = ?"_s, {year}, true);
    // Forward takes the lowest serial above `from`, backward the highest below it. With serials 4,
    // 9 and 12, going forward from 4 gives 9 and going backward from 12 gives 9 too.
    return core::firstNumberWhere(db,
                                  source,
                                  column,
                                  u"FYear = ? AND VAL("_s + column
                                      + (forward ? u") > ?"_s : u") < ?"_s),
                                  {year, core::Val(from)},
                                  !forward);
}

void saveAdjustment(const QSqlDatabase &db,
                    const AdjustmentBook &book,
                    Adjustment &entry,
                    const std::optional<core::DocumentKey> &stored,
                    bool keepTypedNumber,
                    const AdjustmentSaver &saver)
{
    const core::DateParts date = core::dateParts(entry.date);
    const QString written = bookTable(book.written);
    const bool refunds = book.kind == AdjustmentBook::Kind::Refund;
    // The row is found by its stored number and year, not by what `entry` holds, so a number
    // retyped in the window does not renumber it. `entry` takes over the stored key after the
    // commit and is left alone if the update throws.
    if (stored) {
        db::Transaction transaction(db);
        db::updateOneRow(
            db,
            u"UPDATE "_s + written
                + u" SET OPDNo = ?, PatientCode = ?, DateDay = ?, DateMonth = ?,"
                  " DateYear = ?, Amount = ?, Remark = ? WHERE SlNo = ? AND FYear = ?"_s,
            {entry.opdNo,
             entry.patientCode,
             date.day,
             date.month,
             date.year,
             core::moneyValue(entry.amount),
             entry.remark,
             stored->number,
             stored->year},
            core::documentGoneText(refunds ? QCoreApplication::translate("outdoor", "refund")
                                           : QCoreApplication::translate("outdoor", "discount")));
        transaction.commit();
        entry.number = stored->number;
        entry.year = stored->year;
        return;
    }
    // Kept outside the retried block: each attempt overwrites entry.number, and a second attempt
    // must still start from what was typed.
    const QString typed = entry.number.trimmed();
    db::retryOnDuplicate([&] {
        db::Transaction transaction(db);
        entry.year = saver.currentYear;
        // A typed number counts when its value is above 0 and the year has no row of equal value:
        // "12" is refused if "12.0" exists. The test is repeated on each attempt, so a number
        // taken meanwhile gives way to the next serial.
        const bool typedFree = keepTypedNumber && core::Val(typed) > 0
                               && !db::scalar(db,
                                              u"SELECT SlNo FROM "_s + written
                                                  + u" WHERE FYear = ? AND VAL(SlNo) = ?"_s,
                                              {entry.year, core::Val(typed)});
        entry.number = typedFree ? typed
                                 : core::generalFormat(db::nextSerialValue(
                                     db, book.written, u"SlNo"_s, inYear(entry.year)));
        // The user is written on insert alone; the update above leaves UserCode and UserName as
        // they were.
        db::run(db,
                u"INSERT INTO "_s + written
                    + u" (SlNo, OPDNo, PatientCode, DateDay, DateMonth, DateYear, FYear, Amount,"
                      " Remark, UserCode, UserName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {entry.number,
                 entry.opdNo,
                 entry.patientCode,
                 date.day,
                 date.month,
                 date.year,
                 entry.year,
                 core::moneyValue(entry.amount),
                 entry.remark,
                 saver.userCode,
                 saver.userName});
        transaction.commit();
    });
}

} // namespace outdoor
