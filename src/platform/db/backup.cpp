#include "backup.h"

#include "backup_digest.h"
#include "backup_file.h"
#include "connection.h"
#include "decimal.h"
#include "parts_index.h"
#include "query.h"
#include "restore_stamp.h"
#include "schema.h"
#include "transaction.h"
#include "versions.h"

#include <platform/settings/clock.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QTemporaryFile>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <thread>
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

} // namespace backup

namespace {

using backup::permanentTables;
using backup::SqliteFile;

// The first 16 bytes of every SQLite database file.
const QByteArray sqliteHeader("SQLite format 3", 16);

// Pages copied between two reports of progress: 16 MB of 4 kB pages.
constexpr int pagesPerStep = 4096;

// A connection of its own to a backup file, through the driver; it goes when the object goes.
class FileConnection
{
public:
    FileConnection(const QString &path, bool readOnly)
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
    ~FileConnection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    FileConnection(const FileConnection &) = delete;
    FileConnection &operator=(const FileConnection &) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    static inline QAtomicInt counter;
    QString m_name;
};

// A value as the declared type of its column stores it, whichever backend it came from.
QVariant asDeclared(const QVariant &value, Type type)
{
    switch (type) {
    case Type::Text:
    case Type::Memo:
        return value.isNull() ? QString(u""_s) : value.toString();
    case Type::YesNo:
        return value.isNull() ? 0 : (value.toDouble() != 0 ? 1 : 0);
    case Type::Integer:
    case Type::Ordinal: {
        if (value.isNull())
            return QVariant(QMetaType(QMetaType::LongLong));
        bool whole = false;
        const qlonglong number = value.toLongLong(&whole);
        return whole ? number : qlonglong(value.toDouble());
    }
    case Type::Number:
        return value.isNull() ? QVariant(QMetaType(QMetaType::Double)) : QVariant(value.toDouble());
    case Type::Amount: // exact either way: a NUMERIC's digits, or a REAL to its 15 digits
        if (value.isNull())
            return QVariant(QMetaType(QMetaType::Double));
        if (decimalDigits(value))
            return value;
        if (const QVariant exact = decimalOfDouble(value.toDouble()); exact.isValid())
            return exact;
        return value.toDouble(); // not a number: as it was
    }
    return value;
}

QString columnList(const QList<Column> &columns)
{
    QStringList names;
    for (const auto &column : columns)
        names << quoted(column.name);
    return names.join(u", "_s);
}

QString insertStatement(const Table &table, const QList<Column> &columns)
{
    const QStringList marks(columns.size(), u"?"_s);
    return u"INSERT INTO "_s + quoted(table.name) + u" ("_s + columnList(columns) + u") VALUES ("_s
           + marks.join(u", "_s) + u")"_s;
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    auto *sqlite = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    if (!sqlite)
        throw Error(-1, u"The database handle is not available."_s);
    return sqlite;
}

Error sqliteFailure(sqlite3 *db, int code)
{
    return backup::sqliteError(db, code);
}

// Copies every page of one SQLite database into another with SQLite's online backup, a step
// of pages at a time with the progress between steps; the destination's write transaction lasts
// from the first step to the last, so that it takes every page or none. `locked` runs once the
// destination is locked, before any page is copied, and `beforeLast` before the last step, which
// commits; false from either stops the copy, which then keeps nothing.
bool copyPages(sqlite3 *source,
               sqlite3 *destination,
               const CopyProgress &progress,
               const std::function<bool()> &locked = {},
               const std::function<bool()> &beforeLast = {})
{
    sqlite3_backup *copy = sqlite3_backup_init(destination, "main", source, "main");
    if (!copy)
        throw sqliteFailure(destination, sqlite3_errcode(destination));
    // Until it is finished, an unfinished copy is undone, whatever ends it.
    auto finish = qScopeGuard([&copy] { sqlite3_backup_finish(copy); });
    int rc = sqlite3_backup_step(copy, 0); // the locks taken, no page copied yet
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw sqliteFailure(destination, rc);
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
        throw sqliteFailure(destination, rc);
    finish.dismiss();
    rc = sqlite3_backup_finish(copy);
    if (rc != SQLITE_OK)
        throw sqliteFailure(destination, rc);
    return true;
}

// SQLite's online backup: the pages of one moment of the database (a read transaction held
// over every step), while writers on other connections carry on (write-ahead log).
// The moment of the data a backup holds, written into its file's header (SQLite's user version,
// which nothing else of the program uses) in whole minutes since 1970.
void stampMoment(const SqliteFile &file, const QDateTime &moment)
{
    file.exec(u"PRAGMA user_version = "_s + QString::number(moment.toSecsSinceEpoch() / 60));
}

void copySqlite(const QSqlDatabase &db, const QString &target, const CopyProgress &progress)
{
    sqlite3 *source = sqliteHandle(db);
    const SqliteFile copy(target, true);
    // Flushed to the disk once complete, beside the reading of its digest (writeBackup).
    copy.exec(u"PRAGMA synchronous = OFF"_s);
    const QDateTime moment = clock::now();
    const bool ownRead = sqlite3_get_autocommit(source) != 0;
    if (ownRead
        && sqlite3_exec(
               source, "BEGIN; SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr)
               != SQLITE_OK)
        throw sqliteFailure(source, sqlite3_errcode(source));
    const auto endRead = qScopeGuard([source, ownRead] {
        if (ownRead)
            sqlite3_exec(source, "COMMIT", nullptr, nullptr, nullptr);
    });
    copyPages(source, copy.handle(), progress);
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

// The rows of the table in the file into the SQLite database, a statement a row.
void copyRows(const QSqlDatabase &source,
              const QSqlDatabase &db,
              const Table &table,
              const QList<Column> &columns,
              const CopyProgress &progress,
              qint64 &done)
{
    auto rows = run(source, u"SELECT "_s + columnList(columns) + u" FROM "_s + quoted(table.name));
    auto insert = prepare(db, insertStatement(table, columns));
    while (rows.next()) {
        for (int i = 0; i < columns.size(); ++i)
            insert.addBindValue(asDeclared(rows.value(i), columns.at(i).type));
        exec(insert);
        if (progress && ++done % 10000 == 0)
            progress(done, 0);
    }
}

// The rows of every table of the file into the SQLite database, a statement a row.
void copyRowsToSqlite(const QSqlDatabase &db, const QString &path, const CopyProgress &progress)
{
    const FileConnection file(path, true);
    const QSqlDatabase source = file.db();
    qint64 done = 0;
    for (const auto &table : permanentTables()) {
        QSet<QString> present;
        for (const auto &name : columnNames(source, table.name))
            present.insert(name.toLower());
        QList<Column> columns;
        for (const auto &column : table.columns) {
            if (present.contains(column.name.toLower()))
                columns.append(column);
        }
        // the parts are made from the rows once they are in: quicker than row by row
        for (const auto &column : table.searchedAnywhere) {
            for (const auto &statement : parts::dropStatements(db, table, column))
                run(db, statement);
        }
        run(db, u"DELETE FROM "_s + quoted(table.name));
        if (!columns.isEmpty())
            copyRows(source, db, table, columns, progress, done);
        for (const auto &column : table.searchedAnywhere) {
            for (const auto &statement : parts::makeStatements(db, table, column))
                run(db, statement);
        }
    }
}

// What can be told of a file without reading it through: whether it is a backup of this system,
// where its pages end and the digest it carries.
struct Outline
{
    BackupCheck check = BackupCheck::Valid;
    bool foreign = false; // without the tables of this system
    qint64 pagesEnd = 0;
    QByteArray digest = {}; // none: a backup of an earlier version
};

Outline outline(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {BackupCheck::Missing};
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {BackupCheck::Damaged};
        if (file.read(sqliteHeader.size()) != sqliteHeader)
            return {BackupCheck::NotDatabase};
    }
    Outline found;
    try {
        const FileConnection backup(path, true);
        // The pages the header counts must all be there.
        const auto pages = scalar(backup.db(), u"PRAGMA page_count"_s);
        const auto pageBytes = scalar(backup.db(), u"PRAGMA page_size"_s);
        if (!pages || !pageBytes)
            return {BackupCheck::Damaged};
        found.pagesEnd = pages->toLongLong() * pageBytes->toLongLong();
        for (const auto &table : permanentTables()) {
            // A backup made before the documents kept versions, or before restores left their
            // mark, has none; it is restored without them.
            if (!tableExists(backup.db(), table.name) && table.name != documentVersionTable().name
                && table.name != restoreStampTable().name)
                found.foreign = true;
        }
    } catch (const Error &) {
        return {BackupCheck::Damaged};
    }
    const backup::FileEnd end = backup::fileEnd(path, found.pagesEnd);
    if (!end.sound)
        return {BackupCheck::Damaged};
    found.digest = end.digest;
    return found;
}

// SQLite's quick_check of every page of the file.
bool pagesSound(const SqliteFile &file)
{
    SqliteFile::Statement check(file, u"PRAGMA quick_check"_s);
    return check.step()
           && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(check.handle(), 0)), "ok")
                  == 0;
}

