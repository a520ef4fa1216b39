#pragma once

#include <QDialog>

class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace admin {

// "Open": makes another financial year the current one for the rest of the run.
class frmChangeYear final : public QDialog
{
    Q_OBJECT

public:
    explicit frmChangeYear(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();
    void Form_Activate();
    void cmdOpen_Click();

    platform::ui::FlexGrid *msgCompany;
    QPushButton *cmdOpen;
    QPushButton *cmdCancel;
};

} // namespace admin
