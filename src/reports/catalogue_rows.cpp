#include "catalogue_rows.h"

#include "page_headers.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

const QString dailyList = u"frmRptDailyPatientList"_s;
const QString userDialog = u"frmRptUser"_s;

// clang-format off
QList<CatalogueEntry> summaryReports()
{
    return {
        dialogReport(212, u"Day Wise Fees Collection - Dental"_s, u"Day Wise Fees Collection - Dental (Summary)"_s, dailyList, u"dds.txt"_s),
        dialogReport(22, u"Day Wise Fees Collection - Consulting && Registration"_s, u"Day Wise Fees Collection - Consulting & Registration (Summary)"_s, dailyList, u"dcrs.txt"_s),
        dialogReport(302, u"Day Wise IPD Summary"_s, u"Day Wise Fees Collection - In Door (Summary)"_s, dailyList, u"dids.txt"_s).timePickersIn({12}),
        dialogReport(303, u"Day Wise Unit Wise IPD Summary"_s, u"Day Wise Fees Collection - In Door (Summary)"_s, dailyList, u"didus.txt"_s),
        dialogReport(54, u"Day Wise Refund(Indoor)"_s, u"Day Wise Refund (Summary)"_s, dailyList, u"rdfs.txt"_s),
        dialogReport(66, u"Day Wise Refund(Outdoor)"_s, u"Day Wise Refund (Outdoor)(Summary)"_s, dailyList, u"rodfs.txt"_s),
        dialogReport(155, u"Day Wise Refund(Lab)"_s, u"Day Wise Refund (Lab)(Summary)"_s, dailyList, u"rlrs.txt"_s),
        dialogReport(15, u"Fees Collection - Out Door"_s, u"Fees Collection - Procedure (Summary)"_s, u"frmRptDate"_s, u"upcs.txt"_s),
        dialogReport(56, u"User Refund(Indoor)"_s, u"User Refund (Summary)"_s, userDialog, u"rdfus.txt"_s),
        dialogReport(68, u"User Refund(Outdoor)"_s, u"User Refund (Summary)"_s, userDialog, u"rdurs.txt"_s),
        dialogReport(157, u"User Refund(Lab)"_s, u"User Refund (Lab) (Summary)"_s, userDialog, u"rlurs.txt"_s),
    };
}

QList<CatalogueEntry> detailReports()
{
    return {
        dialogReport(213, u"Day Wise Fees Collection - Denal"_s, u"Day Wise Fees Collection - Dental (Detail)"_s, dailyList, u"dddd.txt"_s).direct(),
        dialogReport(26, u"Day Wise Fees Collection - Consulting && Registration"_s, u"Day Wise Fees Collection - Consulting & Registration (Detail)"_s, dailyList, u"dcrd.txt"_s).direct().governedBy({u"RD03"_s}),
        dialogReport(202, u"Day Wise Fees Collection - Consulting && Registration"_s, u"Day Wise Fees Collection - Consulting"_s, dailyList, u"drddr.txt"_s).direct(),
        dialogReport(207, u"Day Wise Bill detail - Indoor"_s, u"Day Wise Bill - In Door (Detail)"_s, dailyList, u"ribds.txt"_s),
        dialogReport(53, u"Day Wise Refund(Indoor)"_s, u"Day Wise Refund (Indoor)(Detail)"_s, dailyList, u"rdf.txt"_s).direct().governedBy({u"RD08"_s}),
        dialogReport(65, u"Day Wise Refund(Outdoor)"_s, u"Day Wise Refund (Outdoor)(Detail)"_s, dailyList, u"rodfd.txt"_s).direct().governedBy({u"RD09"_s}),
        dialogReport(154, u"Day Wise Refund(Lab)"_s, u"Day Wise Refund (Lab)(Detail)"_s, dailyList, u"rlrd.txt"_s).direct(),
        dialogReport(13, u"Fees Collection - Out Door"_s, u"Fees Collection - Procedure (Detail)"_s, userDialog, u"upc.txt"_s),
        dialogReport(55, u"User Refund (Indoor)"_s, u"User Refund (Detail)"_s, userDialog, u"rdfu.txt"_s),
        dialogReport(67, u"User Refund(Outdoor)"_s, u"User Refund (Outdoor)(Detail)"_s, userDialog, u"rourd.txt"_s),
        dialogReport(156, u"User Refund(Lab)"_s, u"User Refund (Lab)(Detail)"_s, userDialog, u"rlurd.txt"_s),
    };
}

QList<CatalogueEntry> otherReports()
{
    return {
        dialogReport(60, u"Day Wise Collection"_s, u"Day Wise Consolidated (Detail)"_s, dailyList, u"rcd.txt"_s),
        dialogReport(61, u"User Collection"_s, u"Consolidated User Collection - (Detail)"_s, userDialog, u"rcdu.txt"_s),
        dialogReport(62, u"Doctor Collection"_s, u"Doctor's Collection (Detail)"_s, u"frmRptDoctor"_s, u"rcdd.txt"_s),
        dialogReport(150, u"Indoor"_s, u"Day Wise Indoor Register"_s, dailyList, u"rireg.txt"_s),
        dialogReport(153, u"Lab"_s, u"Day Wise Lab Register"_s, dailyList, u"rlr.txt"_s),
        // Asked for by no menu command.
        dialogReport(14, {}, u"Fees Collection - Out Door (Detail)"_s, dailyList, u"uodc.txt"_s),
        dialogReport(16, {}, u"Fees Collection - Out Door (Summary)"_s, u"frmRptDate"_s, u"uodcs.txt"_s),
        dialogReport(69, {}, u"Day Wise Refund"_s, dailyList, u"rbfd.txt"_s).direct().governedBy({u"RD08"_s, u"RD09"_s}),
    };
}

// clang-format on

QList<CatalogueEntry> pendingRows()
{
    return summaryReports() + detailReports() + otherReports();
}

} // namespace

ReportFamily pendingReports()
{
    QHash<int, HeaderEntry> headers;
    for (const auto &[number, header] : pageHeaderTable())
        headers.insert(number, header);
    ReportFamily family;
    for (const CatalogueEntry &entry : pendingRows())
        family.append(record(entry, headers.value(entry.number)));
    return family;
}

QList<int> unclaimedHeaders()
{
    QSet<int> pending;
    for (const CatalogueEntry &entry : pendingRows())
        pending.insert(entry.number);
    QList<int> unclaimed;
    for (const auto &[number, header] : pageHeaderTable()) {
        if (!pending.contains(number))
            unclaimed.append(number);
    }
    for (const auto &[number, header] : documentHeaders()) {
        const ReportRecord *found = reportRegistry().find(number);
        if (!found || found->entry.kind != ReportKind::Document)
            unclaimed.append(number);
    }
    return unclaimed;
}

} // namespace reports
