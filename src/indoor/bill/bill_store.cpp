/*
 * Stores, reads and browses indoor bills: a head row in IndoorBill, its lines in IndoorBillDetail
 * and its operating team in OperationDistribution. saveIndoorBill writes the three in one
 * transaction, settling the patient and the number before the rows that carry them, and
 * readIndoorBill puts the same parts together again. A bill is known by its number and year
 * together. The scope decides whether numbering and browsing keep to one year or run over all of
 * them, and the small helpers at the top turn it into SQL conditions and their values.
 */
#include "bill_store.h"

#include <core/data/document_key.h>
#include <core/data/lookups.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>

#include <functional>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// The bills of the scope, and the values their condition binds first.
QString scopeCondition(BillScope scope)
{
    // The condition that is true for every row lets callers append " AND ..." whatever the scope.
    return scope == BillScope::Year ? u"Year = ?"_s : u"1 = 1"_s;
}

QVariantList scopeValues(const QString &year, BillScope scope)
{
    // Has to match scopeCondition: one value for its one placeholder in the Year scope, none
    // otherwise.
    return scope == BillScope::Year ? QVariantList{year} : QVariantList{};
}

// The same scope in the form the serial functions take; outside the Year scope the empty condition
// leaves the numbers of all years in one series.
db::Condition numbering(const QString &year, BillScope scope)
{
    return scope == BillScope::Year ? db::Condition{u"Year = ?", {year}} : db::Condition{};
}

// The extra condition must begin with " AND ", as it is joined straight onto the scope's. The
// scope's values come first because its placeholder does. Descending order turns the first match
// into the highest one.
QString firstBillNoWhere(const QSqlDatabase &db,
                         const QString &year,
                         BillScope scope,
                         const QString &condition,
                         const QVariantList &values,
                         bool descending)
{
    return core::firstNumberWhere(db,
                                  u"IndoorBill"_s,
                                  u"BillNo"_s,
                                  scopeCondition(scope) + condition,
                                  scopeValues(year, scope) + values,
                                  descending);
}

// Numbers are compared by value, so "015" counts as taken when bill 15 exists. The year is tested
// whatever the scope, since number and year together identify a bill.
bool billExists(const QSqlDatabase &db, const QString &billNo, const QString &year)
{
    return db::scalar(db,
                      u"SELECT BillNo FROM IndoorBill WHERE Year = ? AND VAL(BillNo) = VAL(?)"_s,
                      {year, billNo})
        .has_value();
}

// The number a new bill is saved under: the one asked for while it is free in the year, else
// the next one of the scope. The draw comes first, so that two saves take turns.
QString numberForNewBill(const QSqlDatabase &db,
                         const QString &wanted,
                         const QString &year,
                         BillScope scope)
{
    // Drawn even when the number asked for is used in the end. If the draw gives 21, asking for
    // "15" yields 15 while it is free in the year and 21 once it is taken.
    const qint64 drawn = db::nextSerial(db, u"IndoorBill"_s, u"BillNo"_s, numbering(year, scope));
    const QString asked = wanted.trimmed();
    // A blank or non-numeric text has the value 0 and so falls through to the drawn number. An
    // accepted number is returned as typed, apart from the trimming.
    if (core::Val(asked) > 0 && !billExists(db, asked, year))
        return asked;
    return QString::number(drawn);
}

