/*
 * Reads and writes the stays of the Indoor table, together with the bed marks, room charges, bills
 * and incentives that must change with them. Admission, modification and discharge each run in one
 * transaction and commit as their last database step; a refusal returns before the commit. All
 * three build their row through stayColumns, with appendPatientMarks added where the window keeps
 * those marks. The look-ups turn rows into an Admission through admissionOf for stays and
 * latestVisit for outdoor visits. The IPD number functions share one scope, which says whether
 * numbers run within a year or over all years.
 */
#include "admission_store.h"

#include "settlement_store.h"

#include <core/calc/equipment_store.h>
#include <core/calc/rates_store.h>
#include <core/calc/room_charge_store.h>
#include <core/data/lookups.h>
#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <indoor/equipment/equipment_store.h>
#include <indoor/rooms/bed_store.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QPair>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;

namespace indoor {

namespace {

using Columns = db::ColumnValues;

// The columns every save of the window writes, from the window's values.
Columns stayColumns(const Admission &a, const SavedBy &by, bool disease)
{
    // Dates are stored as separate day, month and year columns and times as hour and minute.
    // Without a valid discharge date the default parts and zero times are written over whatever
    // the row held, so an admission passed for a discharged stay must carry its discharge date. An
    // invalid time is stored as 0:00, the same as midnight.
    const core::DateParts adm = core::dateParts(a.admDate);
    const bool discharged = a.discDate.isValid();
    const core::DateParts disc = discharged ? core::dateParts(a.discDate) : core::DateParts{};
    Columns columns{
        {u"Code"_s, a.code},
        {u"IPDNo"_s, a.ipdNo},
        {u"RegNo"_s, a.regNo},
        {u"DateAdmDate"_s, adm.day},
        {u"DateAdmMonth"_s, adm.month},
        {u"DateAdmYear"_s, adm.year},
        {u"DateDiscDate"_s, disc.day},
        {u"DateDiscMonth"_s, disc.month},
        {u"DateDiscYear"_s, disc.year},
        {u"AdmTimeHr"_s, a.admTime.isValid() ? a.admTime.hour() : 0},
        {u"AdmTimeMin"_s, a.admTime.isValid() ? a.admTime.minute() : 0},
        {u"DiscTimeHr"_s, discharged && a.discTime.isValid() ? a.discTime.hour() : 0},
        {u"DiscTimeMin"_s, discharged && a.discTime.isValid() ? a.discTime.minute() : 0},
        {u"AdmCondition"_s, a.admCondition},
        {u"ResultCondition"_s, a.resultCondition},
        {u"Consultant"_s, a.consultant},
        {u"RefCode"_s, a.refCode},
        {u"OutcomeDelivery"_s, a.outcomeDelivery},
        {u"OperativeProcedure"_s, a.operativeProcedure},
        {u"Room"_s, a.room},
        {u"Bed"_s, a.bed},
        {u"ProvDiag"_s, a.provDiag},
        {u"FinalDiag"_s, a.finalDiag},
        {u"AdmBy"_s, a.admBy},
        {u"DiscBy"_s, a.discBy},
        {u"UserCode"_s, by.userCode},
        {u"UserName"_s, by.userName},
        {u"Remark"_s, a.remark},
    };
    // Left out, the column is not named in the statement, so an update keeps the disease already
    // stored.
    if (disease)
        columns << std::pair<QString, QVariant>(u"DiseaseCode"_s, a.diseaseCode);
    core::appendPatient(columns, a.patient, core::indoorPatientColumns());
    return columns;
}

// The edition-12 patient's marks, with the admission charge of the shift in force at the save;
// a new stay also the shift and the OPD unit it was admitted in.
void appendPatientMarks(
    const QSqlDatabase &db, Columns &columns, const Admission &a, const SavedBy &by, bool inserted)
{
    // The charge is worked out anew at each save, a modification included, so it follows the
    // category and registration as they now stand and the shift of the user who saves.
    const core::Money amount =
        core::getBrisvaneIndoorAmount(db, a.categoryCode, a.registered, !a.registered, by.shift);
    // Registered and Referred are written as opposites from the one flag, so a row never has both
    // or neither.
    columns << std::pair<QString, QVariant>(u"CasteCode"_s, a.casteCode)
            << std::pair<QString, QVariant>(u"CategoryCode"_s, a.categoryCode)
            << std::pair<QString, QVariant>(u"Registered"_s, db::yn(a.registered))
            << std::pair<QString, QVariant>(u"Referred"_s, db::yn(!a.registered))
            << std::pair<QString, QVariant>(u"CardNo"_s, a.cardNo)
            << std::pair<QString, QVariant>(u"Amount"_s, core::moneyValue(amount));
    if (!inserted)
        return;
    // Written only with the insert, so a later modification in another shift does not change how
    // the patient came in. A shift other than 1 or 2 sets neither mark.
    columns << std::pair<QString, QVariant>(u"RegMorning"_s, db::yn(by.shift == 1))
            << std::pair<QString, QVariant>(u"RegEvening"_s, db::yn(by.shift == 2))
            << std::pair<QString, QVariant>(u"UnitCode"_s, by.unitCode);
}

void insertStay(const QSqlDatabase &db, const Columns &columns)
{
    const auto insert = db::insertStatement(u"Indoor"_s, columns);
    db::run(db, insert.sql, insert.values);
}

// The year is part of the key beside the code. The statement changes only the columns given, so
// Discount, Free and Year keep what the insert wrote.
void rewriteStay(const QSqlDatabase &db,
                 const Columns &columns,
                 const QString &code,
                 const QString &year)
{
    const auto update =
        db::updateStatement(u"Indoor"_s, columns, u"Code = ? AND Year = ?"_s, {code, year});
    db::run(db, update.sql, update.values);
}

// Whether another stay bears the IPD number: of the year, or of any year where the numbers run
// over every year.
bool ipdNoTaken(const QSqlDatabase &db,
                const QString &ipdNo,
                const QString &year,
                const QString &code,
                IpdScope scope)
{
    // Numbers are compared by value, so 007 and 7 count as the same number. The stay's own code is
    // excluded, or a modification that keeps its number would be refused because of its own row.
    QString sql = u"SELECT Code FROM Indoor WHERE VAL(IPDNo) = VAL(?) AND Code <> ?"_s;
    QVariantList values{ipdNo, code};
    // The condition and its value are added together, keeping the placeholders and the values in
    // step.
    if (scope == IpdScope::Year) {
        sql += u" AND Year = ?"_s;
        values << year;
    }
    return db::scalar(db, sql, values).has_value();
}

// Columns are fetched by name, so the query must supply every column named here; the callers
// select the whole row.
Admission admissionOf(const QSqlQuery &row)
{
    Admission a;
    a.code = db::text(row, u"Code"_s);
    a.ipdNo = db::text(row, u"IPDNo"_s);
    a.year = db::text(row, u"Year"_s);
    a.regNo = db::text(row, u"RegNo"_s);
    a.patient = core::readPatient(row, core::indoorPatientColumns());
    a.diseaseCode = db::text(row, u"DiseaseCode"_s);
    a.admDate = core::storedDate(db::text(row, u"DateAdmYear"_s),
                                 db::text(row, u"DateAdmMonth"_s),
                                 db::text(row, u"DateAdmDate"_s));
    a.admTime =
        core::timeFromParts(db::number(row, u"AdmTimeHr"_s), db::number(row, u"AdmTimeMin"_s));
    a.discDate = core::storedDate(db::text(row, u"DateDiscYear"_s),
                                  db::text(row, u"DateDiscMonth"_s),
                                  db::text(row, u"DateDiscDate"_s));
    a.discTime =
        core::timeFromParts(db::number(row, u"DiscTimeHr"_s), db::number(row, u"DiscTimeMin"_s));
    a.admCondition = db::text(row, u"AdmCondition"_s);
    a.provDiag = db::text(row, u"ProvDiag"_s);
    a.finalDiag = db::text(row, u"FinalDiag"_s);
    a.operativeProcedure = db::text(row, u"OperativeProcedure"_s);
    a.resultCondition = db::text(row, u"ResultCondition"_s);
    a.outcomeDelivery = db::text(row, u"OutcomeDelivery"_s);
    a.consultant = db::text(row, u"Consultant"_s);
    a.refCode = db::text(row, u"RefCode"_s);
    a.room = db::text(row, u"Room"_s);
    a.bed = db::text(row, u"Bed"_s);
    a.admBy = db::text(row, u"AdmBy"_s);
    a.discBy = db::text(row, u"DiscBy"_s);
    a.remark = db::text(row, u"Remark"_s);
    a.casteCode = db::text(row, u"CasteCode"_s);
    a.categoryCode = db::text(row, u"CategoryCode"_s);
    a.cardNo = db::text(row, u"CardNo"_s);
    // A stay without the mark came registered.
    const QVariant registered = row.value(u"Registered"_s);
    // Null counts as registered, and only a stored zero means referred.
    a.registered = registered.isNull() || registered.toInt() != 0;
    return a;
}

// The first IPD number of the year (or of every year) meeting the condition, in numeric order.
QString firstIpdNoWhere(const QSqlDatabase &db,
                        IpdScope scope,
                        const QString &year,
                        const QString &condition,
                        const QVariantList &values,
                        bool descending)
{
    // The condition arrives with a leading AND, so a base condition must always stand before it.
    // Over all years that base is 1 = 1, which every row meets.
    if (scope == IpdScope::AllYears)
        return core::firstNumberWhere(
            db, u"Indoor"_s, u"IPDNo"_s, u"1 = 1"_s + condition, values, descending);
    // The year goes first among the values because its placeholder comes before those of the added
    // condition.
    return core::firstNumberWhere(db,
                                  u"Indoor"_s,
                                  u"IPDNo"_s,
                                  u"VAL(Year) = VAL(?)"_s + condition,
                                  QVariantList{year} + values,
                                  descending);
}

std::optional<Admission>
firstStay(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    // Only the first row is used, so a query that can match several stays must order them itself.
    auto row = db::run(db, sql, values);
    if (!row.next())
        return std::nullopt;
    return admissionOf(row);
}

db::Condition ipdNumbering(IpdScope scope, const QString &year)
{
    // An empty condition lets the serial run over the whole table instead of one year.
    if (scope == IpdScope::AllYears)
        return {};
    return {u"Year = ?", {year}};
}

// Moves the open stay row to another bed, at the rates of its room.
void moveOpenStay(const QSqlDatabase &db, const QString &patientCode, const QString &bed)
{
    // The rates come from the room the new bed stands in, while the RoomCode column of the charge
    // row receives the bed's code.
    const RoomRates rates = roomRates(db, getRoomCode(db, bed));
    auto open = db::run(db,
                        u"SELECT SlNo, CalculatedDays FROM RoomCharges WHERE PatientCode = ? AND "_s
                            + core::openStayCondition(),
                        {patientCode});
    // The rows are collected before the first update, so the open query is read to its end before
    // the rows it selects are changed.
    QList<QPair<qint64, double>> rows;
    while (open.next())
        rows.append({db::integer(open, 0), db::number(open, 1)});
    // The days already counted stay as they are, and each amount is worked out again from them.
    // The whole open stay is thus charged at the new room's rates, including the days spent in the
    // old bed.
    for (const auto &[slNo, days] : std::as_const(rows)) {
        db::run(
            db,
            u"UPDATE RoomCharges SET RoomCode = ?, RoomRate = ?, NursingRate = ?, DoctorRate = ?,"
            u" RoomAmount = ?, NursingAmount = ?, DoctorAmount = ?"
            u" WHERE PatientCode = ? AND SlNo = ?"_s,
            {bed,
             core::moneyValue(rates.rate),
             core::moneyValue(rates.nursing),
             core::moneyValue(rates.doctor),
             core::moneyValue(core::calcRoomCharge(days, rates.rate)),
             core::moneyValue(core::calcRoomCharge(days, rates.nursing)),
             core::moneyValue(core::calcRoomCharge(days, rates.doctor)),
             patientCode,
             slNo});
    }
}

// The table name becomes part of the SQL text and is not bound as a value, so callers must pass a
// fixed name from the code.
bool hasRow(const QSqlDatabase &db, const QString &table, const QString &patientCode)
{
    return db::scalar(db,
                      u"SELECT PatientCode FROM "_s + table + u" WHERE PatientCode = ?"_s,
                      {patientCode})
        .has_value();
}

void prepareFinalBill(const QSqlDatabase &db, const Admission &a, const SavedBy &by)
{
    // A patient has one final bill: saving a discharge again keeps the number and date of the
    // first.
    if (hasRow(db, u"IndoorFinalBill"_s, a.code))
        return;
    const core::DateParts day = core::dateParts(a.discDate);
    db::run(db,
            u"INSERT INTO IndoorFinalBill (BillNo, BillDateDay, BillDateMonth, BillDateYear,"
            u" PatientCode, UserName, UserCode, Year) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {QString::number(db::nextSerial(db, u"IndoorFinalBill"_s, u"BillNo"_s)),
             day.day,
             day.month,
             day.year,
             a.code,
             by.userName,
             by.userCode,
             by.currentYear});
}

// The doctor's incentive: the referring doctor's when the stay names one, else the consultant's,
// on the patient's net receipts (less the doctor's-visit lines when asked).
void saveCommission(const QSqlDatabase &db, const Admission &a, const SavedBy &by, bool lessVisits)
{
    // The incentive is written once for a patient. A discharge saved again leaves the first
    // figures standing, even when the receipts have changed since.
    if (hasRow(db, u"IndoorComm"_s, a.code))
        return;
    const QString doctor = a.refCode.trimmed().isEmpty() ? a.consultant : a.refCode;
    const auto comm = db::scalar(db, u"SELECT Comm FROM Doctor WHERE Code = ?"_s, {doctor});
    // An unknown doctor or a null rate counts as 0 percent: the row is still written, with an
    // incentive of zero.
    const double percent = comm && !comm->isNull() ? comm->toDouble() : 0.0;
    // With net receipts of 10000, visit charges of 1000 and a rate of 10 percent, the base is 9000
    // and the incentive 900. Without lessVisits the base is 10000 and the incentive 1000.
    const Money bill =
        netReceipts(db, a.code) - (lessVisits ? doctorVisitCharges(db, a.code) : Money());
    const Money incentive = bill.times(percent / 100.0);
    const core::DateParts day = core::dateParts(a.discDate);
    db::run(db,
            u"INSERT INTO IndoorComm (PatientCode, DoctorCode, IPDNo, DateDay, DateMonth, DateYear,"
            u" BillAmount, PAmount, CAmount, SLNo, Year, UserName, UserCode)"
            u" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {a.code,
             doctor,
             a.ipdNo,
             day.day,
             day.month,
             day.year,
             core::moneyValue(bill),
             core::moneyValue(incentive),
             core::moneyValue(incentive),
             db::nextSerial(db, u"IndoorComm"_s, u"SLNo"_s),
             by.currentYear,
             by.userName,
             by.userCode});
}

