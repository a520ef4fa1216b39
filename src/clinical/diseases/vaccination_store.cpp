/*
 * Reads the vaccines, the patient behind a visit and that patient's billed vaccine lines, and
 * writes the lines to be printed. The patientCode that chartPatient returns is the key
 * givenVaccines takes, so the two are called in that order. The reading functions only select;
 * writeChart replaces the contents of a scratch table.
 */
#include "vaccination_store.h"

#include <platform/db/query.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/scratch.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

QList<Vaccine> readVaccines(const QSqlDatabase &db)
{
    // The values are read by position below, so the column order here and the indexes must change
    // together. Sorting by VAL puts code 10 after code 9, which sorting as text would not.
    auto query = db::run(db,
                         u"SELECT Code, Name, AgeCaption, VaccineAge, AgePeriodDays,"
                         u" AgePeriodMonths, AgePeriodYears FROM Vaccination ORDER BY VAL(Code)"_s);
    QList<Vaccine> vaccines;
    while (query.next()) {
        Vaccine vaccine;
        vaccine.code = db::text(query, 0);
        vaccine.name = db::text(query, 1);
        vaccine.ageCaption = db::text(query, 2);
        vaccine.vaccineAge = db::text(query, 3);
        vaccine.days = query.value(4).toInt() != 0;
        vaccine.months = query.value(5).toInt() != 0;
        vaccine.years = query.value(6).toInt() != 0;
        vaccines << vaccine;
    }
    return vaccines;
}

std::optional<FirstVisit> chartPatient(const QSqlDatabase &db, qint64 serial, const QString &year)
{
    const core::PatientColumns columns = core::outdoorPatientColumns();
    // The left join keeps a visit whose first visit is not found, as a row with a null code. The
    // test for a blank OldPatientCode is needed because VAL of an empty text is 0 and could match
    // a code that also reads as 0.
    auto query = db::run(db,
                         u"SELECT f.PatientCode, f.Day, f.Month, f.Year, "_s
                             + core::patientSelectList(columns, u"f"_s, u"p_"_s)
                             + u" FROM OutDoor v LEFT JOIN OutDoor f"
                               u" ON VAL(f.PatientCode) = VAL(v.OldPatientCode)"
                               u" AND TRIM(v.OldPatientCode) <> ''"
                               u" WHERE VAL(v.SnoYear) = ? AND v.Year = ?"
                               u" ORDER BY VAL(v.PatientCode), VAL(f.PatientCode)"_s,
                         {serial, year});
    // Only the first row counts. If its visit leads to no first visit the answer is nothing, even
    // when a later visit has the same serial and year.
    if (!query.next() || query.value(0).isNull())
        return std::nullopt;
    FirstVisit visit;
    visit.patientCode = db::text(query, 0);
    visit.day = db::text(query, 1);
    visit.month = db::text(query, 2);
    visit.year = db::text(query, 3);
    visit.patient = core::readPatient(query, columns, u"p_"_s);
    return visit;
}

QList<GivenVaccine> givenVaccines(const QSqlDatabase &db, const QString &patientCode)
{
    // Each bill line gives an entry of its own, so three vaccines on one bill repeat its day and
    // remark three times. OldPatientCode is compared as text, so the code must be passed as it is
    // stored.
    auto query =
        db::run(db,
                u"SELECT b.ProcCode, h.Day, h.Month, h.Year, h.Remarks"
                u" FROM OutDoorProc h JOIN OutDoorProcBill b ON b.PatientCode = h.PatientCode"
                u" WHERE h.OldPatientCode = ? AND b.TypeCode = 10"
                u" ORDER BY VAL(h.PatientCode), b.SlNo"_s,
                {patientCode});
    QList<GivenVaccine> given;
    while (query.next())
        given.append({db::text(query, 0),
                      db::text(query, 1),
                      db::text(query, 2),
                      db::text(query, 3),
                      db::text(query, 4)});
    return given;
}

void writeChart(const QSqlDatabase &db, const QList<QStringList> &lines)
{
    using namespace platform::reportengine;
    QList<ScratchLine> scratch;
    for (const QStringList &texts : lines)
        scratch.append({texts});
    // Emptying and filling share one transaction, so the old lines are not lost without the new
    // ones in their place. An empty list just leaves the table empty.
    db::Transaction transaction(db);
    emptyScratch(db, ScratchTable::Fields);
    appendScratch(db, ScratchTable::Fields, scratch);
    transaction.commit();
}

} // namespace clinical
