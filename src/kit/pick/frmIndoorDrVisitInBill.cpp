/*
 * Edits one doctor's visit: the doctor, a rate and a quantity. setVisit() fills the boxes, a typed
 * key in the doctor box opens the master pick list, and leaving that box or pressing OK lets
 * txtDrName_Validate() bring the rate in line with the chosen doctor. The link between the two is
 * m_rateOf, the code of the doctor the shown rate belongs to. After closing, ok() tells how the
 * dialog ended and visit() returns the texts.
 */
#include "frmIndoorDrVisitInBill.h"

#include <kit/entry/entry_helpers.h>
#include <kit/lines/offers.h>
#include <kit/pick/frmHelpMasterList.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

frmIndoorDrVisitInBill::frmIndoorDrVisitInBill(QWidget *parent)
    : QDialog(parent)
    , txtDrName(ui::named(new QLineEdit, u"txtDrName"_s))
    , txtRate(ui::named(new QLineEdit, u"txtRate"_s))
    , txtQty(ui::named(new QLineEdit, u"txtQty"_s))
    , cmdOk(ui::named(new QPushButton, u"cmdOk"_s))
    , cmdCancel(ui::named(new QPushButton, u"cmdCancel"_s))
    , txtDoctorCode(ui::named(new QLineEdit, u"txtDoctorCode"_s))
    , chkOk(ui::named(new QCheckBox, u"chkOk"_s))
{
    setObjectName(u"frmIndoorDrVisitInBill"_s);
    setWindowTitle(tr("Dr. Visit"));
    cmdOk->setText(tr("&Ok"));
    cmdCancel->setText(tr("&Cancel"));
    for (QLineEdit *box : {txtDrName, txtRate, txtQty})
        selectWholeTextOnFocus(box);
    for (QLineEdit *box : {txtRate, txtQty}) {
        filterNumberKeys(box);
        box->setAlignment(Qt::AlignRight);
    }
    txtDrName->setMinimumWidth(3000 / 15);
    txtDrName->installEventFilter(this);
    // The pick list writes the code into a line edit, so the code is kept in one the user does not
    // see.
    txtDoctorCode->hide();
    chkOk->hide();

    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Dr.:"), txtDrName);
    layout->addRow(tr("Rate:"), txtRate);
    layout->addRow(tr("Qty.:"), txtQty);
    layout->addRow(ui::okCancelRow(cmdOk, cmdCancel));
    layout->addRow(txtDoctorCode);
    layout->addRow(chkOk);
    connect(cmdOk, &QPushButton::clicked, this, &frmIndoorDrVisitInBill::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmIndoorDrVisitInBill::reject);
}

void frmIndoorDrVisitInBill::setVisit(const Visit &visit)
{
    txtDrName->setText(visit.doctorName);
    txtRate->setText(visit.rate);
    txtQty->setText(visit.qty);
    txtDoctorCode->setText(visit.doctorCode);
    // The rate handed in counts as this doctor's, even if it differs from the fee on record. The
    // code is trimmed because txtDrName_Validate() compares trimmed codes.
    m_rateOf = visit.doctorCode.trimmed();
}

frmIndoorDrVisitInBill::Visit frmIndoorDrVisitInBill::visit() const
{
    return {txtDrName->text(), txtRate->text(), txtQty->text(), txtDoctorCode->text()};
}

bool frmIndoorDrVisitInBill::ok() const
{
    return chkOk->isChecked();
}

void frmIndoorDrVisitInBill::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    txtDrName->setFocus();
}

// A key that types opens the doctor list: the doctor is only ever chosen. Enter and Esc are the
// dialog's.
bool frmIndoorDrVisitInBill::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDrName) {
        if (event->type() == QEvent::KeyPress) {
            const int typed = keyAscii(static_cast<QKeyEvent *>(event));
            if (typed != 0 && typed != keyEnter && typed != keyEscape) {
                txtDrName_KeyPress(typed);
                return true;
            }
        } else if (platform::ui::leftInItsWindow(watched, event)) {
            // Runs on the way out of the box; the event still goes on to the base class below.
            txtDrName_Validate();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The key is taken by value because ShowMasterPickList() sets its argument to 0. Closing the list
// without a choice empties name and code, and the next validation then sets the rate to "0".
void frmIndoorDrVisitInBill::txtDrName_KeyPress(int keyAscii)
{
    ShowMasterPickList(keyAscii, u"Doctor"_s, txtDoctorCode, txtDrName, nullptr);
}

// The rate becomes the chosen doctor's fee ("0" without a doctor) when the doctor changed since
// the rate was set, so that a line's own rate stays while only its quantity is changed.
void frmIndoorDrVisitInBill::txtDrName_Validate()
{
    // With a visit of doctor "D1" at "500", changing only the quantity finds "D1" on both sides
    // and keeps 500; choosing "D2" differs, so the rate becomes the day fee of "D2".
    const QString code = txtDoctorCode->text().trimmed();
    if (code == m_rateOf)
        return;
    ui::guard(u"txtDrName_Validate"_s, [&] {
        txtRate->setText(code.isEmpty() ? u"0"_s
                                        : doctorFees(db::connection(), code).day.toString());
        // Set last, so if reading the fee throws, the old code stays and the next leave or OK
        // tries again.
        m_rateOf = code;
    });
}

void frmIndoorDrVisitInBill::accept()
{
    txtDrName_Validate(); // a doctor chosen just before OK brings his fee too
    // Set before the base call closes the dialog, as the opener learns the outcome from ok().
    chkOk->setChecked(true);
    QDialog::accept();
}

void frmIndoorDrVisitInBill::reject()
{
    // Clears a tick left by an earlier OK when the same dialog is shown again.
    chkOk->setChecked(false);
    QDialog::reject();
}

} // namespace kit
