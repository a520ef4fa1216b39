// The outdoor desk configured as the doctor's consultation desk: what it does besides the
// outdoor desk's own handling.
#include "charge_passes.h"
#include "consult_store.h"
#include "frmOutDoorAll.h"
#include "numbering_store.h"
#include "visit_store.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <kit/entry/patient_block.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/entry_grid.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

void frmOutDoorAll::buildConsultation()
{
    chkEmergency = ui::named(new QCheckBox(tr("Emergency"), this), u"chkEmergency"_s);
    cmdCancelReceipt = commandButton(u"cmdCancelReceipt"_s);
    cmdPrintLetter = commandButton(u"cmdPrintLetter"_s);
    for (auto *command : {cmdProcedure, cmdInvestigation, cmdVaccine, cmdAdmit})
        command->hide();
    onLostFocus(m_block->cboSalutation, [this] { cboSalutation_LostFocus(); });
    onGotFocus(cmdConsult, [this] { cmdConsult_GotFocus(); });
    connect(cmdCancelReceipt, &QPushButton::clicked, this, &frmOutDoorAll::cmdCancelReceipt_Click);
    connect(cmdPrintLetter, &QPushButton::clicked, this, [this] {
        if (!txtNewSnoYear->text().trimmed().isEmpty())
            printLetter();
    });
}

void frmOutDoorAll::cboSalutation_LostFocus()
{
    kit::sexFromSalutation(m_block->cboSalutation, m_block->cboSex);
}

void frmOutDoorAll::cmdConsult_GotFocus()
{
    // On a new visit the consultant list opens by itself the first time the focus comes here.
    if (!m_blnAutoConsult || mode() == View)
        return;
    m_blnAutoConsult = false;
    passes->setDrVisitBill();
}

void frmOutDoorAll::cmdCancelReceipt_Click()
{
    // Voiding a receipt loses its fees: Enter alone answers No.
    if (!ui::messages().confirm(tr("Are you sure to cancel the receipt"), ui::Answer::No))
        return;
    if (txtPatientCode->text().trimmed().isEmpty())
        return;
    const QString year = core::globals().gstrCurrentYear;
    // Only the stored visit the desk shows: with none loaded, the patient code box holds the
    // code the next visit expects, whose fees are not this receipt's.
    const auto loaded = loadedDocument();
    if (!loaded)
        return;
    ui::guard(u"cmdCancelReceipt_Click"_s, [this, &loaded] {
        cancelReceipt(
            db::connection(), tables(), VisitIdentity{loaded->code, loaded->number, loaded->year});
    });
    FindPatientNo(year);
}

void frmOutDoorAll::printLetter()
{
    if (!txtNewSnoYear->text().trimmed().isEmpty())
        showDeskLetter();
}

} // namespace outdoor
