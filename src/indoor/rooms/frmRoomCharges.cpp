/*
 * Shows an admitted patient's bed stays in a grid and lets a user with the right correct days,
 * rate and amount in place. The rows as read stay in m_loaded for the save. Editing goes through
 * three line edits laid over the current cell: in Modify mode, entering an editable cell opens its
 * box, and the box's text goes back to the cell before the current cell moves on. A save therefore
 * reads the grid's text, and m_mode decides whether boxes open at all.
 */
#include "frmRoomCharges.h"

#include <core/registry/windows.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <core/text/money.h>
#include <indoor/indoor_store.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

// View must stay 1, because m_mode starts as a plain 1 in the class and the window opens in View.
enum Mode { View = 1, Modify = 2 };

using ColumnShape = platform::ui::GridColumn;

// clang-format off
const ColumnShape columns[] = {
    {u"Sl.", 400, Qt::AlignRight | Qt::AlignTop},
    {u"Bed", 1300, Qt::AlignLeft | Qt::AlignTop},
    {u"Staying", 700, Qt::AlignLeft | Qt::AlignTop},
    {u"Days", 1000, Qt::AlignRight | Qt::AlignTop},
    {u"Rate", 1000, Qt::AlignRight | Qt::AlignTop},
    {u"Amount", 1200, Qt::AlignRight | Qt::AlignTop},
    {u"", 0, Qt::AlignLeft | Qt::AlignTop},
    {u"", 0, Qt::AlignLeft | Qt::AlignTop},
};
// clang-format on

// "0.00" for a number; a text that is not a number stays as typed.
QString formatted(const QString &text)
{
    const auto number = core::readNumber(text);
    return number ? core::formatAmount(*number) : text;
}

} // namespace

frmRoomCharges::frmRoomCharges(const core::OpenFor &openFor, QWidget *parent)
    : QDialog(parent)
    , txtCode(ui::named(new QLineEdit(openFor.patientCode), u"txtCode"_s))
    , txtBedCode(ui::named(new QLineEdit(openFor.bedCode), u"txtBedCode"_s))
    , txtBedName(ui::named(new QLineEdit, u"txtBedName"_s))
    , txtName(ui::named(new QLineEdit, u"txtName"_s))
    , txtFHName(ui::named(new QLineEdit, u"txtFHName"_s))
    , fraRoom(ui::named(new QFrame, u"fraRoom"_s))
    , msgRoom(ui::named(new ui::FlexGrid, u"msgRoom"_s))
    , txtDay(ui::named(new QLineEdit, u"txtDay"_s))
    , txtRate(ui::named(new QLineEdit, u"txtRate"_s))
    , txtAmount(ui::named(new QLineEdit, u"txtAmount"_s))
    , cmdModify(ui::commandButton(tr("&Modify"), u"cmdModify"_s, QStyle::SP_FileDialogDetailedView))
    , cmdSave(ui::commandButton(tr("&Save"), u"cmdSave"_s, QStyle::SP_DialogSaveButton))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
{
    setObjectName(u"frmRoomCharges"_s);
    setWindowTitle(tr("Room Charges"));
    txtCode->hide();
    txtBedCode->hide();
    auto *patient = new QGroupBox(tr("Patient"));
    auto *patientRows = new QFormLayout(patient);
    patientRows->addRow(tr("Bed:"), txtBedName);
    patientRows->addRow(tr("Name:"), txtName);
    patientRows->addRow(tr("F/H Name:"), txtFHName);
    for (auto *box : {txtBedName, txtName, txtFHName})
        box->setReadOnly(true);

    fraRoom->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QVBoxLayout(fraRoom);
    grid->addWidget(msgRoom);
    msgRoom->setMinimumWidth(5800 / ui::twipsPerPixel);
    // The boxes become children of the grid's viewport, so a cell's rectangle there places them
    // and the viewport clips them. The event filter brings their keys and loss of focus to
    // eventFilter.
    for (auto *box : {txtDay, txtRate, txtAmount}) {
        box->setParent(msgRoom->viewport());
        box->hide();
        kit::filterNumberKeys(box);
        box->installEventFilter(this);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(patient);
    layout->addWidget(fraRoom, 1);
    layout->addWidget(txtCode);
    layout->addWidget(txtBedCode);
    layout->addLayout(ui::buttonRow({cmdModify, cmdSave, cmdCancel, cmdClose}));

    connect(cmdModify, &QPushButton::clicked, this, &frmRoomCharges::cmdModify_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmRoomCharges::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRoomCharges::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(msgRoom, &QTableWidget::currentCellChanged, this, &frmRoomCharges::msgRoom_EnterCell);

    // The right is read before the grid is filled, since fillRoomCharges ends in setForm, which
    // shows Modify only when m_modifyRight is set.
    Form_Load();
    ui::guard(u"Form_Load"_s, [&] {
        if (const auto names = stayPatient(db::connection(), openFor.patientCode)) {
            txtName->setText(names->name);
            txtFHName->setText(names->fhName);
        }
    });
    fillRoomCharges(openFor.patientCode);
}

// Either right opens the window. The answer starts as no, so a rights lookup that does not finish
// leaves the window shut.
bool frmRoomCharges::mayOpen(QWidget *)
{
    bool allowed = false;
    ui::guard(u"mayOpen"_s, [&] {
        const auto other = core::rights().other();
        allowed = other.ViewRoomCharge || other.ModifyRoomCharge;
    });
    if (!allowed)
        ui::messages().information(tr("You have no right to view the room charges."));
    return allowed;
}

void frmRoomCharges::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] { m_modifyRight = core::rights().other().ModifyRoomCharge; });
}

