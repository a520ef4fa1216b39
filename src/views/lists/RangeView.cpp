/*
 * Provides the shared frame for lists over a range of days. Picking a name puts its code in a
 * hidden box; Show passes the two dates to the derived view's readRows, which can ask for that
 * code, and fills the grid with what comes back. Excel copies the grid's present contents and does
 * not read again. The address option drives both the grid and the copy from the same list of
 * columns.
 */
#include "RangeView.h"

#include "view_export.h"
#include "view_window.h"

#include <kit/pick/frmHelpMasterList.h>
#include <kit/spreadsheet_copy.h>
#include <masters/pick_list_box.h>
#include <platform/spreadsheet/workbook.h>
#include <platform/ui/busy_cursor.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

namespace {

// The buddy receives the focus when the label's Alt shortcut is pressed.
QLabel *labelFor(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The controls take their names from the parameter, since m_description is declared after them and
// is not yet set when they are made. Nothing is listed here: readRows is pure virtual until the
// derived part is being built, so a view that opens with a list calls cmdShow_Click in its own
// constructor.
RangeView::RangeView(const RangeViewDescription &description, QWidget *parent)
    : QWidget(parent)
    , txtName(ui::named(new QLineEdit, description.nameBox))
    , txtCode(ui::named(new QLineEdit, description.codeBox))
    , dtpDateFrom(viewDate(u"dtpDateFrom"_s))
    , dtpDateTo(viewDate(u"dtpDateTo"_s))
    , chkHideAddress(ui::named(new QCheckBox(tr("&Hide Address")), u"chkHideAddress"_s))
    , msgOutdoor(ui::named(new ViewGrid, u"msgOutdoor"_s))
    , cmdShow(ui::named(new QPushButton(tr("&Show")), u"cmdShow"_s))
    , cmdExcel(ui::named(new QPushButton(tr("&Excel")), u"cmdExcel"_s))
    , cmdClose(closeButton())
    , m_description(description)
    , m_options(new QHBoxLayout)
    , m_commands(new QHBoxLayout)
{
    setWindowTitle(description.caption);
    // The box is only a carrier for the picked code, which chosenCode reads back.
    txtCode->hide();
    txtCode->setEnabled(false);
    txtName->setMinimumWidth(240);
    // Checked before the toggled signal is connected, so the handler does not run for this; the
    // setLeftOut call further down puts the grid in the matching state.
    chkHideAddress->setChecked(true);
    new masters::PickListBox(txtName, [this](int &keyAscii) { txtName_KeyPress(keyAscii); });

    m_options->addWidget(labelFor(description.nameLabel, txtName));
    m_options->addWidget(txtName);
    m_options->addWidget(txtCode);
    m_options->addSpacing(12);
    m_options->addWidget(labelFor(tr("D&ate:"), dtpDateFrom));
    m_options->addWidget(dtpDateFrom);
    m_options->addWidget(labelFor(tr("T&o"), dtpDateTo));
    m_options->addWidget(dtpDateTo);
    m_options->addSpacing(12);
    m_options->addWidget(chkHideAddress);
    // The stretch is the last item of the options row, and a view that adds a control there has to
    // insert it ahead of this item to keep it beside the others.
    m_options->addStretch();
    m_commands->addStretch();
    for (QPushButton *button : {cmdShow, cmdExcel, cmdClose})
        m_commands->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_options);
    layout->addWidget(msgOutdoor, 1);
    layout->addLayout(m_commands);
    msgOutdoor->makeRoomFor({description.layout});
    msgOutdoor->setLeftOut(description.addressColumns);
    msgOutdoor->setGrid(description.layout);

    // The grid shows what the spreadsheet copy keeps: the address too only while it is not hidden.
    connect(chkHideAddress, &QCheckBox::toggled, this, [this](bool hidden) {
        msgOutdoor->setLeftOut(hidden ? m_description.addressColumns : QList<int>());
    });
    connect(cmdShow, &QPushButton::clicked, this, &RangeView::cmdShow_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &RangeView::cmdExcel_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeView(this); });
}

QString RangeView::chosenCode() const
{
    return txtCode->text();
}

// Any key typed into the name box opens the master's pick list; choosing does not list.
void RangeView::txtName_KeyPress(int &keyAscii)
{
    // The key is handed on by reference, so a change the pick list makes to it reaches the name
    // box's handler.
    kit::ShowMasterPickList(keyAscii, m_description.masterTable, txtCode, txtName, nullptr);
}

void RangeView::cmdShow_Click()
{
    // Laid out again before reading, so the grid is already reset when the reading ends early.
    msgOutdoor->setGrid(m_description.layout);
    ui::guard(u"cmdShow_Click"_s, [this] {
        const ui::BusyCursor busy;
        // Only a missing result skips the filling; an empty list is still passed to fill.
        if (const auto rows = readRows(dtpDateFrom->date(), dtpDateTo->date()))
            msgOutdoor->fill(*rows);
    });
}

// The grid as shown, without the address when it is hidden, into a new spreadsheet file.
void RangeView::cmdExcel_Click()
{
    ViewExport how;
    how.listLine = listLine();
    // Leaving out the address and keeping the dates as text go together; with the address shown,
    // both keep the defaults of ViewExport.
    if (chkHideAddress->isChecked()) {
        how.leftOut = m_description.addressColumns;
        how.datesAsText = m_description.dateColumn;
    }
    spreadsheet::Workbook book = viewWorkbook(*msgOutdoor, how);
    const QString path = kit::copyToSpreadsheet(book, m_description.workbookStem);
    // An empty path means no file was written, and the path of the earlier copy is kept.
    if (!path.isEmpty())
        m_lastWorkbook = path;
}

} // namespace views
