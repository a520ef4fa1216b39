#pragma once

#include "older_forms.h"
#include "older_receipt_store.h"

#include <kit/DocumentWindow.h>

#include <QString>

#include <memory>
#include <optional>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace core {
struct OpenFor;
}

namespace kit {
class ChargeGrid;
class EntryGrid;
class MasterPicker;
class PatientBlock;
} // namespace kit

namespace outdoor {

// The window of the older receipt forms, one row of rules each (OlderForm): a receipt desk takes
// a receipt for a new or a returning patient under the next yearly number and pages through the
// stored ones; a modify form calls one up by its number to correct, print again or delete it.
// The patient keeps one row in OutDoor, which each receipt rewrites.
class OlderReceiptWindow final : public kit::DocumentWindow
{
    Q_OBJECT

public:
    OlderReceiptWindow(const OlderForm &form, QWidget *parent = nullptr);
    ~OlderReceiptWindow() override;

    const OlderForm &rules() const { return m_form; }

protected:
    bool modeRight(int mode) const override;
    void afterMode(int mode) override;
    bool blnSave() override;
    void writeDocument() override;
    void afterSave() override;
    void browseTo(const QString &number, const QString &year) override;
    bool enterDocumentMode(int mode) override;
    QString documentTable() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // How a consultant was picked: the fee rules differ by the way.
    enum class PickedBy { Arrow, EnterInBox, List, Leaving };
    // What a look-up of a stored receipt came to; a failure has been told.
    enum class Load { Loaded, NotFound, Failed };

    void buildWindow();
    void layOutWindow();
    void connectEvents();
    void Form_Load();
    void clearForm();
    void clearReceipt();
    void startAfresh();

    // The desks.
    bool txtNewSnoYear_Validate();
    void txtNewSnoYear_LostFocus();
    void txtYear_GotFocus();
    bool txtYear_Validate();
    void dtpDate_LostFocus();
    bool mskTime_Validate();
    bool FindPatient();
    void FindPatientToModify();
    void FindPatientNo();
    void cmdModiy_Click();

    // The modify forms.
    void dtpDate_GotFocus();
    void cmdDelete_Click();

    void cmdCancel_Click();
    void cmdClose_Click();
    void calculateTotal();
    // What is wrong with the discount typed (not a plain number, or above the total), or empty.
    QString discountProblem() const;
    bool txtDiscount_Validate();

    // Loading: the patient's row into the patient block (told when it is not on record), the
    // receipt's consultant, the stored receipt of a number.
    std::optional<OlderPatient> showPatient(const QString &patientNo);
    void showConsultant(const QString &conDr);
    Load loadConsultation(const QString &typed, bool byPatientToo);
    Load loadProcedure(const QString &typed);
    Load loadReceipt(const QString &typed, bool byPatientToo);
    void invalidSerial(QLineEdit *focus);

    // The procedure lines: the grid with its procedure and fee boxes, the lines a receipt shows
    // and stores, and their total.
    void buildProcedureLines();
    void procedureChosen(int row);
    void clearLines();
    void showLines(const QList<ProcReceiptLine> &lines);
    QList<ProcReceiptLine> namedLines() const;
    // The fees of the lines that name a procedure, the fee being typed as its box holds it.
    core::Money shownLinesTotal() const;
    bool hasNamedLine() const;
    void receiptLoaded(const QString &number);
    // The consultation fees: by the validity of the patient's last paid visit, and by the way a
    // consultant was picked.
    bool withinValidity(const QDate &visit) const;
    QTime feeTime() const;
    core::Money registrationFee(bool withinValidity) const;
    QString doctorFee() const;
    void proposeFees();
    void consultantPicked(PickedBy by);
    void setAmount(QLineEdit *box, const core::Money &amount);

    QString nextSerial() const;
    void showNextMonthly();

    const OlderForm m_form;
    std::unique_ptr<kit::PatientBlock> m_block;
    kit::MasterPicker *m_conHelp = nullptr;
    kit::MasterPicker *m_refHelp = nullptr;
    PickedBy m_pickedBy = PickedBy::List;

    // A patient or a stored receipt is on the form (m_blnOldPatient), the consultant of the
    // receipt it came through, and the start of the registration fee's validity.
    bool m_blnOldPatient = false;
    QString m_strOldConDr;
    QString m_strLastFeesDate;
    // The patient's registration number the save rewrites; empty: a new patient.
    QString m_patientNo;
    // The stored receipt on the form, and its version as loaded.
    QString m_storedNumber;
    QString m_storedVersion;
    int m_storedMonth = 0;
    OlderSaved m_saved;

    QLineEdit *txtNewSnoYear;
    QLineEdit *txtYear;
    QLineEdit *txtMonth;
    QDateEdit *dtpDate;
    QLineEdit *mskTime = nullptr;
    QLineEdit *txtFirstSno = nullptr;
    QLineEdit *txtConsultant = nullptr;
    QLineEdit *txtConCode = nullptr;
    QLineEdit *txtRef;
    QLineEdit *txtRefCode;
    QLineEdit *txtRegFees = nullptr;
    QLineEdit *txtConsultantFees = nullptr;
    QLineEdit *txtDiscount = nullptr;
    QLineEdit *txtTotalAmount = nullptr;
    QLineEdit *txtTotal = nullptr;
    kit::ChargeGrid *msgProcedure = nullptr;
    kit::EntryGrid *m_entry = nullptr;
    QLineEdit *txtRemarks;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;
    QPushButton *cmdModiy = nullptr;
    QPushButton *cmdDelete = nullptr;
};

} // namespace outdoor
