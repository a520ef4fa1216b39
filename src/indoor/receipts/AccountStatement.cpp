/*
 * Shows a patient's account as a two-sided grid, charges at the left and receipts at the right,
 * and opens the document behind a double-clicked line. The constructor lays out the headings;
 * showOutStandingAmountDetail remembers the subject, has the account computed and passes it to
 * fill, which writes the lines through setCharge and setReceipt and then the totals and the
 * balance. The double-click handlers read back what fill put into the cells: the letter before a
 * number, the word ending a receipt line, the year kept beside the text and the final bill's
 * hidden columns. A change to how fill writes a line must therefore be matched there.
 */
#include "AccountStatement.h"

#include <core/calc/account_store.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// These index statementHeadings. The charge values are also grid columns, but the receipt half
// moves one column right on the final bill, so grid code takes its first receipt column from
// receiptSl() and not from ReceiptSl.
enum StatementColumn {
    ChargeSl,
    ChargeParticular,
    ChargeDate,
    ChargeAmount,
    ReceiptSl,
    ReceiptParticular
};

constexpr int statementHeadingRows = 2;

using StatementHeading = platform::ui::GridColumn;

// Eight entries, four for each half, in the order of StatementColumn. The final bill's two extra
// columns have no entry, so SetGrid must pass over them before it looks up a heading.
const StatementHeading statementHeadings[] = {
    {u"SL No.", 600, Qt::AlignRight},
    {u"Particular", 2000, Qt::AlignLeft},
    {u"Date", 2300, Qt::AlignLeft},
    {u"Amount", 1000, Qt::AlignRight},
    {u"SL No.", 600, Qt::AlignRight},
    {u"Particular", 1000, Qt::AlignLeft},
    {u"Date", 1800, Qt::AlignLeft},
    {u"Amount", 1000, Qt::AlignRight},
};

