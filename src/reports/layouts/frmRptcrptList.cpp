/*
 * Builds a list report from the values its opener hands over. A switch on the type picks the title
 * and one of the layout functions of list_layouts; then the heading, the document name and the
 * paper are set, the layout places the grid, and the lines are bound from the scratch fields
 * table. Type 159 also opens the group sections at the end.
 */
#include "frmRptcrptList.h"

#include "report_steps.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <reports/document_names.h>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace reports {

frmRptcrptList::frmRptcrptList(const ListMembers &members, QWidget *parent)
    : ReportWindow(u"frmRptcrptList"_s, u"crptList"_s, parent)
    , m_members(members)
{
    setCaptionObject(u"txtReportHeading"_s);
}

void frmRptcrptList::buildReport()
{
    const core::ReportLayouts &edition = core::currentEdition().reportLayouts;
    Report &report = this->report();
    setReportHeading(report, core::globals().gstrAddress1, edition);
    const int type = m_members.intReportType;
    // Types 151 and 159 keep the opener's heading; the other known types replace it with a fixed
    // title below.
    QString title = m_members.strHeading;
    // Each case of the switch sets a layout and the default returns, so the call further down
    // never meets a null pointer. A new case must set one too.
    ListLayout layout = nullptr;
    switch (type) {
    case 2:
        report.setPaperSize(PaperSize::Custom);
        title = u"Outdoor Receipt"_s;
        layout = layoutListReceipt;
        break;
    case 31:
        title = u"Indoor Bill"_s;
        layout = layoutListIndoorBill;
        break;
    case 32:
        title = u"Indoor Receipt"_s;
        layout = layoutListIndoorReceipt;
        break;
    case 52:
        title = u"Final Bill"_s;
        layout = layoutListReceipt;
        break;
    case 151:
        layout = layoutListInvestigationRegister;
        break;
    case 152:
        title = u"Vaccine Chart"_s;
        layout = layoutListVaccineChart;
        break;
    case 159:
        layout = layoutListFinalBill;
        break;
    default: // a type the window does not know: the heading alone
        return;
    }
    // For type 151 this text is provisional: the layout writes the register's full title over it.
    // The title also decides the document name when a register has no valid periodFrom: a blank
    // one gives the plain register name, any other leaves the name unset here.
    setText(report, u"txtReportHeading"_s, title);
    // A list of a period is named for it, its days written as every name writes them.
    if (type == 159)
        report.setDocumentName(
            periodName(u"Final Bill List"_s, m_members.periodFrom, m_members.periodTo));
    else if (type == 151 && m_members.periodFrom.isValid())
        report.setDocumentName(
            periodName(investigationRegisterName(), m_members.periodFrom, m_members.periodTo));
    else if (title.trimmed().isEmpty())
        report.setDocumentName(u"Investigation Register"_s);
    else if (type != 151) // one document: its number and date
        report.setDocumentName(documentName(title, m_members.strSlNo, m_members.strDate));
    if (type == 151)
        report.setPaperSize(PaperSize::A4);
    layout(report, m_members, edition);
    bindScratch(1, ScratchTable::Fields);
    if (type == 159) { // the days of discharge with their totals
        report.section(u"GroupHeaderSection1"_s).setSuppressed(false);
        report.section(u"GroupFooterSection1"_s).setSuppressed(false);
    }
}

} // namespace reports
