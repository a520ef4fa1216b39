#pragma once

#include <QDate>
#include <QString>

namespace core {
struct ReportLayouts;
}
namespace platform::reportengine {
class Report;
}

// The layouts of the list template crptList, one per kind of list: each places the grid and
// leaves the binding of the rows to the window.
namespace reports {

// What the opener of the list window hands over; what it leaves out stays empty. The date,
// time, number, reference, name and age are the openers' and print nowhere.
struct ListMembers
{
    QString strHeading;    // the title of the investigation register and the final-bill list
    QString strSubHeading; // the investigation register's second title line
    int intReportType = 0; // 151 investigation register; 159 final-bill list; also 2, 31, 32,
                           // 52 and 152, which no list opener uses
    QString strDate;
    QString strTime;
    QString strSlNo;
    QString strRef;
    QString strName;
    QString strAge;
    QDate periodFrom; // the days a list covers, which name it
    QDate periodTo;
};

using ListLayout = void (*)(platform::reportengine::Report &,
                            const ListMembers &,
                            const core::ReportLayouts &);

// Types 2 and 52: serial number, item and amount.
void layoutListReceipt(platform::reportengine::Report &report,
                       const ListMembers &members,
                       const core::ReportLayouts &edition);
// Type 31: serial number, item, quantity and amount.
void layoutListIndoorBill(platform::reportengine::Report &report,
                          const ListMembers &members,
                          const core::ReportLayouts &edition);
// Type 32: one wide column of text alone.
void layoutListIndoorReceipt(platform::reportengine::Report &report,
                             const ListMembers &members,
                             const core::ReportLayouts &edition);
// Type 152: the six columns of the vaccination chart.
void layoutListVaccineChart(platform::reportengine::Report &report,
                            const ListMembers &members,
                            const core::ReportLayouts &edition);
// Type 159: the stays discharged in a range with their amounts and totals.
void layoutListFinalBill(platform::reportengine::Report &report,
                         const ListMembers &members,
                         const core::ReportLayouts &edition);
// What the investigation register is named, without its range: "Investigation Register" for an
// imaging centre, "Outdoor Patient Register" otherwise.
QString investigationRegisterName();
// Type 151: the investigation register, with its own address line, title and second line.
void layoutListInvestigationRegister(platform::reportengine::Report &report,
                                     const ListMembers &members,
                                     const core::ReportLayouts &edition);

} // namespace reports
