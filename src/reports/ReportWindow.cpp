/*
 * Shows or prints one report built from a template. Showing, printOut() and printHidden() all go
 * through build(), which fills the report once, under a guard, and hands it to the viewer. The
 * report itself is opened on first use by report(), so that filling, binding and printing work on
 * the same object.
 */
#include "ReportWindow.h"

#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/reportengine/output.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <platform/reportengine/viewer.h>
#include <platform/ui/busy_cursor.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace reports {

ReportWindow::ReportWindow(const QString &formName, const QString &templateName, QWidget *parent)
    : QWidget(parent)
    , CRViewer91(ui::named(new reportengine::ReportViewer, u"CRViewer91"_s))
    , m_templateName(templateName)
{
    setObjectName(formName);
    // Closing deletes the window, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CRViewer91);
    // The viewer's Close and Esc close the window, as they close the text preview.
    connect(CRViewer91, &reportengine::ReportViewer::closeRequested, this, &QWidget::close);
    ui::closeOnEscape(this, [this] { close(); });
}

ReportWindow::~ReportWindow() = default;

reportengine::Report &ReportWindow::report()
{
    if (!m_report)
        m_report = reportengine::Report::open(m_templateName);
    return *m_report;
}

// Runs once: later calls return the first outcome, and a failed build is not tried again.
bool ReportWindow::build(const QString &procedure)
{
    if (m_built || m_failed)
        return m_built;
    m_failed = !ui::guard(procedure.isEmpty() ? objectName() : procedure, [this] {
        ui::BusyCursor busy;
        buildReport();
        // The caption is read after the report is filled, and before the window title serves as
        // the document name.
        if (!m_captionObject.isEmpty())
            setWindowTitle(report().object(m_captionObject).text());
        if (!report().hasDocumentName())
            report().setDocumentName(windowTitle());
    });
    if (m_failed) {
        // Queued because build() may be running inside showEvent(); the window closes once control
        // is back in the event loop. If it is destroyed before that, Qt drops the call.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
    m_built = true;
    CRViewer91->setReport(m_report.get());
    CRViewer91->viewReport();
    return true;
}

bool ReportWindow::printOut()
{
    return build() && reportengine::printReport(report());
}

// Takes over the window and deletes it on return, unless it goes to the screen; there, closing
// deletes it. True means printed, so a document offered on the screen gives false.
bool ReportWindow::printHidden(ReportWindow *window, const QString &procedure)
{
    std::unique_ptr<ReportWindow> owned(window);
    if (!owned->build(procedure))
        return false;
    const auto outcome = reportengine::printWithoutDialog(owned->report());
    // Without a printer the document is offered on the screen, where it can be saved as PDF.
    if (outcome == reportengine::PrintOutcome::NoPrinter
        && ui::messages().question(reportengine::noPrinterText()))
        kit::showWindow(owned.release());
    return outcome == reportengine::PrintOutcome::Printed;
}

void ReportWindow::bindScratch(int table,
                               reportengine::ScratchTable scratch,
                               const db::SqlLiteral &orderBy)
{
    report().bind(table, reportengine::spoolScratch(db::connection(), scratch, orderBy));
}

// A window already built by printHidden() is shown as it stands, since build() then returns at
// once.
void ReportWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    build();
}

} // namespace reports
