#pragma once

#include <kit/MasterForm.h>

namespace clinical {

// The diseases that visits and admissions are coded with: a name (names may repeat), the users'
// own classification code and whether the disease is offered for outdoor visits or meant for
// admitted patients. Open to every user; nothing deletes a disease.
class frmDisease final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmDisease(QWidget *parent = nullptr);
};

} // namespace clinical
