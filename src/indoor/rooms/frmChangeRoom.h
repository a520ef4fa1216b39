#pragma once

#include <QWidget>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace core {
struct OpenFor;
}

namespace kit {
class DataCombo;
}

namespace indoor {

// Moves an admitted patient from the bed he lies in to a free bed: his open stay row is closed
// with its days and amounts, the next one opened at the new room's rates, the admission points
// at the new bed and the two beds change occupancy. Both beds are chosen here, and the move is
// made on the working date. Governed by the rights on facility T10.
class frmChangeRoom : public QWidget
{
    Q_OBJECT

public:
    explicit frmChangeRoom(QWidget *parent = nullptr);

    void setForm(bool mode = true);

protected:
    // The modal copy opened from the bed map: the bed to move from is the pressed one.
    frmChangeRoom(const core::OpenFor &openFor, QWidget *parent);

private:
    void Form_Load();
    void getPatientDetail();
    bool blnSave();
    bool saveChangeRoom();
    void fillBedLists();
    void dtpDate_Validate();
    void cmdSave_Click();

    const bool m_direct;
    QGroupBox *fraRoomNo;
    kit::DataCombo *dbcboBed;
    kit::DataCombo *dbcboToBed;
    QDateEdit *dtpDate;
    QLineEdit *mskTime;
    QLineEdit *txtPatientCode;
    QGroupBox *fraPatient;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
};

// The change of bed opened from the bed map for the pressed bed, modal; its date can be chosen.
class frmMChangeRoom final : public frmChangeRoom
{
    Q_OBJECT

public:
    explicit frmMChangeRoom(const core::OpenFor &openFor, QWidget *parent = nullptr);
};

} // namespace indoor
