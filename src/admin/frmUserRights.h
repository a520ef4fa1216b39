#pragma once

#include <core/session/rights_store.h>
#include <kit/window_modes.h>

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace kit {
class TypeAhead;
}

namespace admin {

// The rights editor: one user's four rights per facility code and the six indoor rights.
class frmUserRights final : public QDialog, public kit::WindowModes
{
    Q_OBJECT

public:
    explicit frmUserRights(QWidget *parent = nullptr);

    // "view" and "modify", by the window's own commands.
    QStringList modeNames() const override;
    bool enterMode(const QString &name) override;

    // Cell texts of the rights grid: granted, and not offered by the code (drawn as a tick
    // and a cross).
    static QString tickMark();
    static QString crossMark();

    enum Column { colCode, colMenu, colView, colAdd, colMod, colDel, columnCount };

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setForm(int mode, bool editing);
    void fillUsers();
    void fillFacility();
    void fillUserRights();
    void setAllRights(bool tick);
    void setSelectedRights(bool tick);
    bool SaveRights();
    bool selectUser(const QString &name);

    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void msgName_RowColChange();
    void msgRights_DblClick(int row, int col);
    bool txtFind_KeyPress(int key, int keyAscii);

    bool rightCellOffered(int row, int col) const;
    QList<QCheckBox *> otherBoxes() const;

    QLineEdit *txtFind;
    platform::ui::FlexGrid *msgName;
    QLineEdit *txtName;
    QLineEdit *txtCode;
    platform::ui::FlexGrid *msgRights;
    QCheckBox *chkDischarge;
    QCheckBox *chkDischargeTicket;
    QCheckBox *chkViewFinalBill;
    QCheckBox *chkPrintFinalBill;
    QCheckBox *chkViewRoomCharge;
    QCheckBox *chkModifyRoomCharge;
    QPushButton *cmdModify;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;
    QPushButton *cmdAll;
    QPushButton *cmdNone;
    QPushButton *cmdSelect;
    QPushButton *cmdUnselect;

    kit::TypeAhead *m_typeAhead;
    QList<core::FacilityRow> m_facilities; // one per grid row below the heading
    int m_mode = 1;                        // 1 view, 2 modify
    bool m_editing = false;
    QString m_rememberedName;
};

} // namespace admin