// The latest outdoor visit of a number of the year (its yearly serial, or the edition-12
// registration number, as `numberColumn` says): the visit's name, age, sex, F/H name, address,
// card number and religion, but not its phone; `regNo` is that number, `code` the visit's
// patient code.
std::optional<Admission> latestVisit(const QSqlDatabase &db,
                                     const QString &numberColumn,
                                     const QString &number,
                                     const QString &year)
{
    // Phone and nationality are cleared before the columns serve both the select list and the
    // reading, so the two agree on which columns are there.
    core::PatientColumns columns = core::outdoorPatientColumns();
    columns.phone.clear();
    columns.nationality.clear();
    // The fixed columns come first because they are read by position, 0 to 6; a column added among
    // them shifts every index below. numberColumn is joined into the SQL text, so it must be a
    // column name fixed in the code. The descending serial puts the latest visit first.
    auto row = db::run(db,
                       u"SELECT DiseaseCode, "_s + numberColumn
                           + u", fYear, RefDr, PatientCode, CardNo, CasteCode, "_s
                           + core::patientSelectList(columns) + u" FROM OutDoor WHERE "_s
                           + numberColumn + u" = ? AND fYear = ? ORDER BY VAL(SnoYear) DESC"_s,
                       {number, year});
    if (!row.next())
        return std::nullopt;
    Admission a;
    a.patient = core::readPatient(row, columns);
    a.diseaseCode = db::text(row, 0);
    a.regNo = db::text(row, 1);
    a.year = db::text(row, 2);
    a.refCode = db::text(row, 3);
    a.code = db::text(row, 4);
    a.cardNo = db::text(row, 5);
    a.casteCode = db::text(row, 6);
    return a;
}

