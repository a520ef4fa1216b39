/*
 * Carries a run from the command line to the exit code. runProgram prepares what the windows rely
 * on, makes the main window and hands it to Startup, and calls started only when the start-up
 * reports Started. The window is gone before the database is closed.
 */
#include "program.h"

#include <app/frmMdiMain.h>
#include <app/menus/windows.h>
#include <platform/db/connection.h>
#include <platform/settings/home.h>
#include <platform/ui/fonts.h>
#include <reports/documents/engine_receipts.h>

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

QString usageText()
{
    return uR"(Usage: hospital [--home DIR] [--edition N]

Starts the hospital program on the database its home folder names.

  --home DIR     the home folder: the database (data/Hospital.db, or the server hospital.ini
                 names), the report files, the scanned pictures and the backups; else the
                 folder HOSPITAL_HOME names, else the user's data folder
  --edition N    the edition a new home folder's database is made for; else the setting
                 "edition" of the section [installation] of hospital.ini, else 101
  --help, -h     prints these options and ends
)"_s;
}

bool asksForUsage(const QStringList &arguments)
{
    return arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s);
}

// Needs a QApplication already made, since it reads its arguments and creates windows.
int runProgram(const Startup::Steps &steps, const std::function<int(frmMdiMain &)> &started)
{
    // Qt builds the user's data folder from these names, so they are set before the home folder is
    // resolved.
    QApplication::setApplicationName(u"Hospital"_s);
    QApplication::setOrganizationName(u"Hospital"_s);
    settings::setHome(settings::resolveHome(QApplication::arguments()));
    ui::useProgramFonts();
    registerWindows();
    reports::installEngineReceipts();

    int result = 0;
    {
        // The block ends the life of the window and its children while the connection is still
        // open.
        frmMdiMain window;
        Startup startup(window, steps);
        switch (startup.run()) {
        case Startup::Outcome::Started:
            result = started(window); // closing the main window logs the user out
            break;
        // A cancelled login is a normal end and leaves the exit code at 0.
        case Startup::Outcome::Cancelled:
            break;
        case Startup::Outcome::Failed:
            result = 1;
            break;
        }
    }
    db::close();
    return result;
}

} // namespace app
