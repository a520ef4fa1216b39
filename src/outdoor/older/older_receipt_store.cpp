/*
 * Reads, browses, saves and deletes consultation and procedure receipts, together with the patient
 * row that a save rewrites or adds. A save enters through saveOlderReceipt, which checks the date
 * and hands each attempt to saveOlderOnce; an attempt settles the numbers, writes the patient row,
 * writes the receipt and commits once. Receipts are looked up by the value of their number, so
 * reading, rewriting and deleting pick the row by the same rule. Procedure lines and patient
 * numbers on receipts are compared as text instead, so typed numbers go through olderSerial before
 * such a comparison.
 */
#include "older_receipt_store.h"

#include <core/data/document_versions.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <outdoor/numbering_store.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>
#include <QSqlRecord>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

using Row = db::ColumnValues;

// The financial year of these forms' rows: empty.
QVariant olderYear()
{
    return QVariant(u""_s);
}

// Every line of a procedure receipt is a procedure: the bill and the reports read its kind.
constexpr int olderProcedureKind = 1;

QString receiptTable(OlderReceiptKind kind)
{
    return kind == OlderReceiptKind::Consultation ? u"OutDoorConsult"_s : u"OutDoorProc"_s;
}

// The patient's columns these forms keep: no phone or nationality.
core::PatientColumns olderPatientColumns()
{
    // findOlderPatient reads with this set and writePatientRow writes with it, so a column changed
    // here changes for both.
    core::PatientColumns columns = core::outdoorPatientColumns();
    columns.phone.clear();
    columns.nationality.clear();
    return columns;
}

// The date is stored as three columns, so a reader has to put it together again (olderStoredDate)
// and a query has to sort by each part in turn (lastFeePaidDate).
Row olderDate(const QDate &date)
{
    const core::DateParts parts = core::dateParts(date);
    return {{u"Month"_s, parts.month}, {u"Year"_s, parts.year}, {u"Day"_s, parts.day}};
}

Row olderUser(const SaveStamp &stamp)
{
    return {{u"UserName"_s, QVariant(stamp.userName)}, {u"UserCode"_s, QVariant(stamp.userCode)}};
}

// The same stamp goes into a second pair of columns. Both receipt writers add it on insert and on
// update, so rewriting a receipt also replaces the user recorded for the fees.
Row olderFeesUser(const SaveStamp &stamp)
{
    return {{u"FeesUserName"_s, QVariant(stamp.userName)},
            {u"FeesUserCode"_s, QVariant(stamp.userCode)}};
}

QString changedElsewhereText()
{
    return QCoreApplication::translate("outdoor",
                                       "This receipt was changed or deleted at another workstation "
                                       "after it was loaded, so it was not saved. Nothing was "
                                       "written.");
}

QString patientGoneText(const QString &patientNo)
{
    return QCoreApplication::translate("outdoor",
                                       "The patient of S.No. %1 is no longer on record, so the "
                                       "receipt was not saved. Nothing was written.")
        .arg(patientNo);
}

// The stored receipt a save rewrites, held until the save ends and read as it is now.
std::optional<OlderReceiptRow>
holdReceipt(const QSqlDatabase &db, OlderReceiptKind kind, const QString &number)
{
    // Setting SnoYear to itself changes no value; it makes this transaction a writer of the row
    // before the row is read, so the save builds on values that another save is not changing
    // meanwhile. It has to run inside the caller's transaction, because otherwise the hold would
    // end with the statement.
    db::run(db,
            u"UPDATE "_s + receiptTable(kind)
                + u" SET SnoYear = SnoYear WHERE FYear = '' AND VAL(SnoYear) = ?"_s,
            {core::Val(number)});
    // Each find returns its fuller type; converting it to OlderReceiptRow keeps the shared fields,
    // which is all that saveOlderOnce and the writers use.
    if (kind == OlderReceiptKind::Consultation) {
        const auto stored = findConsultReceipt(db, number);
        return stored ? std::optional<OlderReceiptRow>(*stored) : std::nullopt;
    }
    const auto stored = findProcReceipt(db, number);
    return stored ? std::optional<OlderReceiptRow>(*stored) : std::nullopt;
}

