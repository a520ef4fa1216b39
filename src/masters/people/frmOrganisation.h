#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The organisations that the visits of the organisation edition's outdoor desk record. Open to
// every user.
class frmOrganisation final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmOrganisation(QWidget *parent = nullptr);
};

} // namespace masters
