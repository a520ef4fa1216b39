// The procedure receipt forms' lines: a grid of procedures with their fees, typed into through a
// box over the current cell. A procedure is picked from the procedure master, which brings its
// fee and, at the desk, whether that fee is fixed; the desk's fee box opens only on a line whose
// fee is not fixed, the modify form's on every line. A line without a procedure is neither
// charged nor stored.
#include "older_receipt_window.h"

#include <kit/lines/charge_grid.h>
#include <kit/lines/entry_grid.h>
#include <kit/lines/offers.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QFrame>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

using kit::LineRole;

void OlderReceiptWindow::buildProcedureLines()
{
    const bool desk = !m_form.modify;
    msgProcedure = ui::named(new kit::ChargeGrid(nullptr, kit::procedureReceiptLines(desk)),
                             u"msgProcedure"_s);
    kit::EntryColumn procedure;
    procedure.column = msgProcedure->col(LineRole::Description);
    procedure.boxName = u"txtProcedure"_s;
    procedure.listName = u"msgHelpProcedure"_s;
    procedure.source = {u"HProc"_s};
    procedure.codeColumn = msgProcedure->col(LineRole::Code);
    // A line holds a procedure of the master or none: the one the list highlights as the box is
    // left, whatever letters were typed after it.
    procedure.unmatched = kit::Unmatched::TakeHighlightedPastEsc;
    procedure.changed = [this](int row) { procedureChosen(row); };
    kit::EntryColumn fee;
    fee.column = msgProcedure->col(LineRole::Amount);
    fee.kind = kit::EntryColumn::Kind::Value;
    if (desk) {
        // A fee fixed in the master is not typed over; letters typed show as capitals.
        fee.boxName = u"txtAmount"_s;
        fee.editable = [this](int row) { return msgProcedure->cell(row, LineRole::Mark) == u"N"; };
        fee.anyCharacter = true;
    } else {
        fee.boxName = u"txtFees"_s;
        fee.typedOnLeave = true;
        fee.unfiltered = true;
    }
    fee.changed = [this](int) { calculateTotal(); };
    m_entry =
        new kit::EntryGrid(this, msgProcedure, procedure.column, fee.column, {procedure, fee});
    m_entry->setHandlerName(u"msgProcedure"_s);
    // The totals follow the fee as it is typed.
    connect(
        m_entry, &kit::EntryGrid::shownTextChanged, this, [this, column = fee.column](int typed) {
            if (typed == column)
                calculateTotal();
        });
}

// A procedure picked into a line brings its fee (and at the desk whether the fee is fixed); an
// emptied line has no fee, no code and no mark, so that nothing can be charged on it.
void OlderReceiptWindow::procedureChosen(int row)
{
    const QString code = msgProcedure->cell(row, LineRole::Code).trimmed();
    if (msgProcedure->cell(row, LineRole::Description).trimmed().isEmpty() || code.isEmpty()) {
        msgProcedure->setCell(row, LineRole::Description, {});
        msgProcedure->setCell(row, LineRole::Code, {});
        msgProcedure->setAmount(row, {});
        msgProcedure->setCell(row, LineRole::Mark, {});
    } else {
        ui::guard(u"msgProcedure_LeaveCell"_s, [&] {
            const auto cn = db::connection();
            msgProcedure->setAmount(row, kit::procedureFee(cn, code).toString());
            msgProcedure->setCell(
                row, LineRole::Mark, kit::procedureHasFixedRate(cn, code) ? u"Y"_s : u"N"_s);
        });
    }
    markTyped();
    calculateTotal();
}

// The heading row and one empty line.
void OlderReceiptWindow::clearLines()
{
    m_entry->hideBoxes();
    msgProcedure->clearLines();
    msgProcedure->setRows(msgProcedure->firstLine() + 1);
    m_entry->startAtFirstLine(msgProcedure->col(LineRole::Description));
}

// The stored lines, named from the procedure master; their fees may be changed only by picking
// the procedure again at the desk.
void OlderReceiptWindow::showLines(const QList<ProcReceiptLine> &lines)
{
    m_entry->hideBoxes();
    msgProcedure->clearLines();
    for (const ProcReceiptLine &line : lines)
        msgProcedure->appendLine({line.name, line.fees, line.code}, 0);
    m_entry->startAtFirstLine(msgProcedure->col(LineRole::Description));
}

QList<ProcReceiptLine> OlderReceiptWindow::namedLines() const
{
    QList<ProcReceiptLine> lines;
    for (int row = msgProcedure->firstLine(); row < msgProcedure->Rows(); ++row) {
        const QString name = msgProcedure->cell(row, LineRole::Description);
        if (name.trimmed().isEmpty())
            continue;
        lines.append({msgProcedure->cell(row, LineRole::Code),
                      name,
                      core::Money::leadingAmount(msgProcedure->cell(row, LineRole::Amount))});
    }
    return lines;
}

core::Money OlderReceiptWindow::shownLinesTotal() const
{
    const int amount = msgProcedure->col(LineRole::Amount);
    core::Money total;
    for (int row = msgProcedure->firstLine(); row < msgProcedure->Rows(); ++row) {
        if (msgProcedure->cell(row, LineRole::Description).trimmed().isEmpty())
            continue;
        total += core::Money::leadingAmount(m_entry->shownText(row, amount));
    }
    return total;
}

bool OlderReceiptWindow::hasNamedLine() const
{
    return !namedLines().isEmpty();
}

} // namespace outdoor
