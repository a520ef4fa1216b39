#pragma once

#include "admission_host.h"
#include "admission_layout.h"
#include "admission_store.h"

#include <core/data/document_key.h>
#include <core/registry/windows.h>
#include <kit/DocumentWindow.h>

#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace kit {
class DataCombo;
} // namespace kit

namespace indoor {

// The admission window: a new admission to a free bed, the browse of the stays by IPD number,
// the modification of a stored stay and its discharge. A new admission needs the add right on
// facility T04, a modification the edit right, a discharge the Discharge right. The patient
// code and IPD number shown are proposals; the save draws them. One class serves every admission
// window, each a row of the table of admission windows (AdmissionVariant).
class frmIndoorPatient : public kit::DocumentWindow, public core::ReopensFor, private AdmissionHost
{
    Q_OBJECT

public:
    explicit frmIndoorPatient(const core::OpenFor &openFor = {},
                              const AdmissionVariant &variant = generalAdmission(),
                              QWidget *parent = nullptr);
    ~frmIndoorPatient() override;

    void getStoredData();
    void dtpAdmDate_GotFocus();
    void cmdDischarge_Click();
    void reopenFor(const core::OpenFor &openFor) override;

    bool m_blnDischarged = false; // the stay shown was discharged

protected:
    bool modeRight(int mode) const override;
    bool blnSave() override;
    void writeDocument() override;
    void browseTo(const QString &number, const QString &year) override;
    bool enterDocumentMode(int mode) override;
    QString documentTable() const override { return QStringLiteral("Indoor"); }

private:
    void layOutWindow();
    void connectEvents();
    void Form_Load();
    void setUpVariant();
    void applyOpening(const core::OpenFor &openFor);
    void dischargeFromBed(const core::OpenFor &openFor) override;
    void admitFromVisit(const core::OpenFor &openFor) override;
    void showStayOfYear(const core::OpenFor &openFor) override;
    void admitToBed(const core::OpenFor &openFor) override;
    void showFoundStay(const core::OpenFor &openFor) override;
    void serveOneStay() override;
    void emptyWardAndBed() override;
    QString typedRegNo() const override;
    void copyVisit() override;
    void startAdmission() override;
    void askForRegNo() override;
    void EmptyScreen();
    void getDataFromOutDoor();
    void dbcboWard_Change();
    void cboAddress_Validate();
    bool SaveIndoor();
    bool saveDischarge();
    void afterSaving(bool discharge);
    void startAfresh();
    void backToEmpty();
    void cmdGoto_Click();
    void cmdModify_Click();
    void cmdCancel_Click();
    void cmdSave_Click();
    void cmdFinalBill_Click();
    void showAdmission(const Admission &admission);
    void showStay(const std::optional<Admission> &found);
    void showDischargeDate(bool discharged);
    Admission onScreen() const;
    bool mayAdmit() const;
    bool mayDischarge() const;
    // The screen holds a discharge to write: discharging, or modifying a discharged stay.
    bool readsDischarge() const;
    bool dischargeAfterAdmission() const;
    // The stored stay shown: the patient code, IPD number and year it was loaded with.
    core::DocumentKey storedStay(const Admission &admission) const;

    QLineEdit *txtYear;
    QLineEdit *txtRegNo;
    QLineEdit *txtIPDNo;
    QDateEdit *dtpAdmDate;
    QLineEdit *txtDiscDate;
    QDateEdit *dtpDiscDate;
    QLineEdit *mskDiscTime;
    QComboBox *cboAddress; // none in a window whose first address line is a plain box
    QComboBox *cboDisease; // none in a window without the disease
    QLineEdit *txtCode;
    kit::DataCombo *dbcboWard;
    kit::DataCombo *dbcboBed;
    QWidget *fraPreviousNext;

    const AdmissionVariant m_variant;
    bool m_blnFindOnFocus = true; // entering the admission date looks the numbers up
    QString m_strOldBed;          // the bed of the stay as the modification began
    QString m_strStoredBed;       // the bed of the stay shown, offered beside the free ones
    bool m_deskCode = false;      // the patient code came from an outdoor desk
    bool m_bedGiven = false;      // the opener gave the ward and bed of the stay shown
    AdmitResult m_written = AdmitResult::NotFound;
};

} // namespace indoor
