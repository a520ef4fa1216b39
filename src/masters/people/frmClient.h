#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The laboratory's clients, the doctors and clinics that send patients: each name unique
// whatever its case, the address required. Open to every user; nothing deletes a client.
class frmClient final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmClient(QWidget *parent = nullptr);
};

} // namespace masters
