#include "frmMdiMain.h"

#include <app/startup/program.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    return app::runProgram(app::Startup::dialogs(),
                           [](app::frmMdiMain &) { return QApplication::exec(); });
}
