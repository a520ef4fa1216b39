/*
 * Lets the clerk choose a doctor from the pick list and enter a fee, and keeps the answer for the
 * opener to read. Keys typed in the name box are caught by the event filter and open the list. OK
 * and Cancel record the answer in a hidden check box and hide the dialog, so the same dialog can
 * serve several lines. Between two uses clearItem() must run, or the earlier answer remains.
 */
#include "frmAddItemConsultant.h"

#include <kit/entry/entry_helpers.h>
#include <kit/pick/frmHelpMasterList.h>
#include <platform/ui/buttons.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

frmAddItemConsultant::frmAddItemConsultant(QWidget *parent)
    : QDialog(parent)
    , txtItemName(ui::named(new QLineEdit, u"txtItemName"_s))
    , txtFees(ui::named(new QLineEdit, u"txtFees"_s))
    , txtItemCode(ui::named(new QLineEdit, u"txtItemCode"_s))
    , chkOk(ui::named(new QCheckBox, u"chkOk"_s))
    , cmdOk(ui::named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("&Ok")),
                      u"cmdOk"_s))
    , cmdCancel(ui::named(
          new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("&Cancel")),
          u"cmdCancel"_s))
{
    setObjectName(u"frmAddItemConsultant"_s);
    setWindowTitle(tr("Item"));
    kit::filterNumberKeys(txtFees);
    // Without the filter, keys would be typed into the name box and leave a name with no code
    // behind it.
    txtItemName->installEventFilter(this);
    cmdOk->setDefault(true);
    // With auto-default off on both buttons, focus on Cancel does not make it the default, and
    // Enter in a box still presses OK.
    cmdOk->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Dr. "), txtItemName);
    layout->addRow(tr("Fees :"), txtFees);
    layout->addRow(ui::buttonRow({cmdOk, cmdCancel}));
    layout->addRow(txtItemCode);
    layout->addRow(chkOk);
    // These two only hold state: the code of the doctor chosen and whether OK was pressed.
    txtItemCode->hide();
    chkOk->hide();
    connect(cmdOk, &QPushButton::clicked, this, &frmAddItemConsultant::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddItemConsultant::cmdCancel_Click);
}

bool frmAddItemConsultant::ok() const
{
    return chkOk->isChecked();
}

QString frmAddItemConsultant::doctorCode() const
{
    return txtItemCode->text();
}

QString frmAddItemConsultant::doctorName() const
{
    return txtItemName->text();
}

QString frmAddItemConsultant::fees() const
{
    return txtFees->text();
}

// Escape hides the dialog without touching chkOk, so a tick left from the line before would pass
// for a new OK.
void frmAddItemConsultant::clearItem()
{
    chkOk->setChecked(false); // shown again, it is answered again
    txtItemCode->clear();
    txtItemName->clear();
    txtFees->clear();
}

void frmAddItemConsultant::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    txtItemName->setFocus();
}

// Every key that types opens the doctor list: the name is only ever chosen. Enter presses OK.
bool frmAddItemConsultant::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtItemName && event->type() == QEvent::KeyPress) {
        const int typed = kit::keyAscii(static_cast<QKeyEvent *>(event));
        // Code 0, Enter and Escape go on to the dialog's usual handling.
        if (typed != 0 && typed != kit::keyEnter && typed != kit::keyEscape)
            return txtItemName_KeyPress(typed);
    }
    return QDialog::eventFilter(watched, event);
}

bool frmAddItemConsultant::txtItemName_KeyPress(int keyAscii)
{
    kit::ShowMasterPickList(keyAscii, u"Doctor"_s, txtItemCode, txtItemName, nullptr);
    // Reports the key as handled, so the character never reaches the box.
    return true;
}

void frmAddItemConsultant::cmdOk_Click()
{
    // The hidden code is tested, not the name. The fee is not checked, so fees() may be blank.
    if (txtItemCode->text().trimmed().isEmpty()) {
        ui::messages().notify(tr("Select the doctor."));
        txtItemName->setFocus();
        return;
    }
    // Set before hiding, so an opener that resumes on the hide already finds ok() true.
    chkOk->setChecked(true);
    hide();
}

void frmAddItemConsultant::cmdCancel_Click()
{
    chkOk->setChecked(false);
    hide();
}

} // namespace outdoor
