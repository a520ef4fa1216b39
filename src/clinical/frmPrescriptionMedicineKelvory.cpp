/*
 * Edits the medicine lines of a prescription with two dialogs: a grid of lines, and an item editor
 * that shows one line at a time. A line travels between them as a core::MedicineLine, whose serial
 * the editor leaves blank and the grid dialog fills in. Grid row 0 is the heading, so a line's row
 * number is also its serial, and adding, removing and repeating lines all keep to that. The editor
 * records its outcome in the hidden chkOk, which the grid dialog checks through accepted() before
 * it takes a line over.
 */
#include "frmPrescriptionMedicineKelvory.h"

#include "prescription_grids.h"
#include "prescription_picks_store.h"

#include <core/clinical/checkup_values.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <kit/entry/entry_helpers.h>
#include <kit/lines/dialog_shown_again.h>
#include <kit/pick/frmHelpMasterList.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

// The box is made without a parent: the form layout adopts the ones it shows, and the constructor
// has to give the others their parent itself.
QLineEdit *box(const QString &name, int maxLength)
{
    auto *box = ui::named(new QLineEdit, name);
    box->setMaxLength(maxLength);
    return box;
}

// Qt has separate codes for the main Return key and the keypad's Enter.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

frmPrescriptionMedicineKelvoryItem::frmPrescriptionMedicineKelvoryItem(QWidget *parent)
    : QDialog(parent)
    , txtItemName(box(u"txtItemName"_s, 50))
    , txtWhenToTake(box(u"txtWhenToTake"_s, 50))
    , txtDays(box(u"txtDays"_s, 10))
    , txtTotalQty(box(u"txtTotalQty"_s, 12))
    , txtMedicineCode(box(u"txtMedicineCode"_s, 10))
    , txtWhenToTakeCode(box(u"txtWhenToTakeCode"_s, 10))
    , chkOk(ui::named(new QCheckBox, u"chkOk"_s))
    , cmdOk(ui::commandButton(tr("&Ok"), u"cmdOk"_s, QStyle::SP_DialogOkButton))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
{
    setObjectName(u"frmPrescriptionMedicineKelvoryItem"_s);
    setWindowTitle(tr("Item"));
    auto *fields = new QFormLayout;
    fields->addRow(tr("Medicine:"), txtItemName);
    fields->addRow(tr("When:"), txtWhenToTake);
    fields->addRow(tr("Days:"), txtDays);
    fields->addRow(tr("Total Qty:"), txtTotalQty);
    txtItemName->setMinimumWidth(300);
    // These are in no layout, so nothing else would make the dialog their owner. The two codes
    // travel with the names shown, and chkOk holds the outcome.
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{txtMedicineCode, txtWhenToTakeCode, chkOk}) {
        hidden->setParent(this);
        hidden->hide();
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(ui::buttonRow({cmdOk, cmdCancel}));
    cmdOk->setDefault(true);
    kit::filterNumberKeys(txtDays);
    kit::filterNumberKeys(txtTotalQty);
    // The edition decides whether the total may be typed. Where it may not, the box also refuses
    // the focus, so Tab and clicks pass it by. Where it may, a typed total lasts until
    // workOutTotal next runs.
    const bool typed = core::currentEdition().typesMedicineTotal;
    txtTotalQty->setReadOnly(!typed);
    txtTotalQty->setFocusPolicy(typed ? Qt::StrongFocus : Qt::NoFocus);
    for (QLineEdit *field : {txtItemName, txtWhenToTake, txtDays, txtTotalQty}) {
        kit::selectWholeTextOnFocus(field);
        // Sends the boxes' events through eventFilter, which opens the pick lists and notices when
        // When or Days is left.
        field->installEventFilter(this);
    }
    connect(cmdOk, &QPushButton::clicked, this, &frmPrescriptionMedicineKelvoryItem::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrescriptionMedicineKelvoryItem::reject);
}

// The serial is not taken, so a caller that changes an existing line has to keep it. Setting the
// texts works nothing out: the line's stored total shows until When or Days is left.
void frmPrescriptionMedicineKelvoryItem::setLine(const core::MedicineLine &line)
{
    txtItemName->setText(line.medicine);
    txtMedicineCode->setText(line.medicineCode);
    txtWhenToTake->setText(line.whenToTake);
    txtWhenToTakeCode->setText(line.whenToTakeCode);
    txtDays->setText(line.days);
    txtTotalQty->setText(line.total);
}

core::MedicineLine frmPrescriptionMedicineKelvoryItem::line() const
{
    // The values are matched to the fields of core::MedicineLine by position, and all are strings,
    // so a change in the order of that struct would misplace them without a compile error. The
    // blank first value is the serial.
    return {QString(),
            txtItemName->text(),
            txtWhenToTake->text(),
            txtDays->text(),
            txtTotalQty->text(),
            txtMedicineCode->text(),
            txtWhenToTakeCode->text()};
}

