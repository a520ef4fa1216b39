#pragma once

#include <core/data/lookups.h>
#include <core/data/patient.h>
#include <core/text/money.h>

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

// The stay record (Indoor) as the admission window reads and writes it, and the saves of an
// admission, a modification and a discharge, each one transaction.
namespace indoor {

struct Admission
{
    QString code; // the patient code, the stay's key everywhere
    QString ipdNo;
    QString year; // the financial year of the admission
    QString regNo;
    core::Patient patient; // the sex "M" or "F"
    QString diseaseCode;
    QDate admDate;
    QTime admTime;
    QDate discDate; // invalid while the patient is in
    QTime discTime;
    QString admCondition;
    QString provDiag;
    QString finalDiag;
    QString operativeProcedure;
    QString resultCondition;
    QString outcomeDelivery;
    QString consultant;
    QString refCode;
    QString room;
    QString bed;
    QString admBy;
    QString discBy;
    QString remark;
    // The edition-12 patient: religion, patient category, card number and whether he came
    // registered (else referred).
    QString casteCode;
    QString categoryCode;
    QString cardNo;
    bool registered = true;
};

// Whether IPD numbers run within a financial year or on over every year.
enum class IpdScope { Year, AllYears };

// The numbers a new admission is expected to get: shown before saving, drawn again at saving.
QString expectedPatientCode(const QSqlDatabase &db);

// The lists of the admission window: the diseases by name, the first address lines of the stays
// (or of the outdoor visits).
QStringList diseaseNames(const QSqlDatabase &db);
QStringList admissionAddresses(const QSqlDatabase &db);
QStringList outdoorAddresses(const QSqlDatabase &db);
// The code of the disease of that name; empty when there is none.
QString diseaseCode(const QSqlDatabase &db, const QString &name);
using core::nameOfCode;
// The ward (room type) of a room.
QString wardOfRoom(const QSqlDatabase &db, const QString &room);
QString expectedIpdNo(const QSqlDatabase &db, const QString &year, IpdScope scope = IpdScope::Year);

// The stored stay of a registration number (when not blank) or else of an IPD number, within
// a financial year; nothing when there is none.
std::optional<Admission> findAdmission(const QSqlDatabase &db,
                                       const QString &regNo,
                                       const QString &ipdNo,
                                       const QString &year);
// The stay of a patient code in a financial year: the stay found again by its identity.
std::optional<Admission>
storedAdmission(const QSqlDatabase &db, const QString &code, const QString &year);
// The earliest IPD number of a registration number's stays in a financial year; empty when it
// has none.
QString firstIpdNoOfRegNo(const QSqlDatabase &db, const QString &regNo, const QString &year);

// The patient of an outdoor visit, by its yearly serial number and financial year (the
// registration number an admission starts from): name, age, sex, salutation, age unit, father's
// or husband's name, address, disease, referring doctor, and in `code` the visit's patient code.
std::optional<Admission>
outdoorVisit(const QSqlDatabase &db, const QString &regNo, const QString &year);
// The latest outdoor visit of a registration number (the edition-12 desk's, numbered in the
// financial year) as an admission takes it: its patient, card number, religion, disease and
// referring doctor, and the category of the patient's category line (type 11); `code` is the
// visit's patient code.
std::optional<Admission>
latestVisitOfRegistration(const QSqlDatabase &db, const QString &regNo, const QString &year);
// The consultant of the patient's outdoor bills; empty when none names one.
QString outdoorConsultant(const QSqlDatabase &db, const QString &patientCode);

// What an admission takes from an outdoor visit: its patient (nothing when the visit is not
// stored) and the consultant of the visit's patient, or of `patientCode` when there is no visit.
struct OutdoorPatient
{
    std::optional<Admission> visit;
    QString consultant;
};
OutdoorPatient outdoorPatient(const QSqlDatabase &db,
                              const QString &regNo,
                              const QString &year,
                              const QString &patientCode);

// The IPD numbers of a financial year (or of every year) for browsing: the lowest, the highest,
// the next above and the next below a number; empty when there is none. After the highest,
// nextIpdNo gives one more than the highest number of every year, which no stay has.
QString firstIpdNo(const QSqlDatabase &db, const QString &year, IpdScope scope = IpdScope::Year);
QString lastIpdNo(const QSqlDatabase &db, const QString &year, IpdScope scope = IpdScope::Year);
QString nextIpdNo(const QSqlDatabase &db,
                  const QString &year,
                  double after,
                  IpdScope scope = IpdScope::Year);
QString previousIpdNo(const QSqlDatabase &db,
                      const QString &year,
                      double before,
                      IpdScope scope = IpdScope::Year);

// Who saves, and when.
struct SavedBy
{
    QString userCode;
    QString userName;
    QString currentYear;
    int edition = 0;
    int shift = 0;    // the shift chosen at start-up (1 chargeable, 2 unchargeable)
    QString unitCode; // the OPD unit chosen at start-up
};

// How a window writes the stays it saves: the numbering its IPD numbers are drawn in, whether it
// writes the edition-12 patient's marks (religion, category, registered or referred, card number
// and the admission charge of the shift in force; on insert also the shift and the OPD unit), and
// whether it writes the disease (a window without one leaves a stored disease as it is), and
// whether the name of a patient it admits is stored in capitals.
struct StayWriting
{
    IpdScope numbers = IpdScope::Year;
    bool patientMarks = false;
    bool disease = true;
    bool nameInCapitals = true; // an admitted patient's name is stored in capitals, else as typed
};

enum class AdmitResult {
    Admitted,
    BedTaken, // the bed is no longer free: nothing written
    // The IPD number typed belongs to another stay of its numbering (the year, or every year):
    // nothing written.
    IpdNoTaken,
    NotFound, // (modification) the stay is no longer there: nothing written
};

// A new admission: the patient code (unless `keepCode`, a code an outdoor desk gave that no
// stay has yet) and the IPD number (unless one was typed over the proposed one; drawn in the
// window's numbering) are drawn inside the transaction and written back into `admission`; the
// bed is taken, the first stay row opened at the room's rates, the room's automatic equipment
// started and the stay written. An admission without a bed takes none and starts no equipment:
// its stay row has no bed and no rates.
AdmitResult admitPatient(const QSqlDatabase &db,
                         Admission &admission,
                         bool keepCode,
                         bool ipdNoTyped,
                         const SavedBy &by,
                         const StayWriting &writing = {});

// Rewrites a stored stay found by its code and year; the Free mark, the discount and the year
// stay. When the bed of a stay still in changed, the new bed is taken (refused when it is not
// free), the old one freed and the open stay row moves to the new bed at its room's rates; a bed
// kept is marked occupied again. A stay
// already discharged keeps its bed and room: only the stay is rewritten, its discharge with it.
AdmitResult modifyAdmission(const QSqlDatabase &db,
                            const Admission &admission,
                            const QString &bedAtModify,
                            const SavedBy &by,
                            const StayWriting &writing = {});

// Books what a patient leaves owing at discharge (replacing an earlier booking).
void bookDueAfterDischarge(const QSqlDatabase &db,
                           const QString &patientCode,
                           core::Money due,
                           const SavedBy &by);

// A discharge ends a stay still in; one saved again rewrites the discharge of a stay already
// discharged with the values shown.
enum class DischargeSave { First, Again };

struct DischargeOptions
{
    DischargeSave save = DischargeSave::First;
    bool prepareFinalBill = false;
    bool writeIncentive = true;
    // The incentive's base leaves out the doctor's-visit lines of the patient's bills.
    bool incentiveLessVisits = false;
    StayWriting writing; // its numbering is not read
    // What the patient leaves owing where the company lets a balance stay, booked with the
    // discharge (replacing an earlier booking).
    std::optional<core::Money> dueLeft;
};

enum class DischargeResult {
    Discharged,
    NotFound,          // the stay is no longer there: nothing written
    AlreadyDischarged, // another workstation discharged it meanwhile: nothing written
    InvalidStay,       // the open stay row has no valid date or time in: nothing written
};

// The discharge of a stay still in: the running equipment stopped at the discharge date, the stay
// rewritten with the discharge, the open stay row closed with its days and amounts and its bed
// freed, the due left booked, the final-bill number and the doctor's incentive written once per
// patient. One transaction. Saved again, a discharged stay goes through the same steps but keeps
// its bed and room, and no bed is freed: the bed it left may be another patient's by now.
DischargeResult dischargePatient(const QSqlDatabase &db,
                                 const Admission &admission,
                                 const DischargeOptions &options,
                                 const SavedBy &by);

} // namespace indoor
