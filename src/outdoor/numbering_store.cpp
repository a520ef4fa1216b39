#include "numbering_store.h"

#include <core/data/registration_numbers.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

// Drawn inside the save's transaction, else read as the number a window shows: the highest of
// its table and of those it reads besides.
qint64 draw(const QSqlDatabase &db, const db::SerialDraw &serial)
{
    if (db::inTransaction(db))
        return db::nextSerials(db, {serial}).constFirst();
    qint64 next = db::expectedSerial(db, serial.table, serial.column, serial.scope);
    for (const QString &table : serial.alsoOver)
        next = std::max(next, db::expectedSerial(db, table, serial.column, serial.scope));
    return next;
}

// The rows of a yearly serial: those of the financial year label, or every row.
db::Condition yearlyScope(const VisitTables &tables, const QString &fYear)
{
    if (tables.scope == YearScope::AllYears)
        return {};
    return {u"fYear = ?", {fYear}};
}

// The rows of a monthly serial: those of the month number of the visit date, within the
// financial year label or in any year.
db::Condition monthlyScope(const VisitTables &tables, const QString &fYear, const QDate &visitDate)
{
    Q_ASSERT(visitDate.isValid());
    if (tables.scope == YearScope::AllYears)
        return {u"VAL(Month) = ?", {visitDate.month()}};
    return {u"fYear = ? AND VAL(Month) = ?", {fYear, visitDate.month()}};
}

// The yearly serial of a visit, for the save and the desk alike: over the visit table, the other
// tables' yearly serials read only (the visit table's hold keeps the saves of the scope apart).
db::SerialDraw yearlySerial(const VisitTables &tables, const QString &fYear)
{
    return {tables.visit, u"SnoYear"_s, yearlyScope(tables, fYear), true, tables.olderYearly};
}

// The monthly serial of a visit, one reading for the save that draws it and the desk that shows
// it: over the header table, the older receipts' serials counted too. Those are read without a
// hold of their own: the desks that still write them draw the header's monthly serial too, and
// that hold keeps their saves apart.
db::SerialDraw
monthlySerial(const VisitTables &tables, const QString &fYear, const QDate &visitDate)
{
    db::SerialDraw monthly{tables.header, u"SnoMonth"_s, monthlyScope(tables, fYear, visitDate)};
    if (!tables.olderMonthly.isEmpty())
        monthly.alsoOver = {tables.olderMonthly};
    return monthly;
}

db::SerialDraw patientCodeSerial(const VisitTables &tables)
{
    return {tables.visit, u"PatientCode"_s};
}

// Patients numbered afresh every year keep their number in the plain visits' RegNo.
db::SerialDraw regNoSerial(const QString &fYear)
{
    return {u"OutDoor"_s, u"RegNo"_s, {u"fYear = ?", {fYear}}};
}

} // namespace

qint64 getMaxYearlySlNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear)
{
    return draw(db, yearlySerial(tables, fYear));
}

qint64 getMaxMonthlySlNo(const QSqlDatabase &db,
                         const VisitTables &tables,
                         const QString &fYear,
                         const QDate &visitDate)
{
    return draw(db, monthlySerial(tables, fYear, visitDate));
}

qint64 getMaxPatientCode(const QSqlDatabase &db, const VisitTables &tables)
{
    return draw(db, patientCodeSerial(tables));
}

qint64 getNextRegistrationCode(const QSqlDatabase &db)
{
    return draw(db, core::registrationCodeDraw());
}

qint64 getNextRegistrationNo(const QSqlDatabase &db)
{
    return draw(db, core::registrationNoDraw());
}

qint64 getMaxRegNo(const QSqlDatabase &db, const QString &fYear)
{
    return draw(db, regNoSerial(fYear));
}

QString getMaxDiseaseCode(const QSqlDatabase &db)
{
    return QString::number(draw(db, {u"Disease"_s, u"Code"_s}));
}

QString getNextDrCode(const QSqlDatabase &db)
{
    return QString::number(draw(db, {u"Doctor"_s, u"Code"_s}));
}

VisitDraws visitDraws(const VisitTables &tables,
                      const QString &fYear,
                      const QDate &visitDate,
                      bool registration,
                      bool visit,
                      bool yearlyRegNo)
{
    VisitDraws found;
    auto &draws = found.draws;
    if (registration) {
        found.registrationCode = int(draws.size());
        draws << core::registrationCodeDraw();
        found.registrationNo = int(draws.size());
        draws << core::registrationNoDraw();
    }
    if (visit) {
        found.patientCode = int(draws.size());
        draws << patientCodeSerial(tables);
        found.snoYear = int(draws.size());
        draws << yearlySerial(tables, fYear);
        found.snoMonth = int(draws.size());
        draws << monthlySerial(tables, fYear, visitDate);
    }
    if (yearlyRegNo) {
        found.regNo = int(draws.size());
        draws << regNoSerial(fYear);
    }
    return found;
}

DrawnNumbers drawNumbers(const QSqlDatabase &db,
                         const VisitTables &tables,
                         const QString &fYear,
                         const QDate &visitDate,
                         bool registration,
                         bool visit,
                         const QList<db::Statement> &first,
                         bool yearlyRegNo)
{
    const VisitDraws draws = visitDraws(tables, fYear, visitDate, registration, visit, yearlyRegNo);
    const QList<qint64> drawn = db::nextSerials(db, draws.draws, first);
    const auto at = [&drawn](int place) { return place < 0 ? 0 : drawn.at(place); };
    return {at(draws.registrationCode),
            at(draws.registrationNo),
            at(draws.patientCode),
            at(draws.snoYear),
            at(draws.snoMonth),
            at(draws.regNo)};
}

RegisteredPatient FindPatientDetailFromReg(const QSqlDatabase &db,
                                           const VisitTables &tables,
                                           const QString &typedRegistrationNo)
{
    RegisteredPatient result;
    const auto code = db::scalar(db,
                                 u"SELECT Code FROM Registration WHERE RegistrationNo = ?"_s,
                                 {typedRegistrationNo.trimmed()});
    if (!code)
        return result;
    result.found = RegisteredPatient::Found::RegistrationOnly;
    result.registrationCode = code->toString();
    auto latest = db::run(db,
                          u"SELECT fYear, SnoYear FROM "_s + db::quoted(tables.visit)
                              + u" WHERE RegNo = ? ORDER BY VAL(PatientCode) DESC"_s,
                          {result.registrationCode});
    if (latest.next()) {
        result.found = RegisteredPatient::Found::Visit;
        result.fYear = db::text(latest, 0);
        result.snoYear = db::text(latest, 1);
    }
    return result;
}

} // namespace outdoor
