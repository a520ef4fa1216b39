/*
 * Keeps the record of equipment used during a stay, one EquipmentCharges row for each use. A start
 * inserts rows with serial numbers counted per patient, a stop fills in the end and the user who
 * stopped it, and a removal deletes the row. A use counts as running while its end date is blank,
 * and all three test that in the database. Stops and removals name a use by patient, equipment,
 * serial number and start text, so the text given out by equipmentUses has to come back unchanged.
 */
#include "equipment_store.h"

#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// A use runs while its end date is empty (empty text and Null alike).
const auto runningUse =
    u"TRIM(COALESCE(DateEnd, '') || COALESCE(MonthEnd, '') || COALESCE(YearEnd, '')) = ''"_s;

// Makes codes comparable: " ab1 " and "AB1" are the same equipment.
QString sameCode(const QString &code)
{
    return code.trimmed().toUpper();
}

// Pads 7 to "07" and leaves 12 as it is.
QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// Empty when all three parts are blank; a date stored in part keeps its slashes, such as 05//2024.
QString joinedDate(const QString &day, const QString &month, const QString &year)
{
    if ((day + month + year).trimmed().isEmpty())
        return {};
    return day + u'/' + month + u'/' + year;
}

// The hour alone decides: without it the time is empty even if a minute is stored.
QString joinedTime(const QString &hour, const QString &minute)
{
    if (hour.trimmed().isEmpty())
        return {};
    return hour + u':' + minute;
}

// The start of a use as stored, in code and in a statement alike.
QString startedText(const QString &day,
                    const QString &month,
                    const QString &year,
                    const QString &hour,
                    const QString &minute)
{
    return day + u'/' + month + u'/' + year + u' ' + hour + u':' + minute;
}

// Must build the same text as startedText, separator for separator, because pickedUse compares the
// two: 05, 03, 2024, 09 and 07 give 05/03/2024 09:07 in both. Without COALESCE a single Null part
// would make the whole text Null, and the row could not be matched.
const auto storedStart = u"COALESCE(DateStart, '') || '/' || COALESCE(MonthStart, '') || '/' ||"
                         " COALESCE(YearStart, '') || ' ' || COALESCE(HourStart, '') || ':' ||"
                         " COALESCE(MinuteStart, '')"_s;

// The running use a stop or a removal picked.
const auto pickedUse = u" WHERE PatientCode = ? AND EquipmentCode = ? AND SLNo = ? AND "_s
                       + storedStart + u" = ? AND "_s + runningUse;

// The condition goes into the statement as it stands, so it must be fixed text with exactly one
// placeholder, which takes the value. If several stays match, the one with the lowest code is
// returned. The first four columns are read by position and must stay in front of the patient's
// columns.
std::optional<EquipmentPatient>
readPatient(const QSqlDatabase &db, const QString &condition, const QString &value)
{
    const core::PatientColumns columns = core::indoorPatientColumns();
    auto query = db::run(db,
                         u"SELECT i.Code, i.IPDNo, i.Bed, b.ShortName, "_s
                             + core::patientSelectList(columns, u"i"_s)
                             + u" FROM Indoor i LEFT JOIN Bed b ON b.Code = i.Bed WHERE "_s
                             + condition + u" ORDER BY i.Code"_s,
                         {value});
    if (!query.next())
        return std::nullopt;
    EquipmentPatient patient;
    patient.code = db::text(query, 0);
    patient.patient = core::readPatient(query, columns);
    patient.ipdNo = db::text(query, 1);
    patient.bedCode = db::text(query, 2).trimmed();
    patient.bedShortName = db::text(query, 3);
    return patient;
}

} // namespace

std::optional<EquipmentPatient> patientByCode(const QSqlDatabase &db, const QString &patientCode)
{
    return readPatient(db, u"i.Code = ?"_s, patientCode);
}

// Finds the stay in this bed that has no discharge date yet; earlier stays in the same bed are
// passed over.
std::optional<EquipmentPatient> patientInBed(const QSqlDatabase &db, const QString &bedCode)
{
    // A blank code names no bed and could match a stay stored without one.
    if (bedCode.trimmed().isEmpty())
        return std::nullopt;
    return readPatient(db,
                       u"i.Bed = ? AND TRIM(COALESCE(i.DateDiscDate, '') ||"
                       " COALESCE(i.DateDiscMonth, '') || COALESCE(i.DateDiscYear, '')) = ''"_s,
                       bedCode);
}

