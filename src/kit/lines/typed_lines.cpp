/*
 * Takes the lines of one kind out of a charge grid, lets the user edit them in a modal editor and
 * writes the result back. editTypedLines drives the rest: typedLinesOfKind gives the starting
 * lines, lineNotKept judges them when OK is pressed, countedLines filters what the editor returns
 * and placeTypedLines puts it into the grid. Check and filter use the same test for a line that
 * counts, so after an OK that passes, the filter drops just blank lines and untouched proposals.
 */
#include "typed_lines.h"

#include <core/text/conversions.h>
#include <kit/entry/focus_kept.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>
#include <QWidget>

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
        // An amount of 0.5 rounds to 0 and the line goes; 1.5 rounds to 2 and the line stays, with
        // 1.5 still as its text.
        if (!line.description.trimmed().isEmpty()
            && core::roundHalfEven(core::Val(line.amount)) != 0.0)
            counted << line;
    }
    return counted;
}

std::optional<LineNotKept> lineNotKept(const QList<TypedLine> &lines, const QStringList &proposed)
{
    const auto text = [](const char *source) {
        return QCoreApplication::translate("kit::frmBillOther", source);
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TypedLine &line = lines.at(i);
        // typedLines() starts at the editor's row 1, so index 0 is row 1: the number the message
        // names and the row the cursor is sent to.
        const int row = int(i) + 1;
        const bool described = !line.description.trimmed().isEmpty();
        const bool amountTyped = !line.amount.trimmed().isEmpty();
        const bool counts = core::roundHalfEven(core::Val(line.amount)) != 0.0;
        if (described && counts)
            continue;
        // The amount is compared unrounded here. A line without a description that holds 0.3
        // rounds to 0 but is not blank, so it is refused and not dropped in silence.
        const bool blank = !described && core::Val(line.amount) == 0.0;
        // Matched by position and exact text. A proposal whose description was changed, or whose
        // amount was typed as 0, no longer matches and has to be completed or deleted.
        const bool asProposed =
            !amountTyped && i < proposed.size() && line.description == proposed.at(i);
        if (blank || asProposed)
            continue;
        if (!described)
            return LineNotKept{row,
                               0,
                               text("Line %1 has an amount but no description: type its "
                                    "description, or delete the line with Delete Row.")
                                   .arg(row)};
        // The description is filled in last, so that a %1 or %2 typed in it is not taken for a
        // placeholder.
        return LineNotKept{row,
                           1,
                           (amountTyped ? text("Line %1 (%2) has an amount that counts as 0: type "
                                               "its amount, or delete the line with Delete Row.")
                                        : text("Line %1 (%2) has no amount: type its amount, or "
                                               "delete the line with Delete Row."))
                               .arg(row)
                               .arg(line.description.trimmed())};
    }
    return std::nullopt;
}

void placeTypedLines(ChargeGrid *grid, int kind, const QList<TypedLine> &lines)
{
    QList<ChargeGrid::Choice> chosen;
    ChargeGrid::Placing placing;
    placing.kind = kind;
    placing.byPosition = true;
    placing.sweepsUntyped = true;
    placing.ratesNew = true;
    // chosen and placing.amounts run in parallel: entry k of both belongs to line k, so both must
    // grow in the same pass.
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
    // Empty as soon as the bill has a line of the kind. The check below then excuses nothing as a
    // proposal, and an existing line whose amount was cleared is refused.
    const QStringList proposed = lines.isEmpty() ? family.firstLines : QStringList();
    if (!proposed.isEmpty())
        editor.propose(proposed);
    else
        editor.preload(lines);
    editor.setAcceptCheck([&editor, proposed] {
        const auto refused = lineNotKept(editor.typedLines(), proposed);
        if (!refused)
            return true;
        platform::ui::messages().notify(refused->reason);
        editor.lineGrid()->setCurrentCell(refused->row, refused->column);
        return false;
    });
    // Runs after the lines are in the editor and the check is set, so the hook finds the editor
    // filled.
    if (family.prepare)
        family.prepare(editor);
    editor.exec();
    const bool ok = editor.accepted();
    if (ok) {
        lines = countedLines(editor.typedLines());
        if (family.accepted)
            family.accepted(editor);
    }
    // After Cancel, lines still holds what was read at the start. After OK the family's hook has
    // already run, so it sees the grid before the new lines are placed.
    placeTypedLines(grid, family.kind, lines);
    return ok;
}

} // namespace kit
