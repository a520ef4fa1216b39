#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The groups investigations fall into, by name only (two may share a name); open to every user.
class frmInvestigationCategory final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmInvestigationCategory(QWidget *parent = nullptr);
};

} // namespace masters
