#pragma once

#include "backup.h"
#include "error.h"
#include "schema.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// What the backup, the restore and PostgreSQL's side of both share: the tables copied, the backup
// file opened through SQLite's own calls, which take a row in a fraction of the driver's time, or
// through the driver, and SQLite's copy of pages.
namespace platform::db::backup {

// Every declared table but the scratch tables.
QList<Table> permanentTables();

// An SQLite file opened through SQLite's own calls; closed when the object goes.
class SqliteFile
{
public:
    SqliteFile(const QString &path, bool writable);
    ~SqliteFile();
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    sqlite3 *handle() const { return m_db; }
    // Runs statements without values; throws Error when one fails.
    void exec(const QString &sql) const;
    // A statement prepared on the file, finalized when the object goes.
    class Statement
    {
    public:
        Statement(const SqliteFile &file, const QString &sql);
        ~Statement();
        Statement(const Statement &) = delete;
        Statement &operator=(const Statement &) = delete;
        sqlite3_stmt *handle() const { return m_statement; }
        // The next row (true) or the end (false, also when asked again after the end); throws
        // Error on a failure.
        bool step();
        // Runs a statement that returns no rows, then makes it ready to run again.
        void run();

    private:
        const SqliteFile &m_file;
        sqlite3_stmt *m_statement = nullptr;
        bool m_ended = false;
    };
    Error failure(int code, const QString &sql = {}) const;

private:
    sqlite3 *m_db = nullptr;
};

// Whether a call refused by the system (its errno) met a full disk.
bool noRoomLeft(int systemError);

// The error of a failed SQLite call on the handle (none: the code alone); a full disk, however
// SQLite tells it, is SQLITE_FULL.
Error sqliteError(sqlite3 *db, int code, const QString &sql = {});

// The SQLite file's columns of a table that the declaration has, in the declaration's order.
QList<Column> presentColumns(const SqliteFile &file, const Table &table);

// A connection of its own to a backup file, through the driver; it goes when the object goes.
class FileConnection
{
public:
    FileConnection(const QString &path, bool readOnly);
    ~FileConnection();
    FileConnection(const FileConnection &) = delete;
    FileConnection &operator=(const FileConnection &) = delete;

    QSqlDatabase db() const;

private:
    static inline QAtomicInt counter;
    QString m_name;
};

// The SQLite handle under the driver's connection; throws Error when there is none.
sqlite3 *sqliteHandle(const QSqlDatabase &db);

// Copies every page of one SQLite database into another with SQLite's online backup, a step
// of pages at a time with the progress between steps; the destination's write transaction lasts
// from the first step to the last, so that it takes every page or none. `locked` runs once the
// destination is locked, before any page is copied, and `beforeLast` before the last step, which
// commits; false from either stops the copy, which then keeps nothing.
bool copyPages(sqlite3 *source,
               sqlite3 *destination,
               const CopyProgress &progress,
               const std::function<bool()> &locked = {},
               const std::function<bool()> &beforeLast = {});

// A copy's progress that can tell its last figures again: what it hears while the copy waits
// for the check, so that a cancel ends the wait. It knows whether a stop asked (the progress
// threw) ended the copy. Held, once the copy has replaced the database, it is still told, but a
// stop asked is no longer heard: the restore goes on to its end.
class LastProgress
{
public:
    explicit LastProgress(CopyProgress to);
    CopyProgress tracked();
    std::function<void()> again();
    void hold() { m_held = true; }
    bool stopped() const { return m_stopped; }

private:
    void tell();

    CopyProgress m_to;
    qint64 m_done = 0;
    qint64 m_total = 0;
    bool m_held = false;
    bool m_stopped = false;
};

// PostgreSQL's side: the tables of one snapshot copied into the backup file, with their keys and
// unique indexes (a restore makes the others), and the file's rows copied into the tables (inside
// the caller's transaction). The copy out runs on two connections
// that share the snapshot: the second one writes each of its tables into a file of its own, a
// new empty file that `sideFile` gives and the caller removes afterwards, and the tables join the
// backup file as they are done. On one connection only when a second one cannot be opened.
void copyPostgresToFile(const QSqlDatabase &db,
                        const SqliteFile &file,
                        const std::function<QString()> &sideFile,
                        const CopyProgress &progress);
void copyFileToPostgres(const QSqlDatabase &db,
                        const SqliteFile &file,
                        const CopyProgress &progress);

} // namespace platform::db::backup
