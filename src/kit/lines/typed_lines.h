#pragma once

#include "charge_grid.h"

#include <kit/pick/frmBillOther.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace kit {

// A family of lines typed in the line editor (frmBillOther) rather than picked: free lines of a
// description and an amount, of one kind.
struct TypedFamily
{
    int kind = 0;
    QString caption; // the editor's caption; empty: its own
    // Proposed, without amounts, when the bill has no line of the kind.
    QStringList firstLines;
    // Makes the editor; empty: the line editor of other charges (frmBillOther).
    std::function<std::unique_ptr<frmBillOther>(QWidget *parent)> editor;
    // Before the editor shows (fill the operating team, show Doctors), and after its OK.
    std::function<void(frmBillOther &)> prepare;
    std::function<void(frmBillOther &)> accepted;
};

// The lines of the kind that have a description, in grid order, as they stand.
QList<TypedLine> typedLinesOfKind(const ChargeGrid &grid, int kind);
// The lines that count: a description that is not blank and an amount that rounds (halves to
// the even neighbour) to a whole number other than 0; each as typed.
QList<TypedLine> countedLines(const QList<TypedLine> &lines);
// The first line the editor holds that does not count and is not to be dropped without a word:
// its row in the editor (from 1), the column to put right (0 the description, 1 the amount) and
// why it cannot be kept. Blank lines, and proposed lines (`proposed`, rows 1 on) left as
// proposed without an amount, go without a word.
struct LineNotKept
{
    int row = 0;
    int column = 0;
    QString reason;
};
std::optional<LineNotKept> lineNotKept(const QList<TypedLine> &lines, const QStringList &proposed);
// Makes the kind's lines the lines given: the k-th line of the kind takes the k-th (description,
// rate and amount the amount read by its leading number, quantity 1), further lines are
// appended, lines beyond the last and lines without a kind go; then the serials run from 1.
void placeTypedLines(ChargeGrid *grid, int kind, const QList<TypedLine> &lines);
// The cycle of a typed family: the editor opens on the kind's lines (or the proposed first
// line), and the kind's lines are placed again from what OK returns, or as they were read after
// Cancel. OK on a line that cannot be kept says why and stays in the editor on it. True after
// OK.
bool editTypedLines(ChargeGrid *grid, QWidget *parent, const TypedFamily &family);

} // namespace kit
