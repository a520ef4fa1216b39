#pragma once

#include <core/text/money.h>

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The medicine account of admitted patients: dues entered against a stay (MedicinePending) and
// the amounts received against them (MedicineDueReceipt). Both books are numbered over the whole
// table, all financial years, and browsed within one financial year by FYear.
namespace indoor {

enum class MedicineBook { Due, Receipt };

QString medicineTable(MedicineBook book);

// One due or receipt as stored.
struct MedicineEntry
{
    QString code;
    QString patientCode;
    core::Money amount;
    QDate date;
    QString fYear;
};

// What a patient owes for medicines, the entry on show set aside: its amount is `shown`, and
// neither sum counts it.
struct MedicineFigures
{
    core::Money due;
    core::Money received;
    core::Money shown;
    core::Money balance() const { return due - received; }
};

// The figures of a patient with the entry numbered `shownNo` set aside: a due by its exact text,
// a receipt by its numeric value. All zero for a blank patient code.
MedicineFigures medicineFigures(const QSqlDatabase &db,
                                MedicineBook book,
                                const QString &patientCode,
                                const QString &shownNo);

// The number a new entry is expected to get: 1 + the highest of the whole book.
QString expectedMedicineNo(const QSqlDatabase &db, MedicineBook book);

// The entry with that number, whatever its year.
std::optional<MedicineEntry>
findMedicineEntry(const QSqlDatabase &db, MedicineBook book, const QString &code);

// Browsing the entries of a financial year by their numeric number; an empty number when there
// is none. Next past the last gives a fresh number: for dues 1 + the year's highest, for
// receipts 1 + the whole book's highest.
QString firstMedicineNo(const QSqlDatabase &db, MedicineBook book, const QString &year);
QString lastMedicineNo(const QSqlDatabase &db, MedicineBook book, const QString &year);
QString nextMedicineNo(const QSqlDatabase &db, MedicineBook book, const QString &year, double from);
QString
previousMedicineNo(const QSqlDatabase &db, MedicineBook book, const QString &year, double from);

struct MedicineSavedBy
{
    QString userCode;
    QString userName;
    QString currentYear;
};

// Why a save was not made.
enum class MedicineRefusal {
    None,
    OverBalance, // a receipt above what the patient owes now
    Gone,        // the entry being modified was deleted meanwhile
};

struct MedicineSave
{
    MedicineRefusal refused = MedicineRefusal::None;
    QString code; // the number the entry got (or kept)
};

// Saves an entry in one transaction, dated `entry.date`. A new one (`modified` empty) draws its
// number and takes the current financial year; a modified one keeps its number, year and user,
// and takes the new amount and date (a due also its patient). A receipt is checked against the
// patient's balance with the stay held, so two cashiers cannot both take the same balance.
MedicineSave saveMedicineEntry(const QSqlDatabase &db,
                               MedicineBook book,
                               const MedicineEntry &entry,
                               const std::optional<QString> &modified,
                               const MedicineSavedBy &by);

// Deletes the one entry with that number.
void deleteMedicineEntry(const QSqlDatabase &db, MedicineBook book, const QString &code);

} // namespace indoor