// The first column of every row a statement reads, in its order.
QStringList firstColumn(const QSqlDatabase &db, const QString &sql)
{
    QStringList texts;
    auto rows = db::run(db, sql);
    while (rows.next())
        texts << db::text(rows, 0);
    return texts;
}

} // namespace

// A forecast for the screen only. admitPatient draws the real code as it saves, and that may
// differ when another admission is saved in between.
QString expectedPatientCode(const QSqlDatabase &db)
{
    return QString::number(db::expectedSerial(db, u"Indoor"_s, u"Code"_s));
}

QStringList outdoorAddresses(const QSqlDatabase &db)
{
    return db::distinctTexts(db, u"OutDoor"_s, u"Add1"_s, true);
}

QStringList diseaseNames(const QSqlDatabase &db)
{
    return firstColumn(db, u"SELECT Name FROM Disease ORDER BY Name"_s);
}

QStringList admissionAddresses(const QSqlDatabase &db)
{
    return db::distinctTexts(db, u"Indoor"_s, u"Add1"_s, true);
}

// Gives an empty text for an unknown name. When several diseases share the name, the last row read
// decides.
QString diseaseCode(const QSqlDatabase &db, const QString &name)
{
    QString code;
    auto rows = db::run(db, u"SELECT Code FROM Disease WHERE Name = ? ORDER BY Name"_s, {name});
    while (rows.next())
        code = db::text(rows, 0);
    return code;
}

