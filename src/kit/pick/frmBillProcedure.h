#pragma once

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace kit {

// The pick list of a bill or desk: one list of items, any number of them chosen. The opener
// fills the list with the items' texts, keeps their codes by list position, marks what its
// document holds, shows the dialog modally and reads the choice back when OK ticked
// chkOKCancel; Cancel and the close box leave it unticked.
class frmBillProcedure final : public QDialog
{
    Q_OBJECT

public:
    explicit frmBillProcedure(QWidget *parent = nullptr);

    void AddItem(const QString &text);
    void setSelected(int position, bool selected);
    bool isSelected(int position) const;
    int ListCount() const;
    int SelCount() const;
    // Ticked by OK, unticked by Cancel.
    bool accepted() const;

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QListWidget *lstProcedure;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QCheckBox *chkOKCancel;
};

} // namespace kit
