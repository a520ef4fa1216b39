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

int runProgram(const Startup::Steps &steps, const std::function<int(frmMdiMain &)> &started)
{
    QApplication::setApplicationName(u"Hospital"_s);
    QApplication::setOrganizationName(u"Hospital"_s);
    settings::setHome(settings::resolveHome(QApplication::arguments()));
    ui::useProgramFonts();
    registerWindows();
    reports::installEngineReceipts();

    int result = 0;
    {
        frmMdiMain window;
        Startup startup(window, steps);
        switch (startup.run()) {
        case Startup::Outcome::Started:
            result = started(window); // closing the main window logs the user out
            break;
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
