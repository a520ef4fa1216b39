#pragma once

#include "arrangement/window_arrangement.h"
#include "charges/line_pricing.h"
#include "charges/visit_fees.h"
#include "desk_host.h"
#include "finding/visit_finder.h"
#include "numbering/visit_numbering.h"
#include "patients/patient_intake.h"
#include "printing/desk_printing.h"

#include <core/registry/outdoor_rules.h>
#include <kit/DocumentWindow.h>
#include <outdoor/visit_store.h>
#include <reports/documents/document_fields.h>

#include <memory>
#include <optional>

// Beside the controls desk_host.h declares.
class QBoxLayout;
class QGridLayout;

namespace core {
struct OpenFor;
}

namespace reports {
struct DeskReceiptValues;
struct PatientRecordMembers;
} // namespace reports

namespace outdoor {

// The outdoor registration desk: one visit at a time, its patient block, serial numbers,
// charge lines and remark. Opened for the lab ("lab" mode) it keeps lab visits in their own
// tables and charges investigations only. Opened for a visit (a document number and year, or a
// visit code), it shows that visit. Configured by another row of rules it serves as another
// desk (the lab's cash receipt desk, the doctor's consultation desk).
class frmOutDoorAll final : public kit::DocumentWindow,
                            public reports::DocumentCaller,
                            private DeskControls,
                            private DeskHost
{
    Q_OBJECT

public:
    explicit frmOutDoorAll(const core::OpenFor &openFor, QWidget *parent = nullptr);
    frmOutDoorAll(const core::OpenFor &openFor,
                  const core::OutdoorRules &rules,
                  QWidget *parent = nullptr);
    ~frmOutDoorAll() override;

    // Loading the window: lists, rights, an empty desk in view mode. Can run again.
    void Form_Load();
    void clearForm() override;
    // Shows the visit whose yearly serial stands in txtNewSnoYear (in the year of txtOldYear),
    // or opens a new entry for the next free serial.
    void FindPatientToModify() override;
    bool isLab() const { return m_lab; }
    // The row of rules the desk was made from.
    const core::OutdoorRules &rules() const override { return m_rules; }
    // The tables the desk keeps its visits in.
    VisitTables tables() const override;
    // The visit as the desk shows it, for its bill.
    reports::DocumentFields documentFields(int reportNumber) const override;

protected:
    bool modeRight(int mode) const override;
    void afterMode(int mode) override;
    bool blnSave() override;
    void writeDocument() override;
    void afterSave() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void browseTo(const QString &number, const QString &year) override;
    bool enterDocumentMode(int mode) override;

private:
    // What the desk's behaviours ask of it.
    DeskControls &controls() override { return *this; }
    const DeskControls &controls() const override { return *this; }
    QWidget *deskWindow() override { return this; }
    QFrame *deskFrame(const QString &name) const override { return frame(name); }
    QFormLayout *deskFrameLayout(const QString &name) const override { return frameLayout(name); }
    QWidget *deskFieldRow(const QString &name) const override { return fieldRow(name); }
    QPushButton *deskCommand(const QString &name) const override { return commandButton(name); }
    void whenEntered(QWidget *field, const std::function<void()> &handler) override
    {
        onGotFocus(field, handler);
    }
    void whenLeft(QWidget *field, const std::function<void()> &handler) override
    {
        onLostFocus(field, handler);
    }
    int formMode() const override { return mode(); }
    void enterFormMode(int mode) override { setFormMode(mode); }
    bool mayModifyShown() const override { return modeRight(View); }
    std::optional<VisitIdentity> loadedVisit() const override;
    void setLoadedVisit(const std::optional<VisitIdentity> &visit) override;
    std::optional<VisitIdentity> visitOnDesk() const override { return identityOnDesk(); }
    bool found() const override { return m_blnFound; }
    void setFound(bool found) override { m_blnFound = found; }
    void proposeSerial(const QString &serial) override { proposeNumber(serial); }
    void cancelEntry() override { cmdCancel_Click(); }
    void FindPatient() override;
    void FindPatientNo(const QString &year) override;

    void buildWindow();
    void layOutWindow();
    void setTabOrder();
    void connectEvents();
    void applyEditionCaptions();

    // The patient block.
    bool txtNewSnoYear_Validate();
    void txtOldYear_GotFocus();
    bool txtYear_Validate();
    void txtYear_LostFocus();
    void txtRegistrationNo_LostFocus();
    bool mskTime_Validate();
    bool txtReceiptByName_KeyPress(int keyAscii);

    void printLetter() override;

    // Loading visits.
    bool showStoredVisit(const VisitIdentity &identity) override;
    QString documentTable() const override { return tables().visit; }
    void showVisitPatient(const Visit &visit,
                          const QString &registrationNo,
                          const QSqlDatabase &db) override;
    // The patient and the codes the block holds; a disease typed that the list does not hold is
    // handed on by name, to be added with the visit.
    void readVisitPatient(Visit &visit) const;
    void showLines(const QList<ChargeLine> &lines);
    QString lookupYear() const override;

    // Saving and printing.
    void cmdSave_Click();
    void cmdPrint_Click();
    void printReceipt() override;
    // The receipt of the visit: the desk's own values while it shows the visit, else the
    // stored visit's.
    void printVisitReceipt(const VisitIdentity &visit, bool onDesk) override;
    reports::DeskReceiptValues deskReceiptValues(const VisitIdentity &visit) const;
    // The record card as the desk shows it: the registration card printed at once, or the
    // consultation letter left open on the screen.
    reports::PatientRecordMembers deskRecordMembers(bool letter) const;
    void printDeskCard();
    void showDeskLetter();
    void cmdAdmit_Click();
    void cmdRegistrationCard_Click();
    // Opens the form for the visit the desk shows: its code, year and yearly serial.
    void openForVisit(const QString &form) override;
    core::ReceiptRoute receiptRoute() const override;
    SaveRules saveRules() const;
    void cmdModiy_Click();
    void cmdCancel_Click();
    void cmdClose_Click();
    std::optional<VisitIdentity> identityOnDesk() const;

    void calculateTotal() override;
    bool txtDiscount_Validate();
    bool discountFits();

    // The doctor boxes: a doctor's line typed under the grid or taken from the item dialog.
    void buildDoctorBoxes();
    void layOutDoctorBoxes(QBoxLayout *charges, QBoxLayout *chargeButtons);
    void cmdAddDrInList_Click();
    void cmdAddItem_Click();
    // Appends a consultation line of the doctor with the fee typed (kind 3, the fee not typed
    // over in the grid).
    void PlaceItemInBill(const QString &name, const QString &fees, const QString &code);

    // Patients numbered afresh every year, their religion and card.
    QWidget *firstBox() const; // where the desk starts a visit
    bool txtRegNo_Validate();
    void cmdGoto_Click();
    void cmdGotoSN_Click();
    void cmdPrintBill_Click();
    void cmdPrintFreeForm_Click();
    void layOutOwnFrames(QBoxLayout *serials);

    // The lab's cash receipt desk, and the desks that show the numbers a new visit expects.
    void foldTotals(QGridLayout *totals);
    // Whether the cleared desk shows the numbers a new visit is expected to get.
    bool showsExpectedNumbers() const override { return m_numbering->showsExpectedNumbers(); }
    bool showsNextMonthly() const override { return m_numbering->showsNextMonthly(); }

    // The desks numbered over every year: the organisation, the typed registration number and
    // the bill numbers of a patient's chain.
    void buildOrganisation();
    // Whether the serials run over every year; the year box then holds a calendar year.
    bool numbersOverAllYears() const;
    QString clearedYear() const override;
    // Whether the row closes the salutation: the sex chosen then gives it, not it the sex.
    bool salutationClosed() const;

    const core::OutdoorRules m_rules;
    const std::unique_ptr<WindowArrangement> m_arrangement;
    const std::unique_ptr<VisitFinder> m_finder;
    const std::unique_ptr<PatientIntake> m_patients;
    const std::unique_ptr<DeskNumbering> m_numbering;
    const std::unique_ptr<DeskPrinting> m_printing;
    const std::unique_ptr<LinePricing> m_pricing;
    const std::unique_ptr<VisitFees> m_fees;
    const bool m_labOpened;    // by the Lab command
    const bool m_lab;          // lab visits in the lab tables
    bool m_fromSearch = false; // loading the visit the search result shows: Close cancels
    bool m_blnFound = false;
    bool m_labLaidOut = false;
    QString m_registrationNoEntered; // the registration number as the box was entered
    QString m_timeEntered;           // the time as its box was entered
    QString m_wrongTime;             // a time told to be wrong, which leaving again puts back
    SaveResult m_saved;

    // The header fields are the kit's; the behaviours' shortcuts to them are DeskControls.
    std::unique_ptr<kit::PatientBlock> m_block;
    kit::MasterPicker *m_refHelp = nullptr;
    kit::MasterPicker *m_orgHelp = nullptr; // where the desk takes the organisation

    // The doctor boxes, where the desk has them.
    QLineEdit *txtItemName = nullptr;
    QLineEdit *txtFees = nullptr;
    QLineEdit *txtItemCode = nullptr;
    QCheckBox *chkShowHelp = nullptr;
    QPushButton *cmdAddDrInList = nullptr;
    QPushButton *cmdAddItem = nullptr;
    kit::MasterPicker *m_doctorHelp = nullptr;
};

} // namespace outdoor
