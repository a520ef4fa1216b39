#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The column grid of the receipt, bill, list and register templates: twelve slots, each a
// heading, a detail field under it and a vertical rule right of it, laid out at run time from
// a table of columns.
namespace platform::reportengine {

class Report;

// The names of one family of grid objects; slot k is the prefix followed by k.
struct GridNames
{
    struct Total
    {
        QString name;
        int slot = 11;
        bool followsShown = true; // false: keeps its own visibility, takes only the place
    };

    QString heading;
    QString field;
    QString rule;
    QString leftBorder;
    QStringList horizontalRules;
    QList<Total> totals;
};

// txtColHead k, fldCol k, linColRule k: the receipt and bill templates.
GridNames receiptGridNames();
// The receipt family with the list template's further rules and second totals.
GridNames listGridNames();
// txtHeading k, fldColumn k, linColumn k: the register templates.
GridNames registerGridNames();

enum class Placement {
    Running,       // at the running position
    Fixed,         // at the column's own left
    UnderPrevious, // at the left of the slot before it
    HeadingOnly,   // not placed: only its heading's text is set and its rule hidden
};

struct GridColumn
{
    std::optional<QString> heading; // none: the template's heading stays
    int width = 0;
    bool shown = false;
    std::optional<bool> fieldShown; // the detail field's own visibility; none: as the column's
    Placement placement = Placement::Running;
    int left = 0;                  // for a fixed column
    std::optional<int> totalLeft;  // the totals' left, where it is not the column's
    std::optional<int> totalWidth; // the totals' width, where it is not the column's
    int totalsReach = 0;           // the totals start this much left of the column and end with it
    std::optional<int> ruleOffset; // the rule's distance right of the column, where it is not
                                   // the layout's
    // Field extras, in this order: the Hindi-font step, a fixed font size (its totals' too),
    // can grow.
    bool hindiFont = false;
    std::optional<double> fontSize;
    bool canGrow = false;
};

struct GridLayout
{
    int margin = 100;
    int gap = 140;
    std::optional<int> ruleOffset; // a rule's distance right of its column; none: half the gap
    std::optional<int> right;      // right end of the horizontal rules; none: the template's
    bool leftBorderShown = true;
    std::optional<bool> rulesShown; // the horizontal rules; none: as the template has them
    QString hindiFontName;          // blank: the Hindi-font step changes nothing
    QList<GridColumn> columns;      // slot 1 first; slots after the last given stay untouched
};

// Lays the grid out by the placing rule: a running position starts at the margin; a shown
// column takes it and moves it on by its width and the gap, a hidden one takes it without
// moving it, so that no gap is left behind. Heading, field, totals and rule of a slot are shown
// or hidden together (a field may be given its own visibility); a rule stands its offset right
// of its column, the left border and the horizontal rules that offset left of the margin.
// Returns the x of the last shown column's rule (the margin less the offset when no column
// shows). Throws Error for a missing name.
int applyGrid(Report &report, const GridNames &names, const GridLayout &layout);

} // namespace platform::reportengine
