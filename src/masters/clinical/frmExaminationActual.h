#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace core {
class clsMaster;
class clsMasterMsg;
} // namespace core

namespace platform::ui {
class FlexGrid;
}

namespace masters {

namespace pairwindow {
class PairKeys;
}

// The examination findings: the list of sub-examinations, the findings of the chosen one beside
// it, and the chosen finding's name and sides below. A finding's code is drawn over the whole
// table; it carries its sub-examination and that sub-examination's examination as they were when
// it was added. Open to every user; nothing is deleted.
class frmExaminationActual final : public QWidget
{
    Q_OBJECT

public:
    enum Mode { View = 1, Edit = 2, Add = 3 };

    explicit frmExaminationActual(QWidget *parent = nullptr);
    ~frmExaminationActual() override;

    int mode() const { return m_mode; }
    void setForm(int mode, bool editing);
    bool blnSave();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();
    void msgClass_RowColChange();
    void msgFees_RowColChange();
    void findFees();
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdClose_Click();
    QString examinationOf(const QString &subCode) const;

    QGroupBox *fraClass;
    QLineEdit *txtFindClass;
    platform::ui::FlexGrid *msgClass;
    QGroupBox *fraFees;
    QLineEdit *txtFindFees;
    platform::ui::FlexGrid *msgFees;
    QFrame *fraDetail;
    QLineEdit *txtName;
    QCheckBox *chkLeft;
    QCheckBox *chkRight;
    QLineEdit *txtCode;
    QLineEdit *txtExaminationCode;
    QLineEdit *txtExaminationSubCode;
    QLineEdit *txtUserName;
    QLineEdit *txtUserCode;
    QPushButton *cmdAdd;
    QPushButton *cmdModify;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;
    pairwindow::PairKeys *m_keys = nullptr;
    core::clsMasterMsg *m_subExaminations = nullptr;
    core::clsMasterMsg *m_findings = nullptr;
    core::clsMaster *m_detail = nullptr;
    int m_mode = 0;
    QString m_remembered; // the finding that was current when an edit began
};

} // namespace masters
