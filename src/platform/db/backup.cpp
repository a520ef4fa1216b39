#include "backup.h"

#include "backup_digest.h"
#include "backup_file.h"
#include "connection.h"
#include "error.h"
#include "query.h"
#include "schema.h"

#include <platform/settings/clock.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QTemporaryFile>

#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <system_error>
#include <vector>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace backup {

QList<Table> permanentTables()
{
    QList<Table> tables;
    for (const auto &table : declaredTables()) {
        if (!table.temporary)
            tables.append(table);
    }
    return tables;
}

SqliteFile::SqliteFile(const QString &path, bool writable)
{
    // A file written is written on one thread only, without SQLite's locks between threads.
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX
                               : SQLITE_OPEN_READONLY;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK)
        throw failure(rc);
    sqlite3_busy_timeout(m_db, 30000);
}

SqliteFile::~SqliteFile()
{
    sqlite3_close_v2(m_db);
}

void SqliteFile::exec(const QString &sql) const
{
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_exec(m_db, text.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw failure(rc, sql);
}

Error SqliteFile::failure(int code, const QString &sql) const
{
    return sqliteError(m_db, code, sql);
}

bool noRoomLeft(int systemError)
{
#ifdef EDQUOT
    if (systemError == EDQUOT) // a user's share of the disk used up
        return true;
#endif
    return systemError == ENOSPC;
}

Error sqliteError(sqlite3 *db, int code, const QString &sql)
{
    // A write the file system refused for want of room is a full disk, whichever call met it
    // (SQLite tells some of them as an I/O error, and the online backup leaves its connection's
    // own message at "not an error").
    const int system = db && (code & 0xff) == SQLITE_IOERR ? sqlite3_system_errno(db) : 0;
    if ((code & 0xff) == SQLITE_FULL || noRoomLeft(system))
        return Error(SQLITE_FULL, QString::fromUtf8(sqlite3_errstr(SQLITE_FULL)), sql);
    const bool ownMessage = db && sqlite3_errcode(db) != SQLITE_OK;
    return Error(
        code, QString::fromUtf8(ownMessage ? sqlite3_errmsg(db) : sqlite3_errstr(code)), sql);
}

SqliteFile::Statement::Statement(const SqliteFile &file, const QString &sql)
    : m_file(file)
{
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(
        file.handle(), text.constData(), int(text.size()), &m_statement, nullptr);
    if (rc != SQLITE_OK)
        throw file.failure(rc, sql);
}

SqliteFile::Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

bool SqliteFile::Statement::step()
{
    if (m_ended) // SQLite would run the statement again from its start
        return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE) {
        m_ended = true;
        return false;
    }
    throw m_file.failure(rc, QString::fromUtf8(sqlite3_sql(m_statement)));
}

void SqliteFile::Statement::run()
{
    step();
    sqlite3_reset(m_statement);
    m_ended = false;
}

QList<Column> presentColumns(const SqliteFile &file, const Table &table)
{
    QSet<QString> present;
    SqliteFile::Statement info(file, u"SELECT name FROM pragma_table_info(?)"_s);
    const QByteArray name = table.name.toUtf8();
    sqlite3_bind_text(info.handle(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    while (info.step())
        present.insert(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info.handle(), 0)))
                .toLower());
    QList<Column> columns;
    for (const auto &column : table.columns) {
        if (present.contains(column.name.toLower()))
            columns.append(column);
    }
    return columns;
}

FileConnection::FileConnection(const QString &path, bool readOnly)
    : m_name(u"backup-file-%1"_s.arg(counter.fetchAndAddRelaxed(1)))
{
    auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
    db.setDatabaseName(path);
    if (readOnly)
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
    if (!db.open())
        throw Error(-1, u"Cannot open the backup file: "_s + db.lastError().text());
    installFunctions(db); // a backup of an earlier version has indexes on VAL
}

