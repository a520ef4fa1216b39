#pragma once

#include <clinical/prescription_store.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// The free-text prescription of an outdoor visit: its texts, doctor and days (PrescriptionSimple,
// one row per visit) and its ticked medicines (presMedicine, a row per ticked quantity).
namespace clinical {

// The ten free texts, as PrescriptionSimple names them.
struct FreeTexts
{
    QString cheifComplaints;
    QString pastHistory;
    QString personalHistory;
    QString familyHistory;
    QString systematicExamination;
    QString investigation;
    QString diagnosis;
    QString advise;
    QString bodyDiscomfort;
    QString discontinuation;
    bool operator==(const FreeTexts &) const = default;
};

// A ticked quantity of a medicine: the medicine, its place in the list ("SN.") and the
// millilitres as text ("10" to "60").
struct MedicineTick
{
    QString medicineCode;
    QString slNo;
    QString qty;
    bool operator==(const MedicineTick &) const = default;
};

struct SavedFreeText
{
    FreeTexts texts;
    QDate date; // invalid when the stored parts make no date
    QString doctorCode;
    QString doctorName; // empty when the doctor is not in the master
    QString days;       // "Prescription for days:" as typed
};

// A visit's bill header as the free-text windows need it: its yearly serial, financial year
// and date.
struct VisitHeader
{
    QString serial;
    QString year;
    QDate date;
};

// The visit's bill header, taking the row's lock until the caller's transaction ends, so that
// two workstations saving for one visit save one after the other; nothing when there is none.
std::optional<VisitHeader> lockVisitHeader(const QSqlDatabase &db, const QString &visitCode);

struct FreeTextToSave
{
    QString visitCode;
    FreeTexts texts;
    QDate date;         // the date box; the visit's own date is stored when it has a bill header
    QString doctorCode; // the prescribing doctor; may be empty
    QString days;
    QList<MedicineTick> medicines;
    // Only this doctor's charge lines are marked shown (opened from his waiting list); empty:
    // every line of the visit.
    QString markedDoctor;
    QString financialYear;
    QString userName;
    QString userCode;
};

// The medicines by name: code and name.
QList<CodeName> medicinesByName(const QSqlDatabase &db);
std::optional<SavedFreeText> savedFreeText(const QSqlDatabase &db, const QString &visitCode);
QList<MedicineTick> savedMedicineTicks(const QSqlDatabase &db, const QString &visitCode);

// Writes the visit's PrescriptionSimple row, replaces its medicines and marks its own charge
// lines (by the serial and year of its own bill header) shown to the doctor, in one transaction.
// A blank visit code writes nothing.
void saveFreeText(const QSqlDatabase &db, const FreeTextToSave &prescription);

// One visit's row of the free-text history: the date (that of the saved medicines, with " / "
// and the doctor's name when the visit has a prescription row), the medicines with their
// quantities, and eight of the texts; nothing for a visit without saved medicines.
std::optional<QStringList> freeTextHistoryRow(const QSqlDatabase &db, const QString &visitCode);

} // namespace clinical
