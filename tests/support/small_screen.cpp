#include "small_screen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace support {

void useSmallestScreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString path = QDir::temp().filePath(QStringLiteral("hospital-screen-1366x768.json"));
    // Written whole and then renamed: test programs started together never read half of it.
    QSaveFile config(path);
    if (config.open(QIODevice::WriteOnly)) {
        config.write(R"({"screens": [{"name": "Clerk's screen", "x": 0, "y": 0,
  "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        config.commit();
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

} // namespace support
