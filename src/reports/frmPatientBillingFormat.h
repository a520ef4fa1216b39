#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace reports {

// The layout of a patient's billing format: the patient block and grids of the equipment and
// the doctors, each row with an empty tick cell. Its buttons do nothing and nothing reads what
// it holds; no command opens it.
class frmPatientBillingFormat final : public QDialog
{
    Q_OBJECT

public:
    explicit frmPatientBillingFormat(QWidget *parent = nullptr);

private:
    QWidget *makePatientBlock();
    QWidget *makeGrids();
    void FillEquipment();
    void FillDrVisit();

    QLineEdit *txtIPDNo;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QComboBox *dbcboBed;
    QDateEdit *dtpAdmDate;
    platform::ui::FlexGrid *msgOpProcedure;
    platform::ui::FlexGrid *msgDrVisit;
    platform::ui::FlexGrid *msgEquipment;
    QPushButton *cmdSave;
    QPushButton *cmdModify;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;
};

} // namespace reports
