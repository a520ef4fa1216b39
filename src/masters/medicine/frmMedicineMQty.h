#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The medicine quantity measurements: name and short name; Countable is kept, never shown, and
// is No for every row added here. A code list.
class frmMedicineMQty final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmMedicineMQty(QWidget *parent = nullptr);
};

} // namespace masters
