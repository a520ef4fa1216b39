#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kit {

// Asks for one number. The opener runs it modally and then reads chkOk (ticked after Ok) and
// txtGoto (digits and points only); Ok and Cancel only hide the dialog.
class frmGoto final : public QDialog
{
    Q_OBJECT

public:
    explicit frmGoto(QWidget *parent = nullptr);

    void reject() override;

    // The result, read by the opener after the modal call.
    QLineEdit *txtGoto;
    QCheckBox *chkOk;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void cmdOk_Click();

    QLabel *Label1;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
};

} // namespace kit
