#include "receipt_layouts.h"

#include "grid_rows.h"
#include "report_steps.h"

#include <core/registry/report_layouts.h>
#include <platform/reportengine/grid.h>
#include <platform/reportengine/report.h>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace reports {

namespace {

// The six header values, each a text object named after its pair.
void setHeaderValues(Report &report, const ReceiptMembers &members)
{
    setText(report, u"txtDate"_s, members.strDate);
    setText(report, u"txtTime"_s, members.strTime);
    setText(report, u"txtSlNo"_s, members.strSlNo);
    setText(report, u"txtRef"_s, members.strRef);
    setText(report, u"txtName"_s, members.strName);
    setText(report, u"txtAge"_s, members.strAge);
}

// The captions of the six pairs, in the order date, time, serial number, referring doctor,
// name, age.
void setCaptions(Report &report, const QStringList &captions)
{
    static const QStringList labels{u"txtDateLabel"_s,
                                    u"txtTimeLabel"_s,
                                    u"txtSlNoLabel"_s,
                                    u"txtRefLabel"_s,
                                    u"txtNameLabel"_s,
                                    u"txtAgeLabel"_s};
    for (qsizetype i = 0; i < labels.size(); ++i)
        setText(report, labels.at(i), captions.at(i));
}

void showUhid(Report &report, const ReceiptMembers &members)
{
    show(report, {u"txtUHIDLabel"_s, u"txtUHID"_s});
    setText(report, u"txtUHID"_s, members.strUHID);
}

// The grid names with the template's fifth rule among the horizontal rules.
GridNames fiveRules()
{
    GridNames names = receiptGridNames();
    names.horizontalRules << u"linGridRule5"_s;
    return names;
}

// The address on the referring doctor's pair, then three header rows changed round, each
// caption and value taking the top the other had before any of them moved: the name goes to
// the referring doctor's row, the age to the name's and the address to the age's.
void setAddressHeader(Report &report, const ReceiptMembers &members)
{
    setHeaderValues(report, members);
    setText(report, u"txtRefLabel"_s, u"Address      :"_s);
    for (const QString &suffix : {u"Label"_s, QString()}) {
        const QString ref = u"txtRef"_s + suffix;
        const QString name = u"txtName"_s + suffix;
        const QString age = u"txtAge"_s + suffix;
        const int refTop = report.object(ref).top();
        const int nameTop = report.object(name).top();
        const int ageTop = report.object(age).top();
        moveTop(report, ref, ageTop);
        moveTop(report, age, nameTop);
        moveTop(report, name, refTop);
    }
    report.object(u"txtRef"_s).setWidth(8000);
}

// The five rules from 30 with the fifth shown, then the grid; gives the x of the last shown
// column's rule.
int placeFiveRuleGrid(Report &report, const GridLayout &grid)
{
    const int lastRule = applyGrid(report, fiveRules(), grid);
    show(report, {u"linGridRule5"_s});
    return lastRule;
}

// The box of the lines closes at its last column's rule, whatever the widths of its columns:
// the four rules above, under the headings and around the totals end there.
void closeBoxAt(Report &report, int lastRule)
{
    for (int i = 1; i <= 4; ++i)
        report.object(u"linGridRule"_s + QString::number(i)).setRight(lastRule);
}

void hideFooter(Report &report)
{
    show(report, {u"txtExtraCaption"_s, u"fldExtraValue"_s}, false);
}

} // namespace

void layoutOutdoorReceipt(Report &report,
                          const ReceiptMembers &members,
                          const core::ReportLayouts &edition)
{
    report.setOrientation(Orientation::Portrait);
    setText(report, u"txtDate"_s, members.strDate);
    setText(report, u"txtTime"_s, members.strTime);
    setText(report, u"txtSlNo"_s, edition.receiptNumberPrefix + members.strSlNo);
    if (isGiven(members.strUHID)) {
        showUhid(report, members);
        if (members.intReportType != 33)
            setText(report, u"txtSlNoLabel"_s, u"OPD"_s);
    }
    if (members.blnIsEmergency)
        show(report, {u"txtEmergency"_s});
    setText(report, u"txtRef"_s, members.strRef);
    setText(report, u"txtName"_s, members.strName);
    setText(report, u"txtAge"_s, members.strAge);
    setText(report, u"txtAddress1"_s, members.strPatientAddress);
    if (edition.receiptPatientAddress) {
        // The name takes the referring doctor's line, the age the line below the name's.
        show(report, {u"txtAddressLabel"_s, u"txtAddress1"_s});
        show(report, {u"txtRefLabel"_s, u"txtRef"_s}, false);
        for (const QString &suffix : {u"Label"_s, QString()}) {
            const int nameTop = report.object(u"txtName"_s + suffix).top();
            moveTop(report, u"txtAge"_s + suffix, nameTop + 240);
            moveTop(report, u"txtName"_s + suffix, report.object(u"txtRef"_s + suffix).top());
        }
        show(report, {u"txtAddress2"_s});
        setText(report, u"txtAddress2"_s, members.strPatientAdd2);
        setText(report, u"txtAddress3"_s, members.strPatientAdd3);
    }
    cutRules(report, edition.outdoorReceipt.ruleCut);
    applyGrid(report, receiptGridNames(), itemGrid(edition.outdoorReceipt.itemWidth));
}

