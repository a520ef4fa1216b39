#pragma once

#include <kit/MasterForm.h>

namespace clinical {

// The vaccines the outdoor desks charge as vaccination lines: the name, the charge, and the age
// at which the vaccine falls due (the age as printed, and the number with its unit) from which
// a patient's vaccination chart is dated. Open to every user; nothing deletes a vaccine.
class frmVaccination final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmVaccination(QWidget *parent = nullptr);
};

} // namespace clinical