// Replaces the stored lines as a whole, so lines dropped from the bill disappear without being
// tracked. It has to run inside the caller's transaction, or a failure after the delete would
// leave the bill without lines.
void writeLines(const QSqlDatabase &db,
                const IndoorBill &bill,
                const QString &billNo,
                const QString &year,
                const BillSaver &saver)
{
    db::run(db, u"DELETE FROM IndoorBillDetail WHERE BillNo = ? AND Year = ?"_s, {billNo, year});
    auto insert = db::prepare(
        db,
        u"INSERT INTO IndoorBillDetail (BillNo, SlNo, DiagCode, InvCode, Qty, Rate, Amount,"
        u" TypeCode, Description, UserName, UserCode, Year)"
        u" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    // The values are bound by position, in the order of the column list above. Each save stamps
    // the lines with its own user, whereas the head keeps the user who first saved the bill.
    for (const BillLine &line : bill.lines) {
        for (const QVariant &value : QVariantList{billNo,
                                                  line.slNo,
                                                  line.diagCode,
                                                  line.invCode,
                                                  line.qty,
                                                  core::moneyValue(line.rate),
                                                  core::moneyValue(line.amount),
                                                  line.typeCode,
                                                  line.description,
                                                  saver.userName,
                                                  saver.userCode,
                                                  year})
            insert.addBindValue(value);
        db::exec(insert);
    }
}

// Replaces the team in the same way as writeLines does the lines, with the year held in FYear.
void writeTeam(const QSqlDatabase &db,
               const IndoorBill &bill,
               const QString &billNo,
               const QString &year)
{
    db::run(
        db, u"DELETE FROM OperationDistribution WHERE BillNo = ? AND FYear = ?"_s, {billNo, year});
    // The total of the operative procedure lines, repeated on each doctor's row. Lines of 5000 and
    // 1500 with type 2 and one of 300 with type 1 give 6500.
    core::Money operation;
    for (const BillLine &line : bill.lines) {
        if (line.typeCode == 2)
            operation += line.amount;
    }
    auto insert =
        db::prepare(db,
                    u"INSERT INTO OperationDistribution (BillNo, PatientCode, OperationAmount,"
                    u" AssistantDoctor, MainDoctor, Amount, SlNo, DoctorCode, FYear)"
                    u" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    // One series runs through the main doctors and then the assistants. A blank entry is skipped
    // before the number is raised: two main doctors with the second left blank and one assistant
    // are stored as 1 and 2. readTeam sorts by it, which keeps the order entered.
    int slNo = 0;
    for (const TeamMember &doctor : bill.mainDoctors + bill.assistants) {
        if (doctor.doctorCode.trimmed().isEmpty())
            continue;
        for (const QVariant &value : QVariantList{billNo,
                                                  bill.patientCode,
                                                  core::moneyValue(operation),
                                                  db::yn(doctor.assistant),
                                                  db::yn(doctor.main),
                                                  core::moneyValue(doctor.amount),
                                                  ++slNo,
                                                  doctor.doctorCode.trimmed(),
                                                  year})
            insert.addBindValue(value);
        db::exec(insert);
    }
}

// The flag is a column name, which cannot be bound as a value, so it is joined into the statement.
// Pass a fixed name, as readIndoorBill does with MainDoctor and AssistantDoctor, and never text
// that was typed.
QList<TeamMember>
readTeam(const QSqlDatabase &db, const QString &billNo, const QString &year, const QString &flag)
{
    QList<TeamMember> team;
    auto rows = db::run(db,
                        u"SELECT AssistantDoctor, MainDoctor, Amount, DoctorCode"
                        u" FROM OperationDistribution WHERE BillNo = ? AND FYear = ? AND "_s
                            + flag + u" = 1 ORDER BY SlNo"_s,
                        {billNo, year});
    while (rows.next())
        team.append({db::yesNo(rows, 0),
                     db::yesNo(rows, 1),
                     core::moneyOrZero(rows, 2),
                     db::text(rows, 3)});
    return team;
}

// The name of a master's row whose code is in the column of the bill line `d`: the code matched
// exactly, else regardless of case, as a code is looked up one at a time (core::nameOfCode).
QString nameIn(const QString &master, const QString &column)
{
    // The second lookup counts when the first finds no name. LIMIT 1 is needed there because
    // several codes may differ in case alone, and a subquery used as a value must not give more
    // than one row. Both arguments become part of the SQL and must be fixed names.
    return u"COALESCE((SELECT Name FROM "_s + master + u" WHERE Code = d."_s + column
           + u"), (SELECT Name FROM "_s + master + u" WHERE UPPER(Code) = UPPER(d."_s + column
           + u") LIMIT 1))"_s;
}

// What a line of the kind names: a fixed text, or its item's name in the master of its kind
// (`named` gives it from the master's table).
QString itemNameOfKind(int typeCode, const std::function<QString(const QString &)> &named)
{
    // The callback is called for kinds 1, 3, 4 and 5 alone, so the fixed texts cost no lookup.
    // Kinds 7, 8, 9 and 12 reach the default and have no item name.
    switch (typeCode) {
    case 0:
        return u"Room Charges"_s;
    case 1:
        return named(u"HProc"_s);
    case 2:
        return u"Operative Procedure"_s;
    case 3:
        return named(u"Doctor"_s);
    case 4:
        return named(u"Investigation"_s);
    case 5:
        return named(u"Equipment"_s);
    case 6:
        return u"Others"_s;
    default:
        return {};
    }
}

} // namespace

// A forecast for display, which reserves nothing. saveIndoorBill draws its number afresh, so a
// bill may be stored under another one if somebody saves in between.
QString expectedBillNo(const QSqlDatabase &db, const QString &year, BillScope scope)
{
    return QString::number(
        db::expectedSerial(db, u"IndoorBill"_s, u"BillNo"_s, numbering(year, scope)));
}

// Writes a new bill, or the one named by loaded, and returns the number it is stored under.
// Callers should show that number, as it can differ from the one in the bill passed in.
QString saveIndoorBill(const QSqlDatabase &db,
                       const IndoorBill &written,
                       const std::optional<core::DocumentKey> &loaded,
                       const BillSaver &saver,
                       const BeforeBill &before)
{
    // After a duplicate key the whole block runs again, with a new transaction and a newly drawn
    // number. The before step can therefore run more than once and should do its writing through
    // the connection it is given.
    return db::retryOnDuplicate([&] {
        db::Transaction transaction(db);
        // A fresh copy for each attempt, so that a patient code obtained in a failed attempt is
        // not carried into the next.
        IndoorBill bill = written;
        if (before) {
            // Runs inside the transaction and ahead of the head row, because the row needs the
            // code it returns. An empty answer leaves the bill's own patient code in place.
            const QString patientCode = before(db);
            if (!patientCode.isEmpty())
                bill.patientCode = patientCode;
        }
        const core::DateParts date = core::dateParts(bill.date);
        QString billNo;
        QString year;
        // A stored bill is found by the key it was loaded under, not by the number now in the
        // bill, and keeps its number, year and first user.
        if (loaded) {
            billNo = loaded->number;
            year = loaded->year;
            db::updateOneRow(
                db,
                u"UPDATE IndoorBill SET PatientCode = ?, BillDateDay = ?, BillDateMonth = ?,"
                u" BillDateYear = ?, DiscountAmount = ?, TotalAmount = ?,"
                u" GrandTotalAmount = ? WHERE BillNo = ? AND Year = ?"_s,
                {bill.patientCode,
                 date.day,
                 date.month,
                 date.year,
                 core::moneyValue(bill.discount),
                 core::moneyValue(bill.total),
                 core::moneyValue(bill.grandTotal),
                 billNo,
                 year},
                core::documentGoneText(QCoreApplication::translate("indoor", "bill")));
        } else {
            // The year comes first because the number is checked against it.
            year = saver.currentYear;
            billNo = numberForNewBill(db, bill.billNo, year, saver.numbering);
            db::run(db,
                    u"INSERT INTO IndoorBill (PatientCode, BillNo, BillDateDay, BillDateMonth,"
                    u" BillDateYear, DiscountAmount, TotalAmount, GrandTotalAmount, UserName,"
                    u" UserCode, Year) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    {bill.patientCode,
                     billNo,
                     date.day,
                     date.month,
                     date.year,
                     core::moneyValue(bill.discount),
                     core::moneyValue(bill.total),
                     core::moneyValue(bill.grandTotal),
                     saver.userName,
                     saver.userCode,
                     year});
        }
        writeLines(db, bill, billNo, year, saver);
        // Without withTeam the stored team rows are left untouched; they are not deleted.
        if (bill.withTeam)
            writeTeam(db, bill, billNo, year);
        transaction.commit();
        return billNo;
    });
}

