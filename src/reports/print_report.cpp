/*
 * Runs numbered reports and documents from the catalogue. Each public entry point looks up the
 * number, starts a request with default values and works inside a guard. Documents go through
 * printDocument(), which chooses between an installed report-engine function and the fixed-pitch
 * output; reports go to sendReportTo() after a direct period or a dialog has filled the request.
 * The dialogs and the engine function are kept in process-wide slots that the setters at the end
 * fill, so they must be installed before the print that should use them.
 */
#include "print_report.h"

#include "catalogue.h"
#include "output_stage.h"

#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <reports/collections/analysis_reports.h>
#include <reports/engine/page_rules.h>

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

QHash<QString, ReportDialog> &dialogs()
{
    // A function-local static is created on first use, so dialogs can be installed whatever the
    // order in which other static objects are initialised.
    static QHash<QString, ReportDialog> installed;
    return installed;
}

EngineDocuments &engineTwin()
{
    static EngineDocuments installed;
    return installed;
}

// A new request with the dialogs' load defaults.
ReportRequest newRequest(const CatalogueEntry &entry, int edition)
{
    const auto &globals = core::globals();
    ReportRequest request;
    request.number = entry.number;
    request.edition = edition;
    request.currentYear = globals.gstrCurrentYear;
    // The default period is today alone, with both times at midnight, until a dialog or a direct
    // period changes it.
    request.dateFrom = globals.gdtmToday;
    request.dateTo = globals.gdtmToday;
    request.timeFrom = QTime(0, 0);
    request.timeTo = QTime(0, 0);
    return request;
}

void printDocument(const CatalogueEntry &entry, ReportRequest &request, QWidget *callingForm)
{
    // Guarded pointers, because the window or its focused field may be destroyed while the
    // document prints; they then read as null and the restoring step skips them.
    QPointer<QWidget> hidden;
    QPointer<QWidget> focused;
    if (entry.hidesCaller && callingForm && callingForm->isVisible()) {
        hidden = callingForm;
        // The focus is noted before hiding, since hiding the window can move it. A window that was
        // not visible is neither hidden nor shown afterwards.
        focused = callingForm->focusWidget();
        callingForm->hide();
    }
    // Shown again, the window takes the keys where they were.
    const auto showAgain = qScopeGuard([&hidden, &focused] {
        if (!hidden)
            return;
        hidden->show();
        hidden->activateWindow();
        if (focused)
            focused->setFocus();
    });
    request.caller = callingForm;
    // The engine function replaces the fixed-pitch document only when all four conditions hold. A
    // request without a year never takes this path, even if a function is installed.
    if (entry.hasEngineTwin && !request.withoutYear && !core::globals().gblnReceiptOnDOSPrinter
        && engineTwin()) {
        engineTwin()(request);
        return;
    }
    const int general = pageRules(request.edition).generalPageLength;
    request.destination = entry.documentDestination(request.edition);
    sendReportTo(request, entry.fileName, entry.pageLengthFor(request.edition, general));
}

} // namespace

void PrintReport(int reportNumber, QWidget *callingForm, const std::optional<DirectPeriod> &direct)
{
    platform::ui::guard(u"PrintReport"_s, [&] {
        const CatalogueEntry *entry = findReport(reportNumber);
        if (!entry)
            return;
        const int edition = reportEdition();
        ReportRequest request = newRequest(*entry, edition);
        if (entry->kind == ReportKind::Document) {
            printDocument(*entry, request, callingForm);
            return;
        }
        const int pageLength = pageRules(edition).generalPageLength;
        // A period given for a report that is not direct-capable is ignored, and the report goes
        // on to its dialog.
        if (direct && entry->kind == ReportKind::DirectDialog) {
            request.dateFrom = direct->from;
            // For report 202 dateTo keeps today's default: a period of 1 to 5 March sets only
            // dateFrom, to 1 March.
            if (reportNumber != 202) // its report reads one date
                request.dateTo = direct->to;
            request.destination = Destination::Screen;
            sendReportTo(request,
                         entry->directFileName.isEmpty() ? entry->fileName : entry->directFileName,
                         pageLength);
            return;
        }
        // The address analysis lists the addresses of the visits as they are now.
        if (entry->analysisTable == u"DataForAnalysisAddress"_s)
            collections::FillAnalysisAddress(
                platform::db::connection(), u"OutDoor"_s, entry->analysisTable);
        // With no dialog installed for the form, the report runs with the request's defaults.
        const auto dialog = dialogs().constFind(entry->dialog);
        if (dialog != dialogs().cend()) {
            QWidget *parent = callingForm ? callingForm : QApplication::activeWindow();
            if (!(*dialog)(*entry, request, parent))
                return;
        }
        sendReportTo(request, entry->fileName, pageLength);
    });
}

void PrintDocument(int reportNumber, const core::DocumentKey &key, QWidget *callingForm)
{
    platform::ui::guard(u"PrintReport"_s, [&] {
        const CatalogueEntry *entry = findReport(reportNumber);
        if (!entry || entry->kind != ReportKind::Document)
            return;
        ReportRequest request = newRequest(*entry, reportEdition());
        request.document = key;
        printDocument(*entry, request, callingForm);
    });
}

void PrintYearlessDocument(int reportNumber, const QString &number, QWidget *callingForm)
{
    platform::ui::guard(u"PrintReport"_s, [&] {
        const CatalogueEntry *entry = findReport(reportNumber);
        if (!entry || entry->kind != ReportKind::Document)
            return;
        ReportRequest request = newRequest(*entry, reportEdition());
        // Only the record's number is filled in; the key's other two parts stay empty.
        request.document = core::DocumentKey{{}, number, {}};
        request.withoutYear = true;
        printDocument(*entry, request, callingForm);
    });
}

void setReportDialog(const QString &dialogForm, const ReportDialog &dialog)
{
    if (dialog)
        dialogs().insert(dialogForm, dialog);
    else
        dialogs().remove(dialogForm);
}

ReportDialog reportDialog(const QString &dialogForm)
{
    return dialogs().value(dialogForm);
}

void setEngineTwin(const EngineTwin &twin)
{
    // An empty function has to clear the slot. Wrapped in the lambda below it would make a
    // non-empty one, so printDocument() would take the engine path and the call would throw
    // std::bad_function_call.
    if (!twin) {
        engineTwin() = {};
        return;
    }
    engineTwin() = [twin](const ReportRequest &request) { twin(request.number, request.caller); };
}

void setEngineDocuments(const EngineDocuments &documents)
{
    // Uses the same slot as setEngineTwin(), so whichever was called last is in force.
    engineTwin() = documents;
}

} // namespace reports
