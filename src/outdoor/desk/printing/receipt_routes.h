#pragma once

#include <core/registry/outdoor_rules.h>
#include <outdoor/visit.h>

#include <functional>

class QWidget;

namespace reports {
struct DeskReceiptValues;
}

// What a receipt of the outdoor desk is, by the row's receipt route.
namespace outdoor {

// Prints the receipt of the stored visit by the route. `caller` is the desk when it shows the
// visit, else null; `deskValues` gives the desk's own values where the route prints those of a
// visit on the desk (empty: the stored visit's are read).
void printVisitReceipt(core::ReceiptRoute route,
                       const VisitIdentity &visit,
                       QWidget *caller,
                       const std::function<reports::DeskReceiptValues()> &deskValues);
// After a saved visit's receipt: what the route prints next (the free drug form after the ticket,
// when the visit's patient category asks for it).
void printAfterSavedReceipt(core::ReceiptRoute route,
                            const VisitTables &tables,
                            const VisitIdentity &saved);
// Whether the visit's patient category asks for the free drug form; a failure is told.
bool printsFreeForm(const VisitTables &tables, const VisitIdentity &visit);

} // namespace outdoor
