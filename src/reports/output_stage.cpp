#include "output_stage.h"

#include "catalogue.h"
#include "frmShowReport.h"
#include "report_families.h"

#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/error.h>
#include <platform/print/printer.h>
#include <platform/settings/home.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/progress_notice.h>
#include <reports/document_names.h>
#include <reports/engine/output_channel.h>
#include <reports/engine/page_writer.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStringList>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace ui = platform::ui;

const QString stageName = u"sendReportTo"_s;

struct RunResult
{
    bool printed = false;
    int pageWidth = 0;
};

// A failure of the run, with the name it is reported under.
struct RunFailure
{
    std::exception_ptr error;
    QString procedure;
};

// A failure told as a handler's guard tells it: one told elsewhere not again, a lost connection
// to the server in the program's words alone, any other in the common error box under the name.
void tell(const RunFailure &failure)
{
    ui::guard(failure.procedure, [&failure] { std::rethrow_exception(failure.error); });
}

// A dialog that hands a report the parameters of another kind is a fault of the program; the
// run would read its defaults and print the wrong rows.
void checkParameters(const ReportRecord &report, const ReportRequest &request)
{
    if (!request.parameters.has_value() || report.parameters == typeid(void))
        return;
    if (std::type_index(request.parameters.type()) != report.parameters)
        throw RunFailure{std::make_exception_ptr(platform::Error(
                             -1, u"The report's dialog gave it parameters it does not read."_s)),
                         stageName};
}

// The user stopped the run from its progress notice: nothing is shown or printed.
struct RunCancelled
{};

// A long run shows how many rows it has read, from its first second on, and lets the windows
// repaint meanwhile; the notice is modal, so nothing else starts while the run reads, and its
// Cancel ends the run at the next report of its progress.
class RunProgress
{
public:
    void operator()(qint64 rowsRead)
    {
        m_notice.update(readingRowsText(rowsRead));
        if (m_notice.isShown())
            QCoreApplication::processEvents();
        if (m_notice.wasCanceled())
            throw RunCancelled{};
    }

private:
    ui::ProgressNotice m_notice{u"Report"_s};
};

// The page header of the number, the procedure and the last page, into the channel.
RunResult run(const ReportRequest &request, OutputChannel &channel, int pageLength)
{
    const CatalogueEntry *entry = findReport(request.number);
    const bool document = entry && entry->kind == ReportKind::Document;
    const QSqlDatabase db = platform::db::connection();
    PageWriter writer(channel,
                      {request.edition, pageLength, !document, CompanyBlock::fromGlobals()});
    const ReportRecord *report = reportRegistry().find(request.number);
    if (report && report->run) {
        checkParameters(*report, request);
        const HeaderTexts texts = report->headerTexts(request, db);
        try {
            writer.setPage(MakePageHeader(request.number,
                                          {texts.first,
                                           texts.second,
                                           channel.toPrinter(),
                                           request.edition,
                                           core::globals().gdtmToday,
                                           db}));
        } catch (...) {
            throw RunFailure{std::current_exception(), u"MakePageHeader"_s};
        }
        RunProgress progress;
        RunContext context{request, writer, db, std::ref(progress)};
        try {
            report->run(context);
        } catch (const RunCancelled &) {
            throw;
        } catch (...) {
            throw RunFailure{std::current_exception(),
                             report->failureName.isEmpty() ? stageName : report->failureName};
        }
        if (writer.printed())
            writer.EjectPage();
    }
    channel.finish();
    return {writer.printed(), writer.pageWidth()};
}

void preview(const ReportRequest &request, const QString &path, int pageWidth)
{
    auto *window = new frmShowReport;
    if (const CatalogueEntry *entry = findReport(request.number);
        entry && !entry->caption.isEmpty())
        window->setWindowTitle(entry->caption);
    window->setDocumentName(reportDocumentName(request, path));
    window->setPageWidth(pageWidth);
    if (!window->loadFile(path)) {
        delete window;
        throw OutputError(53, u"File not found: "_s + path);
    }
    kit::showWindow(window);
}

