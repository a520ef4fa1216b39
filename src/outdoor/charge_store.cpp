#include "charge_store.h"

#include "numbering_store.h"

#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

// The visit of the serial typed: in its year, or in every year where the serials run over every
// year and a serial names one visit.
std::pair<QString, QVariantList> typedVisitCondition(const VisitTables &tables,
                                                     const EarlierSerial &visit)
{
    if (tables.scope == YearScope::AllYears)
        return {u"VAL(SnoYear) = ?"_s, {core::Val(visit.serial)}};
    return {u"VAL(SnoYear) = ? AND fYear = ?"_s, {core::Val(visit.serial), visit.fYear}};
}

// The date (Year, Month, Day) of the first row; nothing when there is none or it is no date.
std::optional<QDate> firstDate(QSqlQuery &rows)
{
    if (!rows.next())
        return std::nullopt;
    const QDate date = core::storedDate(db::text(rows, 0), db::text(rows, 1), db::text(rows, 2));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The date of the newest bill header that carries the serial typed as its SnoOldYear, over every
// financial year (the highest yearly serial by number first), when the serial's visits answer
// yes; nothing otherwise. Every such header carries the same serial, so the answer is asked once.
std::optional<QDate> newestCarrying(const QSqlDatabase &db,
                                    const VisitTables &tables,
                                    const EarlierSerial &earlier,
                                    const std::function<bool()> &qualifies)
{
    if (earlier.serial.trimmed().isEmpty())
        return std::nullopt;
    std::optional<QDate> newest;
    {
        auto headers = db::run(db,
                               u"SELECT Year, Month, Day FROM "_s + db::quoted(tables.header)
                                   + u" WHERE VAL(SnoOldYear) = ?"
                                     u" ORDER BY VAL(SnoYear) DESC, VAL(Year||Month||Day) DESC"_s,
                               {core::Val(earlier.serial)});
        newest = firstDate(headers);
    }
    return newest && qualifies() ? newest : std::nullopt;
}

} // namespace

std::optional<QDate> findAllSno(const QSqlDatabase &db,
                                const VisitTables &tables,
                                const EarlierSerial &earlier,
                                const QString &doctorCode)
{
    if (doctorCode.trimmed().isEmpty())
        return std::nullopt;
    // The lines of the serial, in every year, paid a registration fee and had the doctor.
    const auto qualifies = [&] {
        const QString lines =
            u"SELECT 1 FROM "_s + db::quoted(tables.lines) + u" WHERE VAL(SnoYear) = ? AND "_s;
        const QVariant serial = core::Val(earlier.serial);
        return db::scalar(db, lines + u"TypeCode = 7 AND ProcFees > 0"_s, {serial}).has_value()
               && db::scalar(db,
                             lines + u"TypeCode = 3 AND UPPER(ProcCode) = UPPER(?)"_s,
                             {serial, doctorCode})
                      .has_value();
    };
    return newestCarrying(db, tables, earlier, qualifies);
}

std::optional<QDate> findAllSnoDoctor(const QSqlDatabase &db,
                                      const VisitTables &tables,
                                      const EarlierSerial &earlier,
                                      int kind,
                                      const QString &code)
{
    // Any visit of the patient of the visit typed had a line of the kind with the code.
    const auto qualifies = [&] {
        const auto [where, values] = typedVisitCondition(tables, earlier);
        const auto patient = db::scalar(db,
                                        u"SELECT OldPatientCode FROM "_s + db::quoted(tables.visit)
                                            + u" WHERE "_s + where,
                                        values);
        if (!patient || patient->toString().trimmed().isEmpty())
            return false;
        return db::scalar(db,
                          u"SELECT 1 FROM "_s + db::quoted(tables.visit) + u" v JOIN "_s
                              + db::quoted(tables.lines)
                              + u" l ON l.SnoYear = v.SnoYear AND l.fYear = v.fYear"
                                u" WHERE v.OldPatientCode = ? AND l.TypeCode = ?"
                                u" AND UPPER(l.ProcCode) = UPPER(?)"_s,
                          {patient->toString(), kind, code})
            .has_value();
    };
    return newestCarrying(db, tables, earlier, qualifies);
}