// Gives nothing when there is no such head. The number is matched as it stands here, not by value
// as in billExists.
std::optional<IndoorBill>
readIndoorBill(const QSqlDatabase &db, const QString &billNo, const QString &year)
{
    auto head = db::run(db,
                        u"SELECT PatientCode, BillNo, BillDateDay, BillDateMonth, BillDateYear,"
                        u" DiscountAmount, TotalAmount, GrandTotalAmount, UserName, UserCode,"
                        u" Year FROM IndoorBill WHERE BillNo = ? AND Year = ?"_s,
                        {billNo, year});
    if (!head.next())
        return std::nullopt;
    IndoorBill bill;
    bill.patientCode = db::text(head, 0);
    bill.billNo = db::text(head, 1);
    // QDate takes year, month, day while the columns run day, month, year, hence the falling
    // indexes: 5, 3, 2024 is read as 2024, 3, 5. Parts that make no real date give an invalid
    // QDate.
    bill.date = QDate(int(core::Val(db::text(head, 4))),
                      int(core::Val(db::text(head, 3))),
                      int(core::Val(db::text(head, 2))));
    bill.discount = core::moneyOrZero(head, 5);
    bill.total = core::moneyOrZero(head, 6);
    bill.grandTotal = core::moneyOrZero(head, 7);
    bill.userName = db::text(head, 8);
    bill.userCode = db::text(head, 9);
    bill.year = db::text(head, 10);
    // The lines with the names their masters give them, all in one statement.
    auto lines =
        db::run(db,
                u"SELECT SlNo, DiagCode, InvCode, Qty, Rate, Amount, TypeCode, Description,"
                u" CASE TypeCode WHEN 1 THEN "_s
                    + nameIn(u"HProc"_s, u"InvCode"_s) + u" WHEN 3 THEN "_s
                    + nameIn(u"Doctor"_s, u"InvCode"_s) + u" WHEN 4 THEN "_s
                    + nameIn(u"Investigation"_s, u"InvCode"_s) + u" WHEN 5 THEN "_s
                    + nameIn(u"Equipment"_s, u"InvCode"_s) + u" END, CASE WHEN TypeCode = 4 THEN "_s
                    + nameIn(u"Diagnostic"_s, u"DiagCode"_s)
                    + u" END FROM IndoorBillDetail d WHERE BillNo = ? AND Year = ?"
                      u" ORDER BY SlNo"_s,
                {bill.billNo, bill.year});
    while (lines.next()) {
        const BillLine line{int(db::integer(lines, 0)),
                            db::text(lines, 1),
                            db::text(lines, 2),
                            db::number(lines, 3),
                            core::moneyOrZero(lines, 4),
                            core::moneyOrZero(lines, 5),
                            int(db::integer(lines, 6)),
                            db::text(lines, 7)};
        // A line without an item code gets no name, even if a master happens to hold a row with a
        // blank code.
        const QString named = line.invCode.trimmed().isEmpty() ? QString() : db::text(lines, 8);
        BillLineNames names;
        // The query has already picked the master by type code, so the callback ignores the table
        // and returns the name that was read. The shared switch still supplies the fixed texts.
        names.item = itemNameOfKind(line.typeCode, [&](const QString &) { return named; });
        if (line.typeCode == 4 && !line.diagCode.trimmed().isEmpty())
            names.centre = db::text(lines, 9);
        // Both lists grow together, so a line and its names share an index.
        bill.lines.append(line);
        bill.lineNames.append(names);
    }
    bill.mainDoctors = readTeam(db, bill.billNo, bill.year, u"MainDoctor"_s);
    bill.assistants = readTeam(db, bill.billNo, bill.year, u"AssistantDoctor"_s);
    return bill;
}

