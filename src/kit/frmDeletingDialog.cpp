/*
 * Shows a wait notice with its own text for 4000 ms; show() returns at once, so the caller carries
 * on.
 */
#include "frmDeletingDialog.h"

using namespace Qt::StringLiterals;

namespace kit {

frmDeletingDialog::frmDeletingDialog(QWidget *parent)
    : WaitDialog(tr("Deleting Data...."), 4000, parent)
{
    setObjectName(u"frmDeletingDialog"_s);
}

frmDeletingDialog *frmDeletingDialog::showNotice(QWidget *parent)
{
    auto *notice = new frmDeletingDialog(parent);
    notice->show();
    return notice;
}

} // namespace kit
