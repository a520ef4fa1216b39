#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The patient categories of the outdoor desk and the admission that take one (edition 12): the
// fee a visit of the category pays, whether its patients pay nothing, need a card number and
// get the free drug form printed.
class frmOutDoorCategory final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmOutDoorCategory(QWidget *parent = nullptr);
};

} // namespace masters
