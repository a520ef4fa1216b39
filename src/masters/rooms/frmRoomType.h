#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The wards: name, short name and a rate kept for reference (stays are priced from the rooms).
class frmRoomType final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmRoomType(QWidget *parent = nullptr);
};

} // namespace masters
