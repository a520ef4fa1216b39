#pragma once

#include <kit/MasterForm.h>

namespace masters {

// When a medicine is taken: a name, the instruction in English and in Hindi (in the Hindi font,
// typed as it comes), the quantity at one time and the times a day, whose product the window
// writes as the quantity a day each time the focus leaves either of them. A code list.
class frmMedicineWhenToTake final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmMedicineWhenToTake(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtFields_LostFocus();
};

} // namespace masters
