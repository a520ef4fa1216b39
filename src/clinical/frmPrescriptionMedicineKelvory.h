#pragma once

#include "medicine_dialog.h"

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

// One medicine line: a medicine and a when-to-take instruction picked from their masters, the
// days and the total quantity (the daily quantity times the days, worked out when the When or
// Days box is left). Ok needs a medicine; Cancel, Esc and the close box take nothing.
class frmPrescriptionMedicineKelvoryItem final : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrescriptionMedicineKelvoryItem(QWidget *parent = nullptr);

    // The six fields of a line (its serial is the dialog's), and back.
    void setLine(const core::MedicineLine &line);
    core::MedicineLine line() const;
    // Empties the fields for the next line, with the days given.
    void startLine(const QString &days);
    bool accepted() const;

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void workOutTotal();

    QLineEdit *txtItemName;
    QLineEdit *txtWhenToTake;
    QLineEdit *txtDays;
    QLineEdit *txtTotalQty;
    QLineEdit *txtMedicineCode;
    QLineEdit *txtWhenToTakeCode;
    QCheckBox *chkOk;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
};

// The medicines of a prescription on a working copy: lines added through the item editor (one
// press of Add Item adds lines until its Cancel), changed by a double click or Enter, removed
// (Remove Item, also Esc, asks first), or the patient's last prescription repeated. Ok hands
// the lines and the days back; Cancel and the close box take nothing.
class frmPrescriptionMedicineKelvory final : public MedicineDialog
{
    Q_OBJECT

public:
    explicit frmPrescriptionMedicineKelvory(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setPrescriptionGrid();
    void
    setItemInGrid(int row, const frmPrescriptionMedicineKelvoryItem &item, const QString &serial);
    void removeItemFromGrid(int row);
    void fillPreviousPrescription(const QList<core::MedicineLine> &lines);
    void cmdAddItem_Click();
    void msgPrescription_DblClick();
    void cmdRemoveItem_Click();
    void cmdRepeatLastPrescription_Click();

    QPushButton *cmdRepeatLastPrescription;
    QPushButton *cmdAddItem;
    QPushButton *cmdRemoveItem;
};

} // namespace clinical
