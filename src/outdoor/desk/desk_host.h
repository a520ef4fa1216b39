#pragma once

#include <core/registry/outdoor_rules.h>
#include <outdoor/visit.h>

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QDateEdit;
class QFormLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

namespace kit {
class ChargeGrid;
class DataCombo;
class EntryGrid;
class MasterPicker;
class PatientBlock;
} // namespace kit

namespace outdoor {

class ChargePasses;

// The outdoor desk's controls that its behaviours read and write. A control the desk's layout
// does not make is null.
struct DeskControls
{
    kit::PatientBlock *block = nullptr;
    QLabel *lblRegNoCC = nullptr;
    QLineEdit *txtPatientCode = nullptr;
    QLineEdit *txtOldPatientCode = nullptr;
    QLineEdit *txtOldYear = nullptr;
    QLineEdit *txtYear = nullptr;
    QLineEdit *txtNewSnoYear = nullptr;
    QLineEdit *txtMonth = nullptr;
    QDateEdit *dtpDate = nullptr;
    QLineEdit *mskTime = nullptr;
    QLineEdit *txtTotal = nullptr;
    QLineEdit *txtDiscount = nullptr;
    QLineEdit *txtTotalAmount = nullptr;
    QLineEdit *txtRemarks = nullptr;
    QLineEdit *txtPrintInterval = nullptr;
    QLineEdit *txtRegNo = nullptr;
    QLineEdit *txtCardNo = nullptr;
    kit::DataCombo *dbcboCaste = nullptr;
    QLineEdit *txtOrg = nullptr;
    QLineEdit *txtOrgCode = nullptr;
    QCheckBox *chkEmergency = nullptr;
    QCheckBox *chkPrescription = nullptr;

    kit::ChargeGrid *msgProcedure = nullptr;
    kit::EntryGrid *entry = nullptr;
    ChargePasses *passes = nullptr;

    QPushButton *cmdCategory = nullptr;
    QPushButton *cmdConsult = nullptr;
    QPushButton *cmdProcedure = nullptr;
    QPushButton *cmdInvestigation = nullptr;
    QPushButton *cmdVaccine = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdModiy = nullptr;
    QPushButton *cmdAdmit = nullptr;
    QPushButton *cmdLast = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdRegistrationCard = nullptr;
    QPushButton *cmdPrescription = nullptr;
    QPushButton *cmdQuestionairry = nullptr;
    QPushButton *cmdCancelReceipt = nullptr;
    QPushButton *cmdPrintLetter = nullptr;
    QTimer *timerPrint = nullptr;
};

// What the outdoor desk's behaviours ask of the window they serve: its controls, its modes and
// the visit it shows. The modes are kit::DocumentWindow's (View, Modify, NewEntry).
class DeskHost
{
public:
    virtual DeskControls &controls() = 0;
    virtual const DeskControls &controls() const = 0;
    virtual QWidget *deskWindow() = 0;
    // The row of rules the desk was made from: its layout data and behaviour choices.
    virtual const core::OutdoorRules &rules() const = 0;
    virtual QFrame *deskFrame(const QString &name) const = 0;
    virtual QFormLayout *deskFrameLayout(const QString &name) const = 0;
    // The row widget a field stands in.
    virtual QWidget *deskFieldRow(const QString &name) const = 0;
    // A button of the command bar; null when the desk has none by the name.
    virtual QPushButton *deskCommand(const QString &name) const = 0;
    // Handlers run as the field gains the focus, and as it loses it once its check has passed.
    virtual void whenEntered(QWidget *field, const std::function<void()> &handler) = 0;
    virtual void whenLeft(QWidget *field, const std::function<void()> &handler) = 0;
    // The tables the desk keeps its visits in.
    virtual VisitTables tables() const = 0;

    virtual int formMode() const = 0;
    virtual void enterFormMode(int mode) = 0;
    // Whether the user may modify a visit shown (the edit right, a visit loaded).
    virtual bool mayModifyShown() const = 0;
    // The stored visit the desk shows, whose save rewrites it.
    virtual std::optional<VisitIdentity> loadedVisit() const = 0;
    virtual void setLoadedVisit(const std::optional<VisitIdentity> &visit) = 0;
    // The visit of the serial box: the one loaded, else the serial typed in the current year.
    virtual std::optional<VisitIdentity> visitOnDesk() const = 0;
    // Whether the desk shows a stored visit or a returning patient found by an earlier serial.
    virtual bool found() const = 0;
    virtual void setFound(bool found) = 0;

    // Shows the stored visit; false when it is not stored.
    virtual bool showStoredVisit(const VisitIdentity &visit) = 0;
    // The visit's patient in the patient block, with the names of its codes.
    virtual void
    showVisitPatient(const Visit &visit, const QString &registrationNo, const QSqlDatabase &db) = 0;
    virtual void calculateTotal() = 0;
    // The year a typed serial is looked up in: the old-year box's, or the cleared desk's.
    virtual QString lookupYear() const = 0;
    // Whether the cleared desk shows the numbers a new visit is expected to get.
    virtual bool showsExpectedNumbers() const = 0;
    // Whether a new patient's visit, once the patient is taken, shows the monthly serial its save
    // gives (a returning patient's visit always does).
    virtual bool showsNextMonthly() const = 0;
    // The year box's text on a cleared desk.
    virtual QString clearedYear() const = 0;
    // Shows the serial a new visit is expected to get (the save draws its own).
    virtual void proposeSerial(const QString &serial) = 0;
    // Empties the desk for the next visit, and looks it up again (FindPatientToModify, FindPatient,
    // FindPatientNo).
    virtual void clearForm() = 0;
    virtual void FindPatientToModify() = 0;
    virtual void FindPatient() = 0;
    virtual void FindPatientNo(const QString &year) = 0;
    // Cancel: the desk emptied in view.
    virtual void cancelEntry() = 0;
    // What a receipt of the desk is.
    virtual core::ReceiptRoute receiptRoute() const = 0;
    // Prints the receipt of the visit on the desk, by the desk's receipt route.
    virtual void printReceipt() = 0;
    // The receipt of the stored visit: the desk's own values while it shows the visit (onDesk),
    // else the stored visit's.
    virtual void printVisitReceipt(const VisitIdentity &visit, bool onDesk) = 0;
    // The patient-record letter of the visit on the desk, left open on the screen.
    virtual void printLetter() = 0;
    // Opens the form for the visit the desk shows.
    virtual void openForVisit(const QString &form) = 0;

protected:
    ~DeskHost() = default;
};

} // namespace outdoor