// The whole check of a file on threads of its own, beside the copy that reads the same pages:
// SQLite's check of every page, and the comparison of the digest it carries with its bytes.
class FileCheck
{
public:
    FileCheck(const QString &path, const Outline &outline)
        : m_pending(outline.digest.isEmpty() ? 1 : 2)
        , m_pages([this, path] { checkPages(path); })
        , m_digest(outline.digest.isEmpty() ? std::thread() : std::thread([this, path, outline] {
            compareDigest(path, outline);
        }))
    {}
    ~FileCheck()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
            if (m_handle)
                sqlite3_interrupt(m_handle);
        }
        m_pages.join();
        if (m_digest.joinable())
            m_digest.join();
    }
    FileCheck(const FileCheck &) = delete;
    FileCheck &operator=(const FileCheck &) = delete;

    // Waits for the verdict, `waiting` heard every tenth of a second meanwhile (it may throw): a
    // fault found by either check ends the wait.
    bool sound(const std::function<void()> &waiting)
    {
        std::unique_lock lock(m_mutex);
        while (m_pending > 0 && !m_failed) {
            m_ended.wait_for(lock, std::chrono::milliseconds(100));
            lock.unlock();
            if (waiting)
                waiting();
            lock.lock();
        }
        return !m_failed;
    }

