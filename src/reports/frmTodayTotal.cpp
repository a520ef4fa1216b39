/*
 * Shows the money totals of one day and recomputes them on a timer, at a change of day and once at
 * construction. The day lives in the session globals, not in the panel: the day buttons write it
 * there, and both the computation and the reports read it back. Each recomputation fills a local
 * result first and writes the labels only when it has succeeded. Clicks on labels arrive through
 * an event filter, which looks the label up in a map of report numbers that is filled while the
 * grid is built.
 */
#include "frmTodayTotal.h"

#include "catalogue.h"
#include "print_report.h"

#include <core/calc/day_totals_store.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/session/view_switches.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace ui = platform::ui;

constexpr int refreshMilliseconds = 10000;

QFrame *rule()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// amount() already runs in the initializer list, when only the QWidget base and the earlier fields
// exist, so it must not touch m_reports. makeTotals() does fill that map and therefore waits for
// the constructor's body.
frmTodayTotal::frmTodayTotal(QWidget *parent)
    : QWidget(parent)
    , lblDate(ui::named(new QLabel, u"lblDate"_s))
    , cmdVisible(ui::commandButton(tr("X"), u"cmdVisible"_s))
    , lblOutDoor(amount(u"lblOutDoor"_s))
    , lblIndoor(amount(u"lblIndoor"_s))
    , lblProcedure(amount(u"lblProcedure"_s))
    , lblInvestigation(amount(u"lblInvestigation"_s))
    , lblOtherIncome(amount(u"lblOtherIncome"_s))
    , lblTotal(amount(u"lblTotal"_s))
    , lblExpense(amount(u"lblExpense"_s))
    , lblRefund(amount(u"lblRefund"_s))
    , lblnetTotal(amount(u"lblnetTotal"_s))
    , lblMedicine(amount(u"lblMedicine"_s))
    , lblLab(amount(u"lblLab"_s))
    , fraPreviousNext(ui::named(new QFrame, u"fraPreviousNext"_s))
    , cmdPrevious(ui::commandButton(tr("<"), u"cmdPrevious"_s))
    , cmdNext(ui::commandButton(tr(">"), u"cmdNext"_s))
    , cmdLast(ui::commandButton(tr(">|"), u"cmdLast"_s))
    , Timer1(ui::named(new QTimer(this), u"Timer1"_s))
{
    setObjectName(u"frmTodayTotal"_s);
    cmdVisible->setFixedWidth(fontMetrics().horizontalAdvance(u"XX"_s) * 2);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(makeTotals());
    layout->addWidget(fraPreviousNext);
    auto *days = new QHBoxLayout(fraPreviousNext);
    days->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : {cmdPrevious, cmdNext, cmdLast})
        days->addWidget(button);

    connect(cmdVisible, &QPushButton::clicked, this, &frmTodayTotal::cmdVisible_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, [this] {
        showDay(core::globals().gdtmTotalsDate.addDays(-1));
    });
    connect(cmdNext, &QPushButton::clicked, this, [this] {
        showDay(core::globals().gdtmTotalsDate.addDays(1));
    });
    connect(cmdLast, &QPushButton::clicked, this, [this] { showDay(core::globals().gdtmToday); });
    connect(Timer1, &QTimer::timeout, this, &frmTodayTotal::Timer1_Timer);

    auto &globals = core::globals();
    // A valid day left in the globals is kept, so a new panel opens on the day last chosen; only
    // an unset one becomes today.
    if (!globals.gdtmTotalsDate.isValid())
        globals.gdtmTotalsDate = globals.gdtmToday;
    lblDate->setText(platform::clock::formatDate(globals.gdtmTotalsDate));
    showTotals();
    Timer1->start(refreshMilliseconds);
}

