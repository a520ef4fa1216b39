#pragma once

#include "wait_dialog.h"

namespace kit {

// "Saving Data...." for 4.5 seconds.
class frmSavingDialog final : public WaitDialog
{
    Q_OBJECT

public:
    explicit frmSavingDialog(QWidget *parent = nullptr);

    // Shows a new notice; it goes by itself.
    static frmSavingDialog *showNotice(QWidget *parent = nullptr);
};

} // namespace kit
