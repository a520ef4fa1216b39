// The outdoor desk's doctor boxes: a consultation line of a doctor named under the grid (a doctor
// the master lacks is added to it), or of each doctor the item dialog gives.
#include "frmAddItemConsultant.h"
#include "frmOutDoorAll.h"

#include <core/session/globals.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/focus_kept.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/dialog_shown_again.h>
#include <kit/pick/master_picker.h>
#include <outdoor/charge_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

void frmOutDoorAll::buildDoctorBoxes()
{
    txtItemName = ui::named(new QLineEdit, u"txtItemName"_s);
    txtFees = ui::named(new QLineEdit, u"txtFees"_s);
    txtItemCode = ui::named(new QLineEdit(this), u"txtItemCode"_s);
    txtItemCode->hide();
    chkShowHelp = ui::named(new QCheckBox(tr("Show Help")), u"chkShowHelp"_s);
    cmdAddDrInList = button(tr("..."), u"cmdAddDrInList"_s);
    cmdAddItem = button(tr("Add It&em"), u"cmdAddItem"_s);
    txtItemName->setMaxLength(50);
    txtFees->setMaxLength(10);
    kit::filterNumberKeys(txtFees);
    kit::selectWholeTextOnFocus(txtItemName);
    kit::selectWholeTextOnFocus(txtFees);
    // The doctor list helps only while "Show Help" is ticked; else the name is typed freely.
    m_doctorHelp = new kit::MasterPicker(
        txtItemName, kit::MasterPicker::makeList(this, u"msgHelpDoctor"_s), {{u"Doctor"_s}});
    m_doctorHelp->writeCodeTo(txtItemCode);
    m_doctorHelp->setActive(false);
    connect(chkShowHelp, &QCheckBox::toggled, m_doctorHelp, &kit::MasterPicker::setActive);
    connect(cmdAddDrInList, &QPushButton::clicked, this, &frmOutDoorAll::cmdAddDrInList_Click);
    connect(cmdAddItem, &QPushButton::clicked, this, &frmOutDoorAll::cmdAddItem_Click);
}

void frmOutDoorAll::layOutDoctorBoxes(QBoxLayout *charges, QBoxLayout *chargeButtons)
{
    chargeButtons->insertWidget(chargeButtons->indexOf(cmdRemove), cmdAddItem);
    auto *doctor = new QHBoxLayout;
    doctor->addWidget(chkShowHelp);
    doctor->addWidget(new QLabel(tr("Dr.")));
    doctor->addWidget(txtItemName, 1);
    doctor->addWidget(new QLabel(tr("Fees")));
    txtFees->setMaximumWidth(80);
    doctor->addWidget(txtFees);
    cmdAddDrInList->setMaximumWidth(40);
    doctor->addWidget(cmdAddDrInList);
    charges->addLayout(doctor);
}

void frmOutDoorAll::PlaceItemInBill(const QString &name, const QString &fees, const QString &code)
{
    // The line's number is its row's.
    msgProcedure->appendLine({name, core::Money::leadingAmount(fees), code, 3, {}, u"0"_s},
                             msgProcedure->Rows());
}

void frmOutDoorAll::cmdAddDrInList_Click()
{
    const QString name = txtItemName->text().trimmed();
    if (!name.isEmpty() && txtItemCode->text().trimmed().isEmpty()) {
        const bool known = ui::guard(u"cmdAddDrInList_Click"_s, [&] {
            const auto &globals = core::globals();
            txtItemCode->setText(
                doctorCodeFor(db::connection(), name, globals.gstrUserCode, globals.gstrUserName));
            m_doctorHelp->fill(db::connection()); // a doctor added shows in the list
        });
        if (!known)
            return;
    }
    if (!name.isEmpty()) {
        PlaceItemInBill(txtItemName->text(), txtFees->text(), txtItemCode->text());
        txtItemCode->clear();
        txtItemName->clear();
        txtFees->clear();
        markTyped();
    }
    calculateTotal();
    txtItemName->setFocus();
}

void frmOutDoorAll::cmdAddItem_Click()
{
    const kit::FocusKept focus;
    auto *dialog = new frmAddItemConsultant(this);
    // Shown again after each OK, each OK a line, which the total counts at once; Cancel ends.
    const bool stayed = kit::showForEachLine(this, dialog, [this, dialog](int) {
        if (!dialog->ok())
            return false;
        PlaceItemInBill(dialog->doctorName(), dialog->fees(), dialog->doctorCode());
        markTyped();
        calculateTotal();
        dialog->clearItem();
        return true;
    });
    if (stayed)
        calculateTotal();
}

} // namespace outdoor