// The ward is the room's RoomTypeCode.
QString wardOfRoom(const QSqlDatabase &db, const QString &room)
{
    return core::orEmpty::searchInConnection(u"Room"_s, db, u"Code"_s, room, u"RoomTypeCode"_s)
        .toString();
}

// Uses the same numbering condition as admitPatient, so the number shown and the number drawn come
// from the same series.
QString expectedIpdNo(const QSqlDatabase &db, const QString &year, IpdScope scope)
{
    return QString::number(
        db::expectedSerial(db, u"Indoor"_s, u"IPDNo"_s, ipdNumbering(scope, year)));
}

std::optional<Admission> findAdmission(const QSqlDatabase &db,
                                       const QString &regNo,
                                       const QString &ipdNo,
                                       const QString &year)
{
    // A registration number takes precedence, and the IPD number is then ignored. With both blank
    // there is nothing to search for and no query is run.
    const bool byRegNo = !regNo.trimmed().isEmpty();
    if (!byRegNo && ipdNo.trimmed().isEmpty())
        return std::nullopt;
    // Several stays of the year may match. For a registration number borne by stays with codes 40
    // and 52, the row with code 52 is returned, codes being ordered by value and not as text.
    return firstStay(db,
                     u"SELECT * FROM Indoor WHERE "_s + (byRegNo ? u"RegNo"_s : u"IPDNo"_s)
                         + u" = ? AND Year = ? ORDER BY VAL(RegNo) DESC, VAL(Code) DESC"_s,
                     {byRegNo ? regNo : ipdNo, year});
}

