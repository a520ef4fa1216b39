/*
 * Reads equipment uses, their rent terms and patients' discharge moments from the database, and
 * starts the automatic equipment of a bed's room. Rows are read by position: equipmentUseColumns
 * fixes the order of the select list, and equipmentUseOf and equipmentTermsOf count on it. The
 * counting of rent and the choice between discharge and present are left to the functions of
 * equipment_rent.h, which get plain values. Look-ups for one patient go through
 * equipmentOutMoments, so single and batch results follow the same rules.
 */
#include "equipment_store.h"

#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <core/text/money_sql.h>
#include <platform/db/condition.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace core {

namespace {

// A stored hour and minute; nothing when both are empty text (a use that has not stopped).
std::optional<QTime> storedTime(const QString &hour, const QString &minute)
{
    // Both parts must be blank to mean "not stopped"; an hour with an empty minute still counts as
    // an end time.
    if (hour.trimmed().isEmpty() && minute.trimmed().isEmpty())
        return std::nullopt;
    return timeFromParts(Val(hour), Val(minute));
}

} // namespace

// The order of the names is a contract: equipmentUseOf reads offsets 0 to 11 and equipmentTermsOf
// the four after them. A column added, removed or moved here changes what those readers pick up,
// so all of them have to change together.
QString equipmentUseColumns(const QString &alias, const QString &master)
{
    QStringList columns;
    for (const auto *name : {"EquipmentCode",
                             "Rate",
                             "YearStart",
                             "MonthStart",
                             "DateStart",
                             "HourStart",
                             "MinuteStart",
                             "YearEnd",
                             "MonthEnd",
                             "DateEnd",
                             "HourEnd",
                             "MinuteEnd"})
        columns.append(alias + u'.' + QLatin1StringView(name));
    for (const auto *name :
         {"DailyCharges", "HourlyCharges", "FirstTimeExtraCharge", "FirstTimeExtraAmount"})
        columns.append(master + u'.' + QLatin1StringView(name));
    return columns.join(u", "_s);
}

// `first` is the position of EquipmentCode in a row the query already stands on, so a caller may
// select columns of its own before these. SlNo is not among the columns, which is why the caller
// passes it.
EquipmentUse equipmentUseOf(const QSqlQuery &row, int first, qint64 slNo)
{
    const auto part = [&](int i) { return db::text(row, first + i); };
    EquipmentUse use;
    use.equipmentCode = part(0);
    use.slNo = slNo;
    use.rate = moneyOrZero(row, first + 1);
    use.startDate = storedDate(part(2), part(3), part(4));
    use.startTime = timeFromParts(Val(part(5)), Val(part(6)));
    // One part with text is enough to set the end date, and its validity is not tested here.
    // Callers must therefore tell three cases apart: no end, an invalid end and a valid one, as
    // computeAccount does.
    if (!(part(7) + part(8) + part(9)).trimmed().isEmpty())
        use.endDate = storedDate(part(7), part(8), part(9));
    use.endTime = storedTime(part(10), part(11));
    return use;
}

// `first` is the position of DailyCharges, the column right after the twelve of the use, not the
// start of the whole select list.
EquipmentTerms equipmentTermsOf(const QSqlQuery &row, int first)
{
    EquipmentTerms terms;
    terms.dailyCharges = db::yesNo(row, first);
    terms.hourlyCharges = db::yesNo(row, first + 1);
    terms.firstTimeExtraCharge = db::yesNo(row, first + 2);
    terms.firstTimeExtraAmount = Money::leadingAmount(db::text(row, first + 3));
    return terms;
}

// Asks the batch form for a single code. The result holds an entry for each code asked for, so
// value() finds one here even when the patient has no Indoor row.
RunningEnd equipmentOutMoment(const QSqlDatabase &db,
                              const QString &patientCode,
                              const QDate &workingDate,
                              const QDateTime &now)
{
    return equipmentOutMoments(db, {patientCode}, workingDate, now).value(patientCode);
}

// Works in two passes: one statement collects the discharges that exist, then a loop over `codes`
// gives each code its moment. The second pass is what covers patients without an Indoor row; a
// code listed twice just gets the same moment again.
QHash<QString, RunningEnd> equipmentOutMoments(const QSqlDatabase &db,
                                               const QStringList &codes,
                                               const QDate &workingDate,
                                               const QDateTime &now)
{
    struct Discharge
    {
        QDate date;
        std::optional<QTime> time;
    };
    const db::Condition stays = db::isOneOf(u"Code", QVariantList(codes.cbegin(), codes.cend()));
    auto row = db::run(db,
                       u"SELECT Code, DateDiscYear, DateDiscMonth, DateDiscDate, DiscTimeHr,"
                       " DiscTimeMin FROM Indoor WHERE "_s
                           + stays.sql.toString(),
                       stays.values);
    QHash<QString, Discharge> discharges;
    while (row.next()) {
        const QString code = db::text(row, 0);
        if (discharges.contains(code))
            continue; // the first row of a code, as a look-up of one code reads it
        // operator[] creates the entry at once, so later rows of this code are skipped even when
        // this row holds no discharge date.
        Discharge &discharge = discharges[code];
        discharge.date = storedDate(db::text(row, 1), db::text(row, 2), db::text(row, 3));
        // A NULL in either part leaves the time unset, while a stored 0 and 0 still sets one. That
        // keeps a discharge at midnight apart from a discharge without a time.
        if (!row.value(4).isNull() && !row.value(5).isNull())
            discharge.time = timeFromParts(Val(db::text(row, 4)), Val(db::text(row, 5)));
    }
    QHash<QString, RunningEnd> moments;
    for (const QString &code : codes) {
        // For a code without an Indoor row, value() gives a default Discharge: an invalid date and
        // no time.
        const Discharge discharge = discharges.value(code);
        moments.insert(code,
                       equipmentOutMoment(discharge.date, discharge.time, workingDate, now.time()));
    }
    return moments;
}

