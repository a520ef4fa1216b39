#pragma once

#include <kit/MasterForm.h>

class QComboBox;
class QPushButton;

namespace masters {

// The daily check-ups the prescription pad records: name, the short caption of the pad's column,
// its place (serial number), one or two values a reading and the ranges of candidate values.
// A changed number shifts the check-ups between its old and new place; Up and Down move a
// check-up one place in the list and number the whole list. Open to every user.
class frmDailyCheckupMaster final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmDailyCheckupMaster(QWidget *parent = nullptr);

    // 1 moves the selected check-up up one place, 2 down.
    void MoveDailyCheckupUpDown(int intUpDown);

protected:
    void newRow() override;
    void rowShown() override;
    void cancelRow() override;
    void beforeWrite() override;
    void writeRow() override;

private:
    QComboBox *cboNoValues;
    QPushButton *cmdUp;
    QPushButton *cmdDown;
};

} // namespace masters
