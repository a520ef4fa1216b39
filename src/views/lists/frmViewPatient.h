#pragma once

#include <QWidget>

class QDateEdit;
class QPushButton;
class QRadioButton;

namespace views {

class ViewGrid;

// What was recorded on one day, one list at a time: the outdoor visits, refunds or discounts,
// or the indoor stays, refunds, discounts, bills or receipts, each list with its total. The
// edition may show the prescription of a listed visit.
class frmViewPatient final : public QWidget
{
    Q_OBJECT

public:
    explicit frmViewPatient(QWidget *parent = nullptr);

    // The list shown (intViewType): 1 to 8, 0 before one was chosen.
    int viewType() const { return intViewType; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void setGrid();
    void loadDay();
    void option_Click(int viewType);
    void cmdShowPrescription_Click();
    void cmdClose_Click();

    QDateEdit *dtpDate;
    QRadioButton *optOutdoor;
    QRadioButton *optOutdoorDiscount;
    QRadioButton *optOutdoorRefund;
    QRadioButton *optIndoorBill;
    QRadioButton *optIndoorReceipts;
    QRadioButton *optIndoor;
    QRadioButton *optIndoorDiscount;
    QRadioButton *optIndoorRefund;
    ViewGrid *msgOutdoor;
    QPushButton *cmdShowPrescription;
    QPushButton *cmdClose;

    int intViewType = 0;
};

} // namespace views