void frmRoomCharges::setGrid()
{
    ui::guard(u"setGrid"_s, [this] {
        msgRoom->setRows(1);
        msgRoom->setCols(ColumnCount);
        msgRoom->setFixedRows(1);
        for (int column = 0; column < ColumnCount; ++column) {
            // The columns table is read by position and must keep the order of the Column enum.
            // Its last two entries have width 0: they hold the bed code and the slNo by which a
            // save finds the row it read.
            msgRoom->setTextMatrix(0, column, QString::fromUtf16(columns[column].heading));
            msgRoom->setColWidth(column, columns[column].width);
        }
    });
}

void frmRoomCharges::fillRoomCharges(const QString &patientCode)
{
    ui::guard(u"fillRoomCharges"_s, [&] {
        // The rows are read before the grid is cleared, so a read that fails leaves the grid and
        // m_loaded as they were.
        const QList<StayCharge> rows = stayCharges(db::connection(), patientCode);
        setGrid();
        for (const auto &row : rows) {
            // The new row's index doubles as its serial number: with only the heading Rows() is 1,
            // so the first stay lands in row 1 and shows 1 under Sl.
            const int at = msgRoom->Rows();
            msgRoom->setRows(at + 1);
            const QString cells[ColumnCount] = {QString::number(at),
                                                row.bedName,
                                                row.staying ? u"Yes"_s : u"No"_s,
                                                core::formatAmount(row.days),
                                                row.rate.toFixed2(),
                                                row.amount.toFixed2(),
                                                row.bedCode,
                                                QString::number(row.slNo)};
            for (int column = 0; column < ColumnCount; ++column) {
                msgRoom->setTextMatrix(at, column, cells[column]);
                msgRoom->item(at, column)->setTextAlignment(columns[column].alignment);
            }
        }
        m_loaded = rows;
        setForm(false);
    });
}

void frmRoomCharges::setForm(bool modify)
{
    ui::guard(u"setForm"_s, [&] {
        cmdCancel->setVisible(modify);
        cmdSave->setVisible(modify);
        cmdClose->setVisible(!modify);
        cmdModify->setVisible(!modify && m_modifyRight);
        m_mode = modify ? Modify : View;
    });
}

int frmRoomCharges::lastRow() const
{
    // Row 0 is the heading, so 0 means that no stay is listed.
    return msgRoom->Rows() - 1;
}

QLineEdit *frmRoomCharges::boxOf(int column) const
{
    switch (column) {
    case Days:
        return txtDay;
    case Rate:
        return txtRate;
    case Amount:
        return txtAmount;
    default:
        return nullptr;
    }
}

int frmRoomCharges::columnOf(const QObject *box) const
{
    if (box == txtDay)
        return Days;
    if (box == txtRate)
        return Rate;
    return box == txtAmount ? Amount : -1;
}

void frmRoomCharges::cmdModify_Click()
{
    if (m_mode != View || !m_modifyRight || lastRow() < 1)
        return;
    setForm(true);
    msgRoom->setFocus();
    moveTo(1, Days);
}

