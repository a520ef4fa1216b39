#pragma once

#include <kit/DocumentWindow.h>

#include <QString>

class QPushButton;

namespace core {
struct OpenFor;
}

namespace platform::ui {
class FlexGrid;
}

namespace clinical {

class TickGrid;

// The questionnaires of every outdoor visit of a patient, read only: the visits newest first,
// and the chosen visit's own particulars with its answers.
class frmQuestionairreHistory final : public kit::DocumentWindow
{
    Q_OBJECT

public:
    // Opened for a visit (its code): lists the visits of its patient and shows the newest.
    explicit frmQuestionairreHistory(const core::OpenFor &openFor, QWidget *parent = nullptr);

    // Shows the visit of the date list's current row.
    void msgDate_Click();
    // Shows the visit's own particulars and its answers.
    void showQuestionairry(const QString &patientCode);

protected:
    bool modeRight(int) const override { return true; }
    bool blnSave() override { return false; }
    void writeDocument() override {}

private:
    void setGrid();

    platform::ui::FlexGrid *msgDate;
    platform::ui::FlexGrid *msgTermsAndConditions;
    QPushButton *cmdClose;
    TickGrid *m_ticks;
};

} // namespace clinical
