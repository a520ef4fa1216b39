#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace core {
struct OpenFor;
}

namespace indoor {

// The discharge ticket of one stay: five free texts written by the ward staff, stored, and then
// printed on request.
class frmIndoorTicket final : public QDialog
{
    Q_OBJECT

public:
    explicit frmIndoorTicket(const core::OpenFor &openFor, QWidget *parent = nullptr);

    void fillTicketInformation();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool SaveTicketInformation();
    void cmdOK_Click();

    QPlainTextEdit *txtCaseSummary;
    QPlainTextEdit *txtTreatment;
    QPlainTextEdit *txtInvestigation;
    QPlainTextEdit *txtConditionDischarge;
    QPlainTextEdit *txtTreatmentAdvised;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QLineEdit *txtPatientCode;
    bool m_blnTicketFound = false;
    const bool m_fromBedMap;
};

} // namespace indoor
