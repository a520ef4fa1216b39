#pragma once

#include "wait_dialog.h"

namespace kit {

// "Deleting Data...." for 4 seconds after a confirmed delete.
class frmDeletingDialog final : public WaitDialog
{
    Q_OBJECT

public:
    explicit frmDeletingDialog(QWidget *parent = nullptr);

    // Shows a new notice; it goes by itself.
    static frmDeletingDialog *showNotice(QWidget *parent = nullptr);
};

} // namespace kit
