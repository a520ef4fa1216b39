#pragma once

#include <core/text/money.h>
#include <platform/ui/flexgrid.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace views {

inline constexpr Qt::Alignment leftAligned = Qt::AlignLeft;
inline constexpr Qt::Alignment rightAligned = Qt::AlignRight;

// A column of a view list, as its layout describes it.
struct ViewColumn
{
    QString heading;
    int width = 0;                // in twips; 0 hides the column (it carries the row's code)
    Qt::Alignment alignment = {}; // left or right, centred vertically; none: the grid's own
    bool money = false;           // an amount shown with two decimals and summed in the total
    bool hindi = false;           // drawn in the Hindi font when the company record names one
};

// The columns of a list in their order, and the column whose total-row cell reads "Total".
struct ViewLayout
{
    QList<ViewColumn> columns;
    int totalLabel = -1;
};

// One row of a list: the text of each column, and the amount of each money column that has one
// (a money column without an amount stays empty). A row that goes on the record of the row
// above it (a second doctor of a visit) takes no number of its own.
struct ViewRow
{
    QStringList cells;
    QMap<int, core::Money> amounts;
    bool numbered = true;
};

// The grid of the view windows: a list laid out by its layout, its rows numbered from 1 in the
// first column (the number always equals the row's place in the grid) and closed by a total row.
class ViewGrid final : public platform::ui::FlexGrid
{
    Q_OBJECT

public:
    explicit ViewGrid(QWidget *parent = nullptr);

    // Lays the grid out for a list: the heading row alone, so the last list is thrown away.
    void setGrid(const ViewLayout &layout);
    // Fills the grid just laid out with the rows and, when there is any, the total row: " Total" in
    // the label column and the total of each money column, those cells bold. The Hindi columns of
    // the rows take the company record's Hindi font at 12 points when one is named. The heading row
    // is then fixed.
    void fill(const QList<ViewRow> &rows);
    // The sum of a column over the list rows as they are shown: each cell counts the number its
    // text starts with (an amount as its two decimals show it), in fixed point.
    core::Money getColumnTotal(int col) const;

    const ViewLayout &layout() const { return m_layout; }
    // Makes the grid wide enough for the layouts' columns (the widest of them) with room for
    // their texts to widen them, and tall enough for a page of rows.
    void makeRoomFor(const QList<ViewLayout> &layouts);
    // The number of list rows (the heading and total rows left out).
    int listedRows() const { return m_listed; }
    // Hides columns of the layout (the address of a list that hides it), in the lists laid out
    // from now on and in the one shown, or shows them again. With its column hidden, "Total"
    // stands in the nearest shown column left of the first amount column.
    void setLeftOut(const QList<int> &columns);

private:
    int labelColumn() const;
    void placeTotalLabel();

    ViewLayout m_layout;
    QList<int> m_leftOut;
    int m_listed = 0;
    int m_labelAt = -1; // where the total row's "Total" stands, -1 without a total row
};

inline const QString totalLabel = QStringLiteral("        Total");

} // namespace views
