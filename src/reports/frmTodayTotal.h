#pragma once

#include <QHash>
#include <QList>
#include <QWidget>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QTimer;

namespace core {
struct DayTotals;
}

namespace reports {

// The day-collection panel at the right edge of the work area: the money taken on one day by
// head, the day's expenses and refunds and the net result, recomputed every 10 seconds while
// the panel shows, so rows saved on any workstation appear at the next tick. The day buttons
// step through the days; a click on a head or its amount opens that head's day report in the
// preview, when the user holds the rights of the report. A recomputation that fails is told
// once, and the panel keeps its last figures until one succeeds again.
class frmTodayTotal final : public QWidget
{
    Q_OBJECT

public:
    explicit frmTodayTotal(QWidget *parent = nullptr);

    void showTotals();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QGridLayout *makeTotals();
    void writeTotals(const core::DayTotals &totals);
    void showDay(const QDate &day);
    void cmdVisible_Click();
    void Timer1_Timer();
    void runReports(const QList<int> &numbers);
    QLabel *amount(const QString &name);
    QLabel *head(const QString &text, const QString &name);
    void clickable(QLabel *label, const QList<int> &reports);

    QLabel *lblDate;
    QPushButton *cmdVisible;
    QLabel *lblOutDoor;
    QLabel *lblIndoor;
    QLabel *lblProcedure;
    QLabel *lblInvestigation;
    QLabel *lblOtherIncome;
    QLabel *lblTotal;
    QLabel *lblExpense;
    QLabel *lblRefund;
    QLabel *lblnetTotal;
    QLabel *lblMedicine;
    QLabel *lblLab;
    QFrame *fraPreviousNext;
    QPushButton *cmdPrevious;
    QPushButton *cmdNext;
    QPushButton *cmdLast;
    QTimer *Timer1;
    QHash<QObject *, QList<int>> m_reports; // the reports a click on the label runs
    bool m_failureShown = false;
    bool m_framed = false;
};

} // namespace reports
