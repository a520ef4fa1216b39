#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The examinations under which the prescription pad records findings: names unique in the list
// whatever their case; rows added here carry no user. A code list.
class frmExaminationMaster final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmExaminationMaster(QWidget *parent = nullptr);
};

} // namespace masters
