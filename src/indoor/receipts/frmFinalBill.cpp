/*
 * Lists the stays discharged in a chosen month with their charges, receipts, discounts and
 * refunds, and prints the same figures for a range of days. Show reads the stays into m_pending,
 * and a timer then moves them into the grid in batches, asking the database for the sums of each
 * stay as its row is written. From then on the cells are the working data: the totals are added up
 * from their text, and a hidden column keeps the patient code for a later recount. m_busy holds
 * off Show, Print, Close and the double-click until the batches are done.
 */
#include "frmFinalBill.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/date_box.h>
#include <kit/entry/window_placement.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/reportengine/scratch.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>
#include <reports/layouts/frmRptcrptList.h>

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;

namespace indoor {

namespace {

// The order is relied on: fbSl to fbDischarged index the cells array in fillSome, fbBill to
// fbRefund must stay together in the order used by writeSums, and each value is the index of its
// entry in finalBillColumns.
enum FinalBillColumn {
    fbSl,
    fbIpdNo,
    fbName,
    fbAdmitted,
    fbDischarged,
    fbBill,
    fbReceipt,
    fbDiscount,
    fbRefund,
    fbCode
};

// One entry for each FinalBillColumn, in the same order. The last has no heading and no width, as
// it holds the patient code for the program and not for the reader.
const ui::GridColumn finalBillColumns[] = {
    {u"Sl.No.", 750, Qt::AlignRight},
    {u"Pat. No.", 750, Qt::AlignRight},
    {u"Patient Name", 2500, Qt::AlignLeft},
    {u"Adm. Date", 1100, Qt::AlignLeft},
    {u"Disc. Date", 1100, Qt::AlignLeft},
    {u"Bill", 1100, Qt::AlignRight},
    {u"Receipt", 1100, Qt::AlignRight},
    {u"Discount", 1100, Qt::AlignRight},
    {u"Refund", 1100, Qt::AlignRight},
    {u"", 0, Qt::AlignLeft},
};

// Must equal the number of entries above, since setGrid indexes finalBillColumns up to it.
constexpr int columnCount = 10;
// Stays counted between two turns of the event loop.
constexpr int staysPerTurn = 10;

// Each picker holds a full date and may display just a part of it, so cmdShow_Click takes the
// month from one and the year from the other.
QDateEdit *picker(const QString &name, const QString &format, const QDate &date)
{
    auto *box = ui::named(new kit::DateBox, name);
    box->setDate(date);
    box->setDisplayFormat(format);
    return box;
}

} // namespace

frmFinalBill::frmFinalBill(const core::OpenFor &, QWidget *parent)
    : QWidget(parent)
    , dtpMonth(picker(u"dtpMonth"_s, u"MMMM"_s, core::globals().gdtmToday))
    , dtpYear(picker(u"dtpYear"_s, u"yyyy"_s, core::globals().gdtmToday))
    , dtpDateFrom(picker(u"dtpDateFrom"_s, u"dd/MM/yyyy"_s, core::globals().gdtmToday))
    , dtpDateTo(picker(u"dtpDateTo"_s, u"dd/MM/yyyy"_s, core::globals().gdtmToday))
    , msgFinalBill(ui::named(new ui::FlexGrid, u"msgFinalBill"_s))
    , msgTotal(ui::named(new ui::FlexGrid, u"msgTotal"_s))
    , cmdShow(ui::named(new QPushButton(tr("&Show")), u"cmdShow"_s))
    , cmdPrint(ui::named(new QPushButton(tr("&Print")), u"cmdPrint"_s))
    , cmdClose(ui::named(new QPushButton(tr("&Close")), u"cmdClose"_s))
    , lblProgress(ui::named(new QLabel, u"lblProgress"_s))
    , m_filling(new QTimer(this))
{
    setObjectName(u"frmFinalBill"_s);
    setWindowTitle(tr("Final Bills"));
    cmdShow->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto *month = new QHBoxLayout;
    auto *monthLabel = new QLabel(tr("Select Month:"));
    monthLabel->setBuddy(dtpMonth);
    month->addWidget(monthLabel);
    month->addWidget(dtpMonth);
    month->addWidget(dtpYear);
    month->addWidget(cmdShow);
    month->addStretch();
    auto *range = new QHBoxLayout;
    range->addWidget(new QLabel(tr("Date From:")));
    range->addWidget(dtpDateFrom);
    range->addWidget(new QLabel(tr("Date To:")));
    range->addWidget(dtpDateTo);
    range->addWidget(cmdPrint);
    range->addStretch();
    range->addWidget(lblProgress);
    range->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(month);
    layout->addWidget(msgFinalBill, 1);
    layout->addWidget(msgTotal);
    layout->addLayout(range);
    msgTotal->horizontalHeader()->hide();
    msgTotal->setFocusPolicy(Qt::NoFocus);
    setGrid();
    // With an interval of 0 the timer fires whenever the event loop has dealt with its waiting
    // events, so painting and input get their turn between two batches.
    m_filling->setInterval(0);
    connect(m_filling, &QTimer::timeout, this, &frmFinalBill::fillSome);
    connect(cmdShow, &QPushButton::clicked, this, &frmFinalBill::cmdShow_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmFinalBill::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (!m_busy)
            kit::closeWindow(this);
    });
    // The row and column of the signal are dropped; the handler asks the grid for its current row.
    connect(
        msgFinalBill, &QTableWidget::cellDoubleClicked, this, [this] { msgFinalBill_DblClick(); });
}

