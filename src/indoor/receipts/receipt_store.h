#pragma once

#include <core/data/document_key.h>
#include <core/data/patient.h>
#include <core/text/money.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The indoor receipts and discounts (IndoorReceipt): one series of numbers a financial year for
// both kinds, and the look-ups of the windows that take them.
namespace indoor {

enum class ReceiptKind { Receipt, Discount };

struct IndoorReceipt
{
    QString patientCode;
    QString receiptNo;
    QString year;
    QDate date;
    core::Money receiptAmount;
    core::Money discountAmount;
    QString transactionType; // Bank.Code; "1" is cash
};

// Who saves: written on an insert only.
struct ReceiptSaver
{
    QString userCode;
    QString userName;
    QString currentYear;
};

// The number a new receipt of the year is expected to get.
QString expectedReceiptNo(const QSqlDatabase &db, const QString &year);

// The receipt of that number (its text as stored) and year; nothing when there is none.
std::optional<IndoorReceipt>
findReceipt(const QSqlDatabase &db, const QString &receiptNo, const QString &year);

// Browsing the year's rows of a kind by the numeric value of their number: empty text when
// there is none; `next` past the last gives the next free number of the year. Without a kind,
// every row of the year counts.
QString
firstReceiptNo(const QSqlDatabase &db, const QString &year, std::optional<ReceiptKind> kind);
QString lastReceiptNo(const QSqlDatabase &db, const QString &year, std::optional<ReceiptKind> kind);
QString nextReceiptNo(const QSqlDatabase &db,
                      const QString &year,
                      std::optional<ReceiptKind> kind,
                      double after);
QString previousReceiptNo(const QSqlDatabase &db,
                          const QString &year,
                          std::optional<ReceiptKind> kind,
                          double before);

// The receipts of every year, in the order of their number's value and then of their year: the
// one after (or before) the number and year given, or from nothing the first (or the last).
// Nothing when there is none.
std::optional<core::DocumentKey> receiptOfAllYears(const QSqlDatabase &db,
                                                   std::optional<double> from,
                                                   const QString &fromYear,
                                                   bool forward);
// One above the highest number of every year's receipts.
QString nextReceiptNoOfAllYears(const QSqlDatabase &db);
// The latest financial year holding a receipt of that number (its text); empty when none.
QString latestYearOfReceipt(const QSqlDatabase &db, const QString &receiptNo);

// Saves a receipt in one transaction. A loaded one (`stored`) is rewritten where it is: its
// number and year stay, and so do the user and year of its insert. A new one keeps a typed
// number that the year does not hold yet; otherwise its number is drawn at the save. The row
// as written (its number) is handed back through `receipt`.
void saveReceipt(const QSqlDatabase &db,
                 IndoorReceipt &receipt,
                 const std::optional<core::DocumentKey> &stored,
                 bool keepTypedNumber,
                 const ReceiptSaver &saver);

// The name of a payment channel; empty when the code is not listed.
QString bankName(const QSqlDatabase &db, const QString &code);

// The admitted patient lying in a bed (discharge date blank).
struct BedOccupant
{
    QString code;
    core::Patient patient;
};
std::optional<BedOccupant> occupantOfBed(const QSqlDatabase &db, const QString &bedCode);
// The bed of a stay (Indoor.Bed) and its short name; empty when there is none.
QString bedOfPatient(const QSqlDatabase &db, const QString &patientCode);
QString bedShortName(const QSqlDatabase &db, const QString &bedCode);

// Deletes every room-charge row of the patient, the open one too.
void removeRoomCharges(const QSqlDatabase &db, const QString &patientCode);

} // namespace indoor
