#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The medicine timings: a name and a free order entry that orders nothing. A code list.
class frmMedicineTiming final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmMedicineTiming(QWidget *parent = nullptr);
};

} // namespace masters
