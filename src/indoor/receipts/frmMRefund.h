#pragma once

#include "refund_store.h"

#include <core/registry/windows.h>
#include <kit/DocumentWindow.h>

class QDateEdit;
class QLineEdit;

namespace kit {
class DataCombo;
}

namespace indoor {

// The refund window for one patient (modal, opened by the windows that take his money or show
// his account), or the refund desk of the menu: numbered within the year, the refund shown as
// proposed and never typed, its slip offered for printing after the save.
enum class RefundWindow { ForPatient, Desk };

// A refund to an indoor patient who paid more than his stay costs, with the amount proposed:
// receipts and discounts against bills, equipment rent and stay charges, less the refunds made
// before this one in any year. Opened for the patient of a bed (the bed map, the discharge) it
// takes that one refund and closes; opened on a stored refund it shows it. The number is drawn
// at the save, one above the highest of the whole table.
class frmMRefund final : public kit::DocumentWindow
{
    Q_OBJECT

public:
    explicit frmMRefund(const core::OpenFor &openFor = {}, QWidget *parent = nullptr);
    frmMRefund(RefundWindow window, const core::OpenFor &openFor, QWidget *parent = nullptr);
    ~frmMRefund() override;

    void ClearData();
    // Shows the refund of that number and year; clears the window when there is none.
    void FindRefund(double code, const QString &year);
    void getPaymentDetail();

protected:
    void afterMode(int mode) override;
    bool blnSave() override;
    void writeDocument() override;
    void afterSave() override;
    void browseTo(const QString &number, const QString &year) override;
    QString documentTable() const override { return QStringLiteral("IndoorRefund"); }

private:
    void layOutWindow();
    void connectEvents();
    void applyOpening();
    void dtpDate_GotFocus();
    void dbcboBed_Change();
    void cmdModify_Click();
    void cmdCancel_Click();
    void setRefundLimit();
    // The most the refund may be: the total excess less the earlier refunds.
    core::Money refundLimit() const;
    QString shownYear() const;
    bool isDesk() const { return m_window == RefundWindow::Desk; }
    void fillBeds();
    void askToPrint(const IndoorRefund &refund);

    RefundWindow m_window;
    core::OpenFor m_openFor;
    IndoorRefund m_saved; // the refund the last save wrote
    QLineEdit *txtBillNo;
    QDateEdit *dtpDate;
    kit::DataCombo *dbcboBed;
    QLineEdit *txtPatientCode;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QLineEdit *txtTotalExcess;
    QLineEdit *txtPreviousRefund;
    QLineEdit *txtRefund;
    QLineEdit *txtRemark;
};

} // namespace indoor
