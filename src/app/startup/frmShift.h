#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace app {

// Edition 12, after the unit: the shift, preset by the time of day.
class frmShift final : public QDialog
{
    Q_OBJECT

public:
    explicit frmShift(QWidget *parent = nullptr);

    void cmdOk_Click();

private:
    QRadioButton *optMorning;
    QRadioButton *optEvening;
    QPushButton *cmdOk;
};

} // namespace app