// Code and year together identify the stay, the same pair the updates use. A blank code, as on an
// empty screen, finds nothing.
std::optional<Admission>
storedAdmission(const QSqlDatabase &db, const QString &code, const QString &year)
{
    if (code.trimmed().isEmpty())
        return std::nullopt;
    return firstStay(db, u"SELECT * FROM Indoor WHERE Code = ? AND Year = ?"_s, {code, year});
}

// When the registration number has several stays in the year, the lowest IPD number is returned.
QString firstIpdNoOfRegNo(const QSqlDatabase &db, const QString &regNo, const QString &year)
{
    return core::firstNumberWhere(
        db, u"Indoor"_s, u"IPDNo"_s, u"RegNo = ? AND Year = ?"_s, {regNo, year}, false);
}

std::optional<Admission>
outdoorVisit(const QSqlDatabase &db, const QString &regNo, const QString &year)
{
    return latestVisit(db, u"SnoYear"_s, regNo, year);
}

OutdoorPatient outdoorPatient(const QSqlDatabase &db,
                              const QString &regNo,
                              const QString &year,
                              const QString &patientCode)
{
    OutdoorPatient found;
    found.visit = outdoorVisit(db, regNo, year);
    // The consultant is looked up by the visit's own patient code when a visit was found.
    // Otherwise the code the caller already holds is used, so a missing visit need not mean a
    // missing consultant.
    found.consultant = outdoorConsultant(db, found.visit ? found.visit->code : patientCode);
    return found;
}

std::optional<Admission>
latestVisitOfRegistration(const QSqlDatabase &db, const QString &regNo, const QString &year)
{
    auto a = latestVisit(db, u"RegNo"_s, regNo, year);
    if (!a)
        return std::nullopt;
    // The category is the procedure of the patient's first bill line of this type, by yearly
    // serial. Without such a line the category stays empty and the visit is still returned.
    const auto category = db::scalar(db,
                                     u"SELECT ProcCode FROM OutDoorProcBill WHERE PatientCode = ?"
                                     u" AND TypeCode = 11 ORDER BY VAL(SnoYear)"_s,
                                     {a->code});
    if (category)
        a->categoryCode = category->toString();
    return a;
}

