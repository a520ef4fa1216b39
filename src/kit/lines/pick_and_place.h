#pragma once

#include "charge_grid.h"
#include "offers.h"

#include <QObject>
#include <QSqlDatabase>

#include <functional>
#include <optional>

class QWidget;

namespace kit {

// A family of lines that a bill or desk places through a pick list: its kind (the lines'
// TypeCode), the pick list that chooses its rows, how a line answers to a chosen row and what a
// new line costs.
struct LineFamily
{
    enum class Match {
        Code,          // a line is the row of its code; one pick list of every row
        CodeAndCentre, // ... of its code at its centre; a list of the rows per centre
        Position,      // the k-th line of the kind is the k-th row chosen
    };
    int kind = 0;
    QString caption; // the pick list's caption; empty: the list's own
    Match match = Match::Code;
    std::function<QList<Offer>(const QSqlDatabase &)> offers;
    // CodeAndCentre: the centres, and the message when there is none.
    std::function<QList<Offer>(const QSqlDatabase &)> centres;
    QString noCentres;
    // Empty: a new line comes without an amount, to be typed in.
    std::function<core::Money(const ChargeGrid::Choice &)> price;
    bool sweepsUntyped = false; // placing takes out the lines of kind 0 as well
    // Placing takes out the empty lines of kind 0 only: a line typed by name stays.
    bool sweepsEmptyUntyped = false;
    bool repricesKept = false; // a line still chosen takes the current price
    QString mark;              // the amount-edit mark of a new line
    bool ratesNew = false;     // a new line shows its price as its rate, quantity 1
    // A cancelled pick list places the lines again as they were ticked (sweeping and numbering
    // as a placing does); otherwise Cancel leaves the lines exactly as they were.
    bool placesOnCancel = false;
    // A list of fewer than two rows is not shown: its row, when there is one, counts as chosen.
    bool soleOfferTaken = false;
    // Only the first row chosen gets a new line; the others keep a line they have.
    bool placesFirstOnly = false;
};

// The pick-and-place engine of the line grids: a family's pick list opens with the rows its lines
// hold ticked, and what comes back ticked is placed in the grid (ChargeGrid::place).
class PickAndPlace final : public QObject
{
    Q_OBJECT

public:
    // The pick lists open over dialogParent; changed runs after every placing.
    PickAndPlace(ChargeGrid *grid,
                 QWidget *dialogParent,
                 std::function<void()> changed,
                 QObject *parent = nullptr);

    // The rows ticked in the family's pick list; nothing when it was cancelled (or, by centre,
    // when there is no centre: the family's message says so).
    std::optional<QList<ChargeGrid::Choice>> pick(const LineFamily &family);
    // Brings the family's lines in line with the chosen rows; the choices that got a new line.
    QList<ChargeGrid::Choice> place(const LineFamily &family,
                                    const QList<ChargeGrid::Choice> &chosen);
    // A pick, then its placing; false when the pick list was cancelled (or, by centre, when
    // there is no centre: the lines stay as they are).
    bool run(const LineFamily &family);

private:
    QWidget *dialogOwner() const;
    std::optional<QList<ChargeGrid::Choice>> pickByCentre(const LineFamily &family,
                                                          const QSqlDatabase &db);

    ChargeGrid *m_grid;
    QWidget *m_dialogParent;
    std::function<void()> m_changed;
};

} // namespace kit