// The grid signals only a real change of the current cell, so a move to the cell it is already in
// calls the handler directly. Without that no box would open when Modify is pressed with row 1's
// Days already current.
void frmRoomCharges::moveTo(int row, int column)
{
    if (msgRoom->Row() == row && msgRoom->Col() == column)
        msgRoom_EnterCell();
    else
        msgRoom->setCurrentCell(row, column);
}

void frmRoomCharges::msgRoom_EnterCell()
{
    kit::msgRowColChange(msgRoom);
    const int column = msgRoom->Col();
    if (m_mode == Modify && boxOf(column) && msgRoom->ColWidth(column) > 0)
        showBox(column);
}

// Lays the column's box over the current cell with the cell's text, the others hidden.
void frmRoomCharges::showBox(int column)
{
    ui::guard(u"showBox"_s, [&] {
        if (msgRoom->Col() != column || msgRoom->Row() < 1)
            return;
        QLineEdit *box = boxOf(column);
        box->setGeometry(msgRoom->cellGeometry(msgRoom->Row(), column));
        box->setText(msgRoom->Text());
        box->show();
        box->raise();
        box->setFocus();
        box->selectAll();
        // The box counts as uncommitted from the moment it opens, typed in or not; the flag falls
        // once its text is in the cell.
        m_typed[box] = true;
        for (auto *other : {txtDay, txtRate, txtAmount}) {
            if (other != box)
                other->hide();
        }
    });
}

// Writes days times rate over whatever the Amount cell held: 2.5 days at 400.00 give 1000.00. The
// figures come from the cells, so an open box must be committed first.
void frmRoomCharges::calculateTotalAmount(int row)
{
    ui::guard(u"calculateTotalAmount"_s, [&] {
        const double days = core::Val(msgRoom->TextMatrix(row, Days));
        const core::Money rate = core::Money::fromDouble(core::Val(msgRoom->TextMatrix(row, Rate)));
        msgRoom->setTextMatrix(row, Amount, rate.times(days).toFixed2());
    });
}

// Both commit methods write to the grid's current row, so they must run before moveTo changes it.
// Clearing m_typed keeps the following loss of focus from writing the raw text over the formatted
// cell.
void frmRoomCharges::commitFormatted(QLineEdit *box, int column)
{
    msgRoom->setTextMatrix(msgRoom->Row(), column, formatted(box->text()));
    m_typed[box] = false;
}

void frmRoomCharges::commitTrimmed(QLineEdit *box)
{
    msgRoom->setTextMatrix(msgRoom->Row(), columnOf(box), box->text().trimmed());
    m_typed[box] = false;
}

// Returns true when the key was used and must go no further, so that Enter does not reach the
// dialog and press a button there. Other keys return false and edit the text as usual.
bool frmRoomCharges::boxKeyPress(QLineEdit *box, int key, Qt::KeyboardModifiers modifiers)
{
    const int column = columnOf(box);
    const int row = msgRoom->Row();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        commitFormatted(box, column);
        // A new day count or rate renews the amount, but an amount typed by hand stands.
        if (column != Amount)
            calculateTotalAmount(row);
        // The target is held between the first stay and the last: with three stays, Down on row 3
        // gives min(4, 3) = 3, and moveTo reopens the box there with the formatted text.
        const int next = key == Qt::Key_Down ? std::min(row + 1, lastRow()) : std::max(row - 1, 1);
        moveTo(next, column);
        return true;
    }
    if ((enter && modifiers.testFlag(Qt::ShiftModifier))
        || (key == Qt::Key_Left && modifiers.testFlag(Qt::ControlModifier))) {
        commitTrimmed(box);
        // Going back runs Amount, Rate, Days and then the Amount of the row above. On row 1's Days
        // there is nowhere to go, so the text is only committed.
        if (column == Days && row > 1)
            moveTo(row - 1, Amount);
        else if (column != Days)
            moveTo(row, column - 1);
        return true;
    }
    if (!enter)
        return false;
    commitTrimmed(box);
    commitFormatted(box, column);
    if (column == Amount) {
        if (row < lastRow())
            moveTo(row + 1, Days);
        return true;
    }
    // The amount is renewed before the next box opens, so Enter in Rate leads to an Amount box
    // that already shows the new product.
    box->hide();
    calculateTotalAmount(row);
    moveTo(row, column + 1);
    return true;
}

