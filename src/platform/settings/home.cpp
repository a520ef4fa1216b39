#include "home.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace platform::settings {

namespace {

QString &homeFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString resolveHome(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(u"--home"_s);
    if (at >= 0 && at + 1 < arguments.size())
        return QDir(arguments.at(at + 1)).absolutePath();
    const QString fromEnvironment = qEnvironmentVariable("HOSPITAL_HOME");
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void setHome(const QString &folder)
{
    homeFolder() = QDir(folder).absolutePath();
    QDir().mkpath(homeFolder());
}

QString home()
{
    return homeFolder();
}

QString databasePath()
{
    return QDir(home()).filePath(u"data/Hospital.db"_s);
}

QString iniPath()
{
    return QDir(home()).filePath(u"hospital.ini"_s);
}

QString picturesPath()
{
    return QDir(home()).filePath(u"PICTURES"_s);
}

QString homeFile(const QString &fileName)
{
    Q_ASSERT(!fileName.contains(u'/') && !fileName.contains(u'\\') && fileName != u"..");
    return QDir(home()).filePath(fileName);
}

} // namespace platform::settings
