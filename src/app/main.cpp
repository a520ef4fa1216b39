#include <app/database.h>
#include <app/frmMdiMain.h>
#include <core/frmLogin.h>
#include <core/frmPassword.h>
#include <core/globals.h>
#include <core/login.h>
#include <platform/db/connection.h>
#include <platform/settings/home.h>
#include <platform/ui/guard.h>

#include <QApplication>
#include <QStatusBar>

using namespace Qt::StringLiterals;
using namespace platform;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Hospital"_s);
    QApplication::setOrganizationName(u"Hospital"_s);

    settings::setHome(settings::resolveHome(QApplication::arguments()));
    const bool started = ui::guard(u"MdiForm_Load_Err"_s, [] {
        const auto config = db::readConfig(settings::iniPath(), settings::databasePath());
        app::declareAllTables();
        app::prepareDatabase(db::open(config));
    });
    if (!started)
        return 1;

    app::frmMdiMain window;
    {
        core::frmLogin login;
        login.exec();
        if (!login.OK) {
            db::close();
            return 0;
        }
        if (login.usesDefaultPassword())
            core::frmPassword::askForNewPassword(&window);
    }
    window.statusBar()->showMessage(u"User : "_s + core::globals().gstrUserName);
    window.show();
    const int result = QApplication::exec();
    ui::guard(u"MDIForm_Unload"_s, [] { core::logOut(db::connection()); });
    db::close();
    return result;
}
