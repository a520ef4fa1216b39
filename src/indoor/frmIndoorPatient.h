#pragma once

#include "admission_store.h"

#include <core/registry/windows.h>

#include <QWidget>

#include <memory>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlDatabase;

namespace kit {
class DataCombo;
class MasterPicker;
} // namespace kit

namespace platform::ui {
class FlexGrid;
}

namespace indoor {

// The admission window: a new admission to a free bed, the browse of the stays of the year by
// IPD number, the modification of a stored stay and its discharge. A new admission needs the add
// right on facility T04, a modification the edit right, a discharge the Discharge right. The
// patient code and IPD number shown are proposals; the save draws them.
class frmIndoorPatient : public QWidget, public core::ReopensFor
{
    Q_OBJECT

public:
    explicit frmIndoorPatient(const core::OpenFor &openFor = {}, QWidget *parent = nullptr);
    ~frmIndoorPatient() override;

    void setForm(bool blnEnableVisible);
    void getStoredData();
    void dtpAdmDate_GotFocus();
    void cmdDischarge_Click();
    void reopenFor(const core::OpenFor &openFor) override;

    bool m_blnAdmit = true;
    bool m_blnDischarge = false;
    bool m_blnDischarged = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void applyOpening(const core::OpenFor &openFor);
    void EmptyScreen();
    void fillDiseaseCombo();
    void fillAddressCombo();
    void getDataFromOutDoor();
    void dbcboWard_Change();
    void cboAddress_Validate();
    void cboDisease_Validate();
    bool blnSave();
    bool SaveIndoor();
    bool saveDischarge();
    void afterSave();
    void browseTo(const QString &ipdNo);
    QString browseNumber(const QString &procedure,
                         QString (*find)(const QSqlDatabase &, const QString &, double));
    void cmdFirst_Click();
    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdLast_Click();
    void cmdModify_Click();
    void cmdCancel_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdTicket_Click();
    void cmdFinalBill_Click();
    void cmdViewFinalBill_Click();
    void closeWindow();
    void showAdmission(const Admission &admission);
    Admission onScreen() const;
    QDateTime dischargeMoment() const;
    SavedBy savedBy() const;
    bool mayAdmit() const;

    // Controls, by the frames that setForm switches.
    QFrame *fraYearlySlNo;
    QLineEdit *txtYear;
    QLineEdit *txtRegNo;
    QFrame *fraNewSerialNo;
    QLineEdit *txtIPDNo;
    QFrame *fraMonthlySlNo;
    QFrame *fraDate;
    QDateEdit *dtpAdmDate;
    QFrame *fraAdmissionTime;
    QLineEdit *mskAdmTime;
    QFrame *fraDischarge;
    QLineEdit *txtDiscDate;
    QDateEdit *dtpDiscDate;
    QLineEdit *mskDiscTime;
    QFrame *fraDetail;
    QComboBox *cboSalutation;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QLineEdit *txtAge;
    QComboBox *cboPeriod;
    QComboBox *cboSex;
    QComboBox *cboAddress;
    QLineEdit *txtAdd1;
    QLineEdit *txtAdd2;
    QLineEdit *txtAdd3;
    QLineEdit *txtPin;
    QLineEdit *txtPhone;
    QComboBox *cboDisease;
    QLineEdit *txtDisease;
    QFrame *fraDr;
    QLineEdit *txtConsultant;
    QLineEdit *txtConCode;
    QLineEdit *txtRef;
    QLineEdit *txtRefCode;
    QFrame *fraWard;
    kit::DataCombo *dbcboWard;
    kit::DataCombo *dbcboBed;
    QFrame *fraDiagnosis;
    QLineEdit *txtCondition;
    QLineEdit *txtProvisionalDiagnosis;
    QLineEdit *txtFinalDiagnosis;
    QLineEdit *txtOperativeProcedure;
    QFrame *fraResult;
    QLineEdit *txtResult;
    QLineEdit *txtOutcomeDelivery;
    QFrame *fraAdmitted;
    QLineEdit *txtAdmittedBy;
    QLineEdit *txtAdmCode;
    QFrame *fraDischarged;
    QLineEdit *txtDischargedBy;
    QLineEdit *txtDiscCode;
    QFrame *fraRemark;
    QLineEdit *txtRemarks;
    QLineEdit *txtCode;
    QFrame *fraPreviousNext;
    QPushButton *cmdFirst;
    QPushButton *cmdPrevious;
    QPushButton *cmdNext;
    QPushButton *cmdLast;
    platform::ui::FlexGrid *msgHelpCon;
    platform::ui::FlexGrid *msgHelpRef;
    platform::ui::FlexGrid *msgHelpAdm;
    platform::ui::FlexGrid *msgHelpDisc;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;
    QPushButton *cmdModify;
    QPushButton *cmdDischarge;
    QPushButton *cmdTicket;
    QPushButton *cmdPrint;
    QPushButton *cmdFinalBill;
    QPushButton *cmdViewFinalBill;

    QList<kit::MasterPicker *> m_pickers;

    bool m_blnFound = false;
    bool m_blnFindOnFocus = true;
    bool m_blnNewEntry = true;
    bool m_blnRightEdit = false;
    bool m_blnRightAdd = false;
    bool m_blnRightDischarge = false;
    bool m_blnRightDischargeTicket = false;
    bool m_blnRightViewFinalBill = false;
    bool m_blnRightPrintFinalBill = false;
    QString m_strOldBed;
    QString m_strStoredBed;
    QString m_loadedYear;        // the year of the stored stay shown, its identity with its code
    bool m_directAdmit = false;  // opened by the bed map's Admit: ward and bed stay
    bool m_directIndoor = false; // while the bed map's Discharge prepares the window
    bool m_deskCode = false;     // the patient code came from an outdoor desk
    QString m_proposedIpdNo;
    QPushButton *m_escapeButton = nullptr;
};

} // namespace indoor