bool frmRoomCharges::eventFilter(QObject *watched, QEvent *event)
{
    const int column = columnOf(watched);
    if (column < 0)
        return QDialog::eventFilter(watched, event);
    auto *box = static_cast<QLineEdit *>(watched);
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        return boxKeyPress(box, key->key(), key->modifiers());
    }
    // Leaving a box for another control keeps what was typed in its cell, as typed.
    if (event->type() == QEvent::FocusOut && m_typed.value(box) && box->isVisible()) {
        msgRoom->setTextMatrix(msgRoom->Row(), column, box->text());
        m_typed[box] = false;
    }
    return QDialog::eventFilter(watched, event);
}

// Checks the listed stays, changed or not, before anything is written, so one bad cell stops the
// whole save. On false the caller stays in Modify mode and the entries remain in the cells.
bool frmRoomCharges::saveRoomCharge()
{
    QList<StayChargeChange> changes;
    for (int row = 1; row <= lastRow(); ++row) {
        const auto days = core::readNumber(msgRoom->TextMatrix(row, Days));
        const auto rate = core::readNumber(msgRoom->TextMatrix(row, Rate));
        const auto amount = core::readNumber(msgRoom->TextMatrix(row, Amount));
        if (!days || !rate || !amount) {
            ui::messages().notify(
                tr("The days, rate and amount of row %1 must be numbers. Nothing was saved.")
                    .arg(row));
            moveTo(row, !days ? Days : !rate ? Rate : Amount);
            return false;
        }
        const int slNo = msgRoom->TextMatrix(row, SlNo).toInt();
        const auto read = std::find_if(
            m_loaded.cbegin(), m_loaded.cend(), [slNo](const auto &r) { return r.slNo == slNo; });
        if (read == m_loaded.cend())
            continue;
        changes.append(
            {*read, *days, core::Money::fromDouble(*rate), core::Money::fromDouble(*amount)});
    }
    // Holds the store's own answer, apart from the result of saveWith: if saveWith succeeds and
    // this is still false, the rows no longer matched what was read, and the user is told so.
    bool saved = false;
    if (!kit::saveWith(u"saveRoomCharge"_s, [&] {
            saved = saveStayCharges(db::connection(), txtCode->text(), changes);
        }))
        return false;
    if (!saved) {
        ui::messages().notify(
            tr("These room charges were changed at another workstation since they were shown; "
               "nothing was saved. Cancel shows them as they are now."));
        return false;
    }
    // The values just stored become the rows as read. Without this a second save from the same
    // window would hand the store outdated rows.
    for (const auto &change : std::as_const(changes)) {
        for (auto &row : m_loaded) {
            if (row.slNo == change.read.slNo) {
                row.days = change.days;
                row.rate = change.rate;
                row.amount = change.amount;
            }
        }
    }
    return true;
}

void frmRoomCharges::cmdSave_Click()
{
    if (m_mode != Modify)
        return;
    // The right is asked for again, because m_modifyRight dates from the opening of the window.
    bool permitted = false;
    ui::guard(u"cmdSave_Click"_s,
              [&] { permitted = core::rights().may(core::OtherRight::ModifyRoomCharge); });
    if (!permitted) {
        ui::messages().information(tr("You have no right to save here."));
        return;
    }
    const int row = msgRoom->Row();
    const int column = msgRoom->Col();
    // What is typed in the open box counts, as when the focus leaves it.
    for (auto *box : {txtDay, txtRate, txtAmount}) {
        if (box->isVisible() && m_typed.value(box) && row >= 1) {
            msgRoom->setTextMatrix(row, columnOf(box), box->text());
            m_typed[box] = false;
        }
    }
    // A box still visible tells which cell was being edited, even if its text was committed when
    // the focus went to Save. An open Amount box is only formatted; an open Days or Rate box
    // renews the amount, so that a changed day count is not saved beside the old product.
    if (row >= 1) {
        if (txtAmount->isVisible() && column == Amount)
            msgRoom->setTextMatrix(row, Amount, formatted(txtAmount->text()));
        if ((txtDay->isVisible() && column == Days) || (txtRate->isVisible() && column == Rate))
            calculateTotalAmount(row);
    }
    for (auto *box : {txtDay, txtRate, txtAmount})
        box->hide();
    if (saveRoomCharge())
        setForm(false);
}

void frmRoomCharges::cmdCancel_Click()
{
    for (auto *box : {txtDay, txtRate, txtAmount}) {
        box->hide();
        m_typed[box] = false;
    }
    // View mode comes first, so that cell changes during the refill open no box; the refill then
    // replaces what was typed with the stored rows.
    setForm(false);
    fillRoomCharges(txtCode->text());
}

} // namespace indoor
