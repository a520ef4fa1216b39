/*
 * Builds the column descriptions that the receipt, final-bill and list windows hand to applyGrid.
 * A column's position in the list is its slot: index 10 is slot 11, the one behind txtColHead11.
 * Every grid therefore describes twelve slots, and columns a document does not use are hidden
 * rather than left out. The functions here only fill in values and touch no report. Widths are in
 * twips.
 */
#include "grid_rows.h"

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace reports {

namespace {

// Sets the four values that every slot needs; the other fields of GridColumn keep their defaults
// until a grid changes them by index.
GridColumn
column(const QString &heading, int width, bool shown, Placement placement = Placement::Running)
{
    GridColumn result;
    result.heading = heading;
    result.width = width;
    result.shown = shown;
    result.placement = placement;
    return result;
}

} // namespace

// Two shown columns, eight hidden ones and the last pair make twelve, which puts the amount in
// slot 11. Adding or removing a heading in the loop would move the amount to another slot.
GridLayout itemGrid(int itemWidth, int amountWidth)
{
    GridLayout layout;
    layout.columns = {column(u"SNo"_s, 600, true), column(u"Particular"_s, itemWidth, true)};
    for (const QString &heading :
         {u"SN"_s, u""_s, u"Age"_s, u"Sex"_s, u"Address"_s, u"Disease"_s, u""_s, u""_s})
        layout.columns << column(heading, itemWidth, false);
    layout.columns << column(u"Amount"_s, amountWidth, true) << column(u"Fees"_s, 1000, false);
    return layout;
}

GridLayout indoorBillGrid(int itemWidth)
{
    GridLayout layout;
    layout.columns = {column(u"SNo"_s, 600, true),
                      column(u"Particular"_s, itemWidth, true),
                      column(u"Qty."_s, 875, true)};
    // The quantity takes slot 3, so seven hidden slots are enough here to bring the amount to slot
    // 11 again.
    for (const QString &heading :
         {u""_s, u"Age"_s, u"Sex"_s, u"Address"_s, u"Disease"_s, u""_s, u""_s})
        layout.columns << column(heading, 875, false);
    layout.columns << column(u"Amount"_s, 1200, true) << column(u"Fees"_s, 1000, false);
    return layout;
}

GridLayout indoorReceiptGrid(int width)
{
    // Slots made here are hidden and stand at a given left, not after the slot before them.
    const auto fixed = [](const QString &heading, int left, int width) {
        GridColumn result = column(heading, width, false, Placement::Fixed);
        result.left = left;
        return result;
    };
    // The first position right of the text column, after a space of 140. For a width of 9100 it is
    // 840 + 9100 + 140 = 10080, and the last slot then starts at 10080 + 9100 + 140 = 19320.
    const int beyond = 840 + width + 140;
    GridLayout layout;
    layout.leftBorderShown = false;
    layout.rulesShown = false;
    layout.columns = {fixed(u"SNo"_s, 100, 600), fixed(u"Particular"_s, 840, width)};
    // No slot of this grid is shown as a whole, so this switch alone brings out the item's text
    // while its heading stays hidden.
    layout.columns[1].fieldShown = true;
    for (const QString &heading : {u"SN"_s,
                                   u""_s,
                                   u"Age"_s,
                                   u"Sex"_s,
                                   u"Address"_s,
                                   u"Disease"_s,
                                   u""_s,
                                   u""_s,
                                   u"Amount"_s})
        layout.columns << fixed(heading, beyond, width);
    layout.columns << fixed(u"Fees"_s, beyond + width + 140, 1000);
    return layout;
}

// Slot 2 has the 600 of the serial number it lies under, and slots 8 to 11 have the 2230 of the
// remark. A change to either shown width should be made in its hidden followers as well.
GridLayout vaccinationChartGrid()
{
    constexpr auto under = Placement::UnderPrevious;
    GridLayout layout;
    layout.columns = {column(u"SNo"_s, 600, true),
                      column(u"Age"_s, 600, false, under),
                      column(u"Age"_s, 1500, true),
                      column(u"Vaccine"_s, 3500, true),
                      column(u"Due Date"_s, 1200, true),
                      column(u"Given On"_s, 1200, true),
                      column(u"Remark"_s, 2230, true),
                      column(u"Disease"_s, 2230, false, under),
                      column(u""_s, 2230, false, under),
                      column(u""_s, 2230, false, under),
                      column(u"Amount"_s, 2230, false, under),
                      column(u"Fees"_s, 1000, false)};
    return layout;
}

GridLayout finalBillListGrid(std::optional<double> points)
{
    // In 8 points an amount of six digits with its paise, "999999.99", is 866 twips wide, the
    // totals up to "9999999.99" in bold 1063, a serial of four digits 407, an IPD number of
    // five 509 and a day as "31/03/2026" 922. The room for the amounts comes from the name,
    // which wraps and still holds a long word ("Venkataramanan" 1364); the totals of the final
    // bill reach 200 further left, under the refunds, and end 100 before those of the receipts
    // less refunds.
    GridLayout layout;
    layout.gap = 100;
    layout.columns = {column(u"SNo"_s, 450, true),
                      column(u"IPD"_s, 550, true),
                      column(u"Name"_s, 1450, true),
                      column(u"Adm Dt."_s, 950, true),
                      column(u"Disc Dt"_s, 950, true),
                      column(u"Tot. Bill"_s, 900, true),
                      column(u"Receipts"_s, 900, true),
                      column(u"Discount"_s, 900, true),
                      column(u"Refund"_s, 900, true),
                      column(u""_s, 900, false, Placement::UnderPrevious),
                      column(u"Final Bill"_s, 900, true),
                      column(u"Rec. - Ref."_s, 1100, true)};
    layout.columns[2].canGrow = true;
    // The column is 900 wide, so its totals get 900 + 200 = 1100, enough for the 1063 of the
    // longest bold total. The last column is 1100 wide already and needs no extra reach.
    layout.columns[10].totalsReach = 200;
    // Hidden slots get the size too. An empty value leaves the template's own size in place.
    for (GridColumn &slot : layout.columns)
        slot.fontSize = points;
    return layout;
}

GridLayout investigationRegisterGrid(const QString &hindiFontName)
{
    GridLayout layout;
    layout.hindiFontName = hindiFontName;
    layout.columns = {column(u"SNo"_s, 400, true),
                      column(u"Date"_s, 950, true),
                      column(u"Recpt No."_s, 800, true), // its heading 768 twips in bold 7 points
                      column(u"Patient Name"_s, 2000, true),
                      column(u"Sex"_s, 400, true),
                      column(u"Age"_s, 520, true), // "100 M" whole: 494 twips in 8 points
                      column(u"Disease"_s, 100, false),
                      column(u"Address"_s, 100, false),
                      column(u"Investgation"_s, 3475, true),
                      column(u""_s, 3645, false),
                      column(u"Amount"_s, 1000, true),
                      column(u"Amount"_s, 1000, false)};
    // The indexes count from zero and include hidden slots: 3 is the patient's name, 7 the
    // address, 8 the investigations and 10 the amount. They must be moved along if a column is
    // inserted above.
    layout.columns[3].hindiFont = true;
    layout.columns[7].hindiFont = true;
    layout.columns[8].canGrow = true;
    // The totals are wider than their column of 1000. They end at 9425 + 1200 = 10625, just inside
    // the 10700 to which the register's layout draws its rules.
    layout.columns[10].totalLeft = 9425;
    layout.columns[10].totalWidth = 1200;
    return layout;
}

// Works on its own copy, so the caller's names stay as they are. Totals added to the result
// afterwards are not marked.
GridNames withTotalsFollowing(GridNames names)
{
    for (auto &total : names.totals)
        total.followsShown = true;
    return names;
}

} // namespace reports
