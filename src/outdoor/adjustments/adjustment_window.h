#pragma once

#include "adjustment_store.h"

#include <core/registry/windows.h>
#include <kit/DocumentWindow.h>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace outdoor {

// How one of the four windows is made: its book of tables, the facility code whose rights
// govern it and its caption.
struct AdjustmentWindow
{
    QString form;
    AdjustmentBook book;
    QString facility;
    QString caption;
};

// The outdoor and lab discount and refund windows. A discount is typed within what the visit's
// charge lines came to less its other discounts; a refund pays the visit's discounts back and is
// proposed as they are, less the refunds made before, and cannot be typed. Each entry is
// numbered within the financial year, drawn at the save unless a free number was typed.
class OutDoorAdjustmentWindow final : public kit::DocumentWindow
{
    Q_OBJECT

public:
    explicit OutDoorAdjustmentWindow(const AdjustmentWindow &window, QWidget *parent = nullptr);
    ~OutDoorAdjustmentWindow() override;

    void ClearData();
    // Shows the entry of that number in the current year; clears the window when there is none.
    void FindEntry(double number);
    // Looks up the visit of the OPD No. and works out its amounts.
    void takeOpdNo();

protected:
    void afterMode(int mode) override;
    bool blnSave() override;
    void writeDocument() override;
    void afterSave() override;
    void browseTo(const QString &number, const QString &year) override;
    QString documentTable() const override;

private:
    bool isRefund() const { return m_window.book.kind == AdjustmentBook::Kind::Refund; }
    void layOutWindow();
    void connectEvents();
    void proposeNext();
    void dtpDate_GotFocus();
    void cmdModify_Click();
    void cmdCancel_Click();
    void stepOpd(bool forward);
    void totalChanged();
    QLineEdit *amountBox() const;

    AdjustmentWindow m_window;
    QLineEdit *txtBillNo;
    QDateEdit *dtpDate;
    QLineEdit *txtYear;
    QLineEdit *txtOPDNo;
    QPushButton *cmdOPDPrevious;
    QPushButton *cmdOPDNext;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QLineEdit *txtPatientCode;
    QLineEdit *txtReceipt;
    QLineEdit *txtRemark;
};

// The four windows as the registry makes them.
QList<AdjustmentWindow> adjustmentWindows();

} // namespace outdoor