// The heads and their amounts, in rows; a click on a head or its amount opens the head's day
// report, the refund amount the indoor and the outdoor refunds, one preview each.
QGridLayout *frmTodayTotal::makeTotals()
{
    auto *grid = new QGridLayout;
    int row = 0;
    grid->addWidget(head(tr("Date:"), u"Label15"_s), row, 0);
    grid->addWidget(lblDate, row, 1, 1, 2);
    grid->addWidget(cmdVisible, row++, 3, Qt::AlignRight);
    grid->addWidget(head(tr("Collection"), u"Label1"_s), row, 0);
    grid->addWidget(head(tr("Amount"), u"Label2"_s), row++, 2, 1, 2, Qt::AlignRight);
    // A row has the caption in column 0, an optional sign in column 1 and the value across columns
    // 2 and 3. The counter moves on with the value, the last widget placed, so caption, sign and
    // value share one row.
    const auto addRow = [&](QLabel *caption, QLabel *sign, QLabel *value) {
        grid->addWidget(caption, row, 0);
        if (sign)
            grid->addWidget(sign, row, 1);
        grid->addWidget(value, row++, 2, 1, 2);
    };
    const auto addRule = [&] { grid->addWidget(rule(), row++, 0, 1, 4); };

    QLabel *outdoor = head(tr("Outdoor:"), u"lblLblOutDoor"_s);
    QLabel *indoor = head(tr("Indoor:"), u"lblLblInDoor"_s);
    QLabel *procedure = head(tr("Procedure:"), u"lblLblProcedure"_s);
    QLabel *investigation = head(tr("Investigation:"), u"lblLInvestigation"_s);
    QLabel *otherIncome = head(tr("Other Income:"), u"lblLblOtherIncome"_s);
    QLabel *expense = head(tr("(-) Expense:"), u"lblLblExpense"_s);
    QLabel *refund = head(tr("(-) Refund:"), u"lblLblRefund"_s);
    QLabel *lab = head(tr("Lab. :"), u"lblLblLab"_s);
    addRow(outdoor, nullptr, lblOutDoor);
    addRow(indoor, nullptr, lblIndoor);
    addRow(procedure, nullptr, lblProcedure);
    addRow(investigation, nullptr, lblInvestigation);
    addRow(otherIncome, nullptr, lblOtherIncome);
    addRule();
    addRow(head(tr("Total:"), u"Label11"_s), nullptr, lblTotal);
    addRule();
    addRow(expense, head(tr("(-)"), u"Label10"_s), lblExpense);
    addRow(refund, head(tr("(-)"), u"Label12"_s), lblRefund);
    addRule();
    addRow(head(tr("Net Total:"), u"lblLblNetTotal"_s), nullptr, lblnetTotal);
    addRule();
    addRow(head(tr("Medicine:"), u"lblLblMedicine"_s), nullptr, lblMedicine);
    addRow(lab, nullptr, lblLab);

    // The numbers are those handed to PrintReport. The refund row has no value label here because
    // its amount runs other reports than its caption: 69 for the caption, 53 and then 65 for the
    // amount.
    const QList<std::tuple<QLabel *, QLabel *, QList<int>>> clicks{
        {outdoor, lblOutDoor, {26}},
        {indoor, lblIndoor, {41}},
        {procedure, lblProcedure, {24}},
        {investigation, lblInvestigation, {27}},
        {otherIncome, lblOtherIncome, {44}},
        {expense, lblExpense, {45}},
        {refund, nullptr, {69}},
    };
    for (const auto &[caption, value, reports] : clicks) {
        clickable(caption, reports);
        if (value)
            clickable(value, reports);
    }
    clickable(lblRefund, {53, 65});

    // The lab labels are hidden, not left out, because writeTotals still sets the text of lblLab
    // in every edition.
    if (!core::currentEdition().showsLabCollection) {
        lab->hide();
        lblLab->hide();
    }
    return grid;
}

