/*
 * Shows a wait notice with its own text for 4500 ms; show() returns at once, so the caller carries
 * on.
 */
#include "frmSavingDialog.h"

using namespace Qt::StringLiterals;

namespace kit {

frmSavingDialog::frmSavingDialog(QWidget *parent)
    : WaitDialog(tr("Saving Data...."), 4500, parent)
{
    setObjectName(u"frmSavingDialog"_s);
}

frmSavingDialog *frmSavingDialog::showNotice(QWidget *parent)
{
    auto *notice = new frmSavingDialog(parent);
    notice->show();
    return notice;
}

} // namespace kit