private:
    void checkPages(const QString &path)
    {
        bool sound = false;
        try {
            const SqliteFile file(path, false);
            {
                const std::lock_guard lock(m_mutex);
                m_handle = file.handle();
            }
            sound = !m_stop && pagesSound(file);
        } catch (const Error &) {
            sound = false;
        }
        const std::lock_guard lock(m_mutex);
        m_handle = nullptr;
        tell(sound);
    }
    void compareDigest(const QString &path, const Outline &outline)
    {
        bool sound = false;
        try {
            sound = backup::digestMatches(
                path, outline.pagesEnd, outline.digest, [this](qint64) { return !m_stop; });
        } catch (const Error &) {
            sound = false;
        }
        const std::lock_guard lock(m_mutex);
        tell(sound);
    }
    // Under the lock.
    void tell(bool sound)
    {
        --m_pending;
        m_failed = m_failed || !sound;
        m_ended.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_ended;
    sqlite3 *m_handle = nullptr;
    std::atomic<bool> m_stop = false;
    int m_pending = 0;
    bool m_failed = false;
    std::thread m_pages;
    std::thread m_digest;
};

// A copy's progress that can tell its last figures again: what it hears while the copy waits
// for the check, so that a cancel ends the wait. It knows whether a stop asked (the progress
// threw) ended the copy. Held, once the copy has replaced the database, it is still told, but a
// stop asked is no longer heard: the restore goes on to its end.
class LastProgress
{
public:
    explicit LastProgress(CopyProgress to)
        : m_to(std::move(to))
    {}
    CopyProgress tracked()
    {
        return [this](qint64 done, qint64 total) {
            m_done = done;
            m_total = total;
            tell();
        };
    }
    std::function<void()> again()
    {
        return [this] { tell(); };
    }
    void hold() { m_held = true; }
    bool stopped() const { return m_stopped; }

private:
    void tell()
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

    CopyProgress m_to;
    qint64 m_done = 0;
    qint64 m_total = 0;
    bool m_held = false;
    bool m_stopped = false;
};

int pageSize(sqlite3 *db)
{
    sqlite3_stmt *statement = nullptr;
    int size = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        size = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return size;
}

// What a restore leaves besides the backup's rows, in its transaction: the versions' counter above
// the one of the data replaced, so that no version read before the restore is given again, and
// the restore's mark. Returns the mark.
QString markRestored(const QSqlDatabase &db, const QString &path, qint64 liveCounter)
{
    raiseVersionCounter(db, liveCounter);
    return stampRestore(db, backupMoment(path));
}

// The restore's last steps, in its transaction: its mark, what the caller adds, the commit.
Restored finishRestore(const QSqlDatabase &db,
                       Transaction &transaction,
                       const QString &path,
                       qint64 liveCounter,
                       const RestoreSteps &steps)
{
    const QString stamp = markRestored(db, path, liveCounter);
    if (steps.afterwards)
        steps.afterwards(db);
    transaction.commit();
    restoreCommitted(db, stamp);
    return Restored::Done;
}

