#include "frmMdiMain.h"

#include <app/startup/program.h>

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Asked for the options, the program prints them and ends, with no window and no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (app::asksForUsage(arguments)) {
        QTextStream(stdout) << app::usageText();
        return 0;
    }
    QApplication application(argc, argv);
    return app::runProgram(app::Startup::dialogs(),
                           [](app::frmMdiMain &) { return QApplication::exec(); });
}
