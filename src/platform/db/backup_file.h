#pragma once

#include "backup.h"
#include "error.h"
#include "schema.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// What the backup's two halves share: the tables copied and the backup file opened through
// SQLite's own calls, which take a row in a fraction of the driver's time.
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
