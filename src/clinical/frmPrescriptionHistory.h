#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace core {
struct OpenFor;
}

namespace platform::ui {
class FlexGrid;
}

namespace clinical {

// The earlier prescriptions of the patient of a visit, a row per visit, newest first: the date,
// the examination, the medicines and the test and check-up results.
class frmPrescriptionHistory final : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrescriptionHistory(const core::OpenFor &openFor, QWidget *parent = nullptr);

    // Appends the row of one visit, when it has any of the texts.
    void fillPatientPrescriptionDetailInMsg(const QString &patientCode, const QString &date);

private:
    void setGrid();

    platform::ui::FlexGrid *msgHistory;
    QPushButton *cmdOk;
    QLineEdit *txtPatientCode;
};

} // namespace clinical
