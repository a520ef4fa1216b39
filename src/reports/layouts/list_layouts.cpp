/*
 * Arranges the list template for each type of list. The window picks one of these functions
 * through the ListLayout pointer, which is why they share one signature even where the members or
 * the edition go unused. Most only pair a set of object names with a grid from grid_rows and pass
 * both to placeListGrid. The investigation register also sets its own widths, address and titles.
 */
#include "list_layouts.h"

#include "grid_rows.h"
#include "report_steps.h"

#include <core/registry/report_layouts.h>
#include <core/session/globals.h>
#include <platform/reportengine/grid.h>
#include <platform/reportengine/report.h>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace reports {

namespace {

void placeListGrid(Report &report, const GridNames &names, const GridLayout &grid)
{
    report.setOrientation(Orientation::Portrait);
    applyGrid(report, names, grid);
}

// The register's title: the range after the hospital's own title in the edition that asks
// for it, after "Investigation Register" for an imaging centre, nowhere otherwise.
QString registerTitle(const QString &range, const core::ReportLayouts &edition)
{
    // The edition's switch is tested first, so it also decides the title of an imaging centre.
    if (edition.registerTitleWithRange)
        return u"Outdoor Patient Register ("_s + range + u")"_s;
    if (core::globals().gstrCName.contains(u"Imaging"_s, Qt::CaseInsensitive))
        return u"Investigation Register  ( "_s + range + u" )  "_s;
    return u"Outdoor Patient Register"_s;
}

} // namespace

// Looks for "imaging" anywhere in the company name, in upper or lower case, by the same test as
// registerTitle. Change both together, or the printed title and the document name drift apart.
QString investigationRegisterName()
{
    return core::globals().gstrCName.contains(u"Imaging"_s, Qt::CaseInsensitive)
               ? u"Investigation Register"_s
               : u"Outdoor Patient Register"_s;
}

void layoutListReceipt(Report &report, const ListMembers &, const core::ReportLayouts &)
{
    placeListGrid(report, receiptGridNames(), itemGrid(8850));
}

void layoutListIndoorBill(Report &report, const ListMembers &, const core::ReportLayouts &)
{
    // The item is 1015 narrower than the receipt's 8850, which makes room for the quantity column
    // of 875 and a space of 140.
    placeListGrid(report, receiptGridNames(), indoorBillGrid(7835));
}

void layoutListIndoorReceipt(Report &report, const ListMembers &, const core::ReportLayouts &)
{
    placeListGrid(report, receiptGridNames(), indoorReceiptGrid(9100));
}

void layoutListVaccineChart(Report &report, const ListMembers &, const core::ReportLayouts &)
{
    placeListGrid(report, receiptGridNames(), vaccinationChartGrid());
}

void layoutListFinalBill(Report &report, const ListMembers &, const core::ReportLayouts &)
{
    // The day's totals stand under their columns as the page's and the list's do.
    GridNames names = listGridNames();
    // Slots 11 and 12 are the two net amounts, at indexes 10 and 11 of the grid. The window opens
    // the group sections for this type after binding.
    names.totals << GridNames::Total{u"fldGroupTotal11"_s, 11, false}
                 << GridNames::Total{u"fldGroupTotal12"_s, 12, false};
    placeListGrid(report, names, finalBillListGrid());
}

void layoutListInvestigationRegister(Report &report,
                                     const ListMembers &members,
                                     const core::ReportLayouts &edition)
{
    const auto &g = core::globals();
    // Rules, company name and heading all take 10700, so a change of the register's width has to
    // reach each of them.
    for (int i = 1; i <= 6; ++i)
        report.object(u"linGridRule"_s + QString::number(i)).setRight(10700);
    report.object(u"txtCompanyName"_s).setWidth(10700);
    report.object(u"txtReportHeading"_s).setWidth(10700);
    // The fifth and sixth rules keep the left the template gives them.
    GridNames names = withTotalsFollowing(listGridNames());
    // Only the list for applyGrid is shortened; the last two rules have already got their right
    // edge in the loop above.
    names.horizontalRules = names.horizontalRules.mid(0, 4);
    applyGrid(report, names, investigationRegisterGrid(g.gstrHindiFontName));
    setText(report,
            u"txtAddress"_s,
            g.gstrAddress1 + u" "_s + g.gstrAddress2 + u" "_s + g.gstrAddress3);
    // For this type strHeading carries the range, not a finished title. The text replaces what the
    // window wrote into the heading before calling the layout.
    setText(report, u"txtReportHeading"_s, registerTitle(members.strHeading, edition));
    // Without a second title line the object is left as the template has it.
    if (isGiven(members.strSubHeading)) {
        show(report, {u"txtSubHeading"_s});
        setText(report, u"txtSubHeading"_s, members.strSubHeading);
    }
    report.setOrientation(Orientation::Portrait);
}

} // namespace reports
