#pragma once

#include <QString>
#include <QStringList>

namespace platform::settings {

// The home folder holds data/Hospital.db, hospital.ini, the text report files, PICTURES/ and
// backups. Chosen by --home DIR, else HOSPITAL_HOME, else the per-user data folder.
QString resolveHome(const QStringList &arguments);
// Sets the home folder; a folder it makes is readable by its owner only.
void setHome(const QString &folder);
QString home();

QString databasePath(); // <home>/data/Hospital.db
QString iniPath();      // <home>/hospital.ini
QString picturesPath(); // <home>/PICTURES
// A file of the home folder by its fixed name (a report file such as "ODPBill.txt"); the name
// must be a plain file name, never a path.
QString homeFile(const QString &fileName);

// A text (a document's name, typed values in it) made a name every file system takes: no path
// separators, no characters Windows or Linux refuse, no name Windows keeps for a device, no
// leading or trailing dots or blanks, at most 120 characters; "Report" when nothing is left.
QString safeFileName(const QString &text);

// The home folder holds patient data, so what the program makes there is its user's alone:
// a folder it makes (with those above it) is open to its owner only; false when it cannot be
// made. A folder that is there already keeps its permissions.
bool makePrivateFolder(const QString &path);
// The file readable and writable by its owner only.
void makePrivateFile(const QString &path);
// Readies the file to be written for its owner alone before its first byte is: a missing file
// is made empty with those permissions (`made` tells), one that is there is made private. A
// QSaveFile written over it then makes its new copy private from the start too. False when the
// file can be neither made nor made private.
bool preparePrivateFile(const QString &path, bool *made = nullptr);

} // namespace platform::settings
