#include "small_screen.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>

namespace support {
namespace {

// The screen's file, one for each test program: programs started together never read or replace
// another's. Removed as the program ends.
QString &screenFile()
{
    static QString path;
    return path;
}

void removeScreenFile()
{
    if (!screenFile().isEmpty())
        QFile::remove(screenFile());
}

} // namespace

void useSmallestScreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString path = QDir::temp().filePath(
        QStringLiteral("hospital-screen-1366x768-%1.json").arg(QCoreApplication::applicationPid()));
    QFile config(path);
    if (config.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        config.write(R"({"screens": [{"name": "Clerk's screen", "x": 0, "y": 0,
  "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        config.close();
        if (screenFile().isEmpty())
            std::atexit(removeScreenFile);
        screenFile() = path;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

} // namespace support
