#pragma once

#include <QWidget>

class QDate;
class QDateEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace masters {

// What was charged for investigations (or how many were done) in each category on each day of
// a range, from the rows a register feeder has just written into crptFields2, with the day's
// total, discount and net and a total row. The grid can be copied into a spreadsheet.
class frmViewInvestigationSummary final : public QWidget
{
    Q_OBJECT

public:
    explicit frmViewInvestigationSummary(QWidget *parent = nullptr);

    // The days the next fillData covers, both included (the opener's period).
    void setPeriod(const QDate &from, const QDate &to);
    // Fills the grid for every day from dtpDateFrom to dtpDateTo, which the opener sets first.
    // Counting hides the Discount and Net columns.
    void fillData(bool blnShowCount);

    // The file the last spreadsheet copy was written to.
    QString lastWorkbook() const { return m_lastWorkbook; }

private:
    void Form_Load();
    void setGrid(const QStringList &categories);
    void cmdExcel_Click();
    void cmdClose_Click();

    platform::ui::FlexGrid *msgOutdoor;
    QDateEdit *dtpDateFrom;
    QDateEdit *dtpDateTo;
    QPushButton *cmdExcel;
    QPushButton *cmdClose;

    int m_totalColumn = 0;
    int m_discountColumn = 0;
    int m_netColumn = 0;
    QString m_lastWorkbook;
};

} // namespace masters
