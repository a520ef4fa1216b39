#pragma once

#include "voucher_lines.h"
#include "voucher_store.h"

#include <core/registry/windows.h>
#include <kit/DocumentWindow.h>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kit {
class EntryGrid;
}

namespace platform::ui {
class FlexGrid;
}

namespace accounts {

// The income or the expense vouchers (as the window is opened for): a number within the
// financial year, a date, and lines of a head of the kind, a description and an amount.
// Reaching the date finds the voucher of the number typed or starts a new one under it; a new
// voucher gets its number drawn at the save (the one shown when it was kept), a stored one is
// modified or deleted whole. Governed by the rights on T12 (income) or T13 (expense); only a
// user with the modify right dates a voucher on another day than the working day.
class frmExpense final : public kit::DocumentWindow
{
    Q_OBJECT

public:
    explicit frmExpense(const core::OpenFor &openFor = {}, QWidget *parent = nullptr);
    ~frmExpense() override;

    // Whether the user may open the window of its kind (the registry asks before it shows).
    static bool mayOpen(QWidget *window);

    VoucherKind kind() const { return m_kind; }
    // Finds the voucher of the number typed, or starts a new one under it (the add right held).
    void takeNumber();
    void showVoucher();
    void clearForm();
    void calculateTotal();

protected:
    void afterMode(int mode) override;
    bool blnSave() override;
    void writeDocument() override;
    void afterSave() override;
    void browseTo(const QString &number, const QString &year) override;
    bool enterDocumentMode(int mode) override;
    void showEvent(QShowEvent *event) override;
    QString documentTable() const override;

private:
    void layOutWindow();
    void connectEvents();
    void setLinesGrid();
    QList<TypedLine> typedLines() const;
    void showLines(const QList<TypedLine> &lines);
    void cmdModify_Click();
    void cmdDelete_Click();
    void cmdDeleteRow_Click();
    void cmdCancel_Click();
    LoadedVoucher loadedVoucher() const; // the voucher shown, as read

    const VoucherKind m_kind;
    QCheckBox *chkExpense;
    QLineEdit *txtNo;
    QDateEdit *dtpDate;
    QGroupBox *Frame1;
    platform::ui::FlexGrid *msgExpense;
    QPushButton *cmdDeleteRow;
    QLineEdit *txtRemark;
    QLineEdit *txtTotal;
    QFrame *fraPreviousNext;
    kit::EntryGrid *m_entry;
    bool m_activated = false;
    bool m_visited = false; // the number box had the focus since the date last had it
};

} // namespace accounts