frmFinalBill::~frmFinalBill() = default;

// Runs at construction and again before each Show. The list gets a heading row and one blank line,
// the totals grid a single line without a heading.
void frmFinalBill::setGrid()
{
    for (ui::FlexGrid *grid : {msgFinalBill, msgTotal}) {
        grid->setCols(columnCount);
        grid->setRows(grid == msgFinalBill ? 2 : 1);
        grid->setFixedRows(grid == msgFinalBill ? 1 : 0);
        for (int column = 0; column < columnCount; ++column) {
            const ui::GridColumn &shape = finalBillColumns[column];
            if (grid == msgFinalBill)
                grid->setTextMatrix(0, column, QString::fromUtf16(shape.heading));
            grid->setColWidth(column, shape.width);
            grid->setColAlignment(column, shape.alignment | Qt::AlignVCenter);
        }
    }
    // A date shows whole in its column, in both grids.
    for (const int column : {int(fbAdmitted), int(fbDischarged)}) {
        // The sample date is written only to be measured: the column is widened to it, the cell is
        // emptied again and the resulting width is copied to the totals grid.
        msgFinalBill->setTextMatrix(1, column, u"00/00/0000"_s);
        msgFinalBill->widenToText(column);
        msgFinalBill->setTextMatrix(1, column, QString());
        msgTotal->setColumnWidth(column, msgFinalBill->columnWidth(column));
    }
    // Wide enough for every column, the two grids column for column.
    int width = 2 * msgFinalBill->frameWidth()
                + msgFinalBill->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    if (msgFinalBill->verticalHeader()->isVisible())
        width += msgFinalBill->verticalHeader()->sizeHint().width();
    for (int column = 0; column < columnCount; ++column)
        width += msgFinalBill->columnWidth(column);
    msgFinalBill->setMinimumWidth(width);
    msgTotal->setMinimumWidth(width);
    msgTotal->setFixedHeight(msgTotal->rowHeight(0) + 2 * msgTotal->frameWidth() + 2);
    msgTotal->setTextMatrix(0, fbName, tr("Total"));
    for (int column = fbBill; column <= fbRefund; ++column)
        msgTotal->setTextMatrix(0, column, QString());
}

// Show: the stays discharged in the month of one picker and the year of the other, counted a
// few at a time; Show and Close wait meanwhile.
void frmFinalBill::cmdShow_Click()
{
    if (m_busy)
        return;
    // The grid, the counter and the pending stays are reset together, because fillSome takes its
    // row numbers from m_listed and expects the list to begin at row 1.
    setGrid();
    m_listed = 0;
    m_pending.clear();
    ui::guard(u"getData"_s, [this] {
        m_pending =
            staysDischargedIn(db::connection(), dtpMonth->date().month(), dtpYear->date().year());
    });
    // The timer is started even when there is no stay to list: its first turn finds m_pending
    // empty and goes to finishShow, which writes the totals and ends the waiting state.
    m_busy = true;
    setCursor(Qt::WaitCursor);
    m_filling->start();
}

// When staySums gives no result, the problem is shown here and the caller gets the sums as
// constructed, so a loop over many stays goes on with the next one.
StaySums frmFinalBill::sumsOf(const QString &patientCode) const
{
    StaySums sums;
    ui::guard(u"getBillAmount"_s, [&] {
        QString problem;
        if (const auto found =
                staySums(db::connection(), patientCode, core::globals().gdtmToday, &problem))
            sums = *found;
        else
            ui::ShowErrorMessage(0, problem, u"getBillAmount"_s);
    });
    return sums;
}

// Column fbBill + i takes amounts[i], so i = 2 writes the discounts into fbDiscount.
void frmFinalBill::writeSums(int row, const StaySums &sums)
{
    const Money amounts[] = {sums.charges, sums.receipts, sums.discounts, sums.refunds};
    for (int i = 0; i < 4; ++i)
        msgFinalBill->setTextMatrix(row, fbBill + i, amounts[i].toString());
}

