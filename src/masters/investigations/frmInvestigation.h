#pragma once

#include <kit/MasterForm.h>

class QLineEdit;

namespace masters {

// The investigations the desks and bills charge: name, standard amount, category and the lab,
// ECG and sonography marks. The category is chosen from its pick list; the user who added the
// row is shown but never typed over. Governed by the rights on facility M5.
class frmInvestigation final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmInvestigation(QWidget *parent = nullptr);

protected:
    void newRow() override;
    void rowShown() override;
    void cancelRow() override;
    void beforeWrite() override;

private:
    void txtInvestigationCategory_KeyPress(int &KeyAscii);

    QLineEdit *txtInvestigationCategory;
};

} // namespace masters
