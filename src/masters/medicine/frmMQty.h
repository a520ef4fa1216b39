#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The compound quantities: a name and a required short name. A code list.
class frmMQty final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmMQty(QWidget *parent = nullptr);
};

} // namespace masters
