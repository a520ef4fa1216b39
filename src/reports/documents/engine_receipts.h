#pragma once

#include "cash_bill_store.h"
#include "receipt_rows.h"

#include <core/data/patient.h>
#include <reports/layouts/frmRptBill.h>
#include <reports/layouts/frmRptReceiptFinalBill.h>
#include <reports/layouts/receipt_layouts.h>

#include <QDate>
#include <QSqlDatabase>

// The report-engine receipts and bills: each is read from the stored document of its number
// and financial year into the lines its window binds from crptFields and the values it prints
// above and below them; then the window shows or prints.
namespace reports {

// The lines and the header of a receipt on the receipt window.
struct EngineReceipt
{
    QList<ScratchLine> rows;
    ReceiptMembers members;
};

// The outdoor receipt: on the receipt window (type 33) or, printed at once, the half-sheet bill.
struct OutdoorReceipt
{
    QList<ScratchLine> rows;
    ReceiptMembers receipt;
    BillMembers bill;
    bool found = false;      // the bill is there
    bool visitFound = false; // and so is its visit: else only the serial and the age's 0 show
};

// The final bill: on the receipt window (type 52) or the half-sheet final bill.
struct FinalBillReceipt
{
    QList<ScratchLine> rows;
    ReceiptMembers receipt;
    FinalBillMembers halfSheet;
};

OutdoorReceipt
outdoorReceipt(const QSqlDatabase &db, const QString &serial, const QString &year, int edition);
EngineReceipt labReceipt(const QSqlDatabase &db, const QString &serial, const QString &year);
EngineReceipt
consultationReceipt(const QSqlDatabase &db, const QString &serial, const QString &year);
EngineReceipt
indoorBillReceipt(const QSqlDatabase &db, const QString &billNo, const QString &year, int edition);
// `asReceipt`: the receipt's amount ("Received"); otherwise its discount ("Discount of"). A
// receipt whose stay is missing throws.
EngineReceipt indoorReceipt(const QSqlDatabase &db,
                            const QString &receiptNo,
                            const QString &year,
                            bool asReceipt);
// The stay's whole final bill: its bills, receipts and refunds of every year, the equipment
// still running priced up to the working date.
FinalBillReceipt finalBillReceipt(const QSqlDatabase &db,
                                  const QString &patientCode,
                                  int edition,
                                  const QDate &workingDate);

// The receipt as the outdoor desk shows it, outside lab mode: its charge lines and totals, the
// patient as typed, and the refunds of the visit.
struct DeskReceiptValues
{
    QString serial;
    QString referredBy;
    core::Patient patient;
    QDate date;
    QString time;
    QString registrationNo;
    QList<ReceiptLine> lines;
    std::optional<core::Money> discount;
    core::Money total; // the grand total: the lines less the discount
    QList<core::Money> refunds;
};
OutdoorReceipt deskReceipt(const DeskReceiptValues &desk, int edition);
// The same values of a stored visit, for a desk that has moved on to another one; nothing
// when the visit has no bill.
std::optional<DeskReceiptValues>
storedDeskReceipt(const QSqlDatabase &db, const QString &serial, const QString &year);

// Write the rows and show the window (or print it at once). A failure is told in the common
// error box under the feeder's name, and nothing is shown or printed; false then.
bool CrystalReportOutdoorReceipt(const QString &serial, const QString &year);
bool CrystalReportLabBill(const QString &serial, const QString &year);
bool CrystalReportDrConsultReceipt(const QString &serial, const QString &year);
bool CrystalReportIndoorBill(const QString &billNo, const QString &year);
bool CrystalReportIndoorReceipt(const QString &receiptNo, const QString &year, bool asReceipt);
bool CrystalReportFinalBill(const QString &patientCode);
// The desk's receipt, printed at once without a window.
bool printDeskReceipt(const DeskReceiptValues &desk);

// Makes the report dispatcher's documents 1, 31, 32 and 52 by the engine while receipts do not
// go to the raw printer.
void installEngineReceipts();

} // namespace reports
