/*
 * Keeps the rows of the pending reports and joins each to its page header by number. The rows come
 * from three lists that pendingRows() puts together anew on each call. pendingReports() turns them
 * into records, while unclaimedHeaders() goes the other way and looks for headers that have no
 * matching row or document. The number is the only link between rows and headers, so it has to
 * agree in both tables.
 */
#include "catalogue_rows.h"

#include "page_headers.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

// These names are set up during static initialisation, so the rows must not be asked for by a
// static initialiser of another source file, which could run earlier.
const QString dailyList = u"frmRptDailyPatientList"_s;
const QString userDialog = u"frmRptUser"_s;

// clang-format off
QList<CatalogueEntry> summaryReports()
{
    // A summary shares its menu text with the detail report of the same subject, as 8 does with 7
    // and 208 with 36, so the menu text cannot serve as a key. The file names must differ, because
    // every run writes its file anew: 8 writes cfcs.txt and 7 writes cfc.txt.
    return {
        dialogReport(8, u"Doctor's Visit Collection"_s, u"Consultant's Fees Collection (Summary)"_s, dailyList, u"cfcs.txt"_s),
        dialogReport(18, u"Doctor's Commission - Procedure"_s, u"Doctor's Commission - Procedure (Summary)"_s, dailyList, u"dpcs.txt"_s),
        dialogReport(63, u"Incentive"_s, u"Doctor's Commission (Summary)"_s, u"frmRptDoctor"_s, u"ridcs.txt"_s),
        dialogReport(208, u"Diagnostic Center's Collection"_s, u"Diagnostic Center Wise Investigation Charges Collection"_s, dailyList, u"rdc.txt"_s),
    };
}

QList<CatalogueEntry> detailReports()
{
    return {
        dialogReport(29, u"Day Wise Fees Collection - Procedure Wise"_s, u"Procedure Wise Fees Collection (Detail)"_s, u"frmRptProcedure"_s, u"rdpwd.txt"_s),
        dialogReport(7, u"Doctor's Visit Collection"_s, u"Consultant's Fees Collection (Detail)"_s, u"frmRptDoctor"_s, u"cfc.txt"_s),
        dialogReport(12, u"Doctor's Commission - Procedure"_s, u"Doctor's Commission - Procedure (Detail)"_s, u"frmRptDoctorAll"_s, u"didc.txt"_s),
        dialogReport(64, u"Incentive"_s, u"Doctor's Collection (Detail)"_s, u"frmRptDoctor"_s, u"ridcd.txt"_s),
        dialogReport(36, u"Diagnostic Center's Collection"_s, u"Diagnostic Center Wise Investigation Charges Collection"_s, dailyList, u"rdcd.txt"_s),
    };
}

QList<CatalogueEntry> otherReports()
{
    // Reports 102, 104 and 105 open the same dialog form, and the table given to analysing() is
    // what sets them apart there. Report 103 has a dialog of its own and names no table.
    return {
        dialogReport(57, u"Day Wise Collection"_s, u"Day Wise Consolidated (Summary)"_s, dailyList, u"rcsd.txt"_s),
        dialogReport(158, u"Collection Summary"_s, u"Consolidated Collection"_s, dailyList, u"rcc.txt"_s),
        dialogReport(58, u"User Collection"_s, u"Consolidated User Collection - (Summary)"_s, userDialog, u"rcsu.txt"_s),
        dialogReport(59, u"Doctor Collection"_s, u"Doctor's Collection (Summary)"_s, u"frmRptDoctorAll"_s, u"rcsdc.txt"_s),
        dialogReport(60, u"Day Wise Collection"_s, u"Day Wise Consolidated (Detail)"_s, dailyList, u"rcd.txt"_s),
        dialogReport(61, u"User Collection"_s, u"Consolidated User Collection - (Detail)"_s, userDialog, u"rcdu.txt"_s),
        dialogReport(62, u"Doctor Collection"_s, u"Doctor's Collection (Detail)"_s, u"frmRptDoctor"_s, u"rcdd.txt"_s),
        dialogReport(101, u"Income from Room"_s, u"Room Type Income"_s, u"frmRptRoomType"_s, u"rart.txt"_s),
        dialogReport(102, u"Disease"_s, u"Analysis Disease Wise (Detail)"_s, u"frmRptAnalysis"_s, u"rdwad.txt"_s).analysing(u"Disease"_s),
        dialogReport(103, u"Age"_s, u"Analysis Age Wise (Detail)"_s, u"frmRptAgeAnalysis"_s, u"ragwad.txt"_s),
        dialogReport(104, u"Sex"_s, u"Analysis Sex Wise (Detail)"_s, u"frmRptAnalysis"_s, u"rswad.txt"_s).analysing(u"DataForAnalysisSex"_s),
        dialogReport(105, u"Address"_s, u"Analysis Address Wise (Detail)"_s, u"frmRptAnalysis"_s, u"rawad.txt"_s).analysing(u"DataForAnalysisAddress"_s),
        // Asked for by no menu command.
        dialogReport(11, {}, u"Doctor's Commission - Out Door (Detail)"_s, u"frmRptDoctorAll"_s, u"dodc.txt"_s),
        dialogReport(17, {}, u"Doctor's Commission - Out Door (Summary)"_s, dailyList, u"dodcs.txt"_s),
        dialogReport(35, {}, u"Consultant's Fees Collection (Detail)"_s, u"frmRptDoctor"_s, u"dvc.txt"_s),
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
    // Indexed by number for the lookups below; if the table held a number twice, the later header
    // would replace the earlier.
    QHash<int, HeaderEntry> headers;
    for (const auto &[number, header] : pageHeaderTable())
        headers.insert(number, header);
    ReportFamily family;
    // A row whose number has no header still becomes a record, with a default HeaderEntry, because
    // value() returns one for a missing key.
    for (const CatalogueEntry &entry : pendingRows())
        family.append(record(entry, headers.value(entry.number)));
    return family;
}

QList<int> unclaimedHeaders()
{
    // Taken from the pending rows and not from the registry, so a header whose number is
    // registered only by a built family still counts as unclaimed.
    QSet<int> pending;
    for (const CatalogueEntry &entry : pendingRows())
        pending.insert(entry.number);
    QList<int> unclaimed;
    // Page header numbers come first in the result, in table order, followed by those of the
    // documents.
    for (const auto &[number, header] : pageHeaderTable()) {
        if (!pending.contains(number))
            unclaimed.append(number);
    }
    for (const auto &[number, header] : documentHeaders()) {
        // Document headers are checked against the registry instead, and the kind must fit too: a
        // number registered as a dialog report leaves its document header unclaimed.
        const ReportRecord *found = reportRegistry().find(number);
        if (!found || found->entry.kind != ReportKind::Document)
            unclaimed.append(number);
    }
    return unclaimed;
}

} // namespace reports
