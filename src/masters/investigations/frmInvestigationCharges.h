#pragma once

#include <kit/window_modes.h>

#include <QString>
#include <QWidget>

class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace core {
enum class Right;
}

namespace kit {
class clsMasterMsg;
}

namespace platform::ui {
class FlexGrid;
}

namespace kit {
class NumberBox;
}

namespace masters {

namespace pairwindow {
class PairKeys;
}

class clsInvestigationCharges;
class clsInvestigationChargesMsg;

// The rate of each investigation at each diagnostic centre: a centre list and an investigation
// list, each with its type-ahead find box, and the amount of the pair below them. Modify types
// the amount, creating the pair's row when it has none; Save stores it. Governed by the rights
// on facility M6.
class frmInvestigationCharges final : public QWidget, public kit::WindowModes
{
    Q_OBJECT

public:
    enum Mode { View = 1, Edit = 2, Add = 3 };

    explicit frmInvestigationCharges(QWidget *parent = nullptr);
    ~frmInvestigationCharges() override;

    // "view" and "modify", by the window's own commands.
    QStringList modeNames() const override;
    bool enterMode(const QString &name) override;

    int mode() const { return m_mode; }
    void setForm(int mode, bool editing);
    bool blnSave();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();
    void Form_Activate();
    void findFees();
    void list_RowColChange(platform::ui::FlexGrid *grid);
    void cmdModify_Click();
    void cmdSave_Click();
    void showChangedRate();
    void cmdCancel_Click();
    void cmdClose_Click();
    bool allowed(core::Right right) const;
    bool bothListsHaveRows() const;
    void sizeNameColumns();

    QGroupBox *fraClass;
    QLineEdit *txtFindClass;
    platform::ui::FlexGrid *msgClass;
    QGroupBox *fraFees;
    QLineEdit *txtFindFees;
    platform::ui::FlexGrid *msgFees;
    QFrame *fraDetail;
    kit::NumberBox *txtFees;
    QLineEdit *txtCourseCode;
    QLineEdit *txtFeesCode;
    QLineEdit *txtUserCode;
    QLineEdit *txtUserName;
    QPushButton *cmdModify;
    QPushButton *cmdSave;
    QPushButton *cmdClose;
    QPushButton *cmdCancel;
    pairwindow::PairKeys *m_keys = nullptr;

    kit::clsMasterMsg *m_centres = nullptr;
    clsInvestigationChargesMsg *m_investigations = nullptr;
    clsInvestigationCharges *m_rates = nullptr;
    bool m_blnView = false;
    bool m_blnAdd = false;
    bool m_blnModify = false;
    bool m_blnDelete = false;
    int m_mode = 0;
};

} // namespace masters
