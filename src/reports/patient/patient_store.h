#pragma once

#include <core/data/patient.h>
#include <core/text/money.h>

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace platform::reportengine {
struct Rows;
}

// What the fixed-template patient documents read of a visit or a stay: their rows as stored,
// and the connection's scratch table of the printed prescription.
namespace reports {

// One printed line of a prescription, as the scratch table ReportPrescription holds it.
struct PrescriptionLine
{
    int slNo = 0;
    QString heading;
    QString description;
    QString subDesc1;
    QString subDesc2;

    bool operator==(const PrescriptionLine &) const = default;
};

// Empties the connection's ReportPrescription.
void clearReportPrescription(const QSqlDatabase &db);
// Adds a line for the visit; its texts are stored empty, never Null.
void addReportPrescription(const QSqlDatabase &db,
                           const QString &patientCode,
                           const PrescriptionLine &line);

// A visit's examinations, medicines and free-text prescription, as written.
struct PrescribedExamination
{
    QString exMainCode;
    QString exSubCode;
    QString examinationCode;
    QString fromWhen;
    QString examinationText;
};
QList<PrescribedExamination> prescribedExaminations(const QSqlDatabase &db,
                                                    const QString &patientCode);
struct PrescribedMedicine
{
    std::optional<QString> medicineCode; // none: Null
    std::optional<QString> whenToTakeCode;
    std::optional<double> days;
    QString qty;
};
QList<PrescribedMedicine> prescribedMedicines(const QSqlDatabase &db, const QString &patientCode);
struct SimplePrescription
{
    QString days;
    QString doctorCode;
};
std::optional<SimplePrescription> simplePrescription(const QSqlDatabase &db,
                                                     const QString &patientCode);

// The texts written for a stay's discharge.
struct DischargeTicketRow
{
    QString caseSummary, treatmentGiven, investigation, conditionDischarge, treatmentAdvised;
};
std::optional<DischargeTicketRow> dischargeTicketRow(const QSqlDatabase &db,
                                                     const QString &patientCode);

// A stay by its code, as the discharge ticket reads it.
struct DischargeStay
{
    QString regNo, bedCode;
    core::Patient patient;
    QString admDay, admMonth, admYear;
    QString discDay, discMonth, discYear;
    QString provDiag, consultantCode, refCode;
};
std::optional<DischargeStay> dischargeStay(const QSqlDatabase &db, const QString &patientCode);

// The stay's unit, amount (none when Null) and room codes.
struct StayPlace
{
    QString unitCode;
    std::optional<core::Money> amount;
    QString roomCode;
};
std::optional<StayPlace> stayPlace(const QSqlDatabase &db, const QString &patientCode);

// The first visit row of the patient code, of any year.
struct VisitBlock
{
    QString regNo, snoYear, diseaseCode;
    QString day, month, year;
    QString timeHr, timeMin; // as stored
    core::Patient patient;
};
std::optional<VisitBlock> visitOfPatient(const QSqlDatabase &db, const QString &patientCode);

// The visit of that yearly serial (taken as a number) in the year, as the record card prints it,
// the first by patient code.
struct RecordVisit
{
    QString day, month, year;
    QString hour, minute; // the stored numbers in their general format
    QString snoMonth;
    core::Patient patient;
};
std::optional<RecordVisit> recordVisit(const QSqlDatabase &db, double serial, const QString &year);

// The visit of the year by its serial taken as a number, and the code and fee of its first
// charge line (the lowest line number). Throws when the visit has no charge line.
struct TicketVisit
{
    bool found = false;
    QString sex, patientCode, oldPatientCode, cardNo, unitCode;
    QString categoryCode;
    QString firstFee; // empty when Null
};
TicketVisit ticketVisit(const QSqlDatabase &db, double serial, const QString &year);

// A visit's yearly serial and date by its patient code; a stay's IPD number and day of
// admission by its code.
struct NumberAndDate
{
    QString number;
    QString day, month, year;
};
std::optional<NumberAndDate> visitNumber(const QSqlDatabase &db, const QString &patientCode);
std::optional<NumberAndDate> stayNumber(const QSqlDatabase &db, const QString &patientCode);

// The rows the documents bind, every column as stored.
// The visit of the patient code.
platform::reportengine::Rows visitRowsOfPatient(const QSqlDatabase &db, const QString &patientCode);
// The visit of the yearly serial (taken as a number) in the year, and its charge lines by line.
platform::reportengine::Rows visitRows(const QSqlDatabase &db, double serial, const QString &year);
platform::reportengine::Rows
visitChargeLineRows(const QSqlDatabase &db, double serial, const QString &year);
platform::reportengine::Rows companyRows(const QSqlDatabase &db);
// The connection's printed prescription lines of the visit, as written.
platform::reportengine::Rows reportPrescriptionRows(const QSqlDatabase &db,
                                                    const QString &patientCode);
// The questionnaire's questions and answers as the connection's crptFields holds them, by the
// value of their number.
platform::reportengine::Rows questionnaireRows(const QSqlDatabase &db);
platform::reportengine::Rows simplePrescriptionRows(const QSqlDatabase &db,
                                                    const QString &patientCode);

} // namespace reports