// The minimum width holds ten digits and two decimals, so the panel does not change its width as
// ordinary amounts grow.
QLabel *frmTodayTotal::amount(const QString &name)
{
    auto *label = ui::named(new QLabel, name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(fontMetrics().horizontalAdvance(u"0000000000.00"_s));
    return label;
}

QLabel *frmTodayTotal::head(const QString &text, const QString &name)
{
    return ui::named(new QLabel(text), name);
}

// The filter and the map entry belong together: without the filter no click arrives, and without
// the entry eventFilter passes the click on unused.
void frmTodayTotal::clickable(QLabel *label, const QList<int> &reports)
{
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    m_reports.insert(label, reports);
}

// Acts when the left button is released over a registered label and then swallows the event;
// everything else goes to the base class.
bool frmTodayTotal::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const auto found = m_reports.constFind(watched);
        if (found != m_reports.cend()) {
            runReports(*found);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The panel sits in the work area without a caption or title-bar buttons; its X hides it.
void frmTodayTotal::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The sub-window is the parent only once the panel has been put in the work area, so its flags
    // cannot be set in the constructor. The first show alone does this, and m_framed is set
    // beforehand so that a show event caused by the change returns here.
    if (m_framed)
        return;
    m_framed = true;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint);
}

// m_failureShown picks the way a failure is handled. If ticks 1 to 3 fail, the guard tells the
// first and the other two return silently; a success at tick 4 clears the flag, so a failure at
// tick 5 is told again. A failed run returns before writeTotals and leaves the old figures
// standing.
void frmTodayTotal::showTotals()
{
    auto &globals = core::globals();
    core::DayTotals totals;
    const auto compute = [&] {
        totals = core::calculateDayTotals(
            platform::db::connection(), globals.gdtmTotalsDate, globals.gstrCurrentYear);
    };
    if (!m_failureShown) {
        if (!ui::guard(u"showTotals"_s, compute)) {
            m_failureShown = true;
            return;
        }
    } else {
        // The failure has been told; the next ticks try again without telling it again.
        try {
            compute();
        } catch (const std::exception &) {
            return;
        }
    }
    m_failureShown = false;
    writeTotals(totals);
}

void frmTodayTotal::writeTotals(const core::DayTotals &totals)
{
    const std::pair<QLabel *, core::Money> amounts[] = {
        {lblOutDoor, totals.drVisit},
        {lblIndoor, totals.indoor},
        {lblProcedure, totals.procedure},
        {lblInvestigation, totals.investigation},
        {lblOtherIncome, totals.otherIncome},
        {lblMedicine, totals.medicine},
        {lblTotal, totals.total()},
        {lblExpense, totals.expense},
        {lblRefund, totals.refund()},
        {lblnetTotal, totals.netTotal()},
        {lblLab, totals.lab},
    };
    for (const auto &[label, money] : amounts)
        label->setText(money.toString());
}

// The global day has to change before showTotals, which takes its day from there and not from an
// argument.
void frmTodayTotal::showDay(const QDate &day)
{
    core::globals().gdtmTotalsDate = day;
    lblDate->setText(platform::clock::formatDate(day));
    showTotals();
}

// The timer keeps running while the panel is hidden, but its ticks then cost no database read.
void frmTodayTotal::Timer1_Timer()
{
    if (isVisible())
        showTotals();
}

void frmTodayTotal::cmdVisible_Click()
{
    // The sub-window is hidden as well, since hiding the panel alone would leave its empty frame
    // in the work area.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->hide();
    hide();
    core::saveViewSwitch(u"ViewCollectionToolbar"_s, false);
}

// The day's reports of a head, for the day shown, each in a preview of its own.
void frmTodayTotal::runReports(const QList<int> &numbers)
{
    // The day is read once, so all reports of one click cover the same day even if the global
    // changes in between.
    const QDate day = core::globals().gdtmTotalsDate;
    for (const int number : numbers) {
        // Starting from false makes a rights check that fails count as a refusal. A refusal also
        // ends the loop: with 53 and 65, refusing 53 skips 65, while refusing 65 comes after 53
        // has been run.
        bool allowed = false;
        ui::guard(u"Label_Click"_s, [&] { allowed = mayRunReport(number); });
        if (!allowed) {
            ui::messages().beep();
            return;
        }
        // The period starts and ends on the same day.
        PrintReport(number, nullptr, DirectPeriod{day, day});
    }
}

} // namespace reports
