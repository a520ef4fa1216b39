/*
 * Declares a modal-style record window with two states, viewing and modifying, kept in m_mode. The
 * object starts in View; setForm() takes the Mode to switch to, and the overridden reject()
 * depends on which state is current. The cmd..._Click() methods are plain private members rather
 * than slots.
 */
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace admin {

// The company record: name, address block, fees and the printing and admission switches.
class frmCompanyInformation final : public QDialog
{
    Q_OBJECT

public:
    explicit frmCompanyInformation(QWidget *parent = nullptr);

public slots:
    void reject() override; // Escape: Cancel while editing, Close otherwise

private:
    // The values start at 1, so a zero converted to Mode is neither state.
    enum Mode { View = 1, Modify = 2 };

    void setForm(Mode mode);
    void fillCompanyInfo();
    bool blnSave();
    bool mayChange() const;
    void saveCompanyInfo();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    // Initialised here so that the mode is known before the constructor's body runs. The widget
    // pointers below have no initial value: the constructor must set each one before anything
    // reads it.
    Mode m_mode = View;
    QGroupBox *fraDetail;
    QLineEdit *txtName;
    QLineEdit *txtAddress1;
    QLineEdit *txtAddress2;
    QLineEdit *txtAddress3;
    QLineEdit *txtPin;
    QLineEdit *txtPhone1;
    QLineEdit *txtPhone2;
    QLineEdit *txtFax;
    QLineEdit *txtEmail;
    QCheckBox *chkChargeFileCharges;
    QLineEdit *txtFileChargeAmount;
    QCheckBox *chkChargeRegFeesForOutDoor;
    QLineEdit *txtRegFees;
    QLineEdit *txtRegFeesMorningEveningFees;
    QLineEdit *txtRegFeesNightFees;
    QLineEdit *txtRegFeesValidDays;
    QCheckBox *chkReceiptOnDOSPrinter;
    QCheckBox *chkReportsOnDOSPrinter;
    QCheckBox *chkAdmitPatientDirect;
    QPushButton *cmdModify;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;
    QPushButton *cmdRooms;
    QPushButton *cmdRoomType;
    QPushButton *cmdSetRoom;
    QPushButton *cmdCategory;
};

} // namespace admin
