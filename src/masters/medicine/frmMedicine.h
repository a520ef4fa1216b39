#pragma once

#include <masters/combo_master_form.h>

namespace masters {

// The older medicine window: name, required short name and medicine type, without the opening
// quantity and the composition, which it leaves as they are. Nothing opens it. A code list.
class frmMedicine final : public ComboMasterForm
{
    Q_OBJECT

public:
    explicit frmMedicine(QWidget *parent = nullptr);
};

} // namespace masters