QString outdoorConsultant(const QSqlDatabase &db, const QString &patientCode)
{
    if (patientCode.trimmed().isEmpty())
        return {};
    // Part ranks the sources before the serial does: a doctor on a procedure bill with serial 8 is
    // chosen over one on a consultation with serial 3. Within a source the lowest serial wins.
    // Each half also matches the old patient code, hence the same value bound four times.
    const auto doctor = db::scalar(
        db,
        u"SELECT ConDr FROM (SELECT ConDr, VAL(SnoYear) AS Serial, 0 AS Part FROM OutDoorProc"
        u" WHERE PatientCode = ? OR OldPatientCode = ? UNION SELECT ConDr, VAL(SnoYear), 1"
        u" FROM OutDoorConsult WHERE PatientCode = ? OR OldPatientCode = ?) bills"
        u" ORDER BY Part, Serial"_s,
        {patientCode, patientCode, patientCode, patientCode});
    return doctor ? doctor->toString() : QString();
}

QString firstIpdNo(const QSqlDatabase &db, const QString &year, IpdScope scope)
{
    return firstIpdNoWhere(db, scope, year, {}, {}, false);
}

QString lastIpdNo(const QSqlDatabase &db, const QString &year, IpdScope scope)
{
    return firstIpdNoWhere(db, scope, year, {}, {}, true);
}

QString nextIpdNo(const QSqlDatabase &db, const QString &year, double after, IpdScope scope)
{
    // The comparison is strict, so stepping on from a stay never returns its own number.
    const QString next = firstIpdNoWhere(db, scope, year, u" AND VAL(IPDNo) > ?"_s, {after}, false);
    if (!next.isEmpty())
        return next;
    // Past the last stay the result is a number not yet in use. The highest is taken over the
    // whole table: if it is 57, the result is 58, and an empty table gives 1.
    const auto highest = db::scalar(db, u"SELECT MAX(VAL(IPDNo)) FROM Indoor"_s);
    return core::generalFormat((highest && !highest->isNull() ? highest->toDouble() : 0.0) + 1);
}

// The descending order makes the nearest lower number the first one met. Unlike nextIpdNo it has
// no fallback, so the result is empty before the first stay.
QString previousIpdNo(const QSqlDatabase &db, const QString &year, double before, IpdScope scope)
{
    return firstIpdNoWhere(db, scope, year, u" AND VAL(IPDNo) < ?"_s, {before}, true);
}

// Steps depend on each other: the code is settled first, since the number check, the bed's stay
// and the equipment charges all use it. The year, code, IPD number and room are set in the
// caller's admission along the way, so they may have changed even when the result is a refusal.
AdmitResult admitPatient(const QSqlDatabase &db,
                         Admission &admission,
                         bool keepCode,
                         bool ipdNoTyped,
                         const SavedBy &by,
                         const StayWriting &writing)
{
    // Everything belongs inside the retried function: an attempt that meets a duplicate key starts
    // over with a new transaction and newly drawn numbers.
    return db::retryOnDuplicate([&] {
        db::Transaction transaction(db);
        admission.year = by.currentYear;
        // A code brought from the outdoor desk is kept only if it is not blank and no stay of any
        // year has it. Otherwise a new code is drawn without telling the user.
        const bool codeFree =
            keepCode && !admission.code.trimmed().isEmpty()
            && !db::scalar(db, u"SELECT Code FROM Indoor WHERE Code = ?"_s, {admission.code});
        if (!codeFree)
            admission.code = QString::number(db::nextSerial(db, u"Indoor"_s, u"Code"_s));
        if (ipdNoTyped) {
            // A typed number is checked and never replaced, so a clash goes back to the user. A
            // drawn one comes from the same scope and needs no such check.
            if (ipdNoTaken(db, admission.ipdNo, admission.year, admission.code, writing.numbers))
                return AdmitResult::IpdNoTaken;
        } else {
            admission.ipdNo = QString::number(db::nextSerial(
                db, u"Indoor"_s, u"IPDNo"_s, ipdNumbering(writing.numbers, admission.year)));
        }
        const bool bedless = admission.bed.trimmed().isEmpty();
        // The bed is claimed before anything is written for it, so a bed lost to another
        // workstation ends the admission here. A blank bed skips the claim.
        if (!bedless && !claimBed(db, admission.bed))
            return AdmitResult::BedTaken;
        // Called for a stay without a bed as well; the room it returns is what the stay row
        // stores.
        admission.room = openStayInBed(db,
                                       {admission.code,
                                        admission.bed,
                                        QDateTime(admission.admDate, admission.admTime),
                                        1,
                                        admission.year,
                                        by.userCode,
                                        by.userName});
        // Equipment charges are tied to a bed, so a stay without one gets none.
        if (!bedless)
            core::addAutoEquipmentCharges(db,
                                          {admission.bed,
                                           admission.code,
                                           QDateTime(admission.admDate, admission.admTime),
                                           by.userCode,
                                           by.userName,
                                           admission.year});

        // The changes for storing are made on a copy. The caller's name must not turn to capitals
        // unless the save succeeds.
        Admission stored = admission;
        if (writing.nameInCapitals)
            stored.patient.name = admission.patient.name.toUpper();
        // A new stay is never stored as discharged, whatever date the screen still held.
        stored.discDate = {};
        // A new row names the disease column whatever the window's layout; only later saves leave
        // it out for a window without the field.
        Columns columns = stayColumns(stored, by, true);
        // Written at the insert only. Year must be set here, as every later update finds the row
        // by it.
        columns << std::pair<QString, QVariant>(u"Discount"_s, 0)
                << std::pair<QString, QVariant>(u"Free"_s, db::yn(false))
                << std::pair<QString, QVariant>(u"Year"_s, admission.year);
        if (writing.patientMarks)
            appendPatientMarks(db, columns, stored, by, true);
        insertStay(db, columns);
        transaction.commit();
        // Handed back after the commit, so the screen shows the name as it was stored.
        admission.patient.name = stored.patient.name;
        return AdmitResult::Admitted;
    });
}

