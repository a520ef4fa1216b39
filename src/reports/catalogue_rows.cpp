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
    };
}

QList<CatalogueEntry> detailReports()
{
    return {
    };
}

QList<CatalogueEntry> otherReports()
{
    return {
        dialogReport(60, u"Day Wise Collection"_s, u"Day Wise Consolidated (Detail)"_s, dailyList, u"rcd.txt"_s),
        dialogReport(61, u"User Collection"_s, u"Consolidated User Collection - (Detail)"_s, userDialog, u"rcdu.txt"_s),
        dialogReport(62, u"Doctor Collection"_s, u"Doctor's Collection (Detail)"_s, u"frmRptDoctor"_s, u"rcdd.txt"_s),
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
