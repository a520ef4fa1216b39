/*
 * Shows a grid of centres beside a stack of multiple-choice lists, of which the one for the
 * current grid row is visible. Lists are numbered from 1 and grid rows from 0, so row k - 1
 * belongs to list k. Changing the row only changes the visible page, and the selections stay in
 * their lists until the opener reads them. OK and Cancel record the answer in a hidden check box,
 * which accepted() reads.
 */
#include "frmBillInvestigation.h"

#include "pick_keys.h"

#include <kit/MasterForm.h>
#include <kit/data/master_source.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

frmBillInvestigation::frmBillInvestigation(QWidget *parent)
    : QDialog(parent)
    , msgName(ui::named(new ui::FlexGrid, u"msgName"_s))
    , m_stack(new QStackedWidget)
    , cmdOK(ui::named(new QPushButton(tr("&OK")), u"cmdOK"_s))
    , cmdCancel(ui::named(new QPushButton(tr("&Cancel")), u"cmdCancel"_s))
    , chkOKCancel(ui::named(new QCheckBox, u"chkOKCancel"_s))
    , m_centres(new kit::clsMasterMsg(this))
{
    setObjectName(u"frmBillInvestigation"_s);
    setWindowTitle(tr("Investigations"));
    // Sizes are written in twips and divided down to pixels: at 15 twips to the pixel, 10500 would
    // be 700 pixels.
    resize(10500 / ui::twipsPerPixel, 6500 / ui::twipsPerPixel);
    msgName->setFixedWidth(3000 / ui::twipsPerPixel);
    msgName->setSelectionBehavior(QAbstractItemView::SelectRows);
    chkOKCancel->hide();
    // The first list is there from the start and, as the first page added, is the one the stack
    // shows.
    makeList(1);

    auto *lists = new QHBoxLayout;
    lists->addWidget(msgName);
    lists->addWidget(m_stack, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(chkOKCancel);
    layout->addWidget(ui::okCancelRow(cmdOK, cmdCancel));
    connect(cmdOK, &QPushButton::clicked, this, &frmBillInvestigation::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBillInvestigation::reject);

    ui::guard(u"Form_Load"_s, [this] {
        m_centres->InitializeObj(u"Diagnostic"_s, db::connection());
        m_centres->bind(msgName);
        // Column widths are set in twips, so the pixel width is turned back, less 50 twips. Column
        // 1 gets no width and stays out of sight.
        msgName->setColWidth(0, msgName->width() * ui::twipsPerPixel - 50);
        msgName->setColWidth(1, 0);
    });
    // Connected after the grid is bound, so filling it does not call the handler.
    connect(msgName,
            &QTableWidget::currentCellChanged,
            this,
            &frmBillInvestigation::msgName_RowColChange);
    msgName->setFocus();
}

frmBillInvestigation::~frmBillInvestigation() = default;

// The number must be one more than the lists already made, because list() finds a list by its
// place in m_lists. The stack becomes the parent of the box; m_lists only points to it.
QListWidget *frmBillInvestigation::makeList(int number)
{
    auto *box = ui::named(new QListWidget, MasterForm::arrayName(u"lstProcedure"_s, number));
    box->setSelectionMode(QAbstractItemView::MultiSelection);
    box->setFlow(QListView::TopToBottom); // the items flow in columns
    box->setWrapping(true);
    box->setResizeMode(QListView::Adjust); // each column as wide as its longest name
    m_stack->addWidget(box);
    m_lists << box;
    return box;
}

void frmBillInvestigation::addList()
{
    makeList(lists() + 1);
}

// Gives null for a number no list was made for; the callers test for it and then do nothing or
// answer false or 0.
QListWidget *frmBillInvestigation::list(int number) const
{
    return m_lists.value(number - 1);
}

// A row without a list leaves the visible page as it is.
void frmBillInvestigation::msgName_RowColChange()
{
    // The list of the centre under the cursor; the choices in the others stay.
    if (QListWidget *shown = list(msgName->Row() + 1))
        m_stack->setCurrentWidget(shown);
}

void frmBillInvestigation::AddItem(int number, const QString &text)
{
    if (QListWidget *box = list(number))
        box->addItem(text);
}

// Positions count from 0 in the order the items were added, unlike list numbers. A position beyond
// the end is ignored.
void frmBillInvestigation::setSelected(int number, int position, bool selected)
{
    if (QListWidget *box = list(number)) {
        if (auto *item = box->item(position))
            item->setSelected(selected);
    }
}

bool frmBillInvestigation::isSelected(int number, int position) const
{
    const QListWidget *box = list(number);
    const auto *item = box ? box->item(position) : nullptr;
    return item && item->isSelected();
}

int frmBillInvestigation::ListCount(int number) const
{
    const QListWidget *box = list(number);
    return box ? box->count() : 0;
}

int frmBillInvestigation::SelCount() const
{
    int count = 0;
    for (const QListWidget *box : m_lists)
        count += int(box->selectedItems().size());
    return count;
}

bool frmBillInvestigation::accepted() const
{
    return chkOKCancel->isChecked();
}

void frmBillInvestigation::accept()
{
    // Set before the base call, so that whatever reacts to the dialog's signals already finds the
    // answer.
    chkOKCancel->setChecked(true);
    QDialog::accept();
}

void frmBillInvestigation::keyPressEvent(QKeyEvent *event)
{
    // The helper is given the visible list but the count over all lists, so a choice made at
    // another centre counts too. It runs before QDialog sees the key, as QDialog answers Enter by
    // pressing the default button.
    takeCurrentOnEnter(event, qobject_cast<QListWidget *>(m_stack->currentWidget()), SelCount());
    QDialog::keyPressEvent(event);
}

void frmBillInvestigation::reject()
{
    // Esc and closing the window end here too, so an OK from an earlier showing does not linger.
    chkOKCancel->setChecked(false);
    QDialog::reject();
}

} // namespace kit
