#pragma once

#include <QString>
#include <QStringList>

namespace platform::settings {

// The home folder holds data/Hospital.db, hospital.ini, the text report files, PICTURES/ and
// backups. Chosen by --home DIR, else HOSPITAL_HOME, else the per-user data folder.
QString resolveHome(const QStringList &arguments);
void setHome(const QString &folder);
QString home();

QString databasePath();  // <home>/data/Hospital.db
QString iniPath();       // <home>/hospital.ini
QString picturesPath();  // <home>/PICTURES
// A file of the home folder by its fixed name (a report file such as "ODPBill.txt"); the name
// must be a plain file name, never a path.
QString homeFile(const QString &fileName);

} // namespace platform::settings
