/*
 * Runs the SQL behind the patient documents and hands the results back in two forms: structs of
 * texts for code that composes wording, and Rows for binding whole records. The struct readers
 * mostly fill their members by column position, so a SELECT list and the code below it have to
 * change together. A single-row reader returns nullopt when nothing matches, except ticketVisit,
 * which reports this through found and throws when the visit lacks a charge line. The scratch
 * table ReportPrescription is used in a fixed sequence: clear it, add the lines, then read them
 * back with reportPrescriptionRows.
 */
#include "patient_store.h"

#include <core/text/money_sql.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/reportengine/rows.h>
#include <platform/reportengine/scratch.h>
#include <reports/documents/indoor_store.h>

#include <QCoreApplication>
#include <QSqlRecord>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace db = platform::db;
using platform::reportengine::Rows;

// Shared by the readers that return stored rows unshaped. The default empty list serves statements
// without placeholders, such as the one in companyRows.
Rows storedRows(const QSqlDatabase &conn, const QString &sql, const QVariantList &values = {})
{
    auto query = db::run(conn, sql, values);
    return Rows::fromQuery(query);
}

// The query must already stand on a row. The list gets one text per selected column, even for
// blank ones, so callers may index it by position as far as their SELECT list reaches.
QStringList columnTexts(const QSqlQuery &query)
{
    QStringList texts;
    for (int column = 0; column < query.record().count(); ++column)
        texts << db::text(query, column);
    return texts;
}

// The texts of the first row the statement finds for the code, every column as stored.
std::optional<QStringList>
firstRowTexts(const QSqlDatabase &conn, const QString &sql, const QString &code)
{
    auto query = db::run(conn, sql, {code});
    // No row gives nullopt, which callers can tell apart from a row whose texts are all empty.
    // Further rows for the same code are not read.
    if (!query.next())
        return std::nullopt;
    return columnTexts(query);
}

// The texts of every row the statement finds for the code, in its order.
QList<QStringList> rowTexts(const QSqlDatabase &conn, const QString &sql, const QString &code)
{
    auto query = db::run(conn, sql, {code});
    QList<QStringList> rows;
    while (query.next())
        rows << columnTexts(query);
    return rows;
}

} // namespace

void clearReportPrescription(const QSqlDatabase &conn)
{
    // There is no WHERE, so the lines of any patient go. Adding lines without this step would
    // append to what an earlier print left.
    db::run(conn, u"DELETE FROM ReportPrescription"_s);
}

void addReportPrescription(const QSqlDatabase &conn,
                           const QString &patientCode,
                           const PrescriptionLine &line)
{
    // Qt binds a null QString as SQL NULL. Swapping it for an empty, non-null text keeps Null out
    // of the text columns, for instance when a medicine without a code arrives with a null
    // description.
    const auto stored = [](const QString &text) { return text.isNull() ? u""_s : text; };
    // Ordinal is not in the column list although reportPrescriptionRows sorts by it, so its value
    // comes from the table and the order of these inserts matters.
    db::run(conn,
            u"INSERT INTO ReportPrescription (SlNo, Heading, Description, SubDesc1, SubDesc2,"
            " PatientCode) VALUES (?, ?, ?, ?, ?, ?)"_s,
            {line.slNo,
             stored(line.heading),
             stored(line.description),
             stored(line.subDesc1),
             stored(line.subDesc2),
             stored(patientCode)});
}

// The five positions follow both the SELECT list and the member order of PrescribedExamination.
// All are texts, so a mismatch would compile and print in the wrong place.
QList<PrescribedExamination> prescribedExaminations(const QSqlDatabase &conn,
                                                    const QString &patientCode)
{
    QList<PrescribedExamination> examinations;
    for (const QStringList &texts :
         rowTexts(conn,
                  u"SELECT ExMainCode, ExSubCode, ExaminationCode, FromWhen,"
                  " ExaminationText FROM presExamination WHERE PatientCode = ?"
                  " ORDER BY SlNo"_s,
                  patientCode))
        examinations.append({texts.at(0), texts.at(1), texts.at(2), texts.at(3), texts.at(4)});
    return examinations;
}

// Reads the query directly instead of through rowTexts, because the codes and the days must keep
// Null apart from a stored value, and a plain list of texts has no place for that.
QList<PrescribedMedicine> prescribedMedicines(const QSqlDatabase &conn, const QString &patientCode)
{
    auto query = db::run(conn,
                         u"SELECT MedicineCode, WhenToTakeCode, Days, Qty FROM presMedicine"
                         " WHERE PatientCode = ? ORDER BY SlNo"_s,
                         {patientCode});
    QList<PrescribedMedicine> medicines;
    while (query.next()) {
        PrescribedMedicine medicine;
        medicine.medicineCode = db::optionalText(query, 0);
        medicine.whenToTakeCode = db::optionalText(query, 1);
        // Converting Null would give 0, which the printed prescription would show as a count of
        // days. Leaving the optional unset makes it print nothing.
        if (!query.isNull(2))
            medicine.days = query.value(2).toDouble();
        medicine.qty = db::text(query, 3);
        medicines.append(medicine);
    }
    return medicines;
}

