#pragma once

#include "bill_layout.h"
#include "bill_store.h"
#include "variants/bill_host.h"

#include <core/registry/windows.h>
#include <kit/DocumentWindow.h>
#include <reports/documents/document_fields.h>

class QDateEdit;
class QLayout;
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
// map for the patient in a bed, it starts that patient's bill and closes after it. Its variants
// (BillVariant) are the bill without admission, which registers the patient typed into it, the
// statement view of one bill, opened by the patient's statements, and the older bill window
// numbered over every year.
class frmIndoorBill final : public kit::DocumentWindow,
                            public reports::DocumentCaller,
                            private BillHost
{
    Q_OBJECT

public:
    explicit frmIndoorBill(const core::OpenFor &openFor = {},
                           const BillVariant &variant = billVariants().constFirst(),
                           QWidget *parent = nullptr);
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
    QString documentTable() const override { return QStringLiteral("IndoorBill"); }

private:
    // The totals of the lines and the discount shown; false, the totals left, when an amount
    // is no number.
    bool showTotals();
    void layOutWindow();
    QLayout *layOutHeader();
    void connectEvents();
    void Form_Load();
    void applyOpening(const core::OpenFor &openFor);
    // The financial year the window numbers, browses and loads bills in.
    QString billYear() const;
    void proposeBillNo();
    void openNumberForTyping();
    void EmptyIndoorBill();
    void fillFullBed();
    void showBill(const IndoorBill &bill);
    IndoorBill onScreen();
    void cmdRemove_Click();
    void cmdModify_Click();
    void cmdCancel_Click();
    // Back to view, emptied, with the next number proposed.
    void startAgain();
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
    QWidget *billWindow() override { return this; }
    QWidget *billControl(const QString &name) const override;
    QFrame *billFrame(const QString &name) const override { return frame(name); }
    bool billLoaded() const override { return isLoaded(); }
    QString shownBillYear() const override;
    void showStatementBill(const QString &billNo) override;
    void startBedBill(const QString &bedCode) override;
    void showBedPatient() override;
    void offerBeds(const QList<StayBed> &beds) override;
    bool patientChecksPass() const override;
    void onLeaving(QWidget *field, const std::function<void()> &handler) override;
    bool patientAdmitted() const override { return m_admitted; }
    void setPatientAdmitted(bool admitted) override { m_admitted = admitted; }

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
    const BillVariant m_variant;
    const QString m_year;    // the year of the bill opened for; empty: the current one
    bool m_direct = false;   // opened by the bed map for the patient in a bed
    bool m_oneBill = false;  // opened for one bill: its save, Cancel and Close close the window
    bool m_admitted = false; // the bill's patient came through an admission window
};

} // namespace indoor
