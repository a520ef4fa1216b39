/*
 * Places the objects of a template's column grid from a table of columns. The three name functions
 * describe the object families of the templates, and applyGrid turns a slot number into object
 * names with them, then sets places, widths, fonts and visibility on the report. Columns are taken
 * in slot order, because a slot's place depends on the ones before it.
 */
#include "grid.h"

#include "report.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace platform::reportengine {

namespace {

// Both ends are included: 1 to 4 gives four names, ending in 4.
QStringList numbered(const QString &prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i);
    return names;
}

// A field's font for names in the Hindi script: the font, 12 points, 16 twips taller.
void hindiFontStep(Object field, const QString &fontName)
{
    const QString font = fontName.trimmed();
    if (font.isEmpty())
        return;
    field.setFontName(font);
    field.setFontSize(12);
    field.setHeight(field.height() + 16);
}

} // namespace

GridNames receiptGridNames()
{
    return {u"txtColHead"_s,
            u"fldCol"_s,
            u"linColRule"_s,
            u"linGridLeft"_s,
            numbered(u"linGridRule"_s, 1, 4),
            {{u"fldColTotal11"_s, 11, true}, {u"fldColTotal12"_s, 12, true}}};
}

GridNames listGridNames()
{
    GridNames names = receiptGridNames();
    // The rules are replaced as a whole, while the second totals join the first ones. Being marked
    // as not following, they move with slots 11 and 12 but keep their own visibility.
    names.horizontalRules = numbered(u"linGridRule"_s, 1, 6);
    names.totals << GridNames::Total{u"fldColSecondTotal11"_s, 11, false}
                 << GridNames::Total{u"fldColSecondTotal12"_s, 12, false};
    return names;
}

GridNames registerGridNames()
{
    return {u"txtHeading"_s,
            u"fldColumn"_s,
            u"linColumn"_s,
            u"linLeftBorder"_s,
            numbered(u"linRule"_s, 1, 4),
            {{u"fldTotal11A"_s, 11, true},
             {u"fldTotal11B"_s, 11, true},
             {u"fldTotal12A"_s, 12, true},
             {u"fldTotal12B"_s, 12, true}}};
}

// With the default margin 100 and gap 140 the offset is 70 and the left border stands at 30. A
// shown first column 500 wide starts at 100 and has its rule at 670; the next column starts at
// 740.
int applyGrid(Report &report, const GridNames &names, const GridLayout &layout)
{
    // Half a gap, rounded as a whole number of twips is (halves to even).
    const int offset = layout.ruleOffset.value_or(int(std::nearbyint(layout.gap / 2.0)));
    const int borderLeft = layout.margin - offset;
    report.object(names.leftBorder).setLeft(borderLeft);
    report.object(names.leftBorder).setSuppressed(!layout.leftBorderShown);
    for (const auto &name : names.horizontalRules) {
        Object rule = report.object(name);
        rule.setLeft(borderLeft);
        if (layout.right)
            rule.setRight(*layout.right);
        if (layout.rulesShown)
            rule.setSuppressed(!*layout.rulesShown);
    }

    int running = layout.margin;
    int previousLeft = layout.margin;
    int lastRule = borderLeft;
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        const GridColumn &column = layout.columns.at(i);
        const QString slot = QString::number(i + 1);
        Object heading = report.object(names.heading + slot);
        Object field = report.object(names.field + slot);
        Object rule = report.object(names.rule + slot);
        if (column.heading)
            heading.setText(*column.heading);
        // Leaves before previousLeft and running are touched, so a slot after this one is placed
        // as if this one were not there.
        if (column.placement == Placement::HeadingOnly) {
            rule.setSuppressed(true);
            continue;
        }
        const int left = column.placement == Placement::Fixed           ? column.left
                         : column.placement == Placement::UnderPrevious ? previousLeft
                                                                        : running;
        for (Object object : {heading, field}) {
            object.setLeft(left);
            object.setWidth(column.width);
        }
        heading.setSuppressed(!column.shown);
        field.setSuppressed(!column.fieldShown.value_or(column.shown));
        // The loop goes on after a match, since a slot may have several totals, as in the register
        // family. A column at 2000, 900 wide, with a reach of 300 has its totals at 1700, 1200
        // wide: both end at 2900.
        for (const auto &total : names.totals) {
            if (total.slot != i + 1)
                continue;
            Object object = report.object(total.name);
            object.setLeft(column.totalLeft.value_or(left - column.totalsReach));
            object.setWidth(column.totalWidth.value_or(column.width + column.totalsReach));
            if (total.followsShown)
                object.setSuppressed(!column.shown);
            if (column.fontSize)
                object.setFontSize(*column.fontSize);
        }
        // Comes before the fixed size, which replaces the 12 points set here but leaves the font
        // and the added height.
        if (column.hindiFont)
            hindiFontStep(field, layout.hindiFontName);
        if (column.fontSize)
            field.setFontSize(*column.fontSize);
        if (column.canGrow)
            field.setCanGrow(true);
        const int ruleLeft = left + column.width + column.ruleOffset.value_or(offset);
        rule.setLeft(ruleLeft);
        rule.setSuppressed(!column.shown);

        // Set for a hidden column too, so a column under it still finds its place.
        previousLeft = left;
        if (column.shown) {
            lastRule = ruleLeft;
            // A column under the previous one shares that one's place, and the running position
            // stays where the upper column put it, even if the lower one is wider. Its rule still
            // counts as the last one, which goes by slot order and not by the greatest x.
            if (column.placement != Placement::UnderPrevious)
                running = left + column.width + layout.gap;
        }
    }
    return lastRule;
}

} // namespace platform::reportengine
