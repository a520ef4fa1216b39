/*
 * Lists the amounts still due from discharged patients and opens a receipt for the one selected.
 * Each refresh first resets the grid to its heading row and then appends one row for each due,
 * recounting it from the patient's account on the way and storing a changed balance. The patient's
 * code travels in a column of no width, from which the receipt button and a double click take it.
 */
#include "frmViewReceiptPayment.h"

#include "dues_store.h"

#include <core/calc/account_store.h>
#include <core/registry/windows.h>
#include <kit/entry/window_placement.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// The order must match the headings in setDueGrid, and DueColumnCount has to stay last, as it
// gives the number of columns. The patient code and the kind have no heading and no width: they
// are carried for the code, not for the reader.
enum DueColumn {
    DueSn,
    DueIpdReg,
    DueParticulars,
    DueAmount,
    DuePatientCode,
    DueKind,
    DueColumnCount
};

} // namespace

frmViewReceiptPayment::frmViewReceiptPayment(QWidget *parent)
    : QWidget(parent)
    , msgItem(ui::named(new ui::FlexGrid, u"msgItem"_s))
    , cmdReceipt(ui::commandButton(tr("R&eceipt"), u"cmdReceipt"_s))
    , cmdShow(ui::commandButton(tr("&Refresh"), u"cmdShow"_s))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s))
{
    setObjectName(u"frmViewReceiptPayment"_s);
    setWindowTitle(tr("Indoor Due After Discharge"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(msgItem);
    auto *bar = new QHBoxLayout;
    bar->addWidget(cmdReceipt);
    bar->addStretch();
    bar->addWidget(cmdShow);
    bar->addWidget(cmdClose);
    layout->addLayout(bar);
    msgItem->setMinimumSize(560, 300);
    connect(cmdShow, &QPushButton::clicked, this, &frmViewReceiptPayment::cmdShow_Click);
    connect(cmdReceipt, &QPushButton::clicked, this, &frmViewReceiptPayment::cmdReceipt_Click);
    // The cell clicked is not passed on: cmdReceipt_Click takes the grid's current row.
    connect(msgItem, &QTableWidget::cellDoubleClicked, this, [this] { cmdReceipt_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { kit::closeWindow(this); });
    // The list is counted as the window opens.
    cmdShow_Click();
}

void frmViewReceiptPayment::setDueGrid()
{
    struct DueHeading
    {
        const char16_t *text;
        int width;
    };
    const DueHeading headings[DueColumnCount] = {{u"SN", 400},
                                                 {u"IPD / Reg.", 1000},
                                                 {u"Particulars", 5500},
                                                 {u"Amount", 1200},
                                                 {u"", 0},
                                                 {u"", 0}};
    // The fixed row and column are released before the grid shrinks to its heading; showDues fixes
    // them again. Shrinking to one row also drops the dues listed before, which a refresh would
    // otherwise list twice.
    msgItem->setFixedRows(0);
    msgItem->setFixedCols(0);
    msgItem->setRows(1);
    msgItem->setCols(DueColumnCount);
    for (int column = 0; column < DueColumnCount; ++column) {
        msgItem->setTextMatrix(0, column, QString::fromUtf16(headings[column].text));
        msgItem->setColWidth(column, headings[column].width);
        msgItem->widenToText(column); // the heading is a row of the list: it shows whole
    }
    for (const int column : {int(DueIpdReg), int(DueAmount)}) {
        if (QTableWidgetItem *item = msgItem->item(0, column))
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    msgItem->setColAlignment(DueAmount, Qt::AlignRight);
}

// Each stored due recounted from the account; a changed one is written back, a due no longer
// above 0 leaves the list. A recount that fails keeps the stored due, and says so.
void frmViewReceiptPayment::showDues()
{
    const auto cn = db::connection();
    QStringList failed;
    int shown = 0;
    // A stored due of 500 recounted as 300 is rewritten and shown as 300.00; recounted as 0 it is
    // rewritten but not shown; if the recount fails, 500.00 is shown.
    for (const DueRow &due : storedDues(cn)) {
        QString problem;
        const auto balance = core::dblGetBalanceAmountAfterDischarge(cn, due.patientCode, &problem);
        core::Money amount = due.dueAmount;
        if (!balance) {
            failed << u"%1: %2"_s.arg(due.patient.name, problem);
        } else {
            if (*balance != due.dueAmount)
                rewriteDue(cn, due.patientCode, *balance);
            amount = *balance;
        }
        // Tested after the rewrite, so that a settled due is stored even though it gets no row.
        // The serial number rises only for rows shown and so has no gaps.
        if (!amount.isPositive())
            continue;
        const int row = msgItem->Rows();
        msgItem->setRows(row + 1);
        msgItem->setTextMatrix(row, DueSn, QString::number(++shown));
        msgItem->setTextMatrix(row, DueIpdReg, due.ipdNo + u" / "_s + due.regNo);
        msgItem->setTextMatrix(row,
                               DueParticulars,
                               due.patient.salutation + u' ' + due.patient.name + u" / "_s
                                   + due.patient.fhName);
        msgItem->setTextMatrix(row, DueAmount, amount.toFixed2());
        msgItem->setTextMatrix(row, DuePatientCode, due.patientCode);
        msgItem->setTextMatrix(row, DueKind, u"Indoor"_s);
    }
    // The heading is fixed only when at least one due stands below it.
    if (msgItem->Rows() > 1)
        msgItem->setFixedRows(1);
    msgItem->setFixedCols(1);
    // Failures are gathered into one message after the list is full, so one bad account does not
    // hold up the others.
    if (!failed.isEmpty())
        ui::messages().warning(tr("These dues could not be recounted; their stored amount is "
                                  "shown:\n%1")
                                   .arg(failed.join(u'\n')));
}

// The order matters: showDues only appends rows and needs the grid reset first.
void frmViewReceiptPayment::cmdShow_Click()
{
    ui::guard(u"showDues"_s, [this] {
        setDueGrid();
        showDues();
    });
}

void frmViewReceiptPayment::cmdReceipt_Click()
{
    const int row = msgItem->Row();
    // Row 0 is the heading, so it opens nothing, and neither does a grid without a selected due.
    if (row < 1 || row >= msgItem->Rows())
        return;
    // The patient is given by code alone, with no bed, since he has been discharged. The window is
    // asked for one new receipt and closes once it is saved.
    core::OpenFor openFor;
    openFor.patientCode = msgItem->TextMatrix(row, DuePatientCode);
    openFor.mode = core::OpenMode::Receipt;
    openFor.direct = true;
    openFor.closeAfterSave = true;
    openFor.right = core::OpeningRight::Add;
    core::openWindow(u"frmIndoorReceipt"_s, openFor);
}

} // namespace indoor
