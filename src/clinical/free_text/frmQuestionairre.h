#pragma once

#include <kit/DocumentWindow.h>

#include <QString>

class QLineEdit;
class QPushButton;

namespace core {
struct OpenFor;
}

namespace platform::ui {
class FlexGrid;
}

namespace clinical {

class TickGrid;

// The quality-of-life questionnaire of one outdoor visit: an answer ticked for each item of the
// questionnaire. Saved, it replaces the visit's answers, offers the printed copy and closes.
class frmQuestionairre final : public kit::DocumentWindow
{
    Q_OBJECT

public:
    // Opened for a visit (its code).
    explicit frmQuestionairre(const core::OpenFor &openFor, QWidget *parent = nullptr);

    // Loads the visit: the first visit's patient and the visit's stored answers.
    void showQuestionairry(const QString &patientCode);

protected:
    // No rights govern the questionnaire.
    bool modeRight(int) const override { return true; }
    bool blnSave() override { return true; }
    void writeDocument() override;

private:
    void cmdSave_Click();
    void printAnswers();

    QLineEdit *txtPatientCode;
    platform::ui::FlexGrid *msgTermsAndConditions;
    QPushButton *cmdSave;
    QPushButton *cmdClose;
    TickGrid *m_ticks;
};

} // namespace clinical
