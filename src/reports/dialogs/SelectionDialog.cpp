/*
 * Lets the user tick rows of a table and passes the ticked codes to a report. The ticks live in
 * two places: column 0 of the grid, which fill reads, and the table itself, which writeTicks
 * updates. Each tick action changes the grid first and then writes the same rows to the table. The
 * list is filled in the constructor, by ShowForm when the opener names another table, and once
 * more at the first showing for income and expense heads.
 */
#include "SelectionDialog.h"

#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>
#include <reports/engine/parameters.h>
#include <reports/engine/request.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace ui = platform::ui;

// The code column serves both to fill the list and to find the rows again when ticks are written.
const QString nameField = u"Name"_s;
const QString codeField = u"Code"_s;

} // namespace

SelectionDialog::SelectionDialog(const SelectionForm &form, QWidget *parent)
    : ReportDialogFrame(form.form, form.caption, parent)
    , m_form(form)
    , Frame1(ui::named(new QGroupBox(tr("Select")), u"Frame1"_s))
    , msgSelection(ui::named(new ui::FlexGrid, u"msgSelection"_s))
    , txtSelection(ui::named(new QLineEdit, u"txtSelection"_s))
    , cmdSelectionAll(ui::commandButton(tr("All"), u"cmdSelectionAll"_s))
    , cmdSelectionNone(ui::commandButton(tr("None"), u"cmdSelectionNone"_s))
    , cmdSelectionSelect(ui::commandButton(tr("Select"), u"cmdSelectionSelect"_s))
    , cmdSelectionUnselect(ui::commandButton(form.unselectCaption, u"cmdSelectionUnselect"_s))
{
    auto *criteria = new QWidget;
    auto *layout = new QVBoxLayout(criteria);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *period = makePeriodFrame();
    if (period)
        layout->addWidget(period);
    layout->addWidget(makeSelectFrame());
    // The hidden box holds the choice between income and expense heads. It has to exist before the
    // Form_Load step below, because fillList reads it whenever expenseHeads is set.
    if (m_form.expenseHeads) {
        chkExpense = ui::named(new QCheckBox, u"chkExpense"_s);
        chkExpense->hide();
        layout->addWidget(chkExpense);
    }
    setCriteria(criteria);

    // The chain begins with the rate box or the dates when the form has them, otherwise with the
    // search box. The tick buttons come after Close.
    QList<QWidget *> order;
    for (QWidget *control :
         std::initializer_list<QWidget *>{chkPrintSelfRate, dtpDateFrom, dtpDateTo}) {
        if (control)
            order << control;
    }
    order << txtSelection << msgSelection << cmdScreen << cmdPrinter << cmdClose << cmdSelectionAll
          << cmdSelectionNone << cmdSelectionSelect << cmdSelectionUnselect;
    chainFocus(order);

    connect(
        msgSelection, &QTableWidget::cellDoubleClicked, this, [this] { msgSelection_DblClick(); });
    connect(msgSelection, &QTableWidget::currentCellChanged, this, [this] {
        ui::guard(u"msgRowColChange"_s, [this] { kit::msgRowColChange(msgSelection); });
    });
    connect(cmdSelectionAll, &QPushButton::clicked, this, [this] { cmdSelectionAll_Click(true); });
    connect(
        cmdSelectionNone, &QPushButton::clicked, this, [this] { cmdSelectionAll_Click(false); });
    connect(cmdSelectionSelect, &QPushButton::clicked, this, [this] {
        cmdSelectionSelect_Click(true);
    });
    connect(cmdSelectionUnselect, &QPushButton::clicked, this, [this] {
        cmdSelectionSelect_Click(false);
    });
    kit::typeInCapitals(txtSelection);
    connect(txtSelection, &QLineEdit::textChanged, this, &SelectionDialog::txtSelection_Change);

    // Runs last, when the grid and its connections are ready. Ticking everything also writes to
    // the table, not just to the grid; ShowForm and the first showing fill the list again without
    // repeating it.
    ui::guard(u"Form_Load"_s, [this] {
        fillList();
        if (m_form.ticksAll)
            cmdSelectionAll_Click(true);
    });
}

QWidget *SelectionDialog::makeSelectFrame()
{
    // There is no heading row, so grid row 0 is the first listed row and the loops and ranges
    // below start at 0.
    msgSelection->setFixedRows(0);
    msgSelection->setRows(0);
    // The marked rows are always one unbroken run, which is why a first and a last row are enough
    // for the Select and Unselect buttons.
    msgSelection->setSelectionMode(QAbstractItemView::ContiguousSelection);
    msgSelection->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The arrows move through the list; Tab goes on to the buttons (a table would keep it).
    msgSelection->setTabKeyNavigation(false);
    msgSelection->setMinimumSize(3600 / ui::twipsPerPixel, 3000 / ui::twipsPerPixel);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button :
         {cmdSelectionAll, cmdSelectionNone, cmdSelectionSelect, cmdSelectionUnselect})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QGridLayout(Frame1);
    layout->addWidget(txtSelection, 0, 0);
    layout->addWidget(msgSelection, 1, 0);
    layout->addLayout(buttons, 1, 1);
    return Frame1;
}