std::optional<SimplePrescription> simplePrescription(const QSqlDatabase &conn,
                                                     const QString &patientCode)
{
    const auto texts = firstRowTexts(conn,
                                     u"SELECT PrescriptionDays, DoctorCode FROM PrescriptionSimple"
                                     " WHERE PatientCode = ?"_s,
                                     patientCode);
    if (!texts)
        return std::nullopt;
    // The days stay a text here, unlike the numeric days of a medicine, and patientRecordTexts
    // prints them as written.
    return SimplePrescription{texts->at(0), texts->at(1)};
}

std::optional<DischargeTicketRow> dischargeTicketRow(const QSqlDatabase &conn,
                                                     const QString &patientCode)
{
    const auto texts =
        firstRowTexts(conn,
                      u"SELECT CaseSummary, TreatmentGiven, Investigation, ConditionDischarge,"
                      " TreatmentAdvised FROM IndoorTicket WHERE PatientCode = ?"_s,
                      patientCode);
    if (!texts)
        return std::nullopt;
    const auto text = [&texts](int column) { return texts->at(column); };
    // Positions 0 to 4 follow the SELECT list above, which is in the member order of
    // DischargeTicketRow.
    return DischargeTicketRow{text(0), text(1), text(2), text(3), text(4)};
}

// The patient code is matched against the Code column of Indoor. Columns are fetched by name, so
// their order in the table does not matter, but renaming one breaks this reader.
std::optional<DischargeStay> dischargeStay(const QSqlDatabase &conn, const QString &patientCode)
{
    auto row = db::run(conn, u"SELECT * FROM Indoor WHERE Code = ?"_s, {patientCode});
    if (!row.next())
        return std::nullopt;
    const auto text = [&row](const QString &column) { return db::text(row, column); };
    DischargeStay stay;
    stay.regNo = text(u"RegNo"_s);
    stay.bedCode = text(u"Bed"_s);
    stay.patient = core::readPatient(row, core::indoorPatientColumns());
    stay.admDay = text(u"DateAdmDate"_s);
    stay.admMonth = text(u"DateAdmMonth"_s);
    stay.admYear = text(u"DateAdmYear"_s);
    // The discharge parts are passed on as stored, blank ones included; dischargeParticulars
    // decides from them whether the stay has ended.
    stay.discDay = text(u"DateDiscDate"_s);
    stay.discMonth = text(u"DateDiscMonth"_s);
    stay.discYear = text(u"DateDiscYear"_s);
    stay.provDiag = text(u"ProvDiag"_s);
    stay.consultantCode = text(u"Consultant"_s);
    stay.refCode = text(u"RefCode"_s);
    return stay;
}

std::optional<StayPlace> stayPlace(const QSqlDatabase &conn, const QString &patientCode)
{
    auto stay =
        db::run(conn, u"SELECT UnitCode, Amount, Room FROM Indoor WHERE Code = ?"_s, {patientCode});
    if (!stay.next())
        return std::nullopt;
    // A Null amount stays unset instead of becoming zero, which leaves the choice of a printed
    // default to the caller.
    return StayPlace{db::text(stay, 0), core::storedMoney(stay, 1), db::text(stay, 2)};
}

// The eight fixed columns come before the patient's, so positions 0 to 7 hold however long the
// patient list is. A new fixed column shifts those after it.
std::optional<VisitBlock> visitOfPatient(const QSqlDatabase &conn, const QString &patientCode)
{
    auto visit =
        db::run(conn,
                u"SELECT RegNo, SnoYear, DiseaseCode, Day, Month, Year, TimeHr, timeMin, "_s
                    + core::patientSelectList(core::outdoorPatientColumns())
                    + u" FROM OutDoor WHERE PatientCode = ?"_s,
                {patientCode});
    if (!visit.next())
        return std::nullopt;
    const auto text = [&visit](int column) { return db::text(visit, column); };
    // readPatient is given the same column set that built the SELECT list; the two calls have to
    // agree.
    return VisitBlock{text(0),
                      text(1),
                      text(2),
                      text(3),
                      text(4),
                      text(5),
                      text(6),
                      text(7),
                      core::readPatient(visit, core::outdoorPatientColumns())};
}

// Compares the serial by value, so a stored "007" matches 7. Should several rows match, the sort
// makes the lowest patient code win, and the choice is the same on each call.
std::optional<RecordVisit> recordVisit(const QSqlDatabase &conn, double serial, const QString &year)
{
    const core::PatientColumns columns = core::outdoorPatientColumns();
    auto query = db::run(conn,
                         u"SELECT Day, Month, Year, TimeHr, timeMin, SnoMonth, "_s
                             + core::patientSelectList(columns)
                             + u" FROM OutDoor WHERE VAL(SnoYear) = ? AND fYear = ?"
                               " ORDER BY PatientCode"_s,
                         {serial, year});
    if (!query.next())
        return std::nullopt;
    const auto text = [&query](int column) { return db::text(query, column); };
    return RecordVisit{text(0),
                       text(1),
                       text(2),
                       numberText(query, 3),
                       numberText(query, 4),
                       text(5),
                       core::readPatient(query, columns)};
}