// The patient's row: rewritten, or added for a new patient under the receipt's number.
void writePatientRow(const QSqlDatabase &db,
                     const OlderReceiptSave &receipt,
                     const OlderSaved &saved,
                     qint64 visitCode,
                     const SaveStamp &stamp)
{
    // These values serve the insert and the update alike. The serial, date and referring doctor
    // come from whichever receipt is being saved, so the patient row shows the receipt saved last,
    // even when that is not the one with the highest number.
    const Row details =
        Row{{u"SnoMonth"_s, saved.snoMonth}} + olderDate(receipt.date)
        + core::patientValues(core::storedPatient(receipt.patient), olderPatientColumns())
        + Row{{u"RefDr"_s, QVariant(receipt.refDr)}} + olderUser(stamp);
    // saveOlderOnce leaves visitCode at 0 for a stored receipt and for a receipt of a known
    // patient, so a code above 0 means that the patient row does not exist yet.
    if (visitCode > 0) {
        Row added{{u"SnoYear"_s, saved.patientNo},
                  {u"PatientCode"_s, QString::number(visitCode)},
                  {u"OldPatientCode"_s, QString::number(visitCode)},
                  {u"fYear"_s, olderYear()}};
        // For a procedure receipt the column is left out of the insert, and the database fills it
        // with its own default.
        if (receipt.kind == OlderReceiptKind::Consultation)
            added.append({u"Procedure"_s, db::yn(false)});
        const auto insert = db::insertStatement(u"OutDoor"_s, added + details);
        db::run(db, insert.sql, insert.values);
        return;
    }
    const auto update = db::updateStatement(
        u"OutDoor"_s, details, u"fYear = '' AND VAL(SnoYear) = ?"_s, {core::Val(saved.patientNo)});
    // The update doubles as the check that the patient still exists. When it reaches no row, the
    // exception stops the save before the receipt is written and before the commit.
    if (db::run(db, update.sql, update.values).numRowsAffected() < 1)
        throw db::Error::refusedValue(patientGoneText(saved.patientNo));
    // The patient's row is part of every receipt of the patient and of the visit a desk shows
    // under it: a window still showing the patient as it was saves over it no more.
    const QVariantList patient{core::Val(saved.patientNo)};
    core::touchDocuments(db,
                         u"OutDoor"_s,
                         u"SELECT PatientCode, SnoYear, fYear FROM OutDoor"
                         u" WHERE fYear = '' AND VAL(SnoYear) = ?"_s,
                         patient);
    // Both tables are gone through because a patient can have receipts of both kinds. The selected
    // key is blank, number, blank, the same shape that OlderReceiptWindow::receiptLoaded
    // registers; the two have to agree. A new receipt is not among these rows, since it is written
    // after this function returns.
    for (const OlderReceiptKind kind :
         {OlderReceiptKind::Consultation, OlderReceiptKind::Procedure})
        core::touchDocuments(db,
                             receiptTable(kind),
                             u"SELECT '', SnoYear, '' FROM "_s + receiptTable(kind)
                                 + u" WHERE FYear = '' AND VAL(SnoOldYear) = ?"_s,
                             patient);
}

