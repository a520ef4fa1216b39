#pragma once

#include <QList>
#include <QWidget>

class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace views {

struct FoundStay;
struct FoundVisit;

// The visits and stays a patient search found, one grid: a row opens its own record, a visit in
// the outdoor desk and a stay in the admission window, also of an earlier year. Each search
// makes a window of its own.
class frmSearchResult final : public QWidget
{
    Q_OBJECT

public:
    explicit frmSearchResult(QWidget *parent = nullptr);
    // Its rows' memory given back as it goes.
    ~frmSearchResult() override;

    // Empties the grid down to its heading row.
    void setGrid();
    // The names and addresses in the hospital's Hindi font, when one is set.
    void setHindiFont();
    // Appends the visits, numbered on from the rows before them.
    void addVisits(const QList<FoundVisit> &visits, bool hindiNames);
    // Appends the stays, numbered on; a stay's name only when its IPD number differs from the
    // stay's before it (also the last one of the stays added before).
    void addStays(const QList<FoundStay> &stays, bool hindiNames, bool dischargeDate);
    // Rows shown, the heading row not counted.
    int foundRows() const;
    // Opens the record of the grid's current row.
    void cmdShow_Click();

private:
    // The columns shown whole, widened to the rows from `fromRow` on.
    void showColumnsWhole(int fromRow = 0);
    void makeFirstRowCurrent();
    int appendRow(const QStringList &cells, const QString &code, const QString &year);
    void openStay(int row);
    void openVisit(int row);

    platform::ui::FlexGrid *msgSearch;
    double m_lastIpdNo = 0; // of the stay added last
    QPushButton *cmdShow;
    QPushButton *cmdClose;
};

} // namespace views
