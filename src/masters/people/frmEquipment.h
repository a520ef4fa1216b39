#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The equipment charged to admitted patients: its rate and whether the rate runs by the hour or
// by the day. Governed by the rights on facility M4.
class frmEquipment final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmEquipment(QWidget *parent = nullptr);
};

} // namespace masters
