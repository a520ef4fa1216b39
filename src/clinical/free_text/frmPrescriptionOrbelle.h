#pragma once

#include <kit/DocumentWindow.h>

#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
struct OpenFor;
}

namespace kit {
class MemoBox;
}

namespace platform::ui {
class FlexGrid;
}

namespace clinical {

class TickGrid;
struct FreeTextToSave;

// The free-text prescription of one outdoor visit: ten texts, the medicines ticked at 10 to
// 60 ml, the prescribing doctor and the days. It shows the patient as his first visit recorded
// him and what was saved for the visit; saved, it replaces that and marks the visit's charge
// lines shown to the doctor (from a doctor's waiting list, only that doctor's lines).
class frmPrescriptionOrbelle final : public kit::DocumentWindow
{
    Q_OBJECT

public:
    // Opened for a visit (its code); the waiting list also gives the serial, year and doctor.
    explicit frmPrescriptionOrbelle(const core::OpenFor &openFor, QWidget *parent = nullptr);

    // Loads the visit: the first visit's patient, then the saved prescription.
    void showPrescription(const QString &patientCode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // No rights govern the prescription: whoever opens it writes in it.
    bool modeRight(int) const override { return true; }
    bool blnSave() override { return true; }
    void writeDocument() override;

private:
    void layOut();
    void setGrid();
    bool showSavedPrescription(const QString &patientCode);
    FreeTextToSave prescription() const;
    void cmdSave_Click();
    void cmdHistory_Click();
    void cmdHistoryQuestionnaire_Click();
    void cmdQuestionairry_Click();
    void cmdInvestigationReport_Click();
    void openForVisit(const QString &form);

    QLineEdit *txtSlNo;
    QDateEdit *dtpDate;
    QLineEdit *txtPatientCode;
    QLineEdit *txtDoctorCode;      // the waiting list's doctor
    QList<kit::MemoBox *> m_texts; // in the order of the stored texts
    QLabel *lblTreatment;
    platform::ui::FlexGrid *msgTermsAndConditions;
    QLineEdit *txtPrescriptionDrName;
    QLineEdit *txtPrescriptionDrCode;
    QLineEdit *txtPrescriptionForDays;
    QDateEdit *dtpShowAgain;
    QPushButton *cmdSave;
    QPushButton *cmdClose;
    QPushButton *cmdHistory;
    QPushButton *cmdHistoryQuestionnaire;
    QPushButton *cmdQuestionairry;
    QPushButton *cmdInvestigationReport;
    TickGrid *m_ticks;
};

} // namespace clinical
