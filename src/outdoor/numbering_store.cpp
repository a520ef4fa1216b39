#include "numbering_store.h"

#include <core/data/registration_numbers.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

qint64 draw(const QSqlDatabase &db, const db::SerialDraw &serial)
{
    if (db::inTransaction(db))
        return db::nextSerial(db, serial.table, serial.column, serial.scope);
    return db::expectedSerial(db, serial.table, serial.column, serial.scope);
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

db::SerialDraw yearlySerial(const VisitTables &tables, const QString &fYear)
{
    return {tables.visit, u"SnoYear"_s, yearlyScope(tables, fYear)};
}

db::SerialDraw monthlySerial(const QString &table,
                             const VisitTables &tables,
                             const QString &fYear,
                             const QDate &visitDate)
{
    return {table, u"SnoMonth"_s, monthlyScope(tables, fYear, visitDate)};
}

// The older receipts' monthly serials are read without a hold of their own: the desks that still
// write them draw the header's monthly serial too, and that hold keeps their saves apart.
qint64 atLeastOlderMonthly(const QSqlDatabase &db,
                           qint64 next,
                           const VisitTables &tables,
                           const QString &fYear,
                           const QDate &visitDate)
{
    if (tables.olderMonthly.isEmpty())
        return next;
    const auto older = monthlySerial(tables.olderMonthly, tables, fYear, visitDate);
    return std::max(next, db::expectedSerial(db, older.table, older.column, older.scope));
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

// The yearly serials of the other tables are read only: the visit table's hold keeps the saves
// of the scope apart.
qint64 atLeastOlderYearly(const QSqlDatabase &db,
                          qint64 next,
                          const VisitTables &tables,
                          const QString &fYear)
{
    for (const QString &table : tables.olderYearly)
        next =
            std::max(next, db::expectedSerial(db, table, u"SnoYear"_s, yearlyScope(tables, fYear)));
    return next;
}

} // namespace

qint64 getMaxYearlySlNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear)
{
    return atLeastOlderYearly(db, draw(db, yearlySerial(tables, fYear)), tables, fYear);
}

qint64 getMaxMonthlySlNo(const QSqlDatabase &db,
                         const VisitTables &tables,
                         const QString &fYear,
                         const QDate &visitDate)
{
    const qint64 next = draw(db, monthlySerial(tables.header, tables, fYear, visitDate));
    return atLeastOlderMonthly(db, next, tables, fYear, visitDate);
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

DrawnNumbers drawNumbers(const QSqlDatabase &db,
                         const VisitTables &tables,
                         const QString &fYear,
                         const QDate &visitDate,
                         bool registration,
                         bool visit,
                         const QList<db::Statement> &first,
                         bool yearlyRegNo)
{
    QList<db::SerialDraw> draws;
    if (registration)
        draws << core::registrationCodeDraw() << core::registrationNoDraw();
    const bool older = visit && !tables.olderMonthly.isEmpty();
    if (visit)
        draws << patientCodeSerial(tables) << yearlySerial(tables, fYear)
              << monthlySerial(tables.header, tables, fYear, visitDate);
    if (older) {
        auto olderMonthly = monthlySerial(tables.olderMonthly, tables, fYear, visitDate);
        olderMonthly.hold = false;
        draws << olderMonthly;
    }
    if (yearlyRegNo)
        draws << regNoSerial(fYear);
    const QList<qint64> drawn = db::nextSerials(db, draws, first);
    DrawnNumbers numbers;
    qsizetype next = 0;
    if (registration) {
        numbers.registrationCode = drawn.at(next++);
        numbers.registrationNo = drawn.at(next++);
    }
    if (visit) {
        numbers.patientCode = drawn.at(next++);
        numbers.snoYear = drawn.at(next++);
        numbers.snoMonth = drawn.at(next++);
        if (older)
            numbers.snoMonth = std::max(numbers.snoMonth, drawn.at(next++));
        numbers.snoYear = atLeastOlderYearly(db, numbers.snoYear, tables, fYear);
    }
    if (yearlyRegNo)
        numbers.regNo = drawn.at(next++);
    return numbers;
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
