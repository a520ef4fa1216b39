/*
 * Sends a visit's receipt to the report its route stands for. Four routes are settled in the
 * switch whatever printer is set; the other three first give way to the text bill when receipts go
 * to the DOS printer. The free drug form is a second step, called after the receipt, and depends
 * on a lookup in the stored visit.
 */
#include "receipt_routes.h"

#include <core/session/globals.h>
#include <outdoor/desk/desk_identity.h>
#include <outdoor/desk_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <reports/documents/engine_receipts.h>
#include <reports/patient/patient_windows.h>
#include <reports/print_report.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

// The text documents of the receipts.
constexpr int billDocument = 2;
constexpr int labBillDocument = 33;
constexpr int dentalBillDocument = 211;

// The text bill, on the raw printer or where the route prints it whatever the printer.
void printTextBill(core::ReceiptRoute route, const VisitIdentity &visit, QWidget *caller)
{
    // The lab number is reached just through the DOS printer setting; the TextBill route and the
    // other redirected routes print document 2.
    const int document = route == core::ReceiptRoute::LabBill ? labBillDocument : billDocument;
    // A visit stored without a financial year is found by its number among those without.
    if (visit.fYear.isEmpty())
        reports::PrintYearlessDocument(document, visit.snoYear, caller);
    else
        reports::PrintDocument(document, keyOf(visit), caller);
}

} // namespace

void printVisitReceipt(core::ReceiptRoute route,
                       const VisitIdentity &visit,
                       QWidget *caller,
                       const std::function<reports::DeskReceiptValues()> &deskValues)
{
    using Route = core::ReceiptRoute;
    switch (route) {
    case Route::DentalBill:
        reports::PrintDocument(dentalBillDocument, keyOf(visit), caller);
        return;
    case Route::ConsultationReceipt:
        reports::CrystalReportDrConsultReceipt(visit.snoYear, visit.fYear);
        return;
    case Route::TicketAndDrugForm:
        reports::CrystalReportOutdoorReceiptBrisvaneHospital(visit.snoYear, visit.fYear);
        return;
    case Route::TextBill:
        printTextBill(route, visit, caller);
        return;
    case Route::OutdoorReceipt:
    case Route::LabBill:
    case Route::DeskReceipt:
        break;
    }
    // OutdoorReceipt, LabBill and DeskReceipt arrive here, so this test has to stay ahead of their
    // own reports.
    if (core::globals().gblnReceiptOnDOSPrinter) {
        printTextBill(route, visit, caller);
        return;
    }
    if (route == Route::OutdoorReceipt) {
        reports::CrystalReportOutdoorReceipt(visit.snoYear, visit.fYear);
        return;
    }
    if (route == Route::LabBill) {
        reports::CrystalReportLabBill(visit.snoYear, visit.fYear);
        return;
    }
    std::optional<reports::DeskReceiptValues> values;
    // DeskReceipt is the one route left. The values are gathered inside the guard, and a failure
    // there returns before anything is printed.
    if (!ui::guard(u"CrystalReportOutdoorReceipt"_s, [&] {
            values = deskValues
                         ? deskValues()
                         : reports::storedDeskReceipt(db::connection(), visit.snoYear, visit.fYear);
        }))
        return;
    // Still empty when the stored visit gave no values; then nothing prints.
    if (values)
        reports::printDeskReceipt(*values);
}

bool printsFreeForm(const VisitTables &tables, const VisitIdentity &visit)
{
    // Stays false if the lookup fails, so a failure means no drug form.
    bool prints = false;
    ui::guard(u"getPrintFreeForm"_s,
              [&] { prints = getPrintFreeForm(db::connection(), tables, visit); });
    return prints;
}

void printAfterSavedReceipt(core::ReceiptRoute route,
                            const VisitTables &tables,
                            const VisitIdentity &saved)
{
    // Read from the visit as stored, after its ticket.
    if (route == core::ReceiptRoute::TicketAndDrugForm && printsFreeForm(tables, saved))
        reports::CrystalReportOutdoorFreeDurgForm(saved.snoYear, saved.fYear);
}

} // namespace outdoor
