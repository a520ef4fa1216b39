#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace core {
class clsMaster;
class clsMasterMsg;
class TypeAhead;
class UnsavedTyping;
enum class UserField;
} // namespace core

namespace admin {

// The user master: the people who may log in, added and modified (never deleted).
class frmUser final : public QWidget
{
    Q_OBJECT

public:
    explicit frmUser(QWidget *parent = nullptr);

    enum Mode { viewMode = 1, modifyMode = 2, addMode = 3 };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setForm(int mode, bool editing);
    bool blnSave();
    // Whether another user holds the value in the field (the name or the login name).
    bool chkDuplicateName(const QString &value, core::UserField field);
    QString getNextCode();
    void setMAxLength();

    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void msgName_RowColChange();
    void selectName(const QString &name);
    void showPosition();
    bool txtFind_KeyPress(int key, int keyAscii);

    QLineEdit *txtFind;
    platform::ui::FlexGrid *msgName;
    std::array<QLineEdit *, 11> txtFields;
    QCheckBox *chkFields;
    QPushButton *cmdAdd;
    QPushButton *cmdModify;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;
    QPushButton *cmdFirst;
    QPushButton *cmdPrevious;
    QPushButton *cmdNext;
    QPushButton *cmdLast;
    QLabel *lblStatus;
    QWidget *m_detail;

    core::clsMaster *m_master;
    core::clsMasterMsg *m_list;
    core::TypeAhead *m_typeAhead;
    core::UnsavedTyping *m_typing = nullptr;
    int m_mode = viewMode;
    bool m_editing = false;
    QString m_rememberedName;
};

} // namespace admin
