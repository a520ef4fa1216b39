// The program as main starts it, for the start-up test: on the home folder of `--home` (whose
// hospital.ini names the database), with the built-in user logged in, it saves one outdoor visit
// and prints its receipt, a report-engine document, into the PDF folder given. Every message
// the program shows goes to the error output; the exit code is 0 when the receipt was printed
// and nothing was shown.

#include "../outdoor/visit_samples.h"

#include <app/frmMdiMain.h>
#include <app/startup/program.h>
#include <core/data/document_key.h>
#include <core/session/password.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/print/printer.h>
#include <platform/settings/clock.h>
#include <platform/ui/messages.h>
#include <reports/print_report.h>
#include <support/started_program.h>

#include <QApplication>
#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// Saves a first visit of today and prints its receipt; the number of pages printed.
int printOneReceipt(print::RecordingPrinter &printer)
{
    const outdoor::SaveResult saved =
        outdoor::SaveOutDoorProcedure(db::connection(),
                                      outdoor::plainTables(),
                                      samples::firstVisit(u"ASHA"_s, clock::today()),
                                      outdoor::stampFromGlobals());
    const auto &numbers = saved.numbers;
    reports::PrintDocument(1, {numbers.patientCode, numbers.snoYear, numbers.fYear});
    return printer.pagedCounts.isEmpty() ? 0 : printer.pagedCounts.constLast();
}

} // namespace

// startup_program --home <folder> <PDF folder>
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 4)
        return 2;
    ui::ScriptedMessages messages;
    ui::setMessages(&messages);
    print::RecordingPrinter printer(arguments.at(3));
    print::setPrinter(&printer);
    core::useMinimumHashCost(true);

    const app::Startup::Steps steps = support::administratorLoggedIn();
    int pages = 0;
    const int result = app::runProgram(steps, [&](app::frmMdiMain &window) {
        try {
            pages = printOneReceipt(printer);
        } catch (const db::Error &error) {
            QTextStream(stderr) << error.description() << '\n';
        }
        window.close();
        return 0;
    });
    for (const auto &shown : std::as_const(messages.shown))
        QTextStream(stderr) << shown.text << '\n';
    ui::setMessages(nullptr);
    print::setPrinter(nullptr);
    return result == 0 && pages > 0 && messages.shown.isEmpty() ? 0 : 1;
}
