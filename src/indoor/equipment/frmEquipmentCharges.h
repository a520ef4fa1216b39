#pragma once

#include "equipment_store.h"

#include <kit/window_modes.h>

#include <QWidget>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace core {
struct OpenFor;
}

namespace kit {
class DataCombo;
}

namespace platform::ui {
class FlexGrid;
}

namespace indoor {

// The three windows of equipment use: from the menu, for the patient in a chosen bed; the same
// for one patient, modal, opened by another window; and the daily one, which records dates
// without times.
enum class EquipmentWindow { Timed, Patient, Daily };

// Equipment put on and taken off admitted patients. The user chooses an occupied bed and sees
// the uses of its patient; after Modify, ticked items of the equipment list start and ticked
// running uses stop or go, at the window's date (and time). Governed by the rights on T14.
class frmEquipmentCharges final : public QWidget, public kit::WindowModes
{
    Q_OBJECT

public:
    frmEquipmentCharges(EquipmentWindow kind,
                        const core::OpenFor &openFor,
                        QWidget *parent = nullptr);

    // "view" and "entry"; the copy for one patient is in entry mode alone.
    QStringList modeNames() const override;
    bool enterMode(const QString &name) override;

    // The bed cannot be changed in either mode while set.
    bool blnEquipmentChargesModify = false;
    void setForm(bool blnEnableVisible);
    void FillEquipmentOnOff();
    void fillBed(const QString &strPatientCode);
    QString getBedNo(const QString &strPatientCode);
    void getPatientDetailFromPatientCode();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void openFor(const core::OpenFor &openFor);
    void FillEquipment();
    void setEquipmentOnOffGrid();
    void getPatientDetail();
    void msgSelection_Click();
    void msgFees_Click();
    void cmdModify_Click();
    void cmdStart_Click();
    void cmdStop_Click();
    void cmdRemove_Click();
    void cmdOK_Click();
    void dtpAdmDate_Validate();
    bool mayEdit() const;
    std::optional<EquipmentMoment> chosenMoment();
    QList<EquipmentUseKey> tickedUses() const;
    void addUseRow(const EquipmentUseRow &use);

    const EquipmentWindow m_kind;
    const bool m_direct; // the copy for one patient
    QGroupBox *fraIPD;
    QLineEdit *txtIPDNo;
    QGroupBox *fraPatient;
    QLineEdit *txtName;
    QLineEdit *txtFHName;
    QGroupBox *fraRoomNo;
    kit::DataCombo *dbcboBed;
    QGroupBox *fraDate;
    QDateEdit *dtpAdmDate;
    QLineEdit *mskTime = nullptr;
    QGroupBox *fraFlex;
    platform::ui::FlexGrid *msgSelection;
    platform::ui::FlexGrid *msgFees;
    QLineEdit *txtPatientCode;
    QPushButton *cmdModify;
    QPushButton *cmdStart;
    QPushButton *cmdStop;
    QPushButton *cmdRemove;
    QPushButton *cmdOK;
    QPushButton *cmdClose;
    QList<EquipmentUseRow> m_uses; // the patient's grid as last filled
    bool m_entry = false;
};

} // namespace indoor
