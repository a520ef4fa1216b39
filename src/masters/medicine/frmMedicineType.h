#pragma once

#include <masters/combo_master_form.h>

namespace masters {

// The medicine types: name, short name and the measurement that goes with the type, chosen in a
// list of the measurements ordered by their short names. A code list.
class frmMedicineType final : public ComboMasterForm
{
    Q_OBJECT

public:
    explicit frmMedicineType(QWidget *parent = nullptr);
};

} // namespace masters
