#pragma once

#include <QString>

// hospital.ini can hold database passwords, so it is kept private to its owner.
namespace platform::db {

// Makes the file readable and writable by its owner only (created empty when missing), so that
// what is written into it next is never readable by others.
void restrictToOwner(const QString &path);

// True when a section of the file holds a password and users other than its owner may read the
// file. Always false where the file system keeps no such permissions (Windows).
bool passwordReadableByOthers(const QString &iniPath);

} // namespace platform::db