std::optional<QDate> findAllSnoDoctor(const QSqlDatabase &db,
                                      const VisitTables &tables,
                                      const YearlyPatient &patient,
                                      int kind,
                                      const QString &code)
{
    if (patient.regNo.trimmed().isEmpty())
        return std::nullopt;
    const QString visits = db::quoted(tables.visit);
    auto latest = db::run(
        db,
        u"SELECT v.Year, v.Month, v.Day FROM "_s + visits
            + u" v WHERE VAL(v.RegNo) = ? AND v.fYear = ? AND v.PatientCode <> ?"
              u" AND EXISTS (SELECT 1 FROM "_s
            + visits + u" p JOIN "_s + db::quoted(tables.lines)
            + u" l ON l.SnoYear = p.SnoYear AND l.fYear = p.fYear"
              u" WHERE p.OldPatientCode = v.OldPatientCode AND p.PatientCode <> ?"
              u" AND l.TypeCode = ? AND UPPER(l.ProcCode) = UPPER(?))"
              u" ORDER BY VAL(v.SnoYear) DESC"_s,
        {core::Val(patient.regNo), patient.fYear, patient.except, patient.except, kind, code});
    return firstDate(latest);
}

std::optional<QDate> findAllSno(const QSqlDatabase &db,
                                const VisitTables &tables,
                                const VisitSeries &series,
                                const QString &doctorCode)
{
    const QString first = series.oldPatientCode.trimmed();
    if (first.isEmpty() || doctorCode.trimmed().isEmpty() || first == series.except.trimmed())
        return std::nullopt;
    const QString lines =
        u"SELECT 1 FROM "_s + db::quoted(tables.lines) + u" WHERE PatientCode = ? AND "_s;
    const bool paid =
        db::scalar(db, lines + u"TypeCode = 7 AND ProcFees > 0"_s, {first}).has_value();
    if (!paid
        || !db::scalar(
                db, lines + u"TypeCode = 3 AND UPPER(ProcCode) = UPPER(?)"_s, {first, doctorCode})
                .has_value())
        return std::nullopt;
    // The visit on the desk is left out.
    auto latest = db::run(db,
                          u"SELECT Year, Month, Day FROM "_s + db::quoted(tables.header)
                              + u" WHERE OldPatientCode = ? AND PatientCode <> ?"
                                u" ORDER BY VAL(PatientCode) DESC"_s,
                          {first, series.except.trimmed()});
    return firstDate(latest);
}

bool getWhetherCardNoRequired(const QSqlDatabase &db, const QString &categoryCode)
{
    const auto card =
        db::scalar(db, u"SELECT CardNo FROM OutDoorCategory WHERE Code = ?"_s, {categoryCode});
    return card && card->toInt() != 0;
}

std::optional<QDate> getLastChargedDate(const QSqlDatabase &db,
                                        const VisitTables &tables,
                                        const QString &oldPatientCode,
                                        const QString &fYear)
{
    auto latest = db::run(db,
                          u"SELECT Year, Month, Day FROM "_s + db::quoted(tables.header)
                              + u" WHERE OldPatientCode = ? AND fYear = ? AND BillFees > 0"
                                u" ORDER BY VAL(Year||Month||Day) DESC, VAL(SnoYear) DESC"_s,
                          {oldPatientCode, fYear});
    return firstDate(latest);
}

QString doctorCodeFor(const QSqlDatabase &db,
                      const QString &name,
                      const QString &userCode,
                      const QString &userName)
{
    return db::retryOnDuplicate([&] {
        db::Transaction transaction(db);
        const QString code = getNextDrCode(db); // holds the draw before the name is looked up
        const auto existing =
            db::scalar(db, u"SELECT Code FROM Doctor WHERE Name = ? ORDER BY Code"_s, {name});
        if (existing) {
            transaction.commit();
            return existing->toString();
        }
        // Its other texts empty, its fees 0 and its marks off: the table's defaults.
        const db::ColumnValues row{{u"Code"_s, code},
                                   {u"Name"_s, name},
                                   {u"UserName"_s, userName},
                                   {u"UserCode"_s, userCode}};
        transaction.commit({db::insertStatement(u"Doctor"_s, row)});
        return code;
    });
}

} // namespace outdoor
