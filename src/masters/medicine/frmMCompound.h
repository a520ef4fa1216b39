#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The compounds of which medicines are made: names, which may repeat. A code list.
class frmMCompound final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmMCompound(QWidget *parent = nullptr);
};

} // namespace masters
