#pragma once

#include <core/data/patient.h>
#include <core/text/money.h>
#include <outdoor/visit.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <optional>

// The rows of the older receipt forms: consultation receipts (OutDoorConsult) and procedure
// receipts (OutDoorProc with their lines in OutDoorProcBill), each pointing through SnoOldYear at
// the patient's one row in OutDoor, which every receipt of the patient rewrites. The forms number
// over every year (one yearly serial over patients and both kinds of receipt, one monthly serial
// over both kinds of receipt) and mark their rows with the empty financial year: a receipt is the
// row of its number with that empty year, never a per-year desk's row of the same number. Typed
// numbers are read by their value ("07" is 7); numbers are written as plain digits.
namespace outdoor {

// The kinds of receipt.
enum class OlderReceiptKind { Consultation, Procedure };

// The older forms' tables and their numbering over every year.
VisitTables olderReceiptTables();
// The table of a kind's receipts.
QString olderReceiptTable(OlderReceiptKind kind);

// A typed serial as these forms store it: the number it starts with, in plain digits.
QString olderSerial(const QString &typed);

// The next yearly serial (what a new receipt is expected to get), the newest one in use, and the
// next monthly serial of the date's month: read now, for display; a save draws its own.
qint64 nextOlderSerial(const QSqlDatabase &db);
qint64 newestOlderSerial(const QSqlDatabase &db);
qint64 nextOlderMonthly(const QSqlDatabase &db, const QDate &date);

// The patient's row: the registration number, the monthly serial and date of the last receipt,
// the particulars (the sex as stored) and the referring doctor.
struct OlderPatient
{
    QString snoYear;
    QString snoMonth;
    QDate date; // invalid when the stored day, month and year make no date
    core::Patient patient;
    QString refDr;
};
std::optional<OlderPatient> findOlderPatient(const QSqlDatabase &db, const QString &patientNo);

// A receipt of either kind found by a number: its own, or its patient's.
struct OlderReceiptMatch
{
    OlderReceiptKind kind = OlderReceiptKind::Consultation;
    QString snoYear;
    QString snoOldYear; // the patient's registration number
    QString remarks;
    QString conDr;
    std::optional<core::Money> discount; // a consultation receipt's reads 0; Null stays empty
};
// The receipts of the kinds given whose own number (or, byPatientToo, whose patient's number) is
// the one typed, the lowest own number first: the receipt itself, or the earliest against the
// registration.
std::optional<OlderReceiptMatch> findOlderReceipt(const QSqlDatabase &db,
                                                  const QString &typed,
                                                  const QList<OlderReceiptKind> &kinds,
                                                  bool byPatientToo = true);

// What a receipt of either kind holds as stored; a Null amount stays empty.
struct OlderReceiptRow
{
    QString snoYear;
    QString snoOldYear;
    QString snoMonth;
    QDate date;
    std::optional<core::Money> discount;
    QString remarks;
};

// A consultation receipt as stored.
struct ConsultReceipt : OlderReceiptRow
{
    QString refDr;
    QString conDr;
    std::optional<core::Money> conFees;
    std::optional<core::Money> regFees;
    std::optional<QTime> time; // none when TimeHr is Null or the time is 0:00
};
std::optional<ConsultReceipt> findConsultReceipt(const QSqlDatabase &db, const QString &typed);

// The date of the patient's latest consultation receipt that carried a fee (consultation or
// registration): the start of the registration fee's validity.
std::optional<QDate> lastFeePaidDate(const QSqlDatabase &db, const QString &patientNo);

// A procedure receipt as stored, with its lines in their order, each named from the procedure
// master (empty when the master has no such code).
struct ProcReceiptLine
{
    QString code;
    QString name;
    core::Money fees;
};
struct ProcReceipt : OlderReceiptRow
{
    QList<ProcReceiptLine> lines;
};
std::optional<ProcReceipt> findProcReceipt(const QSqlDatabase &db, const QString &typed);

// Browsing the receipts of a kind by their number: the first, the last, the next above or the
// previous below a number; empty when there is none.
enum class OlderStep { First, Last, Next, Previous };
QString
steppedOlderReceipt(const QSqlDatabase &db, OlderReceiptKind kind, OlderStep step, double from = 0);

// What a form saves: the receipt on the form and the patient it was taken for.
struct OlderReceiptSave
{
    OlderReceiptKind kind = OlderReceiptKind::Consultation;
    // The stored receipt the form rewrites (its number); empty: a new receipt, numbered in the
    // save. The form writes over the receipt only at the version it loaded
    // (kit::DocumentWindow::writeOverLoaded).
    QString storedNumber;
    // The registration number of the patient's row the save rewrites; empty: a new patient, whose
    // row is added under the receipt's own number with a visit code of its own.
    QString patientNo;
    QDate date;
    core::Patient patient; // the sex as the chosen entry ("Male", "Female")
    QString refDr;
    QString remarks;
    // A consultation receipt.
    QString conDr;
    core::Money conFees;
    core::Money regFees;
    // A procedure receipt's lines; a line without a procedure name is not stored.
    QList<ProcReceiptLine> lines;
    // The discount and the consultation's time; the modify forms keep the stored ones.
    bool keepsDiscount = false;
    core::Money discount;
    std::optional<QTime> time;
    // A procedure receipt whose lines are all gone loses its header (the desk); otherwise the
    // header stays (the modify form).
    bool headerNeedsLines = true;
};

// The numbers the receipt was saved under.
struct OlderSaved
{
    QString snoYear;
    QString snoMonth;
    QString patientNo;
};

// Saves the receipt and the patient's row in one transaction. A new receipt draws its yearly and
// monthly serials (and a new patient's visit code) in the save; a stored receipt keeps its
// numbers, and draws a monthly serial only when its date moves into another month. Refused (a
// db::Error of a refused value, nothing written) when the stored receipt was changed or removed
// elsewhere since it was loaded, or when the patient's row is gone.
OlderSaved
saveOlderReceipt(const QSqlDatabase &db, const OlderReceiptSave &receipt, const SaveStamp &stamp);

// Deletes the receipt of that number (a procedure receipt with its lines); the patient's row
// stays.
void deleteOlderReceipt(const QSqlDatabase &db, OlderReceiptKind kind, const QString &number);

} // namespace outdoor
