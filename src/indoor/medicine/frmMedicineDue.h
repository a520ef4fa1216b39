#pragma once

#include "medicine_store.h"

#include <kit/DocumentWindow.h>

class QDateEdit;
class QFrame;
class QLineEdit;

namespace core {
struct OpenFor;
}

namespace kit {
class DataCombo;
}

namespace indoor {

// The medicine account windows: dues entered against admitted patients (facility T06) and the
// amounts received against them (T09), each from the menu, browsing the entries of the year and
// taking new ones for an occupied bed, and as the modal copy that takes one new entry for the
// patient of one bed (from the bed map, and for receipts at the discharge, with the amount
// fixed). The number shown for a new entry is a proposal; the save draws it.
class frmMedicineDue final : public kit::DocumentWindow
{
    Q_OBJECT

public:
    frmMedicineDue(MedicineBook book,
                   bool direct,
                   const core::OpenFor &openFor,
                   QWidget *parent = nullptr);
    ~frmMedicineDue() override;

    // The copy for one patient takes a new entry, which needs the add right.
    static bool mayTakeEntry(QWidget *window);

    void dtpDate_GotFocus();

protected:
    bool modeRight(int mode) const override;
    void afterMode(int mode) override;
    bool blnSave() override;
    void writeDocument() override;
    void afterSave() override;
    void browseTo(const QString &number, const QString &year) override;
    bool enterDocumentMode(int mode) override;
    QString documentTable() const override;

private:
    void layOutWindow();
    void connectEvents();
    void Form_Load();
    void applyOpening(const core::OpenFor &openFor);
    void fillBeds();
    void dbcboBed_Change();
    void getPatientDetail();
    void getMedicineDue(const QString &patientCode);
    QString getBedNo(const QString &patientCode);
    void showRecord();
    void showBed(const QString &bedCode);
    void cmdModify_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    void cmdClose_Click();
    QLineEdit *box(const QString &name) const;

    const MedicineBook m_book;
    const bool m_direct;        // the modal copy for one patient
    bool m_amountFixed = false; // its opener fixed the amount
    bool m_settingBed = false;  // the window itself sets the bed list
    MedicineFigures m_figures;  // as last shown
    QString m_written;          // the number the last save gave
    QLineEdit *txtCode;
    QDateEdit *dtpDate;
    kit::DataCombo *dbcboBed;
    QLineEdit *txtBed;
    QLineEdit *txtPatientCode; // txtFields(1)
    QLineEdit *txtAmount;      // txtFields(6)
    QFrame *fraPreviousNext;
};

} // namespace indoor
