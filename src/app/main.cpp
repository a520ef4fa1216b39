#include <app/database.h>
#include <app/frmMdiMain.h>
#include <platform/db/connection.h>
#include <platform/settings/home.h>
#include <platform/ui/guard.h>

#include <QApplication>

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
    window.show();
    const int result = QApplication::exec();
    db::close();
    return result;
}