FileConnection::~FileConnection()
{
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase FileConnection::db() const
{
    return QSqlDatabase::database(m_name, false);
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    auto *sqlite = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    if (!sqlite)
        throw Error(-1, u"The database handle is not available."_s);
    return sqlite;
}

namespace {

// Pages copied between two reports of progress: 16 MB of 4 kB pages.
constexpr int pagesPerStep = 4096;

} // namespace

bool copyPages(sqlite3 *source,
               sqlite3 *destination,
               const CopyProgress &progress,
               const std::function<bool()> &locked,
               const std::function<bool()> &beforeLast)
{
    sqlite3_backup *copy = sqlite3_backup_init(destination, "main", source, "main");
    if (!copy)
        throw sqliteError(destination, sqlite3_errcode(destination));
    // Until it is finished, an unfinished copy is undone, whatever ends it.
    auto finish = qScopeGuard([&copy] { sqlite3_backup_finish(copy); });
    int rc = sqlite3_backup_step(copy, 0); // the locks taken, no page copied yet
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw sqliteError(destination, rc);
    if (locked && !locked())
        return false;
    while (rc == SQLITE_OK) {
        const int total = sqlite3_backup_pagecount(copy);
        const int remaining = sqlite3_backup_remaining(copy);
        if (progress)
            progress(total - remaining, total);
        if (remaining <= pagesPerStep && beforeLast && !beforeLast())
            return false;
        rc = sqlite3_backup_step(copy, remaining <= pagesPerStep ? -1 : pagesPerStep);
    }
    if (rc != SQLITE_DONE)
        throw sqliteError(destination, rc);
    finish.dismiss();
    rc = sqlite3_backup_finish(copy);
    if (rc != SQLITE_OK)
        throw sqliteError(destination, rc);
    return true;
}

LastProgress::LastProgress(CopyProgress to)
    : m_to(std::move(to))
{}

CopyProgress LastProgress::tracked()
{
    return [this](qint64 done, qint64 total) {
        m_done = done;
        m_total = total;
        tell();
    };
}

std::function<void()> LastProgress::again()
{
    return [this] { tell(); };
}

void LastProgress::tell()
{
    if (!m_to)
        return;
    try {
        m_to(m_done, m_total);
    } catch (...) {
        if (m_held) // a stop asked too late: what it would stop is done already
            return;
        m_stopped = true;
        throw;
    }
}

} // namespace backup

