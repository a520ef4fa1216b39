#include "charge_store.h"

#include "numbering_store.h"

#include <core/text/conversions.h>
#include <core/text/date_parts.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/serial.h>
#include <platform/db/transaction.h>

#include <QSqlQuery>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

// The rows of the serial typed in the column: in its year, or in every year where the serials
// run over every year and a serial names one visit.
std::pair<QString, QVariantList>
typedVisitCondition(const VisitTables &tables, const EarlierSerial &visit, const QString &column)
{
    const QString serial = u"VAL("_s + column + u") = ?"_s;
    if (tables.scope == YearScope::AllYears)
        return {serial, {core::Val(visit.serial)}};
    return {serial + u" AND fYear = ?"_s, {core::Val(visit.serial), visit.fYear}};
}

// The date (Year, Month, Day) of the first row; nothing when there is none or it is no date.
std::optional<QDate> firstDate(QSqlQuery &rows)
{
    if (!rows.next())
        return std::nullopt;
    const QDate date = core::storedDate(db::text(rows, 0), db::text(rows, 1), db::text(rows, 2));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The patient of the first visit typed, by its first-visit code: its visit row's, else its bill
// header's (patient codes are unique over every year); empty when neither names one.
QString patientOf(const QSqlDatabase &db, const VisitTables &tables, const EarlierSerial &first)
{
    const auto [where, values] = typedVisitCondition(tables, first, u"SnoYear"_s);
    for (const QString &table : {tables.visit, tables.header}) {
        const auto code =
            db::scalar(db,
                       u"SELECT OldPatientCode FROM "_s + db::quoted(table) + u" WHERE "_s + where
                           + u" AND OldPatientCode IS NOT NULL"
                             u" ORDER BY VAL(PatientCode)"_s,
                       values);
        if (code && !code->toString().trimmed().isEmpty())
            return code->toString();
    }
    return {};
}

// The date of the newest bill header that carries the serial typed as its SnoOldYear and is the
// patient's (by the first visit's code, in any year; where no visit names the patient, in the
// serial's year), the latest date first, when the first visit answers yes; nothing otherwise. A
// same-numbered visit of another year is another patient's and never counts.
std::optional<QDate> newestCarrying(const QSqlDatabase &db,
                                    const VisitTables &tables,
                                    const EarlierSerial &earlier,
                                    const std::function<bool(const QString &)> &qualifies)
{
    if (earlier.serial.trimmed().isEmpty())
        return std::nullopt;
    const QString patient = patientOf(db, tables, earlier);
    auto [where, values] = patient.isEmpty()
                               ? typedVisitCondition(tables, earlier, u"SnoOldYear"_s)
                               : std::pair{u"VAL(SnoOldYear) = ? AND OldPatientCode = ?"_s,
                                           QVariantList{core::Val(earlier.serial), patient}};
    std::optional<QDate> newest;
    {
        auto headers = db::run(db,
                               u"SELECT Year, Month, Day FROM "_s + db::quoted(tables.header)
                                   + u" WHERE "_s + where
                                   + u" ORDER BY VAL(Year||Month||Day) DESC, VAL(SnoYear) DESC"
                                     u" LIMIT 1"_s,
                               values);
        newest = firstDate(headers);
    }
    return newest && qualifies(patient) ? newest : std::nullopt;
}

} // namespace

std::optional<QDate> findAllSno(const QSqlDatabase &db,
                                const VisitTables &tables,
                                const EarlierSerial &earlier,
                                const QString &doctorCode)
{
    if (doctorCode.trimmed().isEmpty())
        return std::nullopt;
    // The first visit's own lines paid a registration fee and had the doctor.
    const auto qualifies = [&](const QString &) {
        const auto [where, values] = typedVisitCondition(tables, earlier, u"SnoYear"_s);
        const QString lines =
            u"SELECT 1 FROM "_s + db::quoted(tables.lines) + u" WHERE "_s + where + u" AND "_s;
        return db::scalar(db, lines + u"TypeCode = 7 AND ProcFees > 0"_s, values).has_value()
               && db::scalar(db,
                             lines + u"TypeCode = 3 AND UPPER(ProcCode) = UPPER(?)"_s,
                             values + QVariantList{doctorCode})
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
    // Any visit of the patient, in any year, had a line of the kind with the code: each visit's
    // lines by its own serial and year.
    const auto qualifies = [&](const QString &patient) {
        if (patient.isEmpty())
            return false;
        return db::scalar(db,
                          u"SELECT 1 FROM "_s + db::quoted(tables.visit) + u" v JOIN "_s
                              + db::quoted(tables.lines)
                              + u" l ON l.SnoYear = v.SnoYear AND l.fYear = v.fYear"
                                u" WHERE v.OldPatientCode = ? AND l.TypeCode = ?"
                                u" AND UPPER(l.ProcCode) = UPPER(?)"_s,
                          {patient, kind, code})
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
