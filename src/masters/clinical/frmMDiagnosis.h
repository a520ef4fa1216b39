#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The diagnoses the prescription pad offers: names unique whatever the case of their letters,
// with the strip that moves the detail. Open to every user; nothing is deleted.
class frmMDiagnosis final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmMDiagnosis(QWidget *parent = nullptr);
};

} // namespace masters