void writeConsultReceipt(const QSqlDatabase &db,
                         const OlderReceiptSave &receipt,
                         const OlderSaved &saved,
                         bool stored,
                         const SaveStamp &stamp)
{
    // These columns are written on insert and on update, so rewriting a receipt also blanks its
    // BillNo.
    Row row = Row{{u"SnoOldYear"_s, saved.patientNo}, {u"SnoMonth"_s, saved.snoMonth}}
              + olderDate(receipt.date)
              + Row{{u"BillNo"_s, olderYear()},
                    {u"RefDr"_s, QVariant(receipt.refDr)},
                    {u"ConDr"_s, QVariant(receipt.conDr)},
                    {u"ConFees"_s, core::moneyValue(receipt.conFees)},
                    {u"RegFees"_s, core::moneyValue(receipt.regFees)},
                    {u"Remarks"_s, QVariant(receipt.remarks)}}
              + olderFeesUser(stamp) + olderUser(stamp);
    // With keepsDiscount the row names neither the discount nor the time, so an update leaves the
    // stored ones as they are. Otherwise a missing time is stored as 0:00, which storedTime reads
    // back as no time.
    if (!receipt.keepsDiscount) {
        const QTime time = receipt.time.value_or(QTime(0, 0));
        row += Row{{u"Discount"_s, core::moneyValue(receipt.discount)},
                   {u"TimeHr"_s, time.hour()},
                   {u"timeMin"_s, time.minute()}};
    }
    // The number, the year and the two patient codes are named in the insert alone, so an update
    // cannot renumber a receipt or move it to another year.
    const auto statement = stored ? db::updateStatement(u"OutDoorConsult"_s,
                                                        row,
                                                        u"FYear = '' AND VAL(SnoYear) = ?"_s,
                                                        {core::Val(saved.snoYear)})
                                  : db::insertStatement(u"OutDoorConsult"_s,
                                                        Row{{u"SnoYear"_s, saved.snoYear},
                                                            {u"FYear"_s, olderYear()},
                                                            {u"PatientCode"_s, olderYear()},
                                                            {u"OldPatientCode"_s, olderYear()}}
                                                            + row);
    db::run(db, statement.sql, statement.values);
}

void writeProcReceipt(const QSqlDatabase &db,
                      const OlderReceiptSave &receipt,
                      const OlderSaved &saved,
                      const std::optional<OlderReceiptRow> &stored,
                      const SaveStamp &stamp)
{
    // Stored lines are not compared with the new ones: they all go, and the lines of the form are
    // inserted afresh. This has to come before the loop, or the new lines would be deleted with
    // the old.
    db::run(db, u"DELETE FROM OutDoorProcBill WHERE fYear = '' AND SnoYear = ?"_s, {saved.snoYear});
    core::Money total;
    int slNo = 0;
    for (const ProcReceiptLine &line : receipt.lines) {
        // A line without a name adds nothing to the total and takes no number: of three lines with
        // the second unnamed, the others get SlNo 1 and 2. The name itself is not stored;
        // findProcReceipt gets it from HProc by the code.
        if (line.name.trimmed().isEmpty())
            continue;
        total += line.fees;
        const auto insert = db::insertStatement(u"OutDoorProcBill"_s,
                                                Row{{u"SnoYear"_s, saved.snoYear},
                                                    {u"fYear"_s, olderYear()},
                                                    {u"SlNo"_s, ++slNo},
                                                    {u"TypeCode"_s, olderProcedureKind},
                                                    {u"ProcCode"_s, QVariant(line.code)},
                                                    {u"ProcFees"_s, core::moneyValue(line.fees)}}
                                                    + olderUser(stamp));
        db::run(db, insert.sql, insert.values);
    }
    const bool storedHeader = stored.has_value();
    // slNo is still 0 when no line was stored. The header is then removed and the function ends,
    // but the save goes on to commit, so the patient row stays rewritten. For a new receipt the
    // delete finds no header.
    if (slNo == 0 && receipt.headerNeedsLines) {
        db::run(db,
                u"DELETE FROM OutDoorProc WHERE fYear = '' AND VAL(SnoYear) = ?"_s,
                {core::Val(saved.snoYear)});
        return;
    }
    // BillFees has to agree with the discount that will stand in the row. When the stored discount
    // is kept, it is the one subtracted, with Null counting as nothing: lines of 300 and 200 with
    // a stored discount of 50 give 450, whatever receipt.discount holds.
    const core::Money discount = receipt.keepsDiscount && stored
                                     ? stored->discount.value_or(core::Money())
                                     : receipt.discount;
    Row row = Row{{u"SnoOldYear"_s, saved.patientNo}, {u"SnoMonth"_s, saved.snoMonth}}
              + olderDate(receipt.date)
              + Row{{u"BillFees"_s, core::moneyValue(total - discount)},
                    {u"Remarks"_s, QVariant(receipt.remarks)}}
              + olderUser(stamp) + olderFeesUser(stamp);
    if (!receipt.keepsDiscount)
        row.append({u"Discount"_s, core::moneyValue(receipt.discount)});
    // Printed, ConDr and BillNo get their starting values in the insert; an update does not name
    // them, so a stored Printed mark survives a rewrite.
    const auto statement =
        storedHeader ? db::updateStatement(
            u"OutDoorProc"_s, row, u"fYear = '' AND VAL(SnoYear) = ?"_s, {core::Val(saved.snoYear)})
                     : db::insertStatement(u"OutDoorProc"_s,
                                           Row{{u"SnoYear"_s, saved.snoYear},
                                               {u"fYear"_s, olderYear()},
                                               {u"Printed"_s, db::yn(false)},
                                               {u"ConDr"_s, olderYear()},
                                               {u"BillNo"_s, olderYear()}}
                                               + row);
    db::run(db, statement.sql, statement.values);
}

