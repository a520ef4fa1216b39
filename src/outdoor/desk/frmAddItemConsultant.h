#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace outdoor {

// Asks for one consultant, chosen from the doctor pick list, and the fee to charge. The dialog
// only hides on OK and Cancel: its opener reads chkOk, txtItemName, txtItemCode and txtFees,
// empties the three boxes to ask again, and deletes the dialog when done. OK needs a doctor.
class frmAddItemConsultant final : public QDialog
{
    Q_OBJECT

public:
    explicit frmAddItemConsultant(QWidget *parent = nullptr);

    bool ok() const;
    QString doctorCode() const;
    QString doctorName() const;
    QString fees() const;
    // Empties the doctor and the fee for the next line, unanswered.
    void clearItem();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool txtItemName_KeyPress(int keyAscii);
    void cmdOk_Click();
    void cmdCancel_Click();

    QLineEdit *txtItemName;
    QLineEdit *txtFees;
    QLineEdit *txtItemCode;
    QCheckBox *chkOk;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
};

} // namespace outdoor
