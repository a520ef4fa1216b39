#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace app {

// Edition 12, after the login: the OPD unit on duty, preset by the working date's weekday.
class frmUnit final : public QDialog
{
    Q_OBJECT

public:
    explicit frmUnit(QWidget *parent = nullptr);

    void cmdOK_Click();

private:
    void Form_Load();

    QLabel *Label1;
    QComboBox *dbcboUnit;
    QPushButton *cmdOK;
};

} // namespace app
