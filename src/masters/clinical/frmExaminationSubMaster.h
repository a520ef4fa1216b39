#pragma once

#include <kit/MasterForm.h>

class QLineEdit;

namespace masters {

// The sub-items of the examinations: a name unique over the whole list and the examination the
// item belongs to, chosen from the examinations' pick list (or none). A code list; rows added
// here carry no user.
class frmExaminationSubMaster final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmExaminationSubMaster(QWidget *parent = nullptr);

protected:
    void newRow() override;
    void rowShown() override;
    void cancelRow() override;

private:
    void txtExamination_KeyPress(int &KeyAscii);

    QLineEdit *txtExamination;
};

} // namespace masters
