#pragma once

#include <core/clinical/prescription_text.h>
#include <core/data/patient.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <optional>

// The prescription of an outdoor visit in its eight tables. Check-ups, tests, examinations,
// medicines, the hand-over to the medicine stock and the follow-up row are kept under the
// visit's code; diagnoses and advice under the patient's first-visit code, one set per patient.
namespace clinical {

struct CodeName
{
    QString code;
    QString name;
    bool operator==(const CodeName &) const = default;
};

// The rows of a query whose first two columns are a code and a name.
QList<CodeName> codeNames(QSqlQuery rows);

// A check-up column of the pad: the check-up's code, its short name and this visit's result.
struct CheckupResult
{
    QString code;
    QString shortName;
    QString result;
    bool operator==(const CheckupResult &) const = default;
};

struct TestLine
{
    QString code; // Investigation.Code
    QString name;
    QString result;
    QString centreCode; // Diagnostic.Code
    bool operator==(const TestLine &) const = default;
};

// The stored follow-up row: the show-again date's parts as stored and the days.
struct FollowUp
{
    QString showDay;
    QString showMonth;
    QString showYear;
    double showDaysAfter = 0;
};

// A stored examination row as the pad loads it: the finding (empty codes for the free text
// row) and the free text, nullopt when the field holds nothing.
struct StoredExamination
{
    core::ExaminationFinding finding;
    std::optional<QString> text;
    QString date; // "DD/MM/YYYY" of the row
};

// What is stored under a visit's code (and, for diagnoses and advice, under the code given).
struct PrescriptionDetail
{
    QList<CodeName> advice;
    QList<TestLine> tests;
    QList<CodeName> diagnoses;
    QList<CheckupResult> checkups; // with the short names of the check-ups
    QList<StoredExamination> examinations;
    QList<core::MedicineLine> medicines;
    std::optional<FollowUp> followUp;
};

// The patient block of the pad, from the first visit's OutDoor row.
using PadPatient = core::Patient;

// The check-ups of the master in their order on the pad (SlNo): code and short name.
QList<CodeName> checkupColumns(const QSqlDatabase &db);

std::optional<PadPatient> padPatient(const QSqlDatabase &db, const QString &firstVisitCode);

PrescriptionDetail loadPrescription(const QSqlDatabase &db, const QString &visitCode);
// Advice and diagnoses stored under the code.
// The advice of a visit (kept under the patient's first visit, core::visitAdviceCodes).
QList<CodeName> storedAdvice(const QSqlDatabase &db, const QString &visitCode);
QList<CodeName> storedDiagnoses(const QSqlDatabase &db, const QString &patientCode);
// The examination rows of the visit, by SlNo or in the order the database gives them.
QList<StoredExamination>
storedExaminations(const QSqlDatabase &db, const QString &visitCode, bool ordered);
QList<core::MedicineLine> storedMedicines(const QSqlDatabase &db, const QString &visitCode);
// The visit's check-up results by their short names, by SlNo or as the database gives them,
// and its test results by the investigations' names, by SlNo.
QList<core::NamedResult>
checkupResults(const QSqlDatabase &db, const QString &visitCode, bool ordered);
QList<core::NamedResult> testResults(const QSqlDatabase &db, const QString &visitCode);
// The English texts of the advice items in order; nullopt for an item no longer in the master.
QList<std::optional<QString>> adviceEnglish(const QSqlDatabase &db, const QStringList &codes);

// One visit's row of the prescription history: the date (that of the examination rows when the
// findings are shown), the examination, the medicines, and the tests followed by the check-ups.
// nullopt for a visit with none of the three texts.
struct HistoryRow
{
    QString date;
    QString examination;
    QString medicines;
    QString tests;
};
std::optional<HistoryRow> historyRow(const QSqlDatabase &db,
                                     const QString &visitCode,
                                     const QString &visitDate,
                                     bool typedExamination);

// A prescription as the pad saves it. Each list holds the pad's rows in order, blank ones
// included: a row's SlNo follows its place on the pad, and rows without a code are not stored.
struct PrescriptionToSave
{
    QString visitCode;
    QString year;       // the visit's financial year
    QString serial;     // the visit's yearly serial number
    QString doctorCode; // only this doctor's lines are marked shown; empty: every line
    QDate date;
    QDate showAgain;  // invalid: no date
    QString daysText; // "Prescription for days:" as typed
    QList<CheckupResult> checkups;
    QList<TestLine> tests;
    QStringList diagnosisCodes;
    QStringList adviceCodes;
    bool freeTextExamination = false; // one row with the typed text instead of the findings
    QString examinationText;
    QList<core::ExaminationFinding> findings;
    QList<core::MedicineLine> medicines;
    bool giveMedicine = false;
    QString userName;
    QString userCode;
};

// Replaces the visit's prescription (and the patient's diagnoses and advice) and marks the
// visit's lines shown to the doctor, all in one transaction. A visit without its bill header is
// refused (platform::Error) before anything is written.
void savePrescription(const QSqlDatabase &db, const PrescriptionToSave &prescription);

// Marks the charge lines of the visit numbered `serial` in the financial year shown to the
// doctor: every line, or only the doctor's when a doctor is given. Part of the caller's save.
void markShown(const QSqlDatabase &db,
               const QString &serial,
               const QString &year,
               const QString &doctorCode);

// Where SlNo of a table's rows starts: the first row's number.
enum class PrescriptionTable { Checkups, Tests, Diagnoses, Advice, Examinations, Medicines };
int firstSlNo(PrescriptionTable table);

} // namespace clinical
