#pragma once

#include <kit/DocumentWindow.h>

#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace core {
struct OpenFor;
}

namespace kit {
class ChargeGrid;
class EntryGrid;
class OptionalDateBox;
class PickAndPlace;
} // namespace kit

namespace platform::ui {
class FlexGrid;
}

namespace clinical {

struct PrescriptionToSave;

// The prescription pad of one outdoor visit: check-ups, tests, diagnoses, examination, advice
// and medicines, the days the prescription covers and the date the patient comes again. It
// opens for a visit only (the visit code and its year, serial and doctor in the opening value),
// loads what is stored and, saved, replaces it and marks the visit shown to the doctor.
class frmPrescription final : public kit::DocumentWindow
{
    Q_OBJECT

public:
    explicit frmPrescription(const core::OpenFor &openFor, QWidget *parent = nullptr);

    // Whether the pad may show: its visit is on record and everything stored was loaded.
    static bool mayOpen(QWidget *window);

    // The loaders: false when a read failed (it has been reported).
    bool fillPatientPrescriptionDetail(const QString &visitCode);
    bool fillPatientPrescriptionDiagnosisAdvice(const QString &patientCode);
    bool getExamination(const QString &visitCode);
    // Empties the pad for another patient; the medicine and diagnosis rows, the days and the
    // show-again date stay.
    void NewPrescription();
    // Prints the saved prescription of the pad's visit as plain text lines.
    void printPrescription();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // No rights govern the pad: whoever opens it writes in it.
    bool modeRight(int) const override { return true; }
    bool blnSave() override { return true; }
    void writeDocument() override;

private:
    void Form_Load();
    void openFor(const core::OpenFor &openFor);
    void fillExaminationInRichTextFromGrid();
    void fillAdviceInRichText();
    PrescriptionToSave prescription() const;
    void cmdSave_Click();
    void cmdHistory_Click();
    void SelectDailyCheckValue();
    void showAnalysis(bool tests);
    void setInvestigationBill();
    void setDiagnosis();
    void setAdvice();
    void cmdExamination_Click();
    void cmdPrescription_Click();

    QLineEdit *txtSlNo;
    QDateEdit *dtpDate;
    QComboBox *cboSalutation;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QLineEdit *txtAge;
    QComboBox *cboPeriod;
    QComboBox *cboSex;
    QLineEdit *txtYear;
    QLineEdit *txtPatientCode;
    QLineEdit *txtDoctorCode;
    QLabel *Label12;
    platform::ui::FlexGrid *msgDailyCheckup;
    QPushButton *cmdCheckUpAnalysis;
    QPushButton *cmdTest;
    QPushButton *Command4;
    kit::ChargeGrid *msgTest;
    QPushButton *cmdDiagnosis;
    kit::ChargeGrid *msgDiagnosis;
    QPushButton *cmdAdvice;
    QPlainTextEdit *rtfAdvise;
    kit::ChargeGrid *msgAdvice;
    QPushButton *cmdExamination;
    QPlainTextEdit *rtfExamination;
    platform::ui::FlexGrid *msgExamination;
    QPushButton *cmdPrescription;
    platform::ui::FlexGrid *msgPrescription;
    QLabel *Label3;
    QLineEdit *txtPrescriptionForDays;
    QLabel *Label9;
    kit::OptionalDateBox *dtpShowAgain;
    QCheckBox *chkGiveMedicine;
    QPushButton *cmdHistory;
    QPushButton *cmdSave;
    QPushButton *cmdClose;
    QPushButton *cmdModify;
    QPushButton *cmdCancel;
    kit::EntryGrid *m_results;           // the tests' results, typed over their cells
    kit::PickAndPlace *m_testPicks;      // the pick lists that place the tests,
    kit::PickAndPlace *m_diagnosisPicks; // the diagnoses
    kit::PickAndPlace *m_advicePicks;    // and the advice
    bool m_blnValueDialogOpen = false;
    bool m_ready = false;
};

} // namespace clinical
