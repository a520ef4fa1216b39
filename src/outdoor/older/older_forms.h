#pragma once

#include "older_receipt_store.h"

#include <kit/DocumentWindow.h>

#include <QList>
#include <QString>

// The older receipt forms: the consultation and procedure receipt desks and their modify forms,
// each a row of rules for the one window of the older forms.
namespace outdoor {

struct OlderForm
{
    QString form;
    QString caption;
    QString facility;
    OlderReceiptKind kind = OlderReceiptKind::Consultation;
    // The modify form: it chooses a stored receipt by its number (the newest in use when it
    // opens), saves it back, prints it again or deletes it, and takes no new receipt. Otherwise
    // the desk: it takes new receipts under the next number, pages through the stored ones and
    // modifies one.
    bool modify = false;
    // Placed at the top left of the work area; the procedure desk sets no position of its own.
    bool topLeft = true;

    bool consultation() const { return kind == OlderReceiptKind::Consultation; }
};

// frmOutDoorConsult, frmOutDoorConsultMod, frmOutDoor and frmOutDoorProcedureModify.
QList<OlderForm> olderForms();
const OlderForm &olderForm(const QString &form);

// The form's header, command bar and modes.
kit::DocumentDescription olderFormDescription(const OlderForm &form);

} // namespace outdoor
