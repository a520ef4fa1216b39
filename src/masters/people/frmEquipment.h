#pragma once

#include <kit/MasterForm.h>

class QRadioButton;

namespace masters {

// The equipment charged to admitted patients: its rate and whether the rate runs by the hour or
// by the day, chosen with two options bound to no column. Governed by the rights on facility M4.
class frmEquipment final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmEquipment(QWidget *parent = nullptr);

protected:
    void newRow() override;
    void rowShown() override;
    void beforeWrite() override;

private:
    QRadioButton *optHourly;
    QRadioButton *optDaily;
};

} // namespace masters