// Looks at the stored row before writing, because the stay may have been removed or discharged
// elsewhere since the window loaded it. bedAtModify is the bed the patient lay in when the
// modification began; comparing with it tells a move from a stay in the same bed.
AdmitResult modifyAdmission(const QSqlDatabase &db,
                            const Admission &admission,
                            const QString &bedAtModify,
                            const SavedBy &by,
                            const StayWriting &writing)
{
    db::Transaction transaction(db);
    // The three parts of the discharge date are joined into one text: if anything is left after
    // trimming, the stay is discharged.
    auto found = db::run(db,
                         u"SELECT Bed, Room, TRIM(DateDiscDate || DateDiscMonth || DateDiscYear)"
                         u" FROM Indoor WHERE Code = ? AND Year = ?"_s,
                         {admission.code, admission.year});
    if (!found.next())
        return AdmitResult::NotFound;
    if (ipdNoTaken(db, admission.ipdNo, admission.year, admission.code, writing.numbers))
        return AdmitResult::IpdNoTaken;
    Admission stored = admission;
    if (!db::text(found, 2).isEmpty()) {
        // Another patient may lie in the bed by now: a discharged stay keeps its own.
        stored.bed = db::text(found, 0);
        // The room is kept with the bed, so what the window shows for either is ignored for a
        // discharged stay.
        stored.room = db::text(found, 1);
    } else {
        // Blanks around the code and its case are ignored: b12 and B12 are the same bed and cause
        // no move.
        const bool moved =
            admission.bed.trimmed().compare(bedAtModify.trimmed(), Qt::CaseInsensitive) != 0;
        if (moved && !admission.bed.trimmed().isEmpty()) {
            // The new bed is claimed before the old one is released. If the claim fails, the
            // patient still holds his old bed and nothing has been moved.
            if (!claimBed(db, admission.bed))
                return AdmitResult::BedTaken;
            releaseBed(db, bedAtModify);
            // The open charge row must follow the patient, or the stay would go on being charged
            // for the bed he left.
            moveOpenStay(db, admission.code, admission.bed);
        } else if (!admission.bed.trimmed().isEmpty()) {
            // The patient lies in the bed he keeps, whatever it was marked meanwhile.
            setBedFull(db, admission.bed, true);
        }
        // The room is always derived from the bed, so the two columns cannot disagree.
        stored.room = getRoomCode(db, admission.bed);
    }
    Columns columns = stayColumns(stored, by, writing.disease);
    // The false keeps the shift and unit of the admission as they were first stored.
    if (writing.patientMarks)
        appendPatientMarks(db, columns, stored, by, false);
    rewriteStay(db, columns, admission.code, admission.year);
    transaction.commit();
    return AdmitResult::Admitted;
}

