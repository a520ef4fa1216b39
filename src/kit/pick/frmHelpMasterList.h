#pragma once

#include <platform/db/condition.h>

#include <QDialog>
#include <QPointer>
#include <QVariant>

class QEventLoop;
class QFrame;
class QLineEdit;
class QPushButton;
class QTimer;

namespace platform::ui {
class FlexGrid;
}

namespace kit {

class clsHelpMasterListMsg;

// The modal pick list of a master table: a find box with type-ahead over a list of names (column
// 0) and codes (column 1, out of sight). Ok, Enter or a double click keeps the row under the
// cursor in the hidden txtCode and txtName; Cancel, Esc or the close box empties them.
class frmHelpMasterList final : public QDialog
{
    Q_OBJECT

public:
    // The statement lists the name first and the code second; values are its '?' parameters.
    frmHelpMasterList(const QString &sql, const QVariantList &values, QWidget *parent = nullptr);

    // The find text; the opener sets its start.
    QString strFind;
    // The master window that Add shows.
    QPointer<QWidget> frmMaster;

    // The find box's character handler; the opener also hands it the key that opened the list.
    void txtFind_KeyPress(int &KeyAscii);

    void setListColumns(int columns);
    void hideAddButton();
    QString pickedCode() const;
    QString pickedName() const;

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load(const QString &sql, const QVariantList &values);
    bool txtFind_KeyDown(int key);
    void msgName_RowColChange();
    void cmdOk_Click();
    void cmdNew_Click();
    void sizeNameColumn();

    QFrame *fraName;
    QLineEdit *txtFind;
    platform::ui::FlexGrid *msgName;
    QLineEdit *txtCode;
    QLineEdit *txtName;
    QPushButton *cmdNew;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
    QTimer *Timer;
    clsHelpMasterListMsg *m_list = nullptr;
    QEventLoop *m_masterShown = nullptr;
};

// Pops up the pick list of a master table from a name box, seeded with the box's text and the key
// typed, and writes the chosen code and name into the two boxes (both emptied when nothing is
// chosen). The key is used up. The table is a checked name; the condition takes its values as '?'
// parameters.
void ShowMasterPickList(int &KeyAscii,
                        const QString &table,
                        QLineEdit *codeBox,
                        QLineEdit *nameBox,
                        QWidget *masterForm,
                        const platform::db::Condition &where = {},
                        const platform::db::SqlLiteral &order = {},
                        const platform::db::SqlLiteral &fields = {},
                        int columnCount = 0);

} // namespace kit