// False when no printer is set up; any other failure to print throws.
bool printFile(const QString &path, const QString &documentName, int pageWidth)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw OutputError(53, u"File not found: "_s + path);
    const QString text = QString::fromUtf8(file.readAll());
    try {
        platform::print::printer().printText(text, documentName, pageWidth > 80);
    } catch (const platform::print::PrintError &error) {
        if (!error.noPrinter())
            throw;
        return false;
    }
    return true;
}

// Printing where no printer is set up: the report is already in its file, so the user is told
// where and may have it on the screen instead.
void offerPreview(const ReportRequest &request, const QString &path, int pageWidth)
{
    if (ui::messages().question(noPrinterText(path)))
        preview(request, path, pageWidth);
}

} // namespace

QString reportDocumentName(const ReportRequest &request, const QString &path)
{
    const CatalogueEntry *entry = findReport(request.number);
    const QString what = !entry                      ? QFileInfo(path).completeBaseName()
                         : !entry->caption.isEmpty() ? entry->caption
                                                     : entry->menuItem;
    using Texts = HeaderTexts (*)(const ReportRequest &, const QSqlDatabase &);
    const ReportRecord *record = reportRegistry().find(request.number);
    const Texts *texts = record ? record->headerTexts.target<Texts>() : nullptr;
    if (texts && *texts == &periodTexts)
        return periodName(what, request.dateFrom, request.dateTo);
    if (texts && *texts == &fromDateText)
        return periodName(what, request.dateFrom, request.dateFrom);
    return what;
}

QString readingRowsText(qint64 rowsRead)
{
    return u"Reading rows: %1"_s.arg(rowsRead);
}

QString nothingToPrintText()
{
    return u"Nothing to print"_s;
}

QString notAvailableText(const CatalogueEntry &entry)
{
    const QString name = entry.caption.isEmpty() ? entry.menuItem : entry.caption;
    return QCoreApplication::translate("reports",
                                       "The report \"%1\" is not available in this version of "
                                       "the program yet, so nothing was printed.")
        .arg(name);
}

QString noPrinterText(const QString &path)
{
    return QCoreApplication::translate(
               "reports",
               "No printer is set up on this computer, so the report was not printed. It was "
               "written to the file %1.\n\nShow it on the screen instead?")
        .arg(QDir::toNativeSeparators(path));
}

QString unprintableText(const QString &characters)
{
    QStringList listed;
    for (const char32_t c : characters.toUcs4())
        listed << QString::fromUcs4(&c, 1);
    return QCoreApplication::translate("reports",
                                       "The dot-matrix printer has no form for these characters, "
                                       "which were printed as \"?\": %1")
        .arg(listed.join(u' '));
}

void sendReportTo(const ReportRequest &request, const QString &fileName, int pageLength)
{
    const auto &globals = core::globals();
    const bool raw = request.destination == Destination::Printer
                     && (globals.gblnReportsOnDOSPrinter || globals.gblnReceiptOnDOSPrinter);
    const QString path = platform::settings::homeFile(fileName);
    RunResult result;
    try {
        if (raw) {
            RawChannel channel(fileName);
            result = run(request, channel, pageLength);
            if (result.printed && !channel.unprintable().isEmpty())
                ui::messages().notify(unprintableText(channel.unprintable()));
        } else {
            FileChannel channel(path);
            result = run(request, channel, pageLength);
        }
        if (!result.printed) {
            const ReportRecord *record = reportRegistry().find(request.number);
            ui::messages().notify(!record || record->run ? nothingToPrintText()
                                                         : notAvailableText(record->entry));
            return;
        }
        if (request.destination == Destination::Screen)
            preview(request, path, result.pageWidth);
        else if (!raw && !printFile(path, reportDocumentName(request, path), result.pageWidth))
            offerPreview(request, path, result.pageWidth);
    } catch (const RunFailure &failure) {
        tell(failure);
    } catch (const RunCancelled &) {
        // Stopped by the user, who knows why nothing shows.
    } catch (...) {
        tell({std::current_exception(), stageName});
    }
}

} // namespace reports