void frmPrescriptionMedicineKelvoryItem::startLine(const QString &days)
{
    // Blanks the codes along with the names, so the next line cannot carry the last one's codes.
    // It has to come before the days are set, or it would wipe them.
    setLine({});
    txtDays->setText(days);
    // Without this the Ok of the line before would still count for the new one.
    chkOk->setChecked(false);
    txtItemName->setFocus();
}

bool frmPrescriptionMedicineKelvoryItem::accepted() const
{
    return chkOk->isChecked();
}

// The daily quantity of the instruction times the days, as the When or Days box is left.
void frmPrescriptionMedicineKelvoryItem::workOutTotal()
{
    // Blank days are shown as zero, and the total is then worked out from that zero.
    if (txtDays->text().trimmed().isEmpty())
        txtDays->setText(u"0.00"_s);
    ui::guard(u"getTotalQty"_s, [this] {
        // The quantity is looked up by the instruction's code, not its name. At 3 a day, 5 days
        // make 15.
        const double perDay = qtyInOneDay(db::connection(), txtWhenToTakeCode->text());
        txtTotalQty->setText(core::itemTotal(perDay, txtDays->text()));
    });
}

void frmPrescriptionMedicineKelvoryItem::accept()
{
    // Enter on the default button leaves no box: the total still follows what was typed.
    if (txtDays->hasFocus() || txtWhenToTake->hasFocus())
        workOutTotal();
    // Without a medicine the editor stays open, and the code is cleared so that none is left
    // beside a blank name.
    if (txtItemName->text().trimmed().isEmpty()) {
        txtMedicineCode->clear();
        return;
    }
    // Set before the base call, which ends exec() and announces the result, because callers read
    // accepted() as soon as that happens.
    chkOk->setChecked(true);
    QDialog::accept();
}

// Cancel, Esc and the close box all arrive here, since QDialog routes the last two through
// reject().
void frmPrescriptionMedicineKelvoryItem::reject()
{
    chkOk->setChecked(false);
    QDialog::reject();
}

bool frmPrescriptionMedicineKelvoryItem::eventFilter(QObject *watched, QEvent *event)
{
    const bool names = watched == txtItemName || watched == txtWhenToTake;
    if (names && event->type() == QEvent::KeyPress) {
        // A typed character opens the master's pick list with it; the box takes only a pick.
        int keyAscii = kit::keyAscii(static_cast<QKeyEvent *>(event));
        // 8 is Backspace and 32 is the space, the first printable character. Lower codes such as
        // Tab (9) and Enter (13) go on to their usual handling.
        if (keyAscii == 8 || keyAscii >= 32) {
            const bool medicine = watched == txtItemName;
            kit::ShowMasterPickList(keyAscii,
                                    medicine ? u"Medicine"_s : u"MedicineProcessWhen"_s,
                                    medicine ? txtMedicineCode : txtWhenToTakeCode,
                                    medicine ? txtItemName : txtWhenToTake,
                                    nullptr);
            // Stops the box from handling the same key again after the pick list has dealt with
            // it.
            return true;
        }
    }
    // The total is worked out only while the editor is showing. The event is not consumed, so the
    // box still handles its loss of focus as usual.
    if ((watched == txtWhenToTake || watched == txtDays) && isVisible()
        && ui::leftInItsWindow(watched, event))
        workOutTotal();
    return QDialog::eventFilter(watched, event);
}

frmPrescriptionMedicineKelvory::frmPrescriptionMedicineKelvory(QWidget *parent)
    : MedicineDialog(u"frmPrescriptionMedicineKelvory"_s, parent)
    , cmdRepeatLastPrescription(
          ui::commandButton(tr("Repeat Last &Prescription"), u"cmdRepeatLastPrescription"_s))
    , cmdAddItem(
          ui::commandButton(tr("&Add Item"), u"cmdAddItem"_s, QStyle::SP_FileDialogNewFolder))
    , cmdRemoveItem(ui::commandButton(tr("&Remove Item"), u"cmdRemoveItem"_s, QStyle::SP_TrashIcon))
{
    msgPrescription->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgPrescription->setFixedHeight(4215 / ui::twipsPerPixel);
    // Lets eventFilter see Enter before the grid or the dialog's default button does.
    msgPrescription->installEventFilter(this);
    layOut({cmdRepeatLastPrescription, cmdAddItem, cmdRemoveItem},
           {txtPrescriptionDays,
            cmdAddItem,
            cmdRemoveItem,
            msgPrescription,
            cmdHistory,
            cmdOk,
            cmdCancel,
            cmdRepeatLastPrescription});
    // A dialog's push buttons are auto-default unless told otherwise, and one of these could then
    // become the button that Enter presses.
    for (QPushButton *button : {cmdRepeatLastPrescription, cmdAddItem, cmdRemoveItem})
        button->setAutoDefault(false);

    connect(cmdAddItem, &QPushButton::clicked, this, [this] { cmdAddItem_Click(); });
    connect(cmdRemoveItem, &QPushButton::clicked, this, [this] { cmdRemoveItem_Click(); });
    connect(cmdRepeatLastPrescription, &QPushButton::clicked, this, [this] {
        cmdRepeatLastPrescription_Click();
    });
    connect(msgPrescription, &QTableWidget::cellDoubleClicked, this, [this] {
        msgPrescription_DblClick();
    });
    setPrescriptionGrid();
}

