#include "typed_lines.h"

#include <core/text/conversions.h>

#include <QWidget>

#include <kit/entry/focus_kept.h>

using namespace Qt::StringLiterals;

namespace kit {

QList<TypedLine> typedLinesOfKind(const ChargeGrid &grid, int kind)
{
    QList<TypedLine> lines;
    for (int row = grid.firstLine(); row < grid.Rows(); ++row) {
        const QString description = grid.cell(row, LineRole::Description);
        if (grid.kindOf(row) == kind && !description.trimmed().isEmpty())
            lines.append({description, grid.cell(row, LineRole::Amount)});
    }
    return lines;
}

QList<TypedLine> countedLines(const QList<TypedLine> &lines)
{
    QList<TypedLine> counted;
    for (const TypedLine &line : lines) {
        if (!line.description.trimmed().isEmpty()
            && core::roundHalfEven(core::Val(line.amount)) != 0.0)
            counted << line;
    }
    return counted;
}

void placeTypedLines(ChargeGrid *grid, int kind, const QList<TypedLine> &lines)
{
    QList<ChargeGrid::Choice> chosen;
    ChargeGrid::Placing placing;
    placing.kind = kind;
    placing.byPosition = true;
    placing.sweepsUntyped = true;
    placing.ratesNew = true;
    for (const TypedLine &line : lines) {
        chosen.append({{}, line.description, {}});
        placing.amounts << core::Money::leadingAmount(line.amount);
    }
    grid->place(chosen, placing);
}

bool editTypedLines(ChargeGrid *grid, QWidget *parent, const TypedFamily &family)
{
    QList<TypedLine> lines = typedLinesOfKind(*grid, family.kind);
    const FocusKept focus;
    // Owned by the top window, not by a window of the work area: the Alt letters of the child
    // window it is opened from (its "&OT Charges") would otherwise match beside its own "&OK".
    QWidget *owner = parent ? parent->window() : nullptr;
    const std::unique_ptr<frmBillOther> made =
        family.editor ? family.editor(owner) : std::make_unique<frmBillOther>(owner);
    frmBillOther &editor = *made;
    if (!family.caption.isEmpty())
        editor.setWindowTitle(family.caption);
    if (lines.isEmpty() && !family.firstLines.isEmpty())
        editor.propose(family.firstLines);
    else
        editor.preload(lines);
    if (family.prepare)
        family.prepare(editor);
    editor.exec();
    const bool ok = editor.accepted();
    if (ok) {
        lines = countedLines(editor.typedLines());
        if (family.accepted)
            family.accepted(editor);
    }
    placeTypedLines(grid, family.kind, lines);
    return ok;
}

} // namespace kit
