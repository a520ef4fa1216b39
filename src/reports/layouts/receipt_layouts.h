#pragma once

#include <QString>

namespace core {
struct ReportLayouts;
}
namespace platform::reportengine {
class Report;
}

// The layouts of the receipt template crptReceipt, one per kind of document: each sets the
// header, places the grid and leaves the binding of the rows to the window.
namespace reports {

// What the opener of the receipt window hands over; what it leaves out stays empty.
struct ReceiptMembers
{
    int intReportType = 0; // 2, 33 outdoor or lab receipt; 31 indoor bill; 32 indoor receipt;
                           // 52 final bill; 152 vaccination chart; 159 final-bill list
    QString strDate;
    QString strTime;
    QString strSlNo;
    QString strRef;
    QString strName;
    QString strAge;
    QString strPatientAddress;
    QString strPatientAdd2;
    QString strPatientAdd3;
    QString strUHID;
    bool blnIsEmergency = false;
    // The date the document is named for (dd/MM/yyyy) where it is not the printed date: an
    // indoor bill prints the day of admission and is named for its own day.
    QString documentDate;
};

using ReceiptLayout = void (*)(platform::reportengine::Report &,
                               const ReceiptMembers &,
                               const core::ReportLayouts &);

// Types 2 and 33: serial number, item and amount under a patient header.
void layoutOutdoorReceipt(platform::reportengine::Report &report,
                          const ReceiptMembers &members,
                          const core::ReportLayouts &edition);
// Type 31: the header relabelled for an admitted patient, and a quantity column.
void layoutIndoorBill(platform::reportengine::Report &report,
                      const ReceiptMembers &members,
                      const core::ReportLayouts &edition);
// Type 52.
void setFinalBillLayout(platform::reportengine::Report &report,
                        const ReceiptMembers &members,
                        const core::ReportLayouts &edition);
// Type 32: the header and one wide column of text, nothing else of the grid.
void setIndoorReceiptLayout(platform::reportengine::Report &report,
                            const ReceiptMembers &members,
                            const core::ReportLayouts &edition);
// Type 152.
void setVaccinationChartLayout(platform::reportengine::Report &report,
                               const ReceiptMembers &members,
                               const core::ReportLayouts &edition);
// Type 159.
void setFinalBillListLayout(platform::reportengine::Report &report,
                            const ReceiptMembers &members,
                            const core::ReportLayouts &edition);

struct ReceiptDocument
{
    QString title;
    ReceiptLayout layout = nullptr;
    QString name; // what the document is called in its file name: "Indoor Bill"
};

// The title and the layout of a report type; no layout for a type the window does not know.
ReceiptDocument receiptDocument(int reportType, bool useForLab, const core::ReportLayouts &edition);

} // namespace reports
