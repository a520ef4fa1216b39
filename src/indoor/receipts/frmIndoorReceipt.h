#pragma once

#include "receipt_layout.h"
#include "receipt_store.h"

#include <core/registry/windows.h>
#include <kit/DocumentWindow.h>
#include <reports/documents/document_fields.h>

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace kit {
class DataCombo;
}

namespace indoor {

class AccountStatement;

// Receipts and discounts of indoor patients, one kind a window (the opening mode), beside the
// patient's account. From the menu it browses the year's entries of its kind, takes new ones
// for the patient of an occupied bed, modifies and prints them; opened by another window for one
// patient ("direct") it takes the one entry its opener asked for and closes after Save or Cancel.
// A new entry's number is drawn at its save.
class frmIndoorReceipt final : public kit::DocumentWindow, public reports::DocumentCaller
{
    Q_OBJECT

public:
    frmIndoorReceipt(ReceiptWindow window, const core::OpenFor &openFor, QWidget *parent = nullptr);
    ~frmIndoorReceipt() override;

    // Whether the user may open the window for its kind and what its opener asks; tells him why
    // when not.
    static bool mayOpen(QWidget *window);

    ReceiptKind kind() const { return m_kind; }
    void getReceiptDetail();
    void showOutStandingAmountDetail();
    // The printed receipt (32) is the receipt of its amount or of its discount as the window's
    // kind says; the final bill's, which takes either kind, as the entry shown is.
    reports::DocumentFields documentFields(int reportNumber) const override;

protected:
    bool modeRight(int mode) const override;
    void afterMode(int mode) override;
    bool blnSave() override;
    void writeDocument() override;
    void afterSave() override;
    void browseTo(const QString &number, const QString &year) override;
    QString documentTable() const override { return QStringLiteral("IndoorReceipt"); }

private:
    void layOutWindow();
    void connectEvents();
    void Form_Load();
    void applyOpening();
    void fillFullBed();
    void showPatient(const QString &code, const QString &name, const QString &fhName);
    void showLoadedButtons(bool anyKind);
    void dtpDate_GotFocus();
    void dbcboBed_Change();
    void cmdModify_Click();
    void cmdCancel_Click();
    void cmdClose_Click();
    void cmdPrint_Click();
    void cmdRemoveRoomCharges_Click();
    void askToPrint();
    void clearReceipt();
    bool shownIsOwnKind() const;
    bool direct() const { return m_openFor.direct; }
    QLineEdit *amountBoxOpen() const;
    QString currentYear() const;
    core::DocumentKey shownKey() const;
    bool isFinalBill() const { return m_window == ReceiptWindow::FinalBill; }
    // The final bill's Close refuses while the totals differ (told); the window's own close, by
    // its title bar or the keys, always closes it.
    bool totalsDiffer() const;
    void setFinalBillBrowse();
    QString nextNumber() const;

    ReceiptWindow m_window;
    ReceiptKind m_kind;
    core::OpenFor m_openFor;
    QLineEdit *txtNumber;
    QDateEdit *dtpDate;
    kit::DataCombo *dbcboBed;
    QLineEdit *txtPatientCode;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QLineEdit *txtBed;
    QLineEdit *txtOutStandingAmount;
    QLineEdit *txtAmount;
    QLineEdit *txtDiscount;
    QLineEdit *txtTransactionType;
    QLineEdit *txtTransactionCode;
    AccountStatement *m_statement = nullptr;
    bool m_bedChoice = false;    // the user reached the bed box: a change of bed loads its patient
    bool m_amountFixed = false;  // the opener fixed the amount (the balance due at a discharge)
    QCheckBox *chkOld = nullptr; // a stay shown as it was: choosing a bed brings no occupant
    QString m_lookupYear;        // the year of the receipt the next look-up shows; empty: the usual
};

} // namespace indoor
