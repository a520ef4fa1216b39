#pragma once

#include "equipment_rent.h"
#include "room_charges.h"

#include <core/text/money.h>

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace core {

// The variations of the indoor account that its windows need, by name. The defaults give the
// account as the bed map and the patient lists show it.
struct AccountOptions
{
    // Running equipment is charged up to this date (the statement date, the discharge date
    // picker, today); with `equipmentUpToOwnEnd` every use must have been stopped and is
    // charged up to its own stop date instead (the balance after discharge).
    QDate equipmentUpTo;
    bool equipmentUpToOwnEnd = false;
    // Bring the open stay row up to this moment first, as the receipt statements do; this
    // writes the row (see updateRoomCharge).
    std::optional<QDateTime> recomputeOpenStayAt;
    // Charge the open stay row up to this moment without writing it (the balance a discharge
    // is checked against, which must leave the database as it was when the discharge stops).
    std::optional<QDateTime> openStayChargedAt;
    // Only the receipts numbered below this one (the statement beside a stored receipt).
    std::optional<qint64> receiptsNumberedBelow;
    // Only the refunds numbered below this one, and of this financial year when given (the
    // earlier refunds of a refund being proposed).
    std::optional<qint64> refundsNumberedBelow;
    QString refundsOfYear;

    // A document number within its financial year.
    struct NumberInYear
    {
        QString year;
        double number = 0;
    };
    // Leaves out the one receipt of this number and year (the receipt a window shows), so that
    // a receipt of the same number in another year stays in.
    std::optional<NumberInYear> leaveOutReceipt;
    // Only the refunds before this one: those of earlier years, and those of its year numbered
    // below it (the earlier refunds of a refund being proposed).
    std::optional<NumberInYear> refundsBefore;
};

// The stored rows of one patient that the account is made of, in the order the statements show
// them. A Null amount stays empty, so that the account can refuse it.
struct AccountRows
{
    struct Bill
    {
        QString billNo;
        std::optional<Money> grandTotalAmount;
        QString date = {}; // "DD/MM/YYYY" as stored
        QString year = {};
    };
    struct Equipment
    {
        EquipmentUse use;
        EquipmentTerms terms;
        QString name;
    };
    struct Refund
    {
        QString code;
        std::optional<Money> amount;
        QString date = {}; // "DD/MM/YYYY" as stored
        QString year = {};
    };
    struct Receipt
    {
        QString receiptNo;
        Money receiptAmount;  // Null reads as 0: not counted
        Money discountAmount; // Null reads as 0: not counted
        QString date = {};    // "DD/MM/YYYY" as stored
        QString year = {};
    };

    QList<Bill> bills;          // ascending numeric BillNo
    QList<Equipment> equipment; // by EquipmentCode, then SlNo
    StayTotals stay;
    QList<Refund> refunds;
    QList<Receipt> receipts; // ascending numeric ReceiptNo
    RunningEnd runningEnd;   // where running equipment ends
};

// The account of one stay: each line the statements show and the four totals.
struct PatientAccount
{
    struct EquipmentLine
    {
        QString equipmentCode;
        QString name;
        qint64 slNo = 0;
        QString period;
        Money rent;
    };

    QList<AccountRows::Bill> billLines;
    QList<EquipmentLine> equipmentLines;
    StayTotals stay;
    QList<AccountRows::Refund> refundLines;
    QList<AccountRows::Receipt> receiptLines;

    Money charges;   // bills, equipment rent, room, nursing and doctor charges
    Money receipts;  // receipt amounts above 0
    Money discounts; // discount amounts above 0
    Money refunds;   // every refund, whatever its sign

    // What the patient still owes; negative when more was paid than charged.
    Money balance() const { return charges - receipts - discounts + refunds; }
};

// Computes the account from its rows. Nothing, with the reason in `problem`, when it cannot be
// computed: a bill or refund without an amount, an equipment use without a valid start, or a
// running use where every use must have been stopped. Never a made-up balance.
std::optional<PatientAccount>
computeAccount(const AccountRows &rows, const AccountOptions &options, QString *problem = nullptr);

// The first-time extra of an item is charged on the first of its uses in the order of the
// rows; item codes that differ only in letter case are the same item.
bool isFirstUse(const QString &previousCode, const QString &code);

// The period of a stay for the statements: "<admitted> To <discharged>", the discharge parts
// as stored or, while the patient is in, the working date.
QString admissionDischargeText(const QString &admDay,
                               const QString &admMonth,
                               const QString &admYear,
                               const QString &discDay,
                               const QString &discMonth,
                               const QString &discYear,
                               const QDate &workingDate);

} // namespace core
