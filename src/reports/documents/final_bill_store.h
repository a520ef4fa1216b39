#pragma once

#include "admission_store.h"

#include <core/text/money.h>

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace reports {

struct StayBillLine
{
    std::optional<int> typeCode;
    QString description;
    core::Money rate;
    double qty = 0;
    core::Money amount;
};

// One indoor bill of the stay, of whatever financial year, with its lines and its own discount.
struct StayBill
{
    QString billNo;
    QString day;
    QString month;
    QString year;
    QList<StayBillLine> lines;
    core::Money discount; // a Null one reads as 0
};

// The rent of one use of an equipment item, counted up to the discharge date.
struct EquipmentUseRent
{
    QString name;
    core::Money rate;
    core::Money rent;
};

// One stay row (a bed between two moves) and what it holds; an amount is empty while open.
struct StayRow
{
    QString bedName;
    core::Money roomRate;
    core::Money nursingRate;
    core::Money doctorRate;
    double days = 0;
    std::optional<core::Money> roomAmount;
    std::optional<core::Money> nursingAmount;
    std::optional<core::Money> doctorAmount;
};

struct StayReceipt
{
    QString receiptNo;
    QString date;
    std::optional<core::Money> receipt;
    std::optional<core::Money> discount;
};

// Everything the final bills of one stay print.
struct FinalBillData
{
    Admission admission;
    QString finalBillNo;
    QList<StayBill> bills;
    QList<EquipmentUseRent> equipment; // by equipment code, then by use
    QList<StayRow> stays;              // by SlNo
    core::Money roomRent;
    core::Money nursing;
    core::Money doctor;
    QList<StayReceipt> receipts; // by receipt number
    core::Money refunds;
    QDate workingDate;
};

// The stay of the patient; the equipment still running is charged up to `discharge`.
std::optional<FinalBillData> readFinalBill(const QSqlDatabase &db,
                                           const QString &patientCode,
                                           const QDate &discharge,
                                           const QDate &workingDate);

} // namespace reports