// Codes are text, so they are sorted by their number, which puts 9 before 10; the code itself
// settles ties.
QList<EquipmentItem> equipmentItems(const QSqlDatabase &db)
{
    QList<EquipmentItem> items;
    // In the order the items were entered: the master numbers their codes.
    auto query = db::run(db, u"SELECT Code, Name FROM Equipment ORDER BY VAL(Code), Code"_s);
    while (query.next())
        items.append({db::text(query, 0), db::text(query, 1)});
    return items;
}

// The left join keeps a use in the list when its equipment is no longer in the master; its name is
// then empty.
QList<EquipmentUseRow> equipmentUses(const QSqlDatabase &db, const QString &patientCode)
{
    QList<EquipmentUseRow> uses;
    auto query = db::run(
        db,
        u"SELECT c.EquipmentCode, e.Name, c.SLNo, c.DateStart, c.MonthStart, c.YearStart,"
        " c.HourStart, c.MinuteStart, c.DateEnd, c.MonthEnd, c.YearEnd, c.HourEnd, c.MinuteEnd"
        " FROM EquipmentCharges c LEFT JOIN Equipment e ON UPPER(e.Code) = UPPER(c.EquipmentCode)"
        " WHERE c.PatientCode = ? ORDER BY c.SLNo"_s,
        {patientCode});
    while (query.next()) {
        // Reads by position in the SELECT: 3 to 7 are the start and 8 to 12 the end, so a new
        // column belongs at the end of the list.
        const auto part = [&](int i) { return db::text(query, i); };
        EquipmentUseRow use;
        use.equipmentCode = part(0);
        use.equipmentName = part(1);
        use.slNo = db::integer(query, 2);
        use.startDate = joinedDate(part(3), part(4), part(5));
        use.startTime = joinedTime(part(6), part(7));
        use.endDate = joinedDate(part(8), part(9), part(10));
        use.endTime = joinedTime(part(11), part(12));
        // Kept besides the date and time shown, because a use without a time still needs its exact
        // start text to be found again: 05/03/2024 followed by a space and a lone colon.
        use.started = startedText(part(3), part(4), part(5), part(6), part(7));
        uses.append(use);
    }
    return uses;
}

// The patient's last serial number, taken as the expected next one less 1: when 4 is expected, the
// answer is 3.
qint64 getslno(const QSqlDatabase &db, const QString &patientCode)
{
    return db::expectedSerial(
               db, u"EquipmentCharges"_s, u"SLNo"_s, {u"PatientCode = ?", {patientCode}})
           - 1;
}

// Looks at a list read earlier, so it can miss a use started elsewhere since then;
// SaveEquipmentOnStart checks again inside its transaction.
bool whetherAlreadyExist(const QList<EquipmentUseRow> &uses, const QString &equipmentCode)
{
    return std::any_of(uses.cbegin(), uses.cend(), [&](const EquipmentUseRow &use) {
        return use.running() && sameCode(use.equipmentCode) == sameCode(equipmentCode);
    });
}

// Starts each item that is not running yet and reports the serial numbers given and the codes left
// out. One commit at the end covers the whole list.
StartResult SaveEquipmentOnStart(const QSqlDatabase &db,
                                 const QString &patientCode,
                                 const QString &bedCode,
                                 const QStringList &equipmentCodes,
                                 const EquipmentMoment &moment,
                                 const EquipmentUser &user)
{
    StartResult result;
    db::Transaction transaction(db);
    // The draw holds every other start until this one ends, so the running items read next
    // include whatever another workstation started a moment ago.
    qint64 slNo =
        db::nextSerial(db, u"EquipmentCharges"_s, u"SLNo"_s, {u"PatientCode = ?", {patientCode}});
    QSet<QString> running;
    auto query = db::run(db,
                         u"SELECT EquipmentCode FROM EquipmentCharges WHERE PatientCode = ? AND "_s
                             + runningUse,
                         {patientCode});
    while (query.next())
        running.insert(sameCode(db::text(query, 0)));

    const core::DateParts day = core::dateParts(moment.date);
    // Without a time the hour and minute are stored as empty text, not as 00:00, so midnight stays
    // distinct from no time given.
    const QString hour = moment.time ? twoDigits(moment.time->hour()) : QString();
    const QString minute = moment.time ? twoDigits(moment.time->minute()) : QString();
    auto insert = db::prepare(
        db,
        u"INSERT INTO EquipmentCharges (EquipmentCode, PatientCode, BedCode, Rate, DateStart,"
        " MonthStart, YearStart, UserName, Usercode, UserStopName, UserStopCode, SLNo, Year,"
        " HourStart, MinuteStart, HourEnd, MinuteEnd, DateEnd, MonthEnd, YearEnd)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', ?, ?, ?, ?, '', '', '', '', '')"_s);
    for (const QString &code : equipmentCodes) {
        // Also catches a code given twice in one call, since each start is added to the set below:
        // of A1 and a1, the first is started and the second reported as running.
        if (running.contains(sameCode(code))) {
            result.alreadyRunning.append(code);
            continue;
        }
        const auto amount =
            db::scalar(db,
                       u"SELECT Amount FROM Equipment WHERE UPPER(Code) = UPPER(?) ORDER BY Code"_s,
                       {code});
        // The rate is written into the use itself. A code that is not in the master gets the
        // default Money.
        const core::Money rate = amount ? core::storedAmount(*amount) : core::Money();
        // Values are bound by position, so this list must follow the order of the 13 question
        // marks; the end and stop columns are literals in the statement and take none.
        for (const QVariant &value : QVariantList{code,
                                                  patientCode,
                                                  bedCode,
                                                  core::moneyValue(rate),
                                                  day.day,
                                                  day.month,
                                                  day.year,
                                                  user.userName,
                                                  user.userCode,
                                                  slNo,
                                                  user.financialYear,
                                                  hour,
                                                  minute})
            insert.addBindValue(value);
        db::exec(insert);
        running.insert(sameCode(code));
        // The number moves on after an insert and not for a skipped code: from 5, with the second
        // of three codes already running, the uses get 5 and 6.
        result.started.append(slNo++);
    }
    transaction.commit();
    return result;
}

