/*
 * Fills the two copies of a bill, held as subreports of one report, from the members given to the
 * window. Both copies get the same company heading, patient, total and user name, while the UHID
 * goes to the first alone. buildReport drives the work: it composes the address lines once, passes
 * each copy through the two helpers and binds the scratch table last.
 */
#include "frmRptBill.h"

#include "report_steps.h"
#include "report_texts.h"

#include <core/session/globals.h>
#include <core/text/amount_words.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <reports/document_names.h>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace reports {

namespace {

// The hospital whose bills print the patient's UHID, on the first copy only.
constexpr auto uhidHospital = "Gelvasta";

void setCopyHeading(Report &copy, const QString &addressLine, const QString &addressAndPhone)
{
    setText(copy, u"txtCompanyName"_s, core::globals().gstrCName);
    setText(copy, u"txtAddress"_s, addressLine);
    setText(copy, u"txtAddressPhone"_s, addressAndPhone);
}

// The patient and the total of one copy.
void setCopyBill(Report &copy, const BillMembers &members)
{
    // The words are made from the printed text of the total, not from the original amount, so
    // figure and words agree: a total printed as 250.50 is spelled out from 250.50. Text that
    // cannot be read back counts as zero.
    const QString total = members.dblTotalBill.toFixed2();
    const core::Money readBack = core::Money::fromText(total).value_or(core::Money());
    setText(copy, u"txtTime"_s, members.strTime);
    setText(copy, u"txtSlNo"_s, members.strSlNo);
    setText(copy, u"txtName"_s, members.strName);
    setText(copy, u"txtAge"_s, members.strAge);
    setText(copy, u"txtSex"_s, members.strSex);
    setText(copy, u"txtAddress1"_s, members.strAdd1);
    setText(copy, u"txtAddress2"_s, members.strAdd2);
    setText(copy, u"txtAddress3"_s, members.strAdd3);
    setText(copy, u"txtTotal"_s, total);
    setText(copy, u"txtTotalInWords"_s, u"Rupees "_s + core::NumberToWords(readBack) + u" Only."_s);
}

} // namespace

frmRptBill::frmRptBill(const BillMembers &members, QWidget *parent)
    : ReportWindow(u"frmRptBill"_s, u"crptBillA4HalfSingle"_s, parent)
    , m_members(members)
{
    setWindowTitle(u"Bill"_s);
}

void frmRptBill::buildReport()
{
    const auto &g = core::globals();
    Report &first = report().subreport(u"Subreport1"_s);
    Report &second = report().subreport(u"Subreport2"_s);
    const QString addressLine = companyAddressLine();
    const QString addressAndPhone = addressAndPhoneLine();
    setCopyHeading(first, addressLine, addressAndPhone);
    setCopyHeading(second, addressLine, addressAndPhone);
    setText(first, u"txtUHID"_s, m_members.strUHID);
    report().setDocumentName(documentName(u"Outdoor Bill"_s, m_members.strSlNo, m_members.strDate));
    for (Report *copy : {&first, &second}) {
        setText(*copy, u"txtDate"_s, m_members.strDate);
        setCopyBill(*copy, m_members);
        // The UHID text is set above for every hospital, but its label and value are shown only
        // when the company name contains the constant, in upper or lower case.
        if (copy == &first
            && g.gstrCName.contains(QLatin1StringView(uhidHospital), Qt::CaseInsensitive))
            reports::show(first, {u"txtUHIDLabel"_s, u"txtUHID"_s});
    }
    for (Report *copy : {&first, &second})
        setText(*copy, u"txtUserName"_s, g.gstrUserName);
    bindScratch(1, ScratchTable::Fields);
}

} // namespace reports
