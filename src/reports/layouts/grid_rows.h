#pragma once

#include <platform/reportengine/grid.h>

// The column grids that the receipt, final-bill and list windows share, one row each: the
// placing rule of applyGrid puts them where the windows' layouts want them.
namespace reports {

// Serial number, item and amount over the twelve slots, the others hidden with the item's
// width: the outdoor receipt and the final bill.
platform::reportengine::GridLayout itemGrid(int itemWidth, int amountWidth = 1200);
// Serial number, item, quantity and amount: the indoor bill.
platform::reportengine::GridLayout indoorBillGrid(int itemWidth);
// One column of text from 840, the given width wide: its field alone shows, without heading,
// rules or border; the slots after it are stacked beyond it.
platform::reportengine::GridLayout indoorReceiptGrid(int width);
// Serial number, age, vaccine, due date, date given and remark; the hidden slots lie under the
// ones before them.
platform::reportengine::GridLayout vaccinationChartGrid();
// A list of final bills: number, IPD number, name (wrapping), the two dates, the four amounts
// and the two net amounts with their totals, the hidden tenth slot under the ninth; its fields
// and totals in the given size, where it is not the template's.
platform::reportengine::GridLayout finalBillListGrid(std::optional<double> points = {});
// The size of the list template's text, in which the receipt templates print the list too.
constexpr double finalBillListPoints = 8;
// The investigation register: number, date, receipt number, name, sex, age, the investigations
// growing to as many lines as they need, and the amount with its totals reaching further left;
// the name and the hidden address take the Hindi font when one is set.
platform::reportengine::GridLayout investigationRegisterGrid(const QString &hindiFontName);

// The names with every total following its slot's visibility, the second totals too.
platform::reportengine::GridNames withTotalsFollowing(platform::reportengine::GridNames names);

} // namespace reports
