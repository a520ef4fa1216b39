#pragma once

#include "bill_layout.h"
#include "bill_store.h"

#include <core/registry/windows.h>
#include <reports/documents/document_fields.h>

#include <kit/DocumentWindow.h>

class QDateEdit;
class QLineEdit;

namespace platform::ui {
class FlexGrid;
}

namespace kit {
class ChargeGrid;
class DataCombo;
class PickAndPlace;
} // namespace kit

namespace indoor {

// The indoor bill window: the bills of admitted patients, numbered per financial year, made of
// charge lines of nine kinds with a discount, browsed, modified and printed. Opened by the bed
// map for the patient in a bed, it starts that patient's bill and closes after it.
class frmIndoorBill final : public kit::DocumentWindow, public reports::DocumentCaller
{
    Q_OBJECT

public:
    explicit frmIndoorBill(const core::OpenFor &openFor = {}, QWidget *parent = nullptr);
    ~frmIndoorBill() override;

    void dtpAdmDate_GotFocus();
    void ShowBillDetails(const QString &billNo);
    void calculateTotal();
    reports::DocumentFields documentFields(int reportNumber) const override;

protected:
    void afterMode(int mode) override;
    bool blnSave() override;
    void writeDocument() override;
    void afterSave() override;
    void browseTo(const QString &number, const QString &year) override;
    bool enterDocumentMode(int mode) override;

private:
    void layOutWindow();
    void connectEvents();
    void Form_Load();
    void applyOpening(const core::OpenFor &openFor);
    void EmptyIndoorBill();
    void fillBeds(const QList<StayBed> &beds);
    void fillFullBed();
    void getPatientDetail();
    void getSavedPatientDetail(const QString &patientCode);
    void showBill(const IndoorBill &bill);
    IndoorBill onScreen();
    void cmdRemove_Click();
    void cmdModify_Click();
    void cmdCancel_Click();
    void cmdPrint_Click();
    void setProcedureBill();
    // Equipment, investigation and doctor's-visit lines.
    void setEquipmentBill();
    void setInvestigationBill();
    void cmdDrVisit_Click();
    void setDrVisitBill();
    void msgBill_DblClick();
    // The cycle of a kind typed in the line editor; operative procedures carry the team.
    void setTypedBill(const TypedLineKind &kind);
    void printQuestion();

    QLineEdit *txtBillNo;
    QDateEdit *dtpAdmDate;
    kit::DataCombo *dbcboBed;
    QLineEdit *txtBed;
    QLineEdit *txtPatientCode;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QLineEdit *txtTotalAmount;
    QLineEdit *txtDiscount;
    QLineEdit *txtGrandTotal;
    platform::ui::FlexGrid *msgHead;
    kit::ChargeGrid *msgBill;
    platform::ui::FlexGrid *msgDoctor;
    platform::ui::FlexGrid *msgAsstDoctor;
    kit::PickAndPlace *m_engine = nullptr;
    bool m_direct = false; // opened by the bed map for the patient in a bed
};

} // namespace indoor
