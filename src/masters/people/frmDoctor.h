#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The hospital's doctors: address, registration, fees by day and night, incentive and the
// consultant, anaesthetist and gynaecologist marks. Governed by the rights on facility M1.
class frmDoctor final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmDoctor(QWidget *parent = nullptr);
};

} // namespace masters