void frmFinalBill::fillSome()
{
    // Constant through a run, since each stay taken from m_pending raises m_listed by one. With 23
    // stays the turns list 10, 10 and 3, and the label reads 10 of 23, then 20 of 23, then
    // nothing.
    const int total = int(m_listed + m_pending.size());
    for (int i = 0; i < staysPerTurn && !m_pending.isEmpty(); ++i) {
        const DischargedStay stay = m_pending.takeFirst();
        const int row = ++m_listed;
        // Row 0 is the heading, so the first stay goes into the blank line left by setGrid, and
        // the grid grows by one row for each stay after it.
        if (msgFinalBill->Rows() <= row)
            msgFinalBill->setRows(row + 1);
        const QString cells[] = {
            QString::number(row), stay.ipdNo, stay.name, stay.admitted, stay.discharged};
        for (int column = fbSl; column <= fbDischarged; ++column)
            msgFinalBill->setTextMatrix(row, column, cells[column]);
        // The stay itself is dropped after this turn; the code in its row is what lets a
        // double-click or a recount find the patient again.
        msgFinalBill->setTextMatrix(row, fbCode, stay.code);
        writeSums(row, sumsOf(stay.code));
    }
    lblProgress->setText(m_pending.isEmpty() ? QString() : tr("%1 of %2").arg(m_listed).arg(total));
    if (m_pending.isEmpty())
        finishShow();
}

void frmFinalBill::finishShow()
{
    // Without the stop the timer would go on firing and run fillSome on an empty list.
    m_filling->stop();
    calculateTotal();
    unsetCursor();
    m_busy = false;
}

// The totals of the cells of the list.
void frmFinalBill::calculateTotal()
{
    for (int column = fbBill; column <= fbRefund; ++column) {
        Money sum;
        // Starts below the heading. The amounts are parsed from the cells, so a line rewritten by
        // ReCalcFinalBill counts with its new figures once this runs again.
        for (int row = 1; row < msgFinalBill->Rows(); ++row)
            sum += Money::leadingAmount(msgFinalBill->TextMatrix(row, column));
        msgTotal->setTextMatrix(0, column, sum.toString());
    }
}

// Leaves the totals alone, so a caller who wants them to agree must run calculateTotal afterwards.
// A line without a patient code is skipped.
void frmFinalBill::ReCalcFinalBill(int row)
{
    const QString code = msgFinalBill->TextMatrix(row, fbCode);
    if (!code.isEmpty())
        writeSums(row, sumsOf(code));
}

// The final bill of the stay on the line, then the line counted again.
void frmFinalBill::msgFinalBill_DblClick()
{
    // Kept before the other window opens, so that the recount falls on the same line even if the
    // current row of the grid has changed by then.
    const int row = msgFinalBill->Row();
    if (m_busy || row < 1 || msgFinalBill->TextMatrix(row, fbCode).isEmpty())
        return;
    core::OpenFor openFor;
    openFor.patientCode = msgFinalBill->TextMatrix(row, fbCode);
    // Read back from the cell. Text of another form gives an invalid date, which the final bill
    // window ignores, keeping the date it already has.
    openFor.date = QDate::fromString(msgFinalBill->TextMatrix(row, fbDischarged), u"dd/MM/yyyy"_s);
    kit::openWindowAndWait(u"frmViewFinalBill"_s, openFor);
    ReCalcFinalBill(row);
    calculateTotal();
}

// The stays discharged in the range, with their final bill and receipts less refunds, for the
// list on the report engine.
void frmFinalBill::cmdPrint_Click()
{
    if (m_busy)
        return;
    const QDate from = dtpDateFrom->date();
    const QDate to = dtpDateTo->date();
    // Unlike Show, this works through the whole range within the one click.
    const bool written = ui::guard(u"CrystalReportFinalBillList"_s, [&] {
        const auto cn = db::connection();
        QList<reportengine::ScratchLine> lines;
        int number = 0;
        for (const DischargedStay &stay : staysDischargedBetween(cn, from, to)) {
            const StaySums sums = sumsOf(stay.code);
            reportengine::ScratchLine line;
            line.texts = {QString::number(++number),
                          stay.ipdNo,
                          stay.name,
                          stay.admitted,
                          stay.discharged,
                          sums.charges.toString(),
                          sums.receipts.toString(),
                          sums.discounts.toString(),
                          sums.refunds.toString()};
            // Net figures beside the texts: charges of 5000 with a discount of 500 give 4500, and
            // receipts of 5000 with a refund of 500 give 4500 as well.
            line.col11 = (sums.charges - sums.discounts).toDouble();
            line.col12 = (sums.receipts - sums.refunds).toDouble();
            lines << line;
        }
        // The lines are complete before the scratch table is emptied, so an exception while the
        // stays are read leaves the table untouched.
        reportengine::emptyScratch(cn, reportengine::ScratchTable::Fields);
        reportengine::appendScratch(cn, reportengine::ScratchTable::Fields, lines);
    });
    // The report is opened only over lines that were written, and only when there is a window host
    // to take it.
    if (!written || !core::windowHost())
        return;
    reports::ListMembers members;
    members.intReportType = 159;
    members.strHeading = u"Final Bill List ("_s + from.toString(u"dd/MM/yyyy"_s) + u" - "_s
                         + to.toString(u"dd/MM/yyyy"_s) + u")"_s;
    members.periodFrom = from;
    members.periodTo = to;
    core::windowHost()->adopt(new reports::frmRptcrptList(members));
}

} // namespace indoor
