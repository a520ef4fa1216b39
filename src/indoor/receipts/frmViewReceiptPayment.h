#pragma once

#include <QWidget>

class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace indoor {

// The patients discharged with dues left: each due recounted from the patient's account and
// stored again when it changed, listed while above 0; Receipt takes money against the row
// chosen in a receipt window of its own.
class frmViewReceiptPayment final : public QWidget
{
    Q_OBJECT

public:
    explicit frmViewReceiptPayment(QWidget *parent = nullptr);

    void cmdShow_Click();
    void cmdReceipt_Click();

private:
    void setDueGrid();
    void showDues();

    platform::ui::FlexGrid *msgItem;
    QPushButton *cmdReceipt;
    QPushButton *cmdShow;
    QPushButton *cmdClose;
};

} // namespace indoor
