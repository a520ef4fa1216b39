#include "registry.h"
#include "test_database.h"

#include <core/password.h>

#include <QApplication>
#include <QTest>

#include <memory>

namespace support {

QList<TestClass> &testClasses()
{
    static QList<TestClass> classes;
    return classes;
}

} // namespace support

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hospital"));
    // The fixtures store many passwords; hashing each at the program's cost would take most of
    // the suite's time.
    core::useMinimumHashCost(true);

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