QString firstBillNo(const QSqlDatabase &db, const QString &year, BillScope scope)
{
    return firstBillNoWhere(db, year, scope, {}, {}, false);
}

QString lastBillNo(const QSqlDatabase &db, const QString &year, BillScope scope)
{
    return firstBillNoWhere(db, year, scope, {}, {}, true);
}

QString nextBillNo(const QSqlDatabase &db, const QString &year, double after, BillScope scope)
{
    // Past the last bill the answer is the number a new bill is expected to get, so browsing
    // forward from bill 20 of 20 leads to a new entry.
    const QString next =
        firstBillNoWhere(db, year, scope, u" AND VAL(BillNo) > ?"_s, {after}, false);
    return next.isEmpty() ? expectedBillNo(db, year, scope) : next;
}

QString previousBillNo(const QSqlDatabase &db, const QString &year, double before, BillScope scope)
{
    // Descending order finds the nearest lower number: with bills 3, 5 and 8, the one before 8 is
    // 5. Unlike nextBillNo there is no substitute, and the result is empty before the first bill.
    return firstBillNoWhere(db, year, scope, u" AND VAL(BillNo) < ?"_s, {before}, true);
}

// The inner join makes an unknown patient, a stay without a bed and a bed missing from Bed look
// alike: each gives no value.
std::optional<StayBed> stayBed(const QSqlDatabase &db, const QString &patientCode)
{
    auto row = db::run(db,
                       u"SELECT b.Code, b.ShortName FROM Indoor i JOIN Bed b ON b.Code = i.Bed"
                       u" WHERE i.Code = ?"_s,
                       {patientCode});
    if (!row.next())
        return std::nullopt;
    return StayBed{db::text(row, 0), db::text(row, 1)};
}

QString getTypeOfBill(int typeCode)
{
    // The position in the array is the type code, so entries must not be reordered or removed. The
    // texts are not those of placedKindText: code 2 is "Operative Procedure" here and
    // "OperativeProcedures" there.
    static const char16_t *const texts[] = {u"Room Charges",
                                            u"Procedure",
                                            u"Operative Procedure",
                                            u"Doctor's Visit",
                                            u"Investigation",
                                            u"Equipment",
                                            u"Others",
                                            u"Reg",
                                            u"OT",
                                            u"Room Charges"};
    if (typeCode == 12)
        return u"Dental"_s;
    // The range test guards the array. Codes 10 and 11, negative ones and those above 12 give an
    // empty text.
    return typeCode >= 0 && typeCode <= 9 ? QString::fromUtf16(texts[typeCode]) : QString();
}

QString getInvestigation(const QSqlDatabase &db, const QString &itemCode, const QString &typeCode)
{
    bool number = false;
    const int kind = typeCode.toInt(&number);
    // Converting back and comparing accepts plain digits alone: "4" passes, while "04", "+4" and "
    // 4" are read as 4 by toInt but differ from "4" and give an empty name.
    if (!number || QString::number(kind) != typeCode)
        return {};
    // Uses the same switch as readIndoorBill, but with one query for the single code. For kinds 0,
    // 2 and 6 the item code has no effect.
    return itemNameOfKind(
        kind, [&](const QString &table) { return core::nameOfCode(db, table, itemCode); });
}

} // namespace indoor
