/*
 * Gives the patient of a bill a row in Indoor when he was billed without being admitted, and reads
 * a stay back for the window. writeBilledStay chooses between inserting the row, updating it and
 * leaving it alone; both writes build on shownColumns, so what the window shows reaches the table
 * the same way. No transaction is opened here: the writes rely on the bill's save running them
 * inside its own.
 */
#include "billed_stay_store.h"

#include <core/data/document_versions.h>
#include <core/text/date_parts.h>
#include <indoor/rooms/bed_store.h>
#include <platform/db/query.h>
#include <platform/db/serial.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

using Columns = db::ColumnValues;

// What every write of the stay takes from the window: the particulars it shows, the bed and its
// room, the bill date as admission and discharge, and who saved. `withPin`: the pin as well.
Columns shownColumns(const QSqlDatabase &db,
                     const BilledStay &stay,
                     const core::Patient &patient,
                     bool withPin,
                     const BillSaver &saver)
{
    const core::DateParts date = core::dateParts(stay.date);
    Columns columns{
        {u"RegNo"_s, stay.regNo},
        {u"IPDTolgarth"_s, stay.ipdTolgarth},
        {u"DateAdmDate"_s, date.day},
        {u"DateAdmMonth"_s, date.month},
        {u"DateAdmYear"_s, date.year},
        {u"DateDiscDate"_s, date.day},
        {u"DateDiscMonth"_s, date.month},
        {u"DateDiscYear"_s, date.year},
        {u"Bed"_s, stay.bed},
        {u"Room"_s, stay.bed.isEmpty() ? QString(u""_s) : getRoomCode(db, stay.bed)},
        {u"UserCode"_s, saver.userCode},
        {u"UserName"_s, saver.userName},
    };
    // Blanking the pin's column name keeps the pin out of the statement, so an update leaves the
    // stored pin as it is.
    core::PatientColumns names = core::indoorPatientColumns();
    if (!withPin)
        names.pin.clear();
    core::appendPatient(columns, patient, names);
    return columns;
}

void insertStay(const QSqlDatabase &db,
                const BilledStay &stay,
                const QString &code,
                const BillSaver &saver)
{
    // The IPD number is counted within the same year that is written to Year below, so this row is
    // taken into account by the next draw.
    const qint64 ipdNo =
        db::nextSerial(db, u"Indoor"_s, u"IPDNo"_s, {u"Year = ?", {saver.currentYear}});
    // The capitals go into a copy; the caller's stay keeps the name as typed.
    core::Patient patient = stay.patient;
    patient.name = patient.name.toUpper();
    Columns columns = shownColumns(db, stay, patient, true, saver);
    columns << Columns{{u"Code"_s, code},
                       {u"IPDNo"_s, QString::number(ipdNo)},
                       {u"AdmTimeHr"_s, stay.admHour},
                       {u"AdmTimeMin"_s, stay.admMinute},
                       {u"DiscTimeHr"_s, stay.discHour},
                       {u"DiscTimeMin"_s, stay.discMinute},
                       {u"Discount"_s, 0},
                       {u"Free"_s, db::yn(false)},
                       {u"Year"_s, saver.currentYear}};
    // The bill has no value for these columns; they are written as empty text, so the row does not
    // depend on the table's defaults.
    for (const char16_t *empty : {u"AdmCondition",
                                  u"ResultCondition",
                                  u"Consultant",
                                  u"RefCode",
                                  u"OutcomeDelivery",
                                  u"OperativeProcedure",
                                  u"ProvDiag",
                                  u"FinalDiag",
                                  u"AdmBy",
                                  u"DiscBy",
                                  u"Remark"})
        columns << std::pair<QString, QVariant>(QString::fromUtf16(empty), u""_s);
    const auto insert = db::insertStatement(u"Indoor"_s, columns);
    db::run(db, insert.sql, insert.values);
}

bool stayExists(const QSqlDatabase &db, const QString &code)
{
    return db::scalar(db, u"SELECT Code FROM Indoor WHERE Code = ?"_s, {code}).has_value();
}

} // namespace

// The order of the tests matters: a new bill draws a fresh code even if stay.code is filled, a
// code without a row is inserted under that same code, and only then is an existing row considered
// for an update.
QString writeBilledStay(const QSqlDatabase &db,
                        const BilledStay &stay,
                        bool newBill,
                        const BillSaver &saver)
{
    if (newBill || stay.code.trimmed().isEmpty()) {
        const QString code = QString::number(db::nextSerial(db, u"Indoor"_s, u"Code"_s));
        insertStay(db, stay, code, saver);
        return code;
    }
    if (!stayExists(db, stay.code)) {
        insertStay(db, stay, stay.code, saver);
        return stay.code;
    }
    // This must come before the update, which would otherwise overwrite a real admission's bed and
    // dates with those of the bill.
    if (admittedStay(db, stay.code))
        return stay.code;
    // The name is updated as typed here; only insertStay puts it in capitals.
    const auto update = db::updateStatement(u"Indoor"_s,
                                            shownColumns(db, stay, stay.patient, false, saver),
                                            u"Code = ?"_s,
                                            {stay.code});
    db::run(db, update.sql, update.values);
    // An admission window still showing the stay as it was saves over it no more.
    core::touchDocuments(
        db, u"Indoor"_s, u"SELECT Code, IPDNo, Year FROM Indoor WHERE Code = ?"_s, {stay.code});
    return stay.code;
}

bool admittedStay(const QSqlDatabase &db, const QString &patientCode)
{
    return db::scalar(
               db, u"SELECT PatientCode FROM RoomCharges WHERE PatientCode = ?"_s, {patientCode})
        .has_value();
}

// The whole row is read because the patient's columns are named by indoorPatientColumns(), the
// same list the writes use, so both sides stay in step.
std::optional<ShownStay> billedStay(const QSqlDatabase &db, const QString &patientCode)
{
    auto row = db::run(db, u"SELECT * FROM Indoor WHERE Code = ?"_s, {patientCode});
    if (!row.next())
        return std::nullopt;
    ShownStay stay;
    stay.code = db::text(row, u"Code"_s);
    stay.ipdNo = db::text(row, u"IPDNo"_s);
    stay.regNo = db::text(row, u"RegNo"_s);
    stay.ipdTolgarth = db::text(row, u"IPDTolgarth"_s);
    stay.patient = core::readPatient(row, core::indoorPatientColumns());
    return stay;
}

} // namespace indoor
