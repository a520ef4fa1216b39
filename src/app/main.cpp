#include "frmMdiMain.h"
#include "startup.h"
#include "windows.h"

#include <platform/db/connection.h>
#include <platform/settings/home.h>
#include <reports/documents/engine_receipts.h>

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace platform;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Hospital"_s);
    QApplication::setOrganizationName(u"Hospital"_s);
    settings::setHome(settings::resolveHome(QApplication::arguments()));
    app::registerWindows();
    reports::installEngineReceipts();

    int result = 0;
    {
        app::frmMdiMain window;
        app::Startup startup(window, app::Startup::dialogs());
        switch (startup.run()) {
        case app::Startup::Outcome::Started:
            result = QApplication::exec(); // closing the main window logs the user out
            break;
        case app::Startup::Outcome::Cancelled:
            break;
        case app::Startup::Outcome::Failed:
            result = 1;
            break;
        }
    }
    db::close();
    return result;
}
