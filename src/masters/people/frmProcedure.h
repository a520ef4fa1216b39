#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The chargeable procedures: name (unique), fee and the fixed-rate mark. Governed by the
// rights on facility M2.
class frmProcedure final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmProcedure(QWidget *parent = nullptr);
};

} // namespace masters