namespace {

using backup::LastProgress;
using backup::SqliteFile;

// The moment of the data a backup holds, written into its file's header (SQLite's user version,
// which nothing else of the program uses) in whole minutes since 1970.
void stampMoment(const SqliteFile &file, const QDateTime &moment)
{
    file.exec(u"PRAGMA user_version = "_s + QString::number(moment.toSecsSinceEpoch() / 60));
}

// SQLite's online backup: the pages of one moment of the database (a read transaction held
// over every step), while writers on other connections carry on (write-ahead log).
void copySqlite(const QSqlDatabase &db, const QString &target, const CopyProgress &progress)
{
    sqlite3 *source = backup::sqliteHandle(db);
    const SqliteFile copy(target, true);
    // Flushed to the disk once complete, beside the reading of its digest (writeBackup).
    copy.exec(u"PRAGMA synchronous = OFF"_s);
    const QDateTime moment = clock::now();
    const bool ownRead = sqlite3_get_autocommit(source) != 0;
    if (ownRead
        && sqlite3_exec(
               source, "BEGIN; SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr)
               != SQLITE_OK)
        throw backup::sqliteError(source, sqlite3_errcode(source));
    const auto endRead = qScopeGuard([source, ownRead] {
        if (ownRead)
            sqlite3_exec(source, "COMMIT", nullptr, nullptr, nullptr);
    });
    backup::copyPages(source, copy.handle(), progress);
    // The copy stands alone, without a write-ahead log beside it.
    copy.exec(u"PRAGMA journal_mode = DELETE"_s);
    stampMoment(copy, moment);
    // The indexes of parts go with the pages: a database restored from them needs not make its
    // own again (one restored by its rows, or into PostgreSQL, does).
}

// The tables of one snapshot of PostgreSQL into the file, written without a journal: the file
// takes its place only once it is complete. The tables the second connection copies are written
// beside it first, in files that go when the copy ends, whichever way it ends.
void copyPostgres(const QSqlDatabase &db, const QString &target, const CopyProgress &progress)
{
    const QString folder = QFileInfo(target).absolutePath();
    std::vector<std::unique_ptr<QTemporaryFile>> sideFiles;
    const auto sideFile = [&] {
        auto &side = sideFiles.emplace_back(
            std::make_unique<QTemporaryFile>(QDir(folder).filePath(u".backup-XXXXXX"_s)));
        if (!side->open())
            throw Error(-1,
                        u"Cannot write in the folder "_s + folder + u": "_s + side->errorString());
        side->close();
        return side->fileName();
    };
    const SqliteFile file(target, true);
    const QDateTime moment = clock::now(); // the snapshot is taken after it
    backup::copyPostgresToFile(db, file, sideFile, progress);
    stampMoment(file, moment);
}

bool samePath(const QString &a, const QString &b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

} // namespace

void writeBackup(const QSqlDatabase &db, const QString &path, const CopyProgress &progress)
{
    const QFileInfo info(path);
    if (info.isDir())
        throw Error(-1, u"The backup path names a folder: "_s + path);
    if (!isPostgres(db) && samePath(path, db.databaseName()))
        throw Error(-1, u"The backup cannot replace the database itself."_s);
    QTemporaryFile partial(QDir(info.absolutePath()).filePath(u".backup-XXXXXX"_s));
    if (!partial.open())
        throw Error(-1,
                    u"Cannot write in the folder "_s + info.absolutePath() + u": "_s
                        + partial.errorString());
    const QString written = partial.fileName();
    partial.close();
    LastProgress told(progress);
    try {
        if (isPostgres(db))
            copyPostgres(db, written, told.tracked());
        else
            copySqlite(db, written, told.tracked());
        // The file takes its place with its digest only, made as soon as it is complete. The
        // copy of a SQLite database is flushed to the disk beside it, as SQLite's commit did.
        backup::appendDigest(
            written, isPostgres(db) ? backup::Flush::No : backup::Flush::Yes, told.again());
    } catch (const Error &error) {
        // The partial file goes with its object; what SQLite kept beside it goes here.
        for (const auto &companion : {u"-journal"_s, u"-wal"_s, u"-shm"_s})
            QFile::remove(written + companion);
        if (error.number() != SQLITE_FULL)
            throw;
        throw Error(SQLITE_FULL,
                    QCoreApplication::translate(
                        "db",
                        "The disk of the folder %1 is full: the backup was not written, and "
                        "nothing of it is left there. Make room on that disk, or choose another "
                        "folder, and take the backup again.")
                        .arg(QDir::toNativeSeparators(info.absolutePath())),
                    error.sql());
    }
    std::error_code failed;
    std::filesystem::rename(std::filesystem::path(written.toStdU16String()),
                            std::filesystem::path(info.absoluteFilePath().toStdU16String()),
                            failed);
    if (failed)
        throw Error(failed.value(),
                    u"Cannot write the backup file "_s + path + u": "_s
                        + QString::fromStdString(failed.message()));
}

QDateTime backupMoment(const QString &path)
{
    try {
        const SqliteFile file(path, false);
        SqliteFile::Statement version(file, u"PRAGMA user_version"_s);
        if (version.step()) {
            if (const qint64 minutes = sqlite3_column_int64(version.handle(), 0); minutes > 0)
                return QDateTime::fromSecsSinceEpoch(minutes * 60);
        }
    } catch (const Error &) {
        return {};
    }
    return QFileInfo(path).lastModified();
}

} // namespace platform::db