// Runs the whole look-up and drops the time. Where date and time are both needed,
// equipmentOutMoment gives them from one read.
QDate getEquipmentOutDate(const QSqlDatabase &db,
                          const QString &patientCode,
                          const QDate &workingDate,
                          const QDateTime &now)
{
    return equipmentOutMoment(db, patientCode, workingDate, now).date;
}

QTime getEquipmentOutTime(const QSqlDatabase &db,
                          const QString &patientCode,
                          const QDate &workingDate,
                          const QDateTime &now)
{
    return equipmentOutMoment(db, patientCode, workingDate, now).time;
}

// Fetches the use with its terms in one row, looks up the patient's out moment in a second query,
// and passes both to the calculation on plain values. The LEFT JOIN keeps a use whose Equipment
// row is missing. `firstUse` is taken as given; it is not worked out from the patient's other
// uses.
std::optional<EquipmentRent> calculateEquipmentRent(const QSqlDatabase &db,
                                                    const QString &patientCode,
                                                    const QDate &latest,
                                                    qint64 slNo,
                                                    bool firstUse,
                                                    const QDate &workingDate,
                                                    const QDateTime &now)
{
    auto row = db::run(db,
                       u"SELECT "_s + equipmentUseColumns(u"c"_s, u"e"_s)
                           + u" FROM EquipmentCharges c LEFT JOIN Equipment e"
                             " ON UPPER(e.Code) = UPPER(c.EquipmentCode)"
                             " WHERE c.PatientCode = ? AND c.SlNo = ?"_s,
                       {patientCode, slNo});
    if (!row.next())
        return std::nullopt;
    const EquipmentUse use = equipmentUseOf(row, 0, slNo);
    // The twelve use columns take positions 0 to 11, so the terms begin at 12.
    const EquipmentTerms terms = equipmentTermsOf(row, 12);
    return calculateEquipmentRent(
        use, terms, latest, equipmentOutMoment(db, patientCode, workingDate, now), firstUse);
}

// Goes from the bed to its RoomCode, from there to the AutoEquipmentCharges rows with that
// RoomTypeCode, and inserts one running use for each item that has an Equipment row. Items without
// one are reported in the result and do not stop the others.
AutoEquipmentResult addAutoEquipmentCharges(const QSqlDatabase &db, const AutoEquipmentStart &start)
{
    AutoEquipmentResult result;
    db::Transaction transaction(db);
    // Bed codes are matched by their numeric value, so "07" finds bed "7".
    const auto bedRoom = db::scalar(db,
                                    u"SELECT RoomCode FROM Bed WHERE VAL(Code) = VAL(?)"
                                    " ORDER BY VAL(Code)"_s,
                                    {start.bedCode});
    // An unknown bed gives an empty result; nothing has been written by then.
    if (!bedRoom)
        return result;
    struct Item
    {
        QString code;
        std::optional<Money> amount; // nothing when the master row is missing
    };
    // Read them all first: a forward-only result cannot stay open while rows are inserted.
    QList<Item> items;
    auto query = db::run(db,
                         u"SELECT a.EquipmentCode, e.Amount, e.Code FROM AutoEquipmentCharges a"
                         " LEFT JOIN Equipment e ON UPPER(e.Code) = UPPER(a.EquipmentCode)"
                         " WHERE a.RoomTypeCode = ? ORDER BY a.SlNo"_s,
                         {bedRoom->toString()});
    while (query.next()) {
        // e.Code tells whether the join found an Equipment row. Testing Amount instead would
        // report an item as missing when its row exists but has a NULL Amount.
        items.append(
            {db::text(query, 0),
             query.value(2).isNull() ? std::nullopt : std::optional(moneyOrZero(query, 1))});
    }
    // Numbered after the patient's existing uses, drawn as every start of equipment draws.
    qint64 slNo =
        db::nextSerial(
            db, u"EquipmentCharges"_s, u"SLNo"_s, {u"PatientCode = ?", {start.patientCode}})
        - 1;
    const DateParts day = dateParts(start.admitted.date());
    // The five end parts are written as empty text, which equipmentUseOf reads back as a use that
    // still runs.
    auto insert = db::prepare(
        db,
        u"INSERT INTO EquipmentCharges (PatientCode, SlNo, EquipmentCode, BedCode, Rate,"
        " DateStart, MonthStart, YearStart, HourStart, MinuteStart, DateEnd, MonthEnd, YearEnd,"
        " HourEnd, MinuteEnd, UserName, Usercode, UserStopName, UserStopCode, Year)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', '', '', '', ?, ?, '', '', ?)"_s);
    for (const auto &item : std::as_const(items)) {
        if (!item.amount) {
            result.missingEquipment.append(item.code);
            continue;
        }
        // The values must follow the order of the thirteen placeholders. slNo starts one below the
        // next free number and rises only here, after missing items were skipped, so the numbers
        // have no gaps: with 5 free next, a first item, a missing one and a third give 5 and 6.
        for (const QVariant &value :
             QVariantList{start.patientCode,
                          ++slNo,
                          item.code,
                          start.bedCode,
                          moneyValue(*item.amount),
                          day.day,
                          day.month,
                          day.year,
                          QString::number(start.admitted.time().hour()).rightJustified(2, u'0'),
                          QString::number(start.admitted.time().minute()).rightJustified(2, u'0'),
                          start.userName,
                          start.userCode,
                          start.financialYear})
            insert.addBindValue(value);
        db::exec(insert);
        ++result.started;
    }
    transaction.commit();
    return result;
}

} // namespace core
