// The program as main starts it, on the display that DISPLAY names and under the window manager
// that runs there, for the placement test: on the home folder of `--home` (whose hospital.ini
// names the database), with the per-user settings in the folder given and the built-in user
// logged in, it waits until the window manager has put its frame around the main window and the
// frame stands within the screen's work area (for a while at most), prints where the work area,
// the frame, the inside and the status line stand on the screen, and closes the main window,
// which keeps its place for the next run. Every message the program shows goes to the error
// output; the exit code is 0 when the main window showed framed and nothing was shown.

#include <app/frmMdiMain.h>
#include <app/startup/program.h>
#include <core/session/password.h>
#include <platform/settings/settings.h>
#include <platform/ui/messages.h>
#include <support/started_program.h>

#include <QApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// How long the window manager is given to frame the window and the placement to fit it.
constexpr int framingMilliseconds = 20000;

void printRect(QTextStream &out, const char *name, const QRect &rect)
{
    out << name << ' ' << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' ' << rect.height()
        << '\n';
}

} // namespace

// framed_program --home <folder> <settings folder>
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 4)
        return 2;
    settings::setStoreFolder(arguments.at(3));
    ui::ScriptedMessages messages;
    ui::setMessages(&messages);
    core::useMinimumHashCost(true);

    const app::Startup::Steps steps = support::administratorLoggedIn();
    bool framed = false;
    const int result = app::runProgram(steps, [&](app::frmMdiMain &window) {
        const auto frameKnown = [&window] {
            return window.frameGeometry().top() < window.geometry().top();
        };
        const auto within = [&window] {
            return window.screen()->availableGeometry().contains(window.frameGeometry());
        };
        framed = QTest::qWaitFor([&] { return frameKnown() && within(); }, framingMilliseconds)
                 || frameKnown();
        QTextStream out(stdout);
        printRect(out, "area", window.screen()->availableGeometry());
        printRect(out, "frame", window.frameGeometry());
        printRect(out, "inside", window.geometry());
        const QStatusBar *status = window.statusBar();
        printRect(out, "status", QRect(status->mapToGlobal(QPoint(0, 0)), status->size()));
        window.close();
        return 0;
    });
    for (const auto &shown : std::as_const(messages.shown))
        QTextStream(stderr) << shown.text << '\n';
    ui::setMessages(nullptr);
    if (!framed)
        QTextStream(stderr) << "the main window showed without a frame\n";
    return result == 0 && framed && messages.shown.isEmpty() ? 0 : 1;
}