QWidget *SelectionDialog::makePeriodFrame()
{
    // Null means that the form asks for neither dates nor the rate option, and the constructor
    // then adds no frame.
    if (m_form.dateLabel.isEmpty() && !m_form.printSelfRate)
        return nullptr;
    auto *frame = ui::named(new QGroupBox, u"Frame2"_s);
    auto *layout = new QHBoxLayout(frame);
    // The rate option takes the place of the dates: the pickers stay null even if a date label is
    // set, and fill leaves the request's dates alone.
    if (m_form.printSelfRate) {
        chkPrintSelfRate = ui::named(new QCheckBox(tr("Print Self Rate")), u"chkPrintSelfRate"_s);
        layout->addWidget(chkPrintSelfRate);
        return frame;
    }
    dtpDateFrom = datePicker(u"dtpDateFrom"_s);
    dtpDateTo = datePicker(u"dtpDateTo"_s);
    layout->addWidget(ui::named(new QLabel(m_form.dateLabel), u"Label1"_s));
    layout->addWidget(dtpDateFrom);
    layout->addWidget(ui::named(new QLabel(tr("To:")), u"Label2"_s));
    layout->addWidget(dtpDateTo);
    return frame;
}

// The rows of the listed table that meet the dialog's condition, by name, with their ticks.
void SelectionDialog::fillList()
{
    // A form may start without a table; the list then stays empty until ShowForm names one.
    if (m_form.table.isEmpty())
        return;
    ListedRows listed = m_form.listed;
    // For heads the hidden box overrides the form's own condition: ticked lists the expense heads,
    // unticked the income heads.
    if (m_form.expenseHeads)
        listed = chkExpense->isChecked() ? ListedRows::ExpenseHeads : ListedRows::IncomeHeads;
    m_selection.fillSelection(m_form.table,
                              nameField,
                              codeField,
                              msgSelection,
                              platform::db::connection(),
                              u"Name",
                              listedRowsCondition(listed));
}

void SelectionDialog::ShowForm(const QString &strListTableName)
{
    ui::guard(u"ShowForm"_s, [&] {
        // Stored in the form and not just used for filling, because writeTicks and fill take the
        // table's name from there.
        m_form.table = strListTableName;
        fillList();
    });
}

void SelectionDialog::setExpense(bool expense)
{
    // Has an effect on the list only before the first showing, when fillList runs again; on forms
    // without heads it does nothing.
    if (chkExpense)
        chkExpense->setChecked(expense);
}

// The income and expense heads are listed again at the first showing, when the opener has
// chosen between them.
void SelectionDialog::showEvent(QShowEvent *event)
{
    ReportDialogFrame::showEvent(event);
    // The constructor filled the list while the box was still unticked, thus with income heads.
    // The flag limits the second filling to the first showing, so a later one keeps the list as it
    // is.
    if (!m_activated && m_form.expenseHeads)
        ui::guard(u"Form_Activate"_s, [this] { fillList(); });
    m_activated = true;
}

bool SelectionDialog::event(QEvent *event)
{
    // Acts on every activation, so coming back from another window also puts the cursor in the
    // search box, whatever control chainFocus put first.
    if (event->type() == QEvent::WindowActivate && m_form.focusSearch)
        txtSelection->setFocus();
    return ReportDialogFrame::event(event);
}

// Both ends belong to the range and are grid rows counted from 0; a single row is passed as from
// equal to to.
void SelectionDialog::writeTicks(bool ticked, int from, int to)
{
    m_selection.selectToPrint(
        ticked, m_form.table, codeField, from, to, msgSelection, platform::db::connection());
}

void SelectionDialog::msgSelection_DblClick()
{
    ui::guard(u"msgSelection_DblClick"_s, [this] {
        // On an empty list row 0 does not exist, and the lines below would read it.
        if (msgSelection->Rows() < 1)
            return;
        m_selection.SelectItem(msgSelection);
        // The mark is read after SelectItem has changed it, so the table receives the new state. A
        // negative current row is taken as row 0.
        const int row = std::max(msgSelection->Row(), 0);
        writeTicks(msgSelection->TextMatrix(row, 0) == kit::tickMark(), row, row);
    });
}

void SelectionDialog::cmdSelectionAll_Click(bool all)
{
    if (msgSelection->Rows() < 1)
        return;
    // With four rows the range written is 0 to 3, the same rows the grid has just changed.
    m_selection.selectAll(all, msgSelection);
    writeTicks(all, 0, msgSelection->Rows() - 1);
}

void SelectionDialog::cmdSelectionSelect_Click(bool select)
{
    if (msgSelection->Rows() < 1)
        return;
    // The run is read once, before the grid changes, and the table is then written for exactly
    // those rows.
    const auto [from, to] = kit::clsSelectionForMaster::markedRun(msgSelection);
    m_selection.selectSelRow(select, msgSelection);
    writeTicks(select, from, to);
}

void SelectionDialog::txtSelection_Change()
{
    m_selection.searchDescription(txtSelection->text(), msgSelection);
}

void SelectionDialog::fill(ReportRequest &request) const
{
    // The two pickers are made together, so the first one answers for both.
    if (dtpDateFrom) {
        request.dateFrom = dtpDateFrom->date();
        request.dateTo = dtpDateTo->date();
    }
    const QStringList codes = tickedCodes();
    // The kind of parameters follows from which box exists: the rate box first, then the heads
    // box, otherwise the plain ticked rows with the name of their table. A report has to read the
    // kind that its dialog's form produces.
    if (chkPrintSelfRate)
        request.parameters = RateListChoice{codes, chkPrintSelfRate->isChecked()};
    else if (chkExpense)
        request.parameters = HeadChoice{codes, chkExpense->isChecked()};
    else
        request.parameters = TickedRows{m_form.table, codes};
}

QStringList SelectionDialog::tickedCodes() const
{
    // Reads the grid and not the table: column 0 holds the mark, column 2 the code. The codes come
    // in list order, and with nothing ticked the list is empty.
    QStringList codes;
    for (int row = 0; row < msgSelection->Rows(); ++row) {
        if (msgSelection->TextMatrix(row, 0) == kit::tickMark())
            codes.append(msgSelection->TextMatrix(row, 2));
    }
    return codes;
}

} // namespace reports