// Deleting before inserting leaves one row for a patient, so a discharge saved again replaces the
// due and does not add to it. dischargePatient calls this while its own transaction is open, so
// the transaction here is then a nested one.
void bookDueAfterDischarge(const QSqlDatabase &db,
                           const QString &patientCode,
                           Money due,
                           const SavedBy &by)
{
    db::Transaction transaction(db);
    db::run(db, u"DELETE FROM IndoorDueAfterDischarge WHERE PatientCode = ?"_s, {patientCode});
    db::run(
        db,
        u"INSERT INTO IndoorDueAfterDischarge (PatientCode, DueAmount, UserCode, UserName, Year)"
        u" VALUES (?, ?, ?, ?, ?)"_s,
        {patientCode, core::moneyValue(due), by.userCode, by.userName, by.currentYear});
    transaction.commit();
}

// Serves both a first discharge and one saved again. The first ends the stay and frees the bed;
// the second rewrites the stay's values and closing charges but leaves the bed mark alone. Serial
// numbers may be drawn for the bill and the incentive, hence the retry on a duplicate.
DischargeResult dischargePatient(const QSqlDatabase &db,
                                 const Admission &admission,
                                 const DischargeOptions &options,
                                 const SavedBy &by)
{
    return db::retryOnDuplicate([&] {
        db::Transaction transaction(db);
        // The stay is taken for the discharge in one statement, so that of two workstations
        // discharging it at once only one does.
        const auto taken =
            db::run(db,
                    u"UPDATE Indoor SET DateDiscYear = ? WHERE Code = ? AND Year = ?"
                    u" AND TRIM(COALESCE(DateDiscDate, '') || COALESCE(DateDiscMonth, '')"
                    u" || COALESCE(DateDiscYear, '')) = ''"_s,
                    {core::dateParts(admission.discDate).year, admission.code, admission.year});
        // One changed row means this call ended the stay. None means that the stay is missing or
        // was already discharged, and the query below tells which.
        const bool ending = taken.numRowsAffected() == 1;
        auto stored = db::run(db,
                              u"SELECT Bed, Room FROM Indoor WHERE Code = ? AND Year = ?"_s,
                              {admission.code, admission.year});
        if (!stored.next())
            return DischargeResult::NotFound;
        // An already discharged stay is accepted only when the caller meant to save it again.
        if (!ending && options.save != DischargeSave::Again)
            return DischargeResult::AlreadyDischarged;
        const QString storedBed = db::text(stored, 0);

        SaveEquipmentOnDischarge(
            db, admission.code, admission.discDate, {by.userCode, by.userName, by.currentYear});
        Admission written = admission;
        if (ending) {
            // The stay was still open, so the room is taken from the bed the window gives.
            written.room = getRoomCode(db, admission.bed);
        } else {
            // Saved again: the stay keeps the bed it left, which may be another's by now.
            written.bed = storedBed;
            written.room = db::text(stored, 1);
        }
        Columns columns = stayColumns(written, by, options.writing.disease);
        if (options.writing.patientMarks)
            appendPatientMarks(db, columns, written, by, false);
        // Completes the discharge date, of which only the year was set when the stay was taken,
        // along with the time and the other values of the window.
        rewriteStay(db, columns, admission.code, admission.year);
        // Closes the open room charge at the moment of discharge. An invalid row returns without
        // the commit, so the stay rewritten just above is not left discharged with its charges
        // open.
        const auto closed =
            core::updateRoomCharge(db,
                                   admission.code,
                                   true,
                                   QDateTime(admission.discDate, admission.discTime),
                                   by.edition);
        if (closed == core::StayUpdate::InvalidRow)
            return DischargeResult::InvalidStay;
        // Only the save that ends the stay frees the bed. The stored bed is released and not the
        // one on the screen, since the stored one is what the patient held.
        if (ending)
            releaseBed(db, storedBed);
        // An unset due writes nothing and leaves an earlier booking in place; a due of zero is
        // still a value and is booked.
        if (options.dueLeft)
            bookDueAfterDischarge(db, admission.code, *options.dueLeft, by);
        if (options.prepareFinalBill)
            prepareFinalBill(db, admission, by);
        // Runs inside the transaction, so an incentive is never stored without its discharge.
        if (options.writeIncentive)
            saveCommission(db, admission, by, options.incentiveLessVisits);
        transaction.commit();
        return DischargeResult::Discharged;
    });
}

} // namespace indoor