// One complete attempt at a save. The transaction, the drawn numbers and the result are all local,
// so an attempt that fails can be run again from the start and draws its numbers anew.
OlderSaved
saveOlderOnce(const QSqlDatabase &db, const OlderReceiptSave &receipt, const SaveStamp &stamp)
{
    db::Transaction transaction(db);
    const VisitTables tables = olderReceiptTables();
    OlderSaved saved;
    std::optional<OlderReceiptRow> stored;
    qint64 visitCode = 0;
    if (!receipt.storedNumber.isEmpty()) {
        // The hold comes before any number is chosen, because the stored number, patient, month
        // and discount used below are read under it.
        stored = holdReceipt(db, receipt.kind, receipt.storedNumber);
        if (!stored)
            throw db::Error::refusedValue(changedElsewhereText());
        // A stored receipt stays with its number and its patient; receipt.patientNo is not looked
        // at on this path.
        saved.snoYear = stored->snoYear;
        saved.patientNo = stored->snoOldYear;
        // Moving a receipt from 5 March to 20 March keeps its monthly serial, while moving it to 2
        // April takes a new one. A stored date that cannot be read or a blank stored serial also
        // leads to a new one. Just the month is compared, not the year.
        const bool sameMonth = stored->date.isValid()
                               && stored->date.month() == receipt.date.month()
                               && !stored->snoMonth.trimmed().isEmpty();
        saved.snoMonth = sameMonth
                             ? stored->snoMonth
                             : QString::number(getMaxMonthlySlNo(db, tables, {}, receipt.date));
    } else {
        const DrawnNumbers drawn = drawNumbers(db, tables, {}, receipt.date, false, true);
        saved.snoYear = QString::number(drawn.snoYear);
        saved.snoMonth = QString::number(drawn.snoMonth);
        saved.patientNo = olderSerial(receipt.patientNo);
        // A new patient is registered under the receipt's own yearly number: if 120 is drawn, the
        // patient becomes 120 too. The test is on the typed text, and the value olderSerial made
        // of a blank is replaced here. The visit code set here makes writePatientRow insert.
        if (receipt.patientNo.trimmed().isEmpty()) {
            saved.patientNo = saved.snoYear;
            visitCode = drawn.patientCode;
        }
    }
    // The patient row goes first because it can still refuse the save, and because its touching of
    // the patient's receipts is meant for those already stored.
    writePatientRow(db, receipt, saved, visitCode, stamp);
    if (receipt.kind == OlderReceiptKind::Consultation)
        writeConsultReceipt(db, receipt, saved, stored.has_value(), stamp);
    else
        writeProcReceipt(db, receipt, saved, stored, stamp);
    transaction.commit();
    return saved;
}

