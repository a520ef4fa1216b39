#pragma once

#include <core/text/money.h>
#include <platform/ui/flexgrid.h>

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace kit {

// What a column of a line grid holds.
enum class LineRole {
    Serial,      // the line's number
    Letter,      // the line kind's letter or name
    Description, // the item's name
    CentreName,  // the diagnostic centre's name
    Rate,
    Qty,
    Amount,
    Code,   // the item's code
    Mark,   // the amount-edit mark
    Kind,   // the line kind (TypeCode)
    Centre, // the diagnostic centre's code
    Note,   // free text typed on the line (a test's result); a new line's is empty
};
inline constexpr int lineRoleCount = int(LineRole::Note) + 1;

// A column of a line grid, as a layout describes it.
struct LineColumn
{
    LineRole role;
    QString heading;
    int width = 0;                // in twips; 0 hides the column
    Qt::Alignment alignment = {}; // the grid's own when none is given
    bool money = false;           // an amount, shown in plain digits
    bool stretches = false;       // takes the room the other columns leave

    // A column out of sight.
    static LineColumn hidden(LineRole role) { return {role, {}, 0, {}, false, false}; }
};

// The columns of a line grid in their order, whether row 0 holds their headings, and what the
// letter column shows for a line kind.
struct LineLayout
{
    QList<LineColumn> columns;
    bool headingRow = true;
    std::function<QString(int kind)> kindText;
    // The serial column counts the lines from 1, below the heading row (which keeps its
    // heading); otherwise it holds each row's index plus one.
    bool countsLines = false;
};

// The outdoor desk's eight columns: the line kind's letter, the description and the amount are
// shown; the serial, the item's code, the amount-edit mark, the kind and the centre are hidden.
// A kind shows its letter among `letters`, else the general one (core::getTypeOfBill); the
// description column is `descriptionWidth` twips wide.
LineLayout deskLines(const QHash<int, QString> &letters = {}, int descriptionWidth = 3100);
// The older procedure receipt forms' grid: the procedure and its fee shown (the fee at the right
// and top of its cell); an unused column, the procedure's code and, when asked, its fixed-rate
// mark hidden.
LineLayout procedureReceiptLines(bool fixedRateMark);
// The indoor bill's ten columns: serial, kind's name, centre name, description, rate, quantity
// and amount shown; item code, centre code and kind hidden; no heading row of its own.
LineLayout billLines(std::function<QString(int kind)> kindText);

// The charge lines of a bill or desk in a grid of text columns laid out by a LineLayout. The
// lines follow the heading row, when there is one. A line of kind t is a row whose kind column
// reads as the number t, an empty kind reading as 0 (a line typed by name into the grid).
class ChargeGrid : public platform::ui::FlexGrid
{
    Q_OBJECT

public:
    // A line as the grid holds it.
    struct Line
    {
        Line(QString description = {},
             core::Money amount = {},
             QString code = {},
             int kind = 0,
             QString centre = {},
             QString mark = {})
            : description(std::move(description))
            , amount(amount)
            , code(std::move(code))
            , kind(kind)
            , centre(std::move(centre))
            , mark(std::move(mark))
        {}

        QString description;
        core::Money amount;
        QString code;
        int kind = 0;
        QString centre;
        QString mark;
        QString centreName;
        QString rate; // as shown: the rate and quantity of a line, when the layout has them
        QString qty;
    };

    // A master row chosen for a kind: its code, name and, for investigations, its centre.
    struct Choice
    {
        QString code;
        QString name;
        QString centre;

        bool operator==(const Choice &) const = default;
    };

    // How the lines of one kind are brought in line with the chosen rows.
    struct Placing
    {
        int kind = 0;
        bool byCentre = false;      // a line matches a choice by code and centre
        bool byPosition = false;    // the k-th line of the kind matches the k-th choice
        bool sweepsUntyped = false; // lines of kind 0 go as well
        // Only the empty lines of kind 0 go: a line typed by name into the grid stays.
        bool sweepsEmptyUntyped = false;
        bool repricesKept = false; // a line still chosen takes the current price
        QString mark;              // the amount-edit mark of a new line
        bool ratesNew = false;     // a new line shows its price as its rate, quantity 1
        // Empty: a new line comes without an amount, to be typed in.
        std::function<core::Money(const Choice &)> price;
        // By position: the amount of each choice in turn (lines typed with their amounts), in
        // place of the price; a line it places shows it as its rate, quantity 1, when ratesNew.
        QList<core::Money> amounts;
        // Only the first choice gets a new line; the others keep a line they have.
        bool placesFirstOnly = false;
    };

    explicit ChargeGrid(QWidget *parent = nullptr, const LineLayout &layout = deskLines());

    const LineLayout &layout() const { return m_layout; }
    // The grid column of the role; -1 when the layout has none.
    int col(LineRole role) const { return m_cols[size_t(role)]; }
    // The cell of the role on the row; empty when the layout has no such column.
    QString cell(int row, LineRole role) const;
    void setCell(int row, LineRole role, const QString &text);
    int firstLine() const { return m_layout.headingRow ? 1 : 0; }

    // The heading row alone (or no row, without one).
    void clearLines();
    int kindOf(int row) const;
    core::Money amountOf(int row) const;
    // The sum of the lines' amounts.
    core::Money total() const;
    // The same sum with each amount read strictly: nothing when a line's amount is text that is
    // no number (an empty amount counts 0).
    std::optional<core::Money> strictTotal() const;
    // Adds a line at the end with the serial given; its letter follows its kind.
    int appendLine(const Line &line, int serial);
    Line line(int row) const;
    void setAmount(int row, const QString &text);

    // Takes one line out: the rows below move up one place.
    void RemoveRow(int row);
    // The Remove command: from the row down, each row takes the cells of the row below it, up
    // to the first row without a description and a code, which stays; a line at the end is
    // dropped. A row without a description and a code is not removed.
    void removeLine(int row);
    // Writes each row's index plus one into the serial column; returns the number of rows (with
    // a layout that counts lines: each line's number, and the number of lines).
    int ReNumberSerial();
    // Takes out the rows listed in ascending order, then renumbers; returns ReNumberSerial.
    int removeRows(const QList<int> &ascending);
    // Takes out every line of the kinds.
    int removeKinds(const QList<int> &kinds);

    // The lines of the kind that have a description, as chosen rows, in grid order.
    QList<Choice> linesOfKind(int kind, bool withCentre) const;
    // Brings the lines of the placing's kind in line with the chosen rows: lines no longer
    // chosen go (and lines of kind 0 when the placing sweeps them), lines still chosen stay in
    // their place, and every chosen row without a line gets one at the end, priced. By position,
    // the first lines of the kind take the choices in order (name, code and price) and the
    // lines beyond the last choice go. Returns the choices that got a new line.
    QList<Choice> place(const QList<Choice> &chosen, const Placing &placing);

private:
    // A new line of the placing's kind for the choice, priced.
    Line placedLine(const Choice &choice, const Placing &placing) const;
    void copyRow(int from, int to);
    bool isChosen(int row, const QList<Choice> &chosen, bool byCentre) const;
    int findLine(const Choice &choice, int kind, bool byCentre) const;

    LineLayout m_layout;
    std::array<int, lineRoleCount> m_cols;
};

} // namespace kit
