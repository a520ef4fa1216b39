#include "numbering_store.h"

#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

qint64 draw(const QSqlDatabase &db,
            const QString &table,
            const QString &column,
            const db::Condition &scope = {})
{
    if (db::inTransaction(db))
        return db::nextSerial(db, table, column, scope);
    return db::expectedSerial(db, table, column, scope);
}

} // namespace

qint64 getMaxYearlySlNo(const QSqlDatabase &db, const VisitTables &tables, const QString &fYear)
{
    return draw(db, tables.visit, u"SnoYear"_s, {u"fYear = ?", {fYear}});
}

qint64 getMaxMonthlySlNo(const QSqlDatabase &db,
                         const VisitTables &tables,
                         const QString &fYear,
                         const QDate &visitDate)
{
    Q_ASSERT(visitDate.isValid());
    const db::Condition scope{u"fYear = ? AND VAL(Month) = ?", {fYear, visitDate.month()}};
    qint64 next = draw(db, tables.header, u"SnoMonth"_s, scope);
    // The older receipts are no longer written; reading them is enough.
    if (!tables.olderMonthly.isEmpty())
        next = std::max(next, db::expectedSerial(db, tables.olderMonthly, u"SnoMonth"_s, scope));
    return next;
}

qint64 getMaxPatientCode(const QSqlDatabase &db, const VisitTables &tables)
{
    return draw(db, tables.visit, u"PatientCode"_s);
}

qint64 getNextRegistrationCode(const QSqlDatabase &db)
{
    return draw(db, u"Registration"_s, u"Code"_s);
}

qint64 getNextRegistrationNo(const QSqlDatabase &db)
{
    return draw(db, u"Registration"_s, u"RegistrationNo"_s);
}

QString getMaxDiseaseCode(const QSqlDatabase &db)
{
    return QString::number(draw(db, u"Disease"_s, u"Code"_s));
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
