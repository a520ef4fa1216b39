/*
 * Prints one receipt-like document. The constructor only keeps the header values; buildReport
 * fills the heading, then has receiptDocument turn the type, the lab flag and the edition into a
 * title, a document name and a layout function. That function arranges the template before the
 * lines are bound from the scratch fields table.
 */
#include "frmRptReceipt.h"

#include "report_steps.h"
#include "report_texts.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <reports/document_names.h>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace reports {

frmRptReceipt::frmRptReceipt(const ReceiptMembers &members, QWidget *parent)
    : ReportWindow(u"frmRptReceipt"_s, u"crptReceipt"_s, parent)
    , m_members(members)
{
    setCaptionObject(u"txtReportHeading"_s);
}

void frmRptReceipt::buildReport()
{
    const auto &globals = core::globals();
    const core::ReportLayouts &edition = core::currentEdition().reportLayouts;
    Report &report = this->report();
    setReportHeading(report, companyAddressLine(), edition);
    const ReceiptDocument document =
        receiptDocument(m_members.intReportType, globals.gblnUseForLab, edition);
    if (!document.layout) // a type the window does not know: the heading alone
        return;
    report.object(u"txtReportHeading"_s).setText(document.title);
    // A given documentDate goes into the name; when it is empty, strDate takes its place.
    report.setDocumentName(documentName(document.name,
                                        m_members.strSlNo,
                                        m_members.documentDate.isEmpty() ? m_members.strDate
                                                                         : m_members.documentDate));
    document.layout(report, m_members, edition);
    // The early return above skips this too, so a type without a layout binds no lines.
    bindScratch(1, ScratchTable::Fields);
}

} // namespace reports
