/*
 * Lists incentive rows for a chosen range and lets a user with the right correct the amount
 * actually paid. setCommissionVariables stores the range and showData fills the grid from m_rows,
 * the rows as read; grid row and list index are the same number throughout. Modify opens the entry
 * box, Save compares each cell with m_rows and writes just the differences, and Cancel reads the
 * rows again. setForm switches the buttons and the mode together.
 */
#include "frmIndoorCommission.h"

#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <core/text/money.h>
#include <core/text/money_sql.h>
#include <kit/lines/entry_grid.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// Every rights check here asks for this code: when Modify is shown, when it is clicked and when
// the amounts are saved.
const auto incentiveCode = u"T15"_s;
// Counted from 0 in incentiveColumns below; the order of that table, of the cells in showData and
// this number must change together.
constexpr int actualColumn = 7;

using IncentiveColumn = platform::ui::GridColumn;

// clang-format off
const IncentiveColumn incentiveColumns[] = {
    {u"SL", 700, Qt::AlignLeft},
    {u"Date", 1200, Qt::AlignRight}, // a date "dd/mm/yyyy" whole
    {u"IPD", 700, Qt::AlignRight},
    {u"Doctor", 2000, Qt::AlignLeft},
    {u"Patient", 2000, Qt::AlignLeft},
    {u"Collection", 1200, Qt::AlignRight},
    {u"Inc. as per %", 1200, Qt::AlignRight},
    {u"Actual Inc.", 1200, Qt::AlignRight},
    {u"", 0, Qt::AlignRight},
};
// clang-format on
constexpr int incentiveColumnCount = int(std::size(incentiveColumns));

// A null amount shows as an empty cell. cmdSave_Click compares with this same text, so a cell left
// as listed is not taken for a change.
QString shownAmount(const QVariant &stored)
{
    return stored.isNull() ? QString() : core::storedAmount(stored).toString();
}

} // namespace

