/*
 * Keeps one home folder for the whole process, builds the paths of the files in it, and makes file
 * names and owner-only files and folders for it. resolveHome only works out a folder; setHome
 * stores and creates it, and has to run before the path functions, which otherwise give relative
 * paths.
 */
#include "home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
    // A --home with nothing after it is passed over, and the environment variable is tried next.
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
    makePrivateFolder(homeFolder());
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

// The order of steps matters: characters are replaced first, then the length is cut, then the ends
// are trimmed, and only then are device names looked for. "Bill 1//2" becomes "Bill 1--2" and then
// "Bill 1-2"; "..nul.txt" becomes "nul.txt" and then "_nul.txt".
QString safeFileName(const QString &text)
{
    QString name;
    for (const QChar c : text) {
        if (c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c))
            name += u'-';
        else
            name += c;
    }
    name = name.simplified();
    name.replace(QRegularExpression(u"-{2,}"_s), u"-"_s);
    name = name.left(120);
    if (!name.isEmpty() && name.back().isHighSurrogate()) // never half a character
        name.chop(1);
    // Done after the cut, which can itself leave a dot or blank at the end.
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' '))
        name.chop(1);
    while (!name.isEmpty() && (name.front() == u'.' || name.front() == u' '))
        name.remove(0, 1);
    static const QRegularExpression reserved(u"^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(name).hasMatch())
        name.prepend(u'_');
    return name.isEmpty() ? u"Report"_s : name;
}

bool makePrivateFolder(const QString &path)
{
    const QDir folder(path);
    if (folder.exists())
        return true;
    // The missing folders above it are made one by one, each for its owner alone.
    QString missing = folder.absolutePath();
    QStringList made;
    // Walks up to the nearest folder that exists. With only /a present, /a/b/c gives the list
    // /a/b, /a/b/c, so parents are made before their children.
    while (!QDir(missing).exists()) {
        made.prepend(missing);
        const QString above = QFileInfo(missing).absolutePath();
        // The root is its own parent; without this check a missing root would loop forever.
        if (above == missing)
            break;
        missing = above;
    }
    for (const QString &each : std::as_const(made)) {
        if (!QDir().mkdir(each))
            return QDir(each).exists();
        // The owner needs the execute right too, or the folder could not be entered.
        QFile::setPermissions(
            each, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return true;
}

void makePrivateFile(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool preparePrivateFile(const QString &path, bool *made)
{
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (made)
        *made = false;
    QFile file(path);
    // NewOnly fails when the file exists, so made becomes true only if this very call created it,
    // and existing content is never cut off.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, owner)) {
        if (made)
            *made = true;
        return true;
    }
    return file.exists() && QFileInfo(path).isFile() && QFile::setPermissions(path, owner);
}

} // namespace platform::settings
