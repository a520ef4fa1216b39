#include "frmRptReceiptFinalBill.h"

#include "grid_rows.h"
#include "report_steps.h"
#include "report_texts.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/reportengine/grid.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <platform/settings/clock.h>
#include <reports/document_names.h>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace reports {

namespace {

// The bill's header values; the sex where the form prints it.
void setBillHeader(Report &report, const FinalBillMembers &members, bool withSex)
{
    setText(report, u"txtPrintDate"_s, platform::clock::today().toString(u"dd/MM/yyyy"_s));
    setText(report, u"txtBillDate"_s, members.strBillDate);
    setText(report, u"txtBillNo"_s, members.strBillNo);
    setText(report, u"txtDate"_s, members.strDate);
    setText(report, u"txtTime"_s, members.strTime);
    setText(report, u"txtRef"_s, members.strRef);
    setText(report, u"txtName"_s, members.strName);
    setText(report, u"txtAge"_s, members.strAge);
    setText(report, u"txtUHID"_s, members.strUHID);
    setText(report, u"txtReference"_s, members.strReference);
    setText(report, u"txtBedNo"_s, members.strBedNo);
    setText(report, u"txtOPDNo"_s, members.strOPDNo);
    if (withSex)
        setText(report, u"txtSex"_s, members.strSex);
}

// The amount lines under the grid: the discount, refunds and receipts as handed over, the
// bill amount given, and the amount in words.
void setAmountLines(Report &report,
                    const FinalBillMembers &members,
                    const QString &billAmount,
                    core::Money inWords)
{
    setText(report, u"txtDiscount"_s, amountText(members.strDiscount));
    setText(report, u"txtRefund"_s, amountText(members.strRefund));
    setText(report, u"txtReceipt"_s, amountText(members.strReceipt));
    setText(report, u"txtBillAmount"_s, billAmount);
    setText(report, u"txtAmountInWords"_s, amountInWords(inWords));
}

// The grid, then the amount lines lined up with the amount column.
void placeBillGrid(Report &report, const GridLayout &grid)
{
    applyGrid(report, receiptGridNames(), grid);
    const Object amount = report.object(u"txtColHead11"_s);
    for (const QString &name :
         {u"txtReceipt"_s, u"txtRefund"_s, u"txtDiscount"_s, u"txtBillAmount"_s}) {
        Object line = report.object(name);
        line.setLeft(amount.left());
        line.setWidth(amount.width());
    }
}

} // namespace

void layoutFinalBillGeneral(Report &report,
                            const FinalBillMembers &members,
                            const core::ReportLayouts &)
{
    report.setOrientation(Orientation::Portrait);
    setBillHeader(report, members, true);
    const core::Money net = amountValue(members.strBillAmount) - amountValue(members.strDiscount);
    setAmountLines(report, members, net.toFixed2(), net);
    // The amount column holds the bill's total in bold, "9999999.99" 1196 twips in 9 points,
    // as every other final bill's does; the particulars wrap in what is left before 7600.
    GridLayout grid = itemGrid(5350, 1200);
    grid.right = 7600;
    placeBillGrid(report, grid);
}

void layoutFinalBillBalance(Report &report,
                            const FinalBillMembers &members,
                            const core::ReportLayouts &edition)
{
    report.setOrientation(Orientation::Portrait);
    setBillHeader(report, members, false);
    const core::Money balance = amountValue(members.strBillAmount) + amountValue(members.strRefund)
                                - amountValue(members.strReceipt);
    setAmountLines(report, members, amountText(members.strBillAmount), balance);
    cutRules(report, edition.finalBill.ruleCut);
    placeBillGrid(report, itemGrid(edition.finalBill.itemWidth));
}

void layoutFinalBillListHalf(Report &report,
                             const FinalBillMembers &members,
                             const core::ReportLayouts &)
{
    report.setOrientation(Orientation::Portrait);
    setText(report, u"txtDate"_s, members.strDate);
    setText(report, u"txtTime"_s, members.strTime);
    setText(report, u"txtName"_s, members.strName);
    setText(report, u"txtAge"_s, members.strAge);
    // The age takes the name's row, the name the top of the section.
    for (const QString &suffix : {u"Label"_s, QString()}) {
        const QString name = u"txtName"_s + suffix;
        moveTop(report, u"txtAge"_s + suffix, report.object(name).top());
        moveTop(report, name, 0);
    }
    // The list as the list window prints it, in its 8 points.
    applyGrid(report, receiptGridNames(), finalBillListGrid(finalBillListPoints));
    show(report, {u"txtExtraCaption"_s, u"fldExtraValue"_s}, false);
}

frmRptReceiptFinalBill::frmRptReceiptFinalBill(const FinalBillMembers &members, QWidget *parent)
    : ReportWindow(u"frmRptReceiptFinalBill"_s, u"crptReceiptFinalBillA4Half"_s, parent)
    , m_members(members)
{
    setCaptionObject(u"txtReportHeading"_s);
}

void frmRptReceiptFinalBill::buildReport()
{
    const auto &g = core::globals();
    const core::ReportLayouts &edition = core::currentEdition().reportLayouts;
    Report &report = this->report();
    setReportHeading(report, companyAddressLine(), edition);
    if (m_members.intReportType == 52) // by the stay's IPD number and the day of admission
        report.setDocumentName(documentName(u"Final Bill"_s, m_members.strSlNo, m_members.strDate));
    setText(
        report, u"txtCompanyAddress2"_s, joinedUnlessBlank(g.gstrAddress3, u", "_s, g.gstrPhone1));
    void (*layout)(Report &, const FinalBillMembers &, const core::ReportLayouts &) = nullptr;
    if (m_members.intReportType == 52)
        layout = edition.finalBillNetOfDiscount ? layoutFinalBillGeneral : layoutFinalBillBalance;
    else if (m_members.intReportType == 159)
        layout = layoutFinalBillListHalf;
    if (!layout) // a type the window does not know: the heading alone
        return;
    setText(report, u"txtReportHeading"_s, u"Final Bill"_s);
    layout(report, m_members, edition);
    bindScratch(1, ScratchTable::Fields);
}

} // namespace reports
