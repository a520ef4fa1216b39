// The outdoor desk as the lab edition's cash receipt desk (core::labCashDesk()): what it lays
// out, clears and looks up in its own way. The rest is the outdoor desk's.

#include "desk_store.h"
#include "frmOutDoorAll.h"
#include "numbering_store.h"

#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <kit/entry/patient_block.h>
#include <kit/entry/tab_order.h>
#include <kit/lines/charge_grid.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

void frmOutDoorAll::layOutCashReceipt()
{
    // No phone, nationality, disease, client or receipt mode; the discount under the total.
    if (QFormLayout *detail = frameLayout(u"fraDetail"_s)) {
        for (const char16_t *name : {u"txtPhone", u"cboDisease"}) {
            if (QWidget *row = fieldRow(QString::fromUtf16(name)))
                detail->setRowVisible(row, false);
        }
    }
    frame(u"fraReceipt"_s)->hide();
    frame(u"fraMonthlySlNo"_s)->hide(); // kept and saved, never shown
    txtPrintInterval->hide();           // printing is never delayed here
    frame(u"fraDiscount"_s)->show();
    frame(u"fraTotal"_s)->show();
    m_block->txtAge->setMaxLength(3);
    kit::chainTabOrder(
        QList<QWidget *>{
            txtNewSnoYear, m_block->txtRegistrationNo, txtOldYear, txtYear, dtpDate, mskTime}
        + m_block->entryOrder()
        + QList<QWidget *>{m_block->txtRef,
                           txtRemarks,
                           cmdInvestigation,
                           msgProcedure,
                           txtDiscount,
                           cmdModiy,
                           cmdSave,
                           cmdCancel,
                           cmdClose,
                           commandButton(u"cmdFirst"_s),
                           commandButton(u"cmdPrevious"_s),
                           commandButton(u"cmdNext"_s),
                           cmdLast,
                           cmdPrint,
                           cmdRemove});
}

} // namespace outdoor