// The receipt of the kind and number, the query standing on its row; false when there is none.
bool findReceiptRow(const QSqlDatabase &db,
                    OlderReceiptKind kind,
                    const QString &typed,
                    QSqlQuery &query)
{
    // Blank text is turned away before the query, since core::Val would still make a number of it
    // to search for.
    if (typed.trimmed().isEmpty())
        return false;
    // The callers read the columns by name, so one SELECT * serves both tables although their
    // columns differ.
    query = db::run(db,
                    u"SELECT * FROM "_s + receiptTable(kind)
                        + u" WHERE FYear = '' AND VAL(SnoYear) = ?"_s,
                    {core::Val(typed)});
    return query.next();
}

std::optional<QTime> storedTime(const QSqlQuery &query)
{
    if (query.isNull(u"TimeHr"_s))
        return std::nullopt;
    const int hour = int(db::number(query, u"TimeHr"_s));
    const int minute = int(db::number(query, u"timeMin"_s));
    // 0:00 is what writeConsultReceipt stores for a missing time, so a sum of 0 means none. 0:05
    // adds up to 5 and is kept; 25:10 is no valid time and is dropped.
    if (hour + minute <= 0 || !QTime::isValid(hour, minute, 0))
        return std::nullopt;
    return QTime(hour, minute);
}

std::optional<core::Money> storedAmountOf(const QSqlQuery &query, const QString &column)
{
    return core::storedMoney(query, query.record().indexOf(column));
}

// The parts are taken by column name, so the query has to select Year, Month and Day but may place
// them anywhere.
QDate olderStoredDate(const QSqlQuery &query)
{
    return core::storedDate(
        db::text(query, u"Year"_s), db::text(query, u"Month"_s), db::text(query, u"Day"_s));
}

// The values fill OlderReceiptRow by position, so their order here has to follow the order of its
// fields.
OlderReceiptRow olderReceiptRow(const QSqlQuery &query)
{
    return {db::text(query, u"SnoYear"_s),
            db::text(query, u"SnoOldYear"_s),
            db::text(query, u"SnoMonth"_s),
            olderStoredDate(query),
            storedAmountOf(query, u"Discount"_s),
            db::text(query, u"Remarks"_s)};
}

} // namespace

QString olderReceiptTable(OlderReceiptKind kind)
{
    return receiptTable(kind);
}

// The displayed serials and the ones drawn in a save all count over the tables returned here,
// which keeps the number shown and the number drawn on the same basis.
VisitTables olderReceiptTables()
{
    return allYearsTables();
}

// "07" becomes "7". Columns compared as text, such as SnoOldYear and the SnoYear of the procedure
// lines, would miss their rows if the typed form were used.
QString olderSerial(const QString &typed)
{
    return core::generalFormat(core::Val(typed));
}

qint64 nextOlderSerial(const QSqlDatabase &db)
{
    return getMaxYearlySlNo(db, olderReceiptTables(), {});
}

// If the next serial is 120, the newest is taken as 119. Both kinds of receipt share the serial,
// so this number need not belong to a receipt of the kind a form shows.
qint64 newestOlderSerial(const QSqlDatabase &db)
{
    return nextOlderSerial(db) - 1;
}

qint64 nextOlderMonthly(const QSqlDatabase &db, const QDate &date)
{
    return getMaxMonthlySlNo(db, olderReceiptTables(), {}, date);
}

std::optional<OlderPatient> findOlderPatient(const QSqlDatabase &db, const QString &patientNo)
{
    const core::PatientColumns columns = olderPatientColumns();
    // The first six columns are partly read by position (0, 1 and 5), so a new column belongs
    // after RefDr or those positions have to be adjusted.
    auto query = db::run(db,
                         u"SELECT SnoYear, SnoMonth, Day, Month, Year, RefDr, "_s
                             + core::patientSelectList(columns)
                             + u" FROM OutDoor WHERE fYear = '' AND VAL(SnoYear) = ?"_s,
                         {core::Val(patientNo)});
    if (patientNo.trimmed().isEmpty() || !query.next())
        return std::nullopt;
    return OlderPatient{db::text(query, 0),
                        db::text(query, 1),
                        olderStoredDate(query),
                        core::readPatient(query, columns),
                        db::text(query, 5)};
}

