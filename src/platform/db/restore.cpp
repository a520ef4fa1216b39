#include "backup.h"

#include "backup_digest.h"
#include "backup_file.h"
#include "connection.h"
#include "decimal.h"
#include "error.h"
#include "parts_index.h"
#include "query.h"
#include "restore_stamp.h"
#include "schema.h"
#include "transaction.h"
#include "versions.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <thread>

using namespace Qt::StringLiterals;

// The restore of a backup file, and the check of a file before it.
namespace platform::db {

namespace {

using backup::FileConnection;
using backup::LastProgress;
using backup::permanentTables;
using backup::sqliteHandle;
using backup::SqliteFile;

// The first 16 bytes of every SQLite database file.
const QByteArray sqliteHeader("SQLite format 3", 16);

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
    if (!backup::copyPages(file.handle(), destination, progress.tracked(), locked, beforeLast))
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
