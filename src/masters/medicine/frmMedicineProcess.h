#pragma once

#include <kit/MasterForm.h>

namespace masters {

// How a medicine is taken: a short name with the instruction in English and in Hindi. A code
// list.
class frmMedicineProcess final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmMedicineProcess(QWidget *parent = nullptr);
};

} // namespace masters
