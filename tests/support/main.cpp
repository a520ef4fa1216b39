#include "registry.h"
#include "small_screen.h"
#include "test_database.h"

#include <app/menus/windows.h>
#include <core/session/password.h>
#include <platform/ui/fonts.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace support {

namespace {

// No test may block on a modal window it does not answer: one left open for a while is closed
// and the running test fails, instead of the test program hanging until CTest's time-out.
void watchForForgottenModalWindows(QApplication &application)
{
    static QPointer<QWidget> seen;
    static int ticks = 0;
    auto timer = new QTimer(&application);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal != seen) {
            seen = modal;
            ticks = 0;
            return;
        }
        if (++ticks < 20) // about ten seconds
            return;
        const QByteArray name = modal->objectName().toUtf8();
        if (auto dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        QTest::qFail(("A modal window was left open: " + name).constData(), __FILE__, __LINE__);
    });
    timer->start(500);
}

} // namespace

} // namespace support

int main(int argc, char *argv[])
{
    support::useSmallestScreen();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hospital"));
    // The fixtures store many passwords; hashing each at the program's cost would take most of
    // the suite's time.
    core::useMinimumHashCost(true);
    platform::ui::useProgramFonts();
    app::registerWindows();
    support::watchForForgottenModalWindows(application);

    QStringList arguments = QApplication::arguments();
    QString only;
    if (arguments.size() > 1 && arguments.at(1).startsWith(QLatin1String("tst_"))) {
        only = arguments.at(1);
        arguments.removeAt(1);
    }
    int failed = 0;
    bool found = only.isEmpty();
    for (const auto &testClass : std::as_const(support::testClasses())) {
        if (!only.isEmpty() && only != QLatin1String(testClass.name))
            continue;
        found = true;
        std::unique_ptr<QObject> test(testClass.make());
        failed += QTest::qExec(test.get(), arguments);
    }
    support::dropTemplate();
    if (!found) {
        qWarning("No test class named %s", qPrintable(only));
        return 2;
    }
    return failed;
}
