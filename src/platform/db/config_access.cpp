/*
 * Keeps a settings file private to its owner, and tells when a password in one is open to others.
 */
#include "config_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace platform::db {

void restrictToOwner(const QString &path)
{
    QFile file(path);
    // An existing file is never opened here, as WriteOnly would empty it.
    if (!file.exists() && !file.open(QIODevice::WriteOnly))
        return;
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool passwordReadableByOthers(const QString &iniPath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(iniPath);
    return false;
#else
    const QFileInfo file(iniPath);
    if (!file.isFile())
        return false;
    const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!(file.permissions() & others))
        return false;
    QSettings ini(iniPath, QSettings::IniFormat);
    for (const QString &key : ini.allKeys()) {
        // Keys come as "section/name", so only the last part is compared; an empty password does
        // not count.
        if (key.section(u'/', -1).compare(u"password"_s, Qt::CaseInsensitive) == 0
            && !ini.value(key).toString().isEmpty())
            return true;
    }
    return false;
#endif
}

} // namespace platform::db