// Returns how many rows were changed. A use stopped or removed in the meantime no longer matches
// and adds 0, so a result below the number of uses passed tells the caller that some were gone.
int SaveEquipmentOnStop(const QSqlDatabase &db,
                        const QString &patientCode,
                        const QList<EquipmentUseKey> &uses,
                        const EquipmentMoment &moment,
                        const EquipmentUser &user)
{
    db::Transaction transaction(db);
    const core::DateParts day = core::dateParts(moment.date);
    QString sql = u"UPDATE EquipmentCharges SET DateEnd = ?, MonthEnd = ?, YearEnd = ?,"_s;
    QVariantList values{day.day, day.month, day.year};
    // Without a time the stored end hour and minute are left untouched. The two values must be
    // added in the same branch as their columns, or all later ones would shift.
    if (moment.time) {
        sql += u" HourEnd = ?, MinuteEnd = ?,"_s;
        values << twoDigits(moment.time->hour()) << twoDigits(moment.time->minute());
    }
    sql += u" UserStopName = ?, UserStopCode = ?"_s + pickedUse;
    // The patient comes last because pickedUse asks for him first; the loop then adds the
    // equipment, serial number and start text for each use.
    values << user.userName << user.userCode << patientCode;
    int stopped = 0;
    for (const auto &use : uses) {
        auto query =
            db::run(db, sql, values + QVariantList{use.equipmentCode, use.slNo, use.started});
        stopped += query.numRowsAffected();
    }
    transaction.commit();
    return stopped;
}

// Deletes running uses and no others, since pickedUse asks for a blank end date; a stopped use
// stays and is not counted.
int removeEquipment(const QSqlDatabase &db,
                    const QString &patientCode,
                    const QList<EquipmentUseKey> &uses)
{
    db::Transaction transaction(db);
    int removed = 0;
    for (const auto &use : uses) {
        auto query = db::run(db,
                             u"DELETE FROM EquipmentCharges"_s + pickedUse,
                             {patientCode, use.equipmentCode, use.slNo, use.started});
        removed += query.numRowsAffected();
    }
    transaction.commit();
    return removed;
}

// Closes what is still open when the patient leaves, in one statement and without a transaction of
// its own. A full end date has 8 characters, 05032024 for example, so a shorter one such as 050324
// is replaced too. A row with a full date but no stopping name or code also gets the discharge
// date and this user. The end hour and minute are not touched.
void SaveEquipmentOnDischarge(const QSqlDatabase &db,
                              const QString &patientCode,
                              const QDate &discharge,
                              const EquipmentUser &user)
{
    const core::DateParts end = core::dateParts(discharge);
    db::run(
        db,
        u"UPDATE EquipmentCharges SET DateEnd = ?, MonthEnd = ?, YearEnd = ?, UserStopName = ?,"
        u" UserStopCode = ? WHERE PatientCode = ? AND ("
        u"LENGTH(TRIM(COALESCE(DateEnd, '') || COALESCE(MonthEnd, '') || COALESCE(YearEnd, '')))"
        u" < 8 OR TRIM(COALESCE(UserStopName, '')) = '' OR TRIM(COALESCE(UserStopCode, '')) = '')"_s,
        {end.day, end.month, end.year, user.userName, user.userCode, patientCode});
}

} // namespace indoor
