#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The from-when entries the prescription pad offers beside a finding: names unique in the list
// whatever their case; rows added here carry no user. A code list.
class frmExaminationFromWhen final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmExaminationFromWhen(QWidget *parent = nullptr);
};

} // namespace masters
