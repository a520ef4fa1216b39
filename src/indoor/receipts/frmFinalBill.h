#pragma once

#include "final_bill_list_store.h"

#include <core/registry/windows.h>

#include <QWidget>

class QDateEdit;
class QLabel;
class QPushButton;
class QTimer;

namespace platform::ui {
class FlexGrid;
}

namespace indoor {

// The final bills of the stays discharged in a month: each stay's charges, receipts, discounts
// and refunds, with their totals; a double-click opens the stay's final bill and counts its line
// again afterwards. Print lists the stays discharged in a range of days through the report
// engine. The list fills a few stays at a time, so the window keeps answering.
class frmFinalBill final : public QWidget
{
    Q_OBJECT

public:
    explicit frmFinalBill(const core::OpenFor &openFor = {}, QWidget *parent = nullptr);
    ~frmFinalBill() override;

    bool isBusy() const { return m_busy; }
    void cmdShow_Click();
    void cmdPrint_Click();
    // Counts the line again from the database.
    void ReCalcFinalBill(int row);

private:
    void setGrid();
    void fillSome();
    void finishShow();
    void writeSums(int row, const StaySums &sums);
    void calculateTotal();
    void msgFinalBill_DblClick();
    StaySums sumsOf(const QString &patientCode) const;

    QDateEdit *dtpMonth;
    QDateEdit *dtpYear;
    QDateEdit *dtpDateFrom;
    QDateEdit *dtpDateTo;
    platform::ui::FlexGrid *msgFinalBill;
    platform::ui::FlexGrid *msgTotal;
    QPushButton *cmdShow;
    QPushButton *cmdPrint;
    QPushButton *cmdClose;
    QLabel *lblProgress;
    QTimer *m_filling;
    QList<DischargedStay> m_pending;
    int m_listed = 0;
    bool m_busy = false;
};

} // namespace indoor