void frmPrescriptionMedicineKelvory::setPrescriptionGrid()
{
    // Starts with the heading and no lines, so Rows() is 1 and the first line added gets row 1 and
    // serial 1. Repeating the last prescription uses this too, to clear the grid.
    ui::guard(u"setPrescriptionGrid"_s, [this] { setMedicineGrid(msgPrescription, 0); });
}

void frmPrescriptionMedicineKelvory::setItemInGrid(int row,
                                                   const frmPrescriptionMedicineKelvoryItem &item,
                                                   const QString &serial)
{
    // The editor's line has no serial, so the caller supplies it: the new row's number for an
    // added line, the old text for a changed one.
    core::MedicineLine line = item.line();
    line.serial = serial;
    setMedicineLine(msgPrescription, row, line);
}

void frmPrescriptionMedicineKelvory::removeItemFromGrid(int row)
{
    const int rows = msgPrescription->Rows();
    for (int r = row; r < rows - 1; ++r) {
        for (int col = 1; col < msgPrescription->Cols(); ++col)
            msgPrescription->setTextMatrix(r, col, msgPrescription->TextMatrix(r + 1, col));
    }
    msgPrescription->setRows(rows - 1);
}

void frmPrescriptionMedicineKelvory::fillPreviousPrescription(
    const QList<core::MedicineLine> &lines)
{
    // Each line is copied because its serial is replaced by its row here, whatever number it had
    // in the earlier prescription.
    for (core::MedicineLine line : lines) {
        const int row = msgPrescription->Rows();
        msgPrescription->setRows(row + 1);
        line.serial = QString::number(row);
        setMedicineLine(msgPrescription, row, line);
    }
}

// Lines one after another, one for each Ok of the item editor, until its Cancel.
void frmPrescriptionMedicineKelvory::cmdAddItem_Click()
{
    auto *item = new frmPrescriptionMedicineKelvoryItem(this);
    item->startLine(txtPrescriptionDays->text());
    // The callback's answer decides what follows: true shows the editor again for another line,
    // false ends the run. The editor is therefore reset with startLine before true is returned.
    kit::showForEachLine(this, item, [this, item](int result) {
        if (result != QDialog::Accepted || !item->accepted())
            return false;
        const int row = msgPrescription->Rows();
        msgPrescription->setRows(row + 1);
        setItemInGrid(row, *item, QString::number(row));
        item->startLine(txtPrescriptionDays->text());
        return true;
    });
}

void frmPrescriptionMedicineKelvory::msgPrescription_DblClick()
{
    const int row = msgPrescription->Row();
    // Row 0 is the heading and a negative row means no current cell; neither is a line to edit.
    if (row < 1 || row >= msgPrescription->Rows())
        return;
    frmPrescriptionMedicineKelvoryItem item(this);
    item.setLine(medicineLine(msgPrescription, row));
    // Read before the editor opens and written back afterwards, since the line the editor returns
    // has a blank serial.
    const QString serial = msgPrescription->TextMatrix(row, 0);
    if (item.exec() == QDialog::Accepted && item.accepted())
        setItemInGrid(row, item, serial);
}

void frmPrescriptionMedicineKelvory::cmdRemoveItem_Click()
{
    const int row = msgPrescription->Row();
    if (row < 1 || row >= msgPrescription->Rows())
        return;
    if (ui::messages().question(tr("Remove this item"), ui::applicationTitle(), ui::Answer::No))
        removeItemFromGrid(row);
}

// The medicines of the patient's newest other visit, in place of the lines.
void frmPrescriptionMedicineKelvory::cmdRepeatLastPrescription_Click()
{
    // The grid is cleared before the lookup, so it stays without lines when no earlier
    // prescription is found.
    setPrescriptionGrid();
    ui::guard(u"cmdRepeatLastPrescription_Click"_s, [this] {
        fillPreviousPrescription(lastPrescription(db::connection(), txtPatientCode->text()));
    });
}

// Esc is Remove Item's key; the close box and Cancel take nothing.
void frmPrescriptionMedicineKelvory::keyPressEvent(QKeyEvent *event)
{
    // Passed on to QDialog, a plain Esc would close the dialog, hence the return here. Esc with a
    // modifier still goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdRemoveItem_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Enter on a line changes it, as a double click does.
bool frmPrescriptionMedicineKelvory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == msgPrescription && event->type() == QEvent::KeyPress
        && isEnter(static_cast<QKeyEvent *>(event)->key())) {
        msgPrescription_DblClick();
        // Consumes the key, which could otherwise travel on to the dialog and press its default
        // button.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace clinical