void layoutIndoorBill(Report &report,
                      const ReceiptMembers &members,
                      const core::ReportLayouts &edition)
{
    report.setOrientation(Orientation::Portrait);
    if (edition.receiptPatientAddress) {
        setText(report, u"txtDateLabel"_s, u"Date"_s);
    } else {
        setText(report, u"txtDateLabel"_s, u"Adm Date"_s);
        setText(report, u"txtAgeLabel"_s, u"Consult"_s);
    }
    setText(report, u"txtTimeLabel"_s, u"Ward"_s);
    setText(report, u"txtRefLabel"_s, u"IPD No."_s);
    setText(report, u"txtSlNoLabel"_s, u"Bill NO."_s);
    setText(report, u"txtNameLabel"_s, u"Name"_s);
    setHeaderValues(report, members);
    if (isGiven(members.strUHID)) {
        showUhid(report, members);
        setText(
            report, u"txtSlNoLabel"_s, edition.receiptPatientAddress ? u"Bill NO."_s : u"OPD"_s);
    }
    if (edition.receiptPatientAddress) {
        show(report, {u"txtAddressLabel"_s, u"txtAddress1"_s, u"txtAddress2"_s});
        setText(report, u"txtAddress1"_s, members.strPatientAddress);
        setText(report, u"txtAddress2"_s, members.strPatientAdd2);
        setText(report, u"txtAddress3"_s, members.strPatientAdd3);
    }
    closeBoxAt(report,
               applyGrid(report, receiptGridNames(), indoorBillGrid(edition.indoorBill.itemWidth)));
    if (!edition.indoorBillQuantity) // hidden in place: the amount keeps its left
        show(report, {u"txtColHead3"_s, u"fldCol3"_s, u"linColRule3"_s}, false);
}

void setFinalBillLayout(Report &report,
                        const ReceiptMembers &members,
                        const core::ReportLayouts &edition)
{
    report.setOrientation(Orientation::Portrait);
    setCaptions(report,
                {u"Adm Date"_s, u"Disc Date"_s, u"IPD No."_s, u"Ward"_s, u"Name"_s, u"Age"_s});
    if (isGiven(members.strUHID))
        setText(report, u"txtSlNoLabel"_s, u"UHID"_s);
    setHeaderValues(report, members);
    closeBoxAt(report, placeFiveRuleGrid(report, itemGrid(edition.finalBill.itemWidth)));
}

void setIndoorReceiptLayout(Report &report,
                            const ReceiptMembers &members,
                            const core::ReportLayouts &edition)
{
    report.setOrientation(Orientation::Portrait);
    setCaptions(report,
                {u"Date"_s, u"Ward"_s, u"Receipt NO."_s, u"IPD No."_s, u"Name"_s, u"Age"_s});
    setHeaderValues(report, members);
    applyGrid(report, fiveRules(), indoorReceiptGrid(edition.indoorReceiptWidth));
    hideFooter(report);
}

void setVaccinationChartLayout(Report &report,
                               const ReceiptMembers &members,
                               const core::ReportLayouts &)
{
    report.setOrientation(Orientation::Portrait);
    setAddressHeader(report, members);
    placeFiveRuleGrid(report, vaccinationChartGrid());
    hideFooter(report);
}

void setFinalBillListLayout(Report &report,
                            const ReceiptMembers &members,
                            const core::ReportLayouts &)
{
    report.setOrientation(Orientation::Portrait);
    setAddressHeader(report, members);
    // The list as the list window prints it, in its 8 points: the receipt's 9 would not hold
    // its amounts across the portrait page.
    closeBoxAt(report, placeFiveRuleGrid(report, finalBillListGrid(finalBillListPoints)));
    hideFooter(report);
}

ReceiptDocument receiptDocument(int reportType, bool useForLab, const core::ReportLayouts &edition)
{
    const QString outdoor = u"Outdoor Bill / Cash Receipt"_s;
    const QString receipt = useForLab ? u"Lab Receipt"_s : u"Outdoor Receipt"_s;
    switch (reportType) {
    case 2: {
        const QString title = !edition.outdoorReceiptTitle.isEmpty() ? edition.outdoorReceiptTitle
                              : useForLab                            ? u"Receipt"_s
                                                                     : outdoor;
        return {title, layoutOutdoorReceipt, receipt};
    }
    case 33:
        return {useForLab ? u"Lab. Receipt"_s : outdoor, layoutOutdoorReceipt, receipt};
    case 31:
        return {u"Indoor Bill / Cash Receipt"_s, layoutIndoorBill, u"Indoor Bill"_s};
    case 52:
        return {u"Final Bill"_s, setFinalBillLayout, u"Final Bill"_s};
    case 32:
        return {u"Indoor Receipt"_s, setIndoorReceiptLayout, u"Indoor Receipt"_s};
    case 152:
        return {u"Vaccine Chart"_s, setVaccinationChartLayout, u"Vaccination Chart"_s};
    case 159:
        return {u"Final Bill"_s, setFinalBillListLayout, u"Final Bill List"_s};
    default:
        return {};
    }
}

} // namespace reports
