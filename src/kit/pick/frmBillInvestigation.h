#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace platform::ui {
class FlexGrid;
}

namespace kit {

class clsMasterMsg;

// The investigation pick list: the diagnostic centres in a grid and, beside it, one list of
// investigations per centre (lstProcedure(k) for the centre of grid row k - 1), so that each
// investigation is chosen at a centre. The dialog reads the centres itself; the opener adds the
// lists beyond the first, fills them, marks what its document holds and reads the choices back
// when OK ticked chkOKCancel.
class frmBillInvestigation final : public QDialog
{
    Q_OBJECT

public:
    explicit frmBillInvestigation(QWidget *parent = nullptr);
    ~frmBillInvestigation() override;

    // Adds the next list, lstProcedure(ListCount() + 1), shown when its centre is chosen.
    void addList();
    int lists() const { return int(m_lists.size()); }
    void AddItem(int list, const QString &text);
    void setSelected(int list, int position, bool selected);
    bool isSelected(int list, int position) const;
    int ListCount(int list) const;
    // The chosen items of every list together.
    int SelCount() const;
    bool accepted() const;

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QListWidget *list(int number) const;
    QListWidget *makeList(int number);
    void msgName_RowColChange();

    platform::ui::FlexGrid *msgName;
    QStackedWidget *m_stack;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QCheckBox *chkOKCancel;
    clsMasterMsg *m_centres;
    QList<QListWidget *> m_lists; // lstProcedure(1) to lstProcedure(n)
};

} // namespace kit