std::optional<OlderReceiptMatch> findOlderReceipt(const QSqlDatabase &db,
                                                  const QString &typed,
                                                  const QList<OlderReceiptKind> &kinds,
                                                  bool byPatientToo)
{
    // One query covers all the kinds asked for, so the database can choose the lowest number among
    // them. Each part added to the SQL needs its value appended at the same step, because the
    // placeholders are filled in order.
    QStringList parts;
    QVariantList values;
    for (const OlderReceiptKind kind : kinds) {
        const bool consult = kind == OlderReceiptKind::Consultation;
        // A UNION needs the same columns in the same order from both tables. The consultation part
        // therefore supplies 0 as its discount, and Kind records which table a row came from.
        const QString select = consult ? u"SELECT SnoYear, SnoOldYear, Remarks, ConDr, 0 AS"
                                         u" Discount, 0 AS Kind FROM OutDoorConsult"_s
                                       : u"SELECT SnoYear, SnoOldYear, Remarks, ConDr, Discount,"
                                         u" 1 AS Kind FROM OutDoorProc"_s;
        parts << select + u" WHERE FYear = '' AND VAL(SnoYear) = ?"_s;
        values << core::Val(typed);
        if (byPatientToo) {
            // The patient's number is compared as text, unlike the receipt's own number above, so
            // it is brought to plain digits first.
            parts << select + u" WHERE FYear = '' AND SnoOldYear = ?"_s;
            values << olderSerial(typed);
        }
    }
    if (parts.isEmpty() || typed.trimmed().isEmpty())
        return std::nullopt;
    // For a typed 12 that is no receipt's own number, but whose patient 12 has receipts 15 and 20,
    // this returns 15. When two kinds share a number, Kind puts the consultation first.
    auto query =
        db::run(db,
                u"SELECT SnoYear, SnoOldYear, Remarks, ConDr, Discount, Kind FROM ("_s
                    + parts.join(u" UNION "_s) + u") found ORDER BY VAL(SnoYear), Kind LIMIT 1"_s,
                values);
    if (!query.next())
        return std::nullopt;
    return OlderReceiptMatch{db::integer(query, 5) == 1 ? OlderReceiptKind::Procedure
                                                        : OlderReceiptKind::Consultation,
                             db::text(query, 0),
                             db::text(query, 1),
                             db::text(query, 2),
                             db::text(query, 3),
                             core::storedMoney(query, 4)};
}

std::optional<ConsultReceipt> findConsultReceipt(const QSqlDatabase &db, const QString &typed)
{
    QSqlQuery query;
    if (!findReceiptRow(db, OlderReceiptKind::Consultation, typed, query))
        return std::nullopt;
    ConsultReceipt receipt;
    // Assigning through the base class fills the inherited fields and leaves the consultation's
    // own fields to the lines below.
    static_cast<OlderReceiptRow &>(receipt) = olderReceiptRow(query);
    receipt.refDr = db::text(query, u"RefDr"_s);
    receipt.conDr = db::text(query, u"ConDr"_s);
    receipt.conFees = storedAmountOf(query, u"ConFees"_s);
    receipt.regFees = storedAmountOf(query, u"RegFees"_s);
    receipt.time = storedTime(query);
    return receipt;
}