// The file's pages in place of the database's, where both have pages of one size (a database in
// write-ahead mode takes no other); none when they have not.
std::optional<Restored> replacePages(const QSqlDatabase &db,
                                     const QString &path,
                                     const RestoreSteps &steps,
                                     FileCheck &check,
                                     LastProgress &progress)
{
    const SqliteFile file(path, false);
    sqlite3 *destination = sqliteHandle(db);
    if (pageSize(file.handle()) != pageSize(destination))
        return std::nullopt;
    const auto mayReplace = [&] {
        if (!steps.mayReplace)
            return true;
        // Others can no longer write, and may still read what was there: the check reads that.
        const FileConnection reader(db.databaseName(), true);
        return steps.mayReplace(reader.db());
    };
    bool refused = false;
    const qint64 live = versionCounter(db);
    const auto locked = [&] { return !(refused = !mayReplace()); };
    const auto beforeLast = [&] { return check.sound(progress.again()); };
    if (!copyPages(file.handle(), destination, progress.tracked(), locked, beforeLast))
        return refused ? Restored::Refused : Restored::Damaged;
    // The database is the file's from here on: what is left is done whatever is asked.
    progress.hold();
    // The database keeps its write-ahead log, and takes what this version declares: a backup from
    // PostgreSQL brings the tables' rows with their unique indexes only, whose others are made
    // here from the rows, the progress telling them made.
    run(db, u"PRAGMA journal_mode = WAL"_s);
    createMissing(db, nullptr, progress.tracked());
    Transaction transaction(db);
    return finishRestore(db, transaction, path, live, steps);
}

// The restore of a file found fit, by its pages where it can be, else by its rows.
Restored restoreChecked(const QSqlDatabase &db,
                        const QString &path,
                        const RestoreSteps &steps,
                        FileCheck &check,
                        LastProgress &progress)
{
    if (!isPostgres(db) && !inTransaction(db)) {
        if (const auto replaced = replacePages(db, path, steps, check, progress))
            return *replaced;
    }
    Transaction transaction(db);
    if (steps.mayReplace && !steps.mayReplace(db))
        return Restored::Refused;
    const qint64 live = versionCounter(db);
    try {
        if (isPostgres(db)) {
            const SqliteFile source(path, false);
            backup::copyFileToPostgres(db, source, progress.tracked());
        } else {
            copyRowsToSqlite(db, path, progress.tracked());
        }
    } catch (const Error &) {
        if (!check.sound(progress.again())) // a damaged page stopped the copy
            return Restored::Damaged;
        throw;
    }
    if (!check.sound(progress.again()))
        return Restored::Damaged;
    return finishRestore(db, transaction, path, live, steps);
}

// A restore stopped before it replaced anything: SQLite's copy of the pages writes the database
// at its last step only, the copy of the rows at its commit, and a stop is heard before either;
// what they wrote until then was undone as the stop went through them. Confirms that it was:
// the connection holds no transaction, nor one the server began for the copy. Throws Error
// when it does.
void confirmNothingTaken(const QSqlDatabase &db)
{
    bool undone = !inTransaction(db);
    if (undone && isPostgres(db)) {
        const auto none = scalar(db, u"SELECT pg_current_xact_id_if_assigned() IS NULL"_s);
        undone = none && none->toBool();
    } else if (undone) {
        undone = sqlite3_txn_state(sqliteHandle(db), nullptr) == SQLITE_TXN_NONE;
    }
    if (!undone)
        throw Error(-1, u"The stopped restore was not undone on its connection."_s);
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

BackupCheck checkBackup(const QString &path, bool throughout, const CopyProgress &progress)
{
    const Outline file = outline(path);
    if (file.check != BackupCheck::Valid)
        return file.check;
    if (!file.digest.isEmpty()
        && !backup::digestMatches(path, file.pagesEnd, file.digest, [&](qint64 read) {
               if (progress)
                   progress(read, file.pagesEnd);
               return true;
           }))
        return BackupCheck::Damaged;
    if (throughout) {
        try {
            if (!pagesSound(SqliteFile(path, false)))
                return BackupCheck::Damaged;
        } catch (const Error &) {
            return BackupCheck::Damaged;
        }
    }
    return file.foreign ? BackupCheck::Foreign : BackupCheck::Valid;
}

Restored restoreBackup(const QSqlDatabase &db, const QString &path, const RestoreSteps &steps)
{
    const Outline file = outline(path);
    if (file.check != BackupCheck::Valid || file.foreign)
        throw Error(-1, u"The file is not a backup of this database: "_s + path);
    const bool joined = inTransaction(db);
    FileCheck check(path, file);
    LastProgress progress(steps.progress);
    try {
        return restoreChecked(db, path, steps, check, progress);
    } catch (...) {
        // A stop asked inside the caller's transaction goes on to the caller, whose transaction
        // holds what was copied.
        if (!progress.stopped() || joined)
            throw;
    }
    confirmNothingTaken(db);
    return Restored::Stopped;
}

} // namespace platform::db