// Two reads with one key: the visit first, then its charge lines. An absent visit returns before
// the second read, so the exception can only concern a visit that is stored.
TicketVisit ticketVisit(const QSqlDatabase &conn, double serial, const QString &year)
{
    const QVariantList key{serial, year};
    auto visit = db::run(conn,
                         u"SELECT Sex, PatientCode, OldPatientCode, CardNo, UnitCode FROM OutDoor"
                         " WHERE VAL(SnoYear) = ? AND fYear = ?"_s,
                         key);
    TicketVisit v;
    if (!visit.next())
        return v;
    v.found = true;
    v.sex = db::text(visit, 0);
    v.patientCode = db::text(visit, 1);
    v.oldPatientCode = db::text(visit, 2);
    v.cardNo = db::text(visit, 3);
    v.unitCode = db::text(visit, 4);
    auto line = db::run(conn,
                        u"SELECT ProcCode, ProcFees FROM OutDoorProcBill"
                        " WHERE VAL(SnoYear) = ? AND fYear = ? ORDER BY SlNo"_s,
                        key);
    if (!line.next())
        throw db::Error(0,
                        QCoreApplication::translate("reports",
                                                    "The visit has no charge line, so its "
                                                    "patient category cannot be read."));
    v.categoryCode = db::text(line, 0);
    // Null is tested before the conversion, so a fee that was never entered stays empty while a
    // stored zero is still turned into a money text.
    v.firstFee = line.value(1).isNull() ? QString() : core::moneyOrZero(line, 1).toString();
    return v;
}

namespace {

// Expects the number, then day, month and year. Both statements that feed it must select in that
// order, whatever their columns are called.
std::optional<NumberAndDate> numberAndDate(const std::optional<QStringList> &texts)
{
    if (!texts)
        return std::nullopt;
    return NumberAndDate{texts->at(0), texts->at(1), texts->at(2), texts->at(3)};
}

} // namespace

std::optional<NumberAndDate> visitNumber(const QSqlDatabase &conn, const QString &patientCode)
{
    return numberAndDate(
        firstRowTexts(conn,
                      u"SELECT SnoYear, Day, Month, Year FROM OutDoor WHERE PatientCode = ?"_s,
                      patientCode));
}

// Stays are found by the Code column of Indoor, visits by the PatientCode column of OutDoor,
// though the argument has the same name in both functions.
std::optional<NumberAndDate> stayNumber(const QSqlDatabase &conn, const QString &patientCode)
{
    return numberAndDate(firstRowTexts(conn,
                                       u"SELECT IPDNo, DateAdmDate, DateAdmMonth, DateAdmYear"
                                       " FROM Indoor WHERE Code = ?"_s,
                                       patientCode));
}

Rows visitRowsOfPatient(const QSqlDatabase &conn, const QString &patientCode)
{
    return storedRows(conn, u"SELECT * FROM OutDoor WHERE PatientCode = ?"_s, {patientCode});
}

// Uses the same condition as ticketVisit but returns each matching row, in no stated order.
Rows visitRows(const QSqlDatabase &conn, double serial, const QString &year)
{
    return storedRows(
        conn, u"SELECT * FROM OutDoor WHERE VAL(SnoYear) = ? AND fYear = ?"_s, {serial, year});
}

// Sorted like the charge line read in ticketVisit, so the first row here is the line that gives
// the visit its category.
Rows visitChargeLineRows(const QSqlDatabase &conn, double serial, const QString &year)
{
    return storedRows(conn,
                      u"SELECT * FROM OutDoorProcBill WHERE VAL(SnoYear) = ? AND fYear = ?"
                      " ORDER BY SlNo"_s,
                      {serial, year});
}

Rows companyRows(const QSqlDatabase &conn)
{
    return storedRows(conn, u"SELECT * FROM CompInfo"_s);
}

// Sorting by SlNo would mix the families, because advice is numbered from 1 again after the
// medicines; Ordinal keeps them apart.
Rows reportPrescriptionRows(const QSqlDatabase &conn, const QString &patientCode)
{
    return storedRows(conn,
                      u"SELECT SlNo, Heading, Description, SubDesc1, SubDesc2,"
                      " PatientCode FROM ReportPrescription WHERE PatientCode = ?"
                      " ORDER BY Ordinal"_s,
                      {patientCode});
}

Rows questionnaireRows(const QSqlDatabase &conn)
{
    // Sorts by the numeric value of Col1; as text, "10" would come before "2".
    return platform::reportengine::readScratch(
        conn, platform::reportengine::ScratchTable::Fields, u"VAL(Col1)");
}

// Returns whole rows for binding, where simplePrescription takes two columns of the first row.
Rows simplePrescriptionRows(const QSqlDatabase &conn, const QString &patientCode)
{
    return storedRows(
        conn, u"SELECT * FROM PrescriptionSimple WHERE PatientCode = ?"_s, {patientCode});
}

} // namespace reports