std::optional<QDate> lastFeePaidDate(const QSqlDatabase &db, const QString &patientNo)
{
    // The parts are sorted by value because as text a month "9" would come after "10". Receipts
    // without a consultation or registration fee are passed over.
    auto query = db::run(db,
                         u"SELECT Year, Month, Day FROM OutDoorConsult"
                         u" WHERE FYear = '' AND SnoOldYear = ? AND (ConFees > 0 OR RegFees > 0)"
                         u" ORDER BY VAL(Year) DESC, VAL(Month) DESC, VAL(Day) DESC LIMIT 1"_s,
                         {olderSerial(patientNo)});
    if (!query.next())
        return std::nullopt;
    // When the row found holds no valid date, the answer is none; earlier receipts are not tried.
    const QDate date = core::storedDate(db::text(query, 0), db::text(query, 1), db::text(query, 2));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<ProcReceipt> findProcReceipt(const QSqlDatabase &db, const QString &typed)
{
    QSqlQuery header;
    if (!findReceiptRow(db, OlderReceiptKind::Procedure, typed, header))
        return std::nullopt;
    ProcReceipt receipt;
    static_cast<OlderReceiptRow &>(receipt) = olderReceiptRow(header);
    // The header's values are already copied into receipt, so its result can be released before
    // the next query runs on the same connection.
    header.finish();
    // The left join keeps a line whose code is missing from HProc, with an empty name; an inner
    // join would drop it. The lines are matched with the number as the header stores it, since
    // this comparison is by text.
    auto lines = db::run(db,
                         u"SELECT b.ProcCode, b.ProcFees, p.Name, b.SlNo FROM OutDoorProcBill b"
                         u" LEFT JOIN HProc p ON p.Code = b.ProcCode"
                         u" WHERE b.fYear = '' AND b.SnoYear = ? ORDER BY b.SlNo"_s,
                         {receipt.snoYear});
    while (lines.next())
        receipt.lines.append({db::text(lines, 0), db::text(lines, 2), core::moneyOrZero(lines, 1)});
    return receipt;
}

QString
steppedOlderReceipt(const QSqlDatabase &db, OlderReceiptKind kind, OlderStep step, double from)
{
    QString sql = u"SELECT SnoYear FROM "_s + receiptTable(kind) + u" WHERE FYear = ''"_s;
    QVariantList values;
    if (step == OlderStep::Next || step == OlderStep::Previous) {
        // The comparison is strict and the starting number need not exist: with receipts 8, 12 and
        // 15, Next from 10 gives 12 and Next from 12 gives 15.
        sql += step == OlderStep::Next ? u" AND VAL(SnoYear) > ?"_s : u" AND VAL(SnoYear) < ?"_s;
        values << from;
    }
    // Previous sorts downwards so that the nearest lower number comes first. From 15 it gives 12
    // out of 8, 12 and 15; sorting upwards would give 8.
    const bool descending = step == OlderStep::Last || step == OlderStep::Previous;
    sql +=
        descending ? u" ORDER BY VAL(SnoYear) DESC LIMIT 1"_s : u" ORDER BY VAL(SnoYear) LIMIT 1"_s;
    auto query = db::run(db, sql, values);
    return query.next() ? db::text(query, 0) : QString();
}

OlderSaved
saveOlderReceipt(const QSqlDatabase &db, const OlderReceiptSave &receipt, const SaveStamp &stamp)
{
    // The date is checked before a transaction starts, because both the monthly serial and the
    // stored date columns are derived from it.
    if (!receipt.date.isValid())
        throw db::Error::refusedValue(core::invalidDateText());
    // The whole attempt is repeated, not just the failing insert, so that a number another
    // workstation has taken is replaced in every row that carries it.
    return db::retryOnDuplicate([&] { return saveOlderOnce(db, receipt, stamp); });
}

void deleteOlderReceipt(const QSqlDatabase &db, OlderReceiptKind kind, const QString &number)
{
    // Lines and header are deleted in one transaction, so a failure between the two does not leave
    // a header without its lines. A number that matches nothing deletes nothing and is not
    // reported.
    db::Transaction transaction(db);
    if (kind == OlderReceiptKind::Procedure)
        db::run(db,
                u"DELETE FROM OutDoorProcBill WHERE fYear = '' AND SnoYear = ?"_s,
                {olderSerial(number)});
    db::run(db,
            u"DELETE FROM "_s + receiptTable(kind) + u" WHERE FYear = '' AND VAL(SnoYear) = ?"_s,
            {core::Val(number)});
    transaction.commit();
}

} // namespace outdoor