// The box is made without a parent; the constructor's layout adopts it when it is added.
QLineEdit *totalBox(const QString &name)
{
    auto *box = ui::named(new QLineEdit, name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

// m_options has to be set before SetGrid runs, because columns() and receiptSl() depend on it. The
// balance box belongs to the window: it is not laid out here and may be null.
AccountStatement::AccountStatement(const Options &options, QLineEdit *balanceBox, QWidget *parent)
    : QGroupBox(tr("Receipt && Bill Details"), parent)
    , m_options(options)
    , msgBillReceipt(ui::named(new ui::FlexGrid, u"msgBillReceipt"_s))
    , txtBillTotal(totalBox(u"txtBillTotal"_s))
    , txtReceiptTotal(totalBox(u"txtReceiptTotal"_s))
    , m_balance(balanceBox)
{
    setObjectName(u"fraBillReceipt"_s);
    auto *layout = new QGridLayout(this);
    layout->addWidget(msgBillReceipt, 0, 0, 1, 4);
    layout->addWidget(new QLabel(tr("Bill Total:")), 1, 0, Qt::AlignRight);
    layout->addWidget(txtBillTotal, 1, 1);
    layout->addWidget(new QLabel(tr("Receipt Total:")), 1, 2, Qt::AlignRight);
    layout->addWidget(txtReceiptTotal, 1, 3);
    msgBillReceipt->setMinimumHeight(180);
    SetGrid();
    // The row and column carried by the signal are dropped; the handler asks the grid for its
    // current cell instead.
    connect(msgBillReceipt, &QTableWidget::cellDoubleClicked, this, [this] {
        msgBillReceipt_DblClick();
    });
}

void AccountStatement::SetGrid()
{
    ui::guard(u"SetGrid"_s, [this] {
        msgBillReceipt->setCols(columns());
        msgBillReceipt->setRows(statementHeadingRows);
        msgBillReceipt->setFixedRows(statementHeadingRows);
        QFont bold = msgBillReceipt->font();
        bold.setBold(true);
        for (int column = 0; column < columns(); ++column) {
            // The final bill's hidden kind and receipt-number columns.
            if (m_options.finalBill && (column == ChargeAmount + 1 || column == 9)) {
                msgBillReceipt->setColAlignment(column, Qt::AlignRight | Qt::AlignTop);
                // Zero width hides the column while its cells still hold the kind or the receipt
                // number that openByKind reads.
                msgBillReceipt->setColWidth(column, 0);
                continue;
            }
            // Maps a grid column to its heading. On the final bill column 6 becomes 6 - 5 + 4 = 5,
            // the receipt's Particular; on the ordinary statement the two sides cancel out and the
            // index is the column itself.
            const bool receiptSide = column >= receiptSl();
            const StatementHeading &heading =
                statementHeadings[receiptSide ? column - receiptSl() + ReceiptSl : column];
            // One heading over each half, in its first column.
            const bool opensHalf = column == ChargeSl || column == receiptSl();
            msgBillReceipt->setTextMatrix(
                0,
                column,
                opensHalf ? (column == ChargeSl ? u"Bill "_s : u"Receipt "_s) : QString());
            if (QTableWidgetItem *item = msgBillReceipt->item(0, column))
                item->setFont(bold);
            msgBillReceipt->setTextMatrix(1, column, QString::fromUtf16(heading.heading));
            // The serial columns carry the centred group headings: their cells are aligned one
            // by one (slAligned), the other columns as a whole.
            if (!opensHalf)
                msgBillReceipt->setColAlignment(column, heading.alignment | Qt::AlignTop);
            else
                slAligned(1, column);
            msgBillReceipt->setColWidth(column, heading.width);
        }
        // Each group heading spans the four visible columns of its half. On the final bill these
        // are 0 to 3 and 5 to 8, so the hidden columns 4 and 9 stay outside both spans.
        for (const int column : {int(ChargeSl), receiptSl()}) {
            msgBillReceipt->item(0, column)->setTextAlignment(Qt::AlignCenter);
            msgBillReceipt->setSpan(0, column, 1, 4);
        }
        fitWidth();
    });
}

// Has no effect on a cell without an item, so callers write the cell's text first.
void AccountStatement::slAligned(int row, int column)
{
    if (QTableWidgetItem *item = msgBillReceipt->item(row, column))
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Wide enough to show every column without scrolling sideways.
void AccountStatement::fitWidth()
{
    // Room for the frame on both sides and for a vertical scroll bar, counted even when none is
    // showing, so that its appearance does not cover a column.
    int width = 2 * msgBillReceipt->frameWidth()
                + msgBillReceipt->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    if (msgBillReceipt->verticalHeader()->isVisible())
        width += msgBillReceipt->verticalHeader()->sizeHint().width();
    for (int column = 0; column < columns(); ++column)
        width += msgBillReceipt->columnWidth(column);
    msgBillReceipt->setMinimumWidth(width);
}

// The balance box and the remembered subject are left as they are.
void AccountStatement::clear()
{
    msgBillReceipt->setRows(statementHeadingRows);
    txtBillTotal->clear();
    txtReceiptTotal->clear();
}

void AccountStatement::showOutStandingAmountDetail(const Subject &subject)
{
    // Kept so that the double-click handlers know the patient and can rebuild the same statement
    // after a window closes. A blank patient is remembered too.
    m_subject = subject;
    if (subject.patientCode.trimmed().isEmpty()) {
        msgBillReceipt->setRows(statementHeadingRows);
        return;
    }
    ui::guard(u"showOutStandingAmountDetail"_s, [&] {
        const auto cn = db::connection();
        const auto &globals = core::globals();
        core::AccountOptions options;
        // A valid discharge time switches the whole calculation to that moment: equipment, open
        // stay and both reference times below. The open stay is then never recomputed, whatever
        // updatesOpenStay says.
        const bool atDischarge = subject.chargedTo.isValid();
        options.equipmentUpTo = atDischarge ? subject.chargedTo.date() : subject.asOf;
        if (atDischarge)
            options.openStayChargedAt = subject.chargedTo;
        else if (m_options.updatesOpenStay)
            options.recomputeOpenStayAt = clock::now();
        options.leaveOutReceipt = subject.shownReceipt;
        options.receiptsNumberedBelow = subject.receiptsBelow;
        QString problem;
        const auto account =
            core::patientAccount(cn,
                                 subject.patientCode,
                                 options,
                                 atDischarge ? subject.chargedTo.date() : globals.gdtmToday,
                                 atDischarge ? subject.chargedTo : clock::now(),
                                 &problem);
        // Only the lines are removed here; the totals and the balance keep the figures of the last
        // statement that succeeded.
        if (!account) {
            msgBillReceipt->setRows(statementHeadingRows);
            ui::ShowErrorMessage(0, problem, u"showOutStandingAmountDetail"_s);
            return;
        }
        fill(*account,
             subject,
             core::getAdmissionDischargeDate(cn, subject.patientCode, globals.gdtmToday));
    });
}

void AccountStatement::setCharge(int line,
                                 const QString &particular,
                                 const QString &date,
                                 const QString &amount,
                                 const QString &year,
                                 int kind)
{
    const int row = statementHeadingRows + line - 1;
    if (msgBillReceipt->Rows() <= row)
        msgBillReceipt->setRows(row + 1);
    msgBillReceipt->setTextMatrix(row, ChargeSl, QString::number(line));
    slAligned(row, ChargeSl);
    // The year travels with the cell as its value; the double-click needs it beside the number to
    // find the document.
    msgBillReceipt->setCellValue(row, ChargeParticular, particular, year);
    msgBillReceipt->setTextMatrix(row, ChargeDate, date);
    msgBillReceipt->setTextMatrix(row, ChargeAmount, amount);
    // Only the final bill has a spare column here. On the ordinary statement column 4 is the
    // receipt's serial number, which the kind would overwrite.
    if (m_options.finalBill)
        msgBillReceipt->setTextMatrix(row, ChargeAmount + 1, QString::number(kind));
}

// Fills the right half of a row that may already hold a charge, so it touches nothing left of
// receiptSl(): columns 4 to 7 ordinarily, 5 to 8 and the hidden 9 on the final bill.
void AccountStatement::setReceipt(int line,
                                  const QString &particular,
                                  const QString &date,
                                  core::Money amount,
                                  const QString &number,
                                  const QString &year)
{
    const int row = statementHeadingRows + line - 1;
    if (msgBillReceipt->Rows() <= row)
        msgBillReceipt->setRows(row + 1);
    const int first = receiptSl();
    msgBillReceipt->setTextMatrix(row, first, QString::number(line));
    slAligned(row, first);
    msgBillReceipt->setTextMatrix(row, first + 1, particular);
    msgBillReceipt->setTextMatrix(row, first + 2, date);
    msgBillReceipt->setTextMatrix(row, first + 3, amount.toString());
    if (m_options.finalBill) // the receipt's number, its year kept beside it
        msgBillReceipt->setCellValue(row, first + 4, number, year);
}

void AccountStatement::fill(const core::PatientAccount &account,
                            const Subject &subject,
                            const QString &stay)
{
    Q_UNUSED(subject)
    msgBillReceipt->setRows(statementHeadingRows);
    int line = 0;
    // The handlers tell a bill from a refund by this leading B or R and take the rest of the text
    // as the number.
    for (const auto &bill : account.billLines)
        setCharge(++line,
                  u"B"_s + bill.billNo,
                  bill.date,
                  bill.grandTotalAmount->toString(),
                  bill.year,
                  1);
    for (const auto &use : account.equipmentLines)
        setCharge(++line, use.name, use.period, use.rent.toString(), {}, 2);
    // The ordinary double-click recognises the room line by the text Room, so that caption must
    // stay in step with the handler.
    const std::pair<QString, core::Money> stayLines[] = {
        {u"Room"_s, account.stay.room},
        {u"Nursing"_s, account.stay.nursing},
        {m_options.doctorCaption, account.stay.doctor},
    };
    for (const auto &[particular, amount] : stayLines) {
        // A zero amount gives no line and uses up no serial number.
        if (amount.isPositive())
            setCharge(++line,
                      particular,
                      m_options.finalBill && particular == u"Room" ? QString() : stay,
                      amount.toString(),
                      {},
                      3);
    }
    // Refunds stand among the charges because money given back raises what the patient owes again.
    for (const auto &refund : account.refundLines)
        setCharge(
            ++line, u"R"_s + refund.code, refund.date, refund.amount->toString(), refund.year, 4);
    line = 0;
    // One receipt can fill two lines: 500 received with a discount of 50 gives a Receipt line and
    // a Discount line under the same number. openByKind picks the mode from that last word.
    for (const auto &receipt : account.receiptLines) {
        const QString number = receipt.receiptNo.trimmed();
        if (receipt.receiptAmount.isPositive())
            setReceipt(++line,
                       number + u" Receipt"_s,
                       receipt.date,
                       receipt.receiptAmount,
                       number,
                       receipt.year);
        if (receipt.discountAmount.isPositive())
            setReceipt(++line,
                       number + u" Discount"_s,
                       receipt.date,
                       receipt.discountAmount,
                       number,
                       receipt.year);
    }
    // The stay's period and the receipt's kind are shown whole.
    msgBillReceipt->widenToText(ChargeDate);
    msgBillReceipt->widenToText(receiptSl() + 1);
    // Must come after the widening, since it adds up the current column widths.
    fitWidth();
    // Both totals come from the account's own sums, not from the lines above. With charges 1000,
    // refunds 100, receipts 700 and discounts 50, the totals are 1100 and 750 and the balance is
    // 350.
    const core::Money received = account.receipts + account.discounts;
    const core::Money charged = account.charges + account.refunds;
    txtBillTotal->setText(charged.toString());
    txtReceiptTotal->setText(received.toString());
    // What the patient owes, as every screen shows it: above 0 while money is due, below 0 when
    // more was paid than charged.
    if (m_balance)
        m_balance->setText((charged - received).toString());
}

// The bill, refund or room charges behind a charge line, found by number and year.
void AccountStatement::msgBillReceipt_DblClick()
{
    if (m_options.finalBill) {
        const int row = msgBillReceipt->Row();
        if (row >= statementHeadingRows)
            ui::guard(u"msgBillReceipt_DblClick"_s,
                      [&] { openByKind(row, msgBillReceipt->Col()); });
        // Runs after any double-click on the final bill, even on a heading or a line that opened
        // nothing.
        showOutStandingAmountDetail(m_subject);
        return;
    }
    ui::guard(u"msgBillReceipt_DblClick"_s, [this] {
        const int row = msgBillReceipt->Row();
        if (row < statementHeadingRows || msgBillReceipt->Col() > ChargeAmount)
            return;
        const QString particular = msgBillReceipt->TextMatrix(row, ChargeParticular);
        const QString patient = m_subject.patientCode;
        // Tested before the letters below, because Room also begins with the R of a refund.
        if (particular.startsWith(u"Room"_s)) {
            // Without a callback the room charges open freely; with one, its refusal ends the
            // double-click.
            if (m_options.mayOpenRoomCharges && !m_options.mayOpenRoomCharges())
                return;
            core::OpenFor openFor;
            openFor.patientCode = patient;
            openFor.direct = true;
            openFor.right = core::OpeningRight::View;
            kit::openWindowAndWait(u"frmRoomCharges"_s, openFor);
            showOutStandingAmountDetail(m_subject);
            return;
        }
        const bool bill = particular.startsWith(u'B');
        if (!bill && !particular.startsWith(u'R'))
            return;
        const QString number = particular.mid(1);
        // A text that merely begins with R, with no number after it, evaluates to 0 and opens
        // nothing.
        if (!bill && core::Val(number) <= 0)
            return;
        core::OpenFor openFor;
        openFor.patientCode = patient;
        openFor.documentNo = number;
        openFor.year = msgBillReceipt->CellValue(row, ChargeParticular).toString();
        openFor.direct = true;
        openFor.right = core::OpeningRight::View;
        kit::openWindowAndWait(bill ? u"frmIndoorBillDirect"_s : u"frmMRefund"_s, openFor);
        // Unlike the room branch, this one does not rebuild the statement itself; after a bill
        // that is left to the callback.
        if (bill && m_options.afterBill)
            m_options.afterBill();
    });
}

// The final bill's drill-down: the receipt behind a receipt line, and behind a charge line the
// window of its kind: 1 a bill, 2 the equipment, 3 the room charges, 4 a refund. Each by number
// and year, modal.
void AccountStatement::openByKind(int row, int column)
{
    core::OpenFor openFor;
    openFor.patientCode = m_subject.patientCode;
    openFor.direct = true;
    openFor.right = core::OpeningRight::View;
    if (column >= receiptSl() && column < receiptSl() + 4) {
        // Empty on rows where the charges run longer than the receipts.
        const QString number = msgBillReceipt->TextMatrix(row, 9).trimmed();
        if (number.isEmpty())
            return;
        openFor.documentNo = number;
        openFor.year = msgBillReceipt->CellValue(row, 9).toString();
        openFor.mode = msgBillReceipt->TextMatrix(row, receiptSl() + 1).endsWith(u"Discount"_s)
                           ? core::OpenMode::Discount
                           : core::OpenMode::Receipt;
        kit::openWindowAndWait(u"frmMIndoorReceipt"_s, openFor);
        return;
    }
    if (column > ChargeAmount)
        return;
    const QString particular = msgBillReceipt->TextMatrix(row, ChargeParticular);
    // A row holding only a receipt has an empty kind cell, which reads as 0 and falls to the
    // default.
    switch (msgBillReceipt->TextMatrix(row, ChargeAmount + 1).toInt()) {
    case 1:
    case 4: {
        const bool bill = particular.startsWith(u'B');
        openFor.documentNo = particular.mid(1);
        if (!bill && core::Val(openFor.documentNo) <= 0)
            return;
        openFor.year = msgBillReceipt->CellValue(row, ChargeParticular).toString();
        kit::openWindowAndWait(bill ? u"frmIndoorBillDirect"_s : u"frmMRefund"_s, openFor);
        return;
    }
    // The equipment window gets no number or year, only the patient.
    case 2:
        kit::openWindowAndWait(u"frmMEquipmentCharges"_s, openFor);
        return;
    case 3:
        if (m_options.mayOpenRoomCharges && !m_options.mayOpenRoomCharges())
            return;
        kit::openWindowAndWait(u"frmRoomCharges"_s, openFor);
        return;
    default:
        return;
    }
}

} // namespace indoor