frmIndoorCommission::frmIndoorCommission(QWidget *parent)
    : QDialog(parent)
    , msgHeader(ui::named(new ui::FlexGrid, u"msgHeader"_s))
    , msgName(ui::named(new ui::FlexGrid, u"msgName"_s))
    , cmdModify(ui::commandButton(tr("&Modify"), u"cmdModify"_s, QStyle::SP_FileDialogDetailedView))
    , cmdSave(ui::commandButton(tr("&Save"), u"cmdSave"_s, QStyle::SP_DialogSaveButton))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
{
    setObjectName(u"frmIndoorCommission"_s);
    setWindowTitle(tr("Indoor Commission"));
    auto *fraName = ui::named(new QFrame, u"fraName"_s);
    auto *grids = new QVBoxLayout(fraName);
    grids->setSpacing(0);
    grids->addWidget(msgHeader);
    grids->addWidget(msgName, 1);
    msgHeader->setFocusPolicy(Qt::NoFocus);
    msgHeader->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgHeader->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgName->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The headings are a grid of their own with hidden scroll bars; following the lower grid's bar
    // keeps them over their columns.
    connect(msgName->horizontalScrollBar(),
            &QScrollBar::valueChanged,
            msgHeader->horizontalScrollBar(),
            &QScrollBar::setValue);

    kit::EntryColumn amount;
    amount.column = actualColumn;
    amount.kind = kit::EntryColumn::Kind::Value;
    amount.boxName = u"txtAmount"_s;
    m_entry = new kit::EntryGrid(this, msgName, actualColumn, actualColumn, {amount});
    // No row may be added while typing: cmdSave_Click finds each row's record in m_rows by its
    // position.
    m_entry->setGrowsAtEnd(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraName, 1);
    layout->addLayout(ui::buttonRow({cmdModify, cmdSave, cmdCancel, cmdClose}));

    connect(cmdModify, &QPushButton::clicked, this, &frmIndoorCommission::cmdModify_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmIndoorCommission::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmIndoorCommission::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    setGridHeader();
    setDetailGrid();
    setForm(View, false);
    // The width is reckoned in twips and turned into pixels; both grids get the same minimum so
    // that headings and cells line up.
    const int width = 10000 / ui::twipsPerPixel + 40;
    msgName->setMinimumWidth(width);
    msgHeader->setMinimumWidth(width);
    resize(width + 40, 420);
}

frmIndoorCommission::~frmIndoorCommission() = default;

void frmIndoorCommission::setGridHeader()
{
    ui::guard(u"setGridHeader"_s, [this] {
        msgHeader->setCols(incentiveColumnCount);
        msgHeader->setRows(1);
        msgHeader->setFixedRows(1);
        for (int col = 0; col < incentiveColumnCount; ++col) {
            msgHeader->setColWidth(col, incentiveColumns[col].width);
            msgHeader->setTextMatrix(0, col, QString::fromUtf16(incentiveColumns[col].heading));
        }
        msgHeader->setFixedHeight(msgHeader->rowHeight(0) + 2 * msgHeader->frameWidth());
    });
}

void frmIndoorCommission::setDetailGrid()
{
    ui::guard(u"setDetailGrid"_s, [this] {
        msgName->setCols(incentiveColumnCount);
        // No fixed row here, since the headings stand in msgHeader; the first record is therefore
        // row 0, as in m_rows.
        msgName->setFixedRows(0);
        msgName->setFixedCols(0);
        msgName->setRows(0);
        for (int col = 0; col < incentiveColumnCount; ++col) {
            msgName->setColWidth(col, incentiveColumns[col].width);
            msgName->setColAlignment(col, incentiveColumns[col].alignment);
        }
    });
}

void frmIndoorCommission::setCommissionVariables(const core::IncentiveRangeSource &frm)
{
    ui::guard(u"setCommissionVariables"_s, [&] { m_range = frm.incentiveRange(); });
    showData();
}

void frmIndoorCommission::showData()
{
    ui::guard(u"showData"_s, [this] {
        // Both are emptied before the read, so that a failed query leaves an empty list and not
        // old rows under a new range.
        m_rows.clear();
        msgName->setRows(0);
        m_rows = incentiveRows(db::connection(), m_range);
        msgName->setRows(int(m_rows.size()));
        for (int row = 0; row < m_rows.size(); ++row) {
            const IncentiveRow &r = m_rows.at(row);
            // In the order of incentiveColumns. The year goes into the last column, which has
            // width 0; saving takes it from m_rows.
            const QString cells[incentiveColumnCount] = {QString::number(r.slNo),
                                                         r.date,
                                                         r.ipdNo,
                                                         r.doctorName,
                                                         r.patientName,
                                                         r.collection.toString(),
                                                         r.perPercent.toString(),
                                                         shownAmount(r.actual),
                                                         r.year};
            for (int col = 0; col < incentiveColumnCount; ++col)
                msgName->setTextMatrix(row, col, cells[col]);
        }
    });
}

QStringList frmIndoorCommission::modeNames() const
{
    return {u"view"_s, u"edit"_s};
}

// Modes are changed through the buttons, so the same checks apply as for a click. The result tells
// whether the mode was reached: "edit" on an empty list is refused by cmdModify_Click and gives
// false, as does an unknown name.
bool frmIndoorCommission::enterMode(const QString &name)
{
    if (name == u"view" && m_mode == Edit)
        cmdCancel->click();
    else if (name == u"edit" && m_mode == View && cmdModify->isVisible())
        cmdModify->click();
    return name == (m_mode == View ? u"view" : u"edit");
}

// The two arguments go in pairs, Edit with true and View with false. Modify also needs the right,
// which is asked anew at each change of mode.
void frmIndoorCommission::setForm(int intMode, bool blnEnableVisible)
{
    ui::guard(u"setForm"_s, [&] {
        const bool mayEdit = core::rights().may(incentiveCode, core::Right::Edit);
        cmdModify->setVisible(mayEdit && !blnEnableVisible);
        cmdClose->setVisible(!blnEnableVisible);
        cmdSave->setVisible(blnEnableVisible);
        cmdCancel->setVisible(blnEnableVisible);
        setWindowTitle(u"Incentive "_s + (intMode == View ? u" -View"_s : u" -Edit"_s));
        m_mode = intMode;
    });
}

void frmIndoorCommission::cmdModify_Click()
{
    if (msgName->Rows() == 0 || !core::rights().may(incentiveCode, core::Right::Edit))
        return;
    setForm(Edit, true);
    msgName->setFocus();
    // A negative Row, when no cell is current, becomes the first row, which exists because an
    // empty list has returned above.
    msgName->setCurrentCell(std::max(msgName->Row(), 0), actualColumn);
    m_entry->open();
}

// Only the amounts changed since the rows were listed are written, each a number.
void frmIndoorCommission::cmdSave_Click()
{
    // This comes first because the loop below reads the grid's cells, and an amount still in the
    // entry box would be missed.
    m_entry->commit();
    m_entry->hideBoxes();
    if (!core::rights().may(incentiveCode, core::Right::Edit)) {
        ui::messages().information(tr("You have no right to modify the incentive."));
        return;
    }
    QList<IncentiveChange> changes;
    QList<int> changedRows;
    for (int row = 0; row < m_rows.size(); ++row) {
        const QString typed = msgName->TextMatrix(row, actualColumn);
        if (typed == shownAmount(m_rows.at(row).actual))
            continue;
        // All cells are checked before anything is written; the first that is no number gets the
        // entry box back and ends the save.
        const auto amount = core::Money::fromText(typed);
        if (!amount) {
            ui::messages().notify(
                tr("Actual Inc. of SL %1 is not a number.").arg(m_rows.at(row).slNo));
            msgName->setCurrentCell(row, actualColumn);
            m_entry->open();
            return;
        }
        // Serial number and year name the row, and the amount as listed lets the store see whether
        // someone else has changed it.
        changes.append({m_rows.at(row).slNo, m_rows.at(row).year, m_rows.at(row).actual, *amount});
        changedRows.append(row);
    }
    QList<qint64> refused;
    // Without changes the write is skipped and the window simply returns to viewing. After a
    // failed save it stays in edit mode with the typed amounts.
    if (!changes.isEmpty() && !kit::saveWith(u"SaveComm"_s, [&] {
            refused = saveIncentives(db::connection(), changes);
        }))
        return;
    if (!refused.isEmpty()) {
        QStringList serials;
        for (const qint64 slNo : std::as_const(refused))
            serials << QString::number(slNo);
        ui::messages().notify(tr("The incentive of SL %1 was changed at another workstation "
                                 "since it was listed. Nothing was saved; Cancel lists the rows "
                                 "again.")
                                  .arg(serials.join(u", "_s)));
        return;
    }
    // m_rows takes the saved amounts, so the next save compares with what is now stored.
    // changedRows runs parallel to changes.
    for (int i = 0; i < changes.size(); ++i)
        m_rows[changedRows.at(i)].actual = core::moneyValue(changes.at(i).amount);
    setForm(View, false);
}

void frmIndoorCommission::cmdCancel_Click()
{
    m_entry->hideBoxes();
    setForm(View, false);
    showData();
}

// Esc cancels the editing, or closes the window.
void frmIndoorCommission::reject()
{
    // QDialog also comes here when the window is closed by its title bar, so closing during an
    // edit only cancels it.
    if (m_mode == Edit)
        cmdCancel->click();
    else
        QDialog::reject();
}

} // namespace indoor
