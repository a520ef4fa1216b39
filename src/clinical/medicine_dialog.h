#pragma once

#include <core/clinical/prescription_text.h>

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace clinical {

// What the pad's medicine dialogs share: the days the prescription covers, the grid of lines
// below its heading row, History, and Ok and Cancel reported through the hidden chkOk. The
// opener sets the visit, the days and the lines, shows the dialog and, when accepted, takes the
// days and every line back.
class MedicineDialog : public QDialog
{
    Q_OBJECT

public:
    void setPrescription(const QString &visitCode,
                         const QString &days,
                         const QList<core::MedicineLine> &lines);
    bool accepted() const;
    QString days() const;
    // Every line of the grid, in order, with or without a medicine.
    QList<core::MedicineLine> lines() const;

    void reject() override;

protected:
    MedicineDialog(const QString &name, QWidget *parent);

    // The days at the top left with the buttons given at the top right, the grid below them,
    // History at the bottom left and Ok and Cancel at the bottom right; the focus in the order
    // given.
    void layOut(const QList<QWidget *> &topButtons, const QList<QWidget *> &focusOrder);
    // The patient's earlier prescriptions.
    void cmdHistory_Click();

    QLabel *Label15;
    QLineEdit *txtPrescriptionDays;
    platform::ui::FlexGrid *msgPrescription;
    QPushButton *cmdHistory;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
    QCheckBox *chkOk;
    QLineEdit *txtPatientCode;
};

} // namespace clinical
