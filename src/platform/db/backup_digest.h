#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The digest a backup file carries: after the file's last page, a tag of 16 bytes and the SHA-256
// of every byte before the tag. SQLite reads the pages its header counts and nothing after them,
// so the file stays a database that any SQLite tool opens and checks, and a copy of the file
// takes its digest with it. A file that ends with its last page carries none: a backup of an
// earlier version.
namespace platform::db::backup {

// What the end of a file whose pages end at `pagesEnd` holds.
struct FileEnd
{
    bool sound = false;  // the pages alone, or the pages and a digest; else something else
    QByteArray digest{}; // empty: none
};
FileEnd fileEnd(const QString &path, qint64 pagesEnd);

// Whether appendDigest also makes sure that the file is on the disk: flushed beside the reading,
// which reads from memory what the disk is still being written from (SQLite then writes the file
// without waiting for the disk), and flushed again with its digest.
enum class Flush { No, Yes };

// Appends the digest of all the file holds, read back as SQLite wrote it; `waiting` is heard
// after every few megabytes read (it may throw to stop). Throws Error when the file cannot be
// read, written or flushed (SQLITE_FULL for a full disk).
void appendDigest(const QString &path, Flush flush, const std::function<void()> &waiting = {});

// Whether the first `pagesEnd` bytes of the file have the digest. `read` is heard after every
// few megabytes with the bytes read so far, and stops the reading with false (the answer is then
// false too) or with what it throws.
bool digestMatches(const QString &path,
                   qint64 pagesEnd,
                   const QByteArray &digest,
                   const std::function<bool(qint64 read)> &read = {});

} // namespace platform::db::backup
