#pragma once

#include "view_grid.h"

#include <platform/reportengine/scratch.h>

#include <QList>
#include <QStringList>

namespace core {
struct ViewRules;
}

// The lists of a range of days: the lab visits of the client view and the outdoor visits of
// one investigation, and the client view's printed lines.
namespace views {

struct ListedVisit;

// The client view's columns and rows; the patient's code and first visit's code out of sight.
ViewLayout clientLayout();
QList<ViewRow> clientRows(const QList<ListedVisit> &visits, const core::ViewRules &rules);
// The client view's columns that its spreadsheet copy leaves out when the address is hidden:
// the address and the client.
inline const QList<int> clientAddressColumns{5, 9};

// The columns and rows of the patient list of one investigation.
ViewLayout investigationLayout();
QList<ViewRow> investigationRows(const QList<ListedVisit> &visits, const core::ViewRules &rules);
inline const QList<int> investigationAddressColumns{7, 13};

// The lines of the printed list of lab visits: number, date, serial, name with the father's or
// husband's name, sex, age, address, investigations and bill amount, in every edition.
QList<platform::reportengine::ScratchLine> clientPrintLines(const QList<ListedVisit> &visits);

// A visit's investigations in one text: each name in turn, " , " put before it whenever the
// text so far, trimmed, is not empty.
QString investigationText(const QStringList &names);

} // namespace views
