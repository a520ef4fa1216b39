// The outdoor desk where patients are numbered afresh every financial year (core::OutdoorRules::
// yearlyRegNo): the number typed brings a returning patient back, "Go to (R)" shows the
// patient's latest visit, and the visit's ticket and free drug form print from the bar.
#include "charge_passes.h"
#include "desk_identity.h"
#include "frmOutDoorAll.h"
#include "printing/receipt_routes.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/data_combo.h>
#include <kit/entry/focus_kept.h>
#include <kit/entry/patient_block.h>
#include <kit/frmGoto.h>
#include <kit/lines/charge_grid.h>
#include <outdoor/desk_store.h>
#include <outdoor/numbering_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <reports/patient/patient_windows.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

QWidget *frmOutDoorAll::firstBox() const
{
    return m_patients->firstBox(*this);
}

void frmOutDoorAll::layOutOwnFrames(QBoxLayout *serials)
{
    if (QFrame *regNo = frame(u"fraRegNo"_s))
        serials->insertWidget(0, regNo);
    if (QFrame *time = frame(u"fraTime"_s))
        serials->addWidget(time);
    // The commands of the bar beyond the general desk's keep their captions whole.
    for (const QString &name : rules().extraCommands) {
        if (QPushButton *command = commandButton(name))
            command->setMinimumWidth(command->sizeHint().width());
    }
}

// Leaving the typed number looks the patient up as leaving the old serial does: the guarded
// steps of one key.
bool frmOutDoorAll::txtRegNo_Validate()
{
    const ui::GuardedSteps lookingUp;
    return m_patients->regNoLeft(*this);
}

void frmOutDoorAll::cmdGoto_Click()
{
    if (!mayLeaveEntry())
        return;
    const kit::FocusKept focus; // back where the dialog was asked for
    kit::frmGoto dialog(this);
    dialog.exec();
    const QString typed = dialog.txtGoto->text().trimmed();
    if (!dialog.chkOk->isChecked() || typed.isEmpty()) {
        ui::messages().notify(tr("Invalid Reg No."));
        return;
    }
    // The number's latest serial, then its visit: the guarded steps of one command, so that a
    // server out of reach is told once, at the first of them. A serial that could not be looked
    // up leaves the desk as it was.
    const ui::GuardedSteps lookingUp;
    const QString year = core::globals().gstrCurrentYear;
    if (!ui::guard(u"getLastRegNo"_s, [&] {
            txtNewSnoYear->setText(getLastRegNo(db::connection(), tables(), typed, year));
        }))
        return;
    FindPatientNo(year);
    setFormMode(View);
}

void frmOutDoorAll::cmdGotoSN_Click()
{
    if (!mayLeaveEntry())
        return;
    FindPatientNo(core::globals().gstrCurrentYear);
    setFormMode(View);
}

void frmOutDoorAll::cmdPrintBill_Click()
{
    if (txtNewSnoYear->text().trimmed().isEmpty())
        return;
    if (ui::messages().confirm(tr("Print Bill"), ui::Answer::No))
        printReceipt();
}

void frmOutDoorAll::cmdPrintFreeForm_Click()
{
    const auto visit = identityOnDesk();
    if (visit && printsFreeForm(tables(), *visit))
        reports::CrystalReportOutdoorFreeDurgForm(visit->snoYear, visit->fYear);
}

} // namespace outdoor
