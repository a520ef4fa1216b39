#pragma once

#include <core/text/money.h>
#include <platform/ui/flexgrid.h>

#include <QList>
#include <QString>

#include <functional>

namespace kit {

// The charge lines of a bill or desk in a grid of eight text columns: the line kind's letter,
// the description and the amount are shown; the serial, the item's code, the amount-edit mark,
// the kind (TypeCode) and the diagnostic centre are hidden. Row 0 holds the headings; the lines
// follow from row 1. A line of kind t is a row whose kind column reads as the number t, an
// empty kind reading as 0 (a line typed by name into the grid).
class ChargeGrid : public platform::ui::FlexGrid
{
    Q_OBJECT

public:
    enum Column {
        Letter = 0,
        Description = 1,
        Amount = 2,
        Serial = 3,
        Code = 4,
        Mark = 5,
        Kind = 6,
        Centre = 7,
        ColumnCount = 8
    };

    // A line as the grid holds it.
    struct Line
    {
        QString description;
        core::Money amount;
        QString code;
        int kind = 0;
        QString centre;
        QString mark;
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
        bool sweepsUntyped = false; // lines of kind 0 go as well
        bool repricesKept = false;  // a line still chosen takes the current price
        QString mark;               // the amount-edit mark of a new line
        std::function<core::Money(const Choice &)> price;
    };

    explicit ChargeGrid(QWidget *parent = nullptr);

    // The heading row alone.
    void clearLines();
    int kindOf(int row) const;
    core::Money amountOf(int row) const;
    // The sum of the lines' amounts.
    core::Money total() const;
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
    // Writes each row's index plus one into the serial column; returns the number of rows.
    int ReNumberSerial();
    // Takes out the rows listed in ascending order, then renumbers; returns ReNumberSerial.
    int removeRows(const QList<int> &ascending);
    // Takes out every line of the kinds.
    int removeKinds(const QList<int> &kinds);

    // The lines of the kind that have a description, as chosen rows, in grid order.
    QList<Choice> linesOfKind(int kind, bool withCentre) const;
    // Brings the lines of the placing's kind in line with the chosen rows: lines no longer
    // chosen go (and lines of kind 0 when the placing sweeps them), lines still chosen stay in
    // their place, and every chosen row without a line gets one at the end, priced. Returns the
    // choices that got a new line.
    QList<Choice> place(const QList<Choice> &chosen, const Placing &placing);

private:
    void copyRow(int from, int to);
    bool isChosen(int row, const QList<Choice> &chosen, bool byCentre) const;
    int findLine(const Choice &choice, int kind, bool byCentre) const;
};

} // namespace kit
