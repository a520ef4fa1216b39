#include "outdoor_arrangement.h"

#include <kit/entry/tab_order.h>
#include <kit/lines/charge_grid.h>
#include <outdoor/desk/desk_host.h>
#include <outdoor/desk/desk_layout.h>

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace outdoor {

kit::DocumentDescription OutdoorArrangement::description(const core::OutdoorRules &rules) const
{
    return outdoorDeskDescription(rules);
}

void OutdoorArrangement::build(DeskHost &) {}

void OutdoorArrangement::placeSerials(QFormLayout *top, QLayout *serials) const
{
    top->insertRow(0, serials);
}

void OutdoorArrangement::laidOut(DeskHost &) const {}

void OutdoorArrangement::tabOrder(DeskHost &desk) const
{
    // Tab follows the layout: the serials, date and time, the registration number, the patient
    // from top to bottom, the charges, the remark, the commands.
    QWidget *window = desk.deskWindow();
    kit::followLayoutTabOrder(window);
    const auto &moves = desk.rules().tabMoves;
    if (moves.isEmpty())
        return;
    // Controls Tab reaches elsewhere than the layout places them: each right after the second
    // (after every other control when that is empty), in turn.
    QList<QWidget *> order = kit::controlsInLayoutOrder(window);
    for (const auto &[name, after] : moves) {
        auto *moved = window->findChild<QWidget *>(name);
        if (!moved || !order.removeOne(moved))
            continue;
        const qsizetype at =
            after.isEmpty() ? -1 : order.indexOf(window->findChild<QWidget *>(after));
        order.insert(at < 0 ? order.size() : at + 1, moved);
    }
    kit::chainTabOrder(order);
}

void OutdoorArrangement::loaded(DeskHost &) const {}

QList<QWidget *> OutdoorArrangement::fromTheRemark(const DeskControls &c, QWidget *charge)
{
    return {c.txtRemarks,
            charge,
            c.msgProcedure,
            c.txtDiscount,
            c.cmdModiy,
            c.cmdSave,
            c.cmdCancel,
            c.cmdClose};
}

std::unique_ptr<WindowArrangement> outdoorArrangement()
{
    return std::make_unique<OutdoorArrangement>();
}

} // namespace outdoor
