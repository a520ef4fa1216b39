/*
 * Stores settings in one INI file per application name, under section/key. Each call works out the
 * file and opens it anew, so a folder given to setStoreFolder counts from the next call on.
 */
#include "settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace platform::settings {

namespace {

QString &storeFolder()
{
    static QString folder;
    return folder;
}

QString storeFile(const QString &application)
{
    QString folder = storeFolder();
    // Without a folder set through setStoreFolder, the user's standard configuration folder is
    // used.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    QString name = application;
    // Keeps the name to one plain file: "My App/2" becomes "My_App_2.ini". Names that differ only
    // in replaced characters share a file.
    name.replace(QRegularExpression(u"[^A-Za-z0-9_.-]"_s), u"_"_s);
    return QDir(folder).filePath(name + u".ini"_s);
}

} // namespace

QVariant get(const QString &application,
             const QString &section,
             const QString &key,
             const QVariant &fallback)
{
    QSettings store(storeFile(application), QSettings::IniFormat);
    return store.value(section + u'/' + key, fallback);
}

void save(const QString &application,
          const QString &section,
          const QString &key,
          const QVariant &value)
{
    QSettings store(storeFile(application), QSettings::IniFormat);
    // The value is written out at the latest when store goes out of scope.
    store.setValue(section + u'/' + key, value);
}

// Only the text "True", in any letter case, counts as set; a missing key or other text such as "1"
// gives false.
bool getFlag(const QString &application, const QString &section, const QString &key)
{
    return get(application, section, key, u"False"_s)
               .toString()
               .compare(u"True"_s, Qt::CaseInsensitive)
           == 0;
}

void saveFlag(const QString &application, const QString &section, const QString &key, bool value)
{
    save(application, section, key, value ? u"True"_s : u"False"_s);
}

void setStoreFolder(const QString &folder)
{
    storeFolder() = folder;
}

} // namespace platform::settings
