#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The advice items a prescription can carry: a short name, the advice in English and the same in
// Hindi (in the Hindi font), all four required. Open to every user; nothing is deleted.
class frmPrescriptionAdvice final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmPrescriptionAdvice(QWidget *parent = nullptr);
};

} // namespace masters
