#pragma once

#include <kit/MasterForm.h>

namespace indoor {

// The kinds of anaesthesia, a list of names: browsed, added and modified by every user, never
// deleted.
class frmAnaesthesia final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmAnaesthesia(QWidget *parent = nullptr);
};

} // namespace indoor
