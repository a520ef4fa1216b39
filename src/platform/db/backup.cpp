#include "backup.h"

#include "connection.h"
#include "decimal.h"
#include "query.h"
#include "schema.h"
#include "transaction.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QTemporaryFile>

#include <filesystem>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

// The first 16 bytes of every SQLite database file.
const QByteArray sqliteHeader("SQLite format 3", 16);

// Rows fetched from the server at a time, so that a large table never sits whole in memory.
constexpr int fetchRows = 5000;

QList<Table> permanentTables()
{
    QList<Table> tables;
    for (const auto &table : declaredTables()) {
        if (!table.temporary)
            tables.append(table);
    }
    return tables;
}

// A connection of its own to a backup file; it goes when the object goes.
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

// Writes the rows a query has ready into the table of the other database; returns how many.
int insertRows(QSqlQuery &rows, QSqlQuery &insert, const QList<Column> &columns)
{
    int count = 0;
    while (rows.next()) {
        for (int i = 0; i < columns.size(); ++i)
            insert.addBindValue(asDeclared(rows.value(i), columns.at(i).type));
        exec(insert);
        ++count;
    }
    return count;
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    auto *sqlite = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    if (!sqlite)
        throw Error(-1, u"The database handle is not available."_s);
    return sqlite;
}

// SQLite's online backup: one read of the whole file, so the copy is one moment of the
// database, and writers on other connections carry on meanwhile (write-ahead log).
void copySqlite(const QSqlDatabase &db, const QString &target)
{
    sqlite3 *source = sqliteHandle(db);
    sqlite3 *copy = nullptr;
    const auto closeCopy = qScopeGuard([&copy] { sqlite3_close(copy); });
    int rc = sqlite3_open_v2(QFile::encodeName(target).constData(),
                             &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    const auto failure = [&copy](int code) {
        return Error(code, QString::fromUtf8(copy ? sqlite3_errmsg(copy) : sqlite3_errstr(code)));
    };
    if (rc != SQLITE_OK)
        throw failure(rc);
    sqlite3_busy_timeout(copy, 30000);
    sqlite3_backup *backup = sqlite3_backup_init(copy, "main", source, "main");
    if (!backup)
        throw failure(sqlite3_errcode(copy));
    rc = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        throw Error(rc, QString::fromUtf8(sqlite3_errstr(rc)));
    if (finished != SQLITE_OK)
        throw failure(finished);
    // The copy stands alone, without a write-ahead log beside it.
    rc = sqlite3_exec(copy, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw failure(rc);
}

// Holds one read-only snapshot of a PostgreSQL database until it goes.
class Snapshot
{
public:
    explicit Snapshot(const QSqlDatabase &db)
        : m_db(db)
    {
        if (inTransaction(db))
            throw Error(-1, u"A backup cannot be taken inside a save."_s);
        if (!m_db.transaction())
            throw Error::fromSql(m_db.lastError(), u"BEGIN"_s, true);
        run(m_db, u"SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"_s);
    }
    ~Snapshot() { m_db.rollback(); }
    Snapshot(const Snapshot &) = delete;
    Snapshot &operator=(const Snapshot &) = delete;

private:
    QSqlDatabase m_db;
};

// Copies every table from PostgreSQL into the SQLite file, within one snapshot.
void copyPostgres(const QSqlDatabase &db, const QString &target)
{
    const FileConnection file(target, false);
    const QSqlDatabase out = file.db();
    const Snapshot snapshot(db);
    Transaction writing(out);
    for (const auto &table : permanentTables()) {
        const QStringList statements = createStatements(table, false);
        run(out, statements.first());
        auto insert = prepare(out, insertStatement(table, table.columns));
        run(db,
            u"DECLARE backup_rows NO SCROLL CURSOR FOR SELECT "_s + columnList(table.columns)
                + u" FROM "_s + quoted(table.name));
        for (int fetched = fetchRows; fetched == fetchRows;) {
            auto rows = run(db, u"FETCH %1 FROM backup_rows"_s.arg(fetchRows));
            fetched = insertRows(rows, insert, table.columns);
        }
        run(db, u"CLOSE backup_rows"_s);
        for (qsizetype i = 1; i < statements.size(); ++i)
            run(out, statements.at(i));
    }
    writing.commit();
}

bool samePath(const QString &a, const QString &b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

} // namespace

void writeBackup(const QSqlDatabase &db, const QString &path)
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
    if (isPostgres(db))
        copyPostgres(db, written);
    else
        copySqlite(db, written);
    std::error_code failed;
    std::filesystem::rename(std::filesystem::path(written.toStdU16String()),
                            std::filesystem::path(info.absoluteFilePath().toStdU16String()),
                            failed);
    if (failed)
        throw Error(failed.value(),
                    u"Cannot write the backup file "_s + path + u": "_s
                        + QString::fromStdString(failed.message()));
}

BackupCheck checkBackup(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return BackupCheck::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BackupCheck::Damaged;
    if (file.read(sqliteHeader.size()) != sqliteHeader)
        return BackupCheck::NotDatabase;
    file.close();
    try {
        const FileConnection backup(path, true);
        auto check = run(backup.db(), u"PRAGMA quick_check"_s);
        if (!check.next() || text(check, 0) != u"ok")
            return BackupCheck::Damaged;
        for (const auto &table : permanentTables()) {
            if (!tableExists(backup.db(), table.name))
                return BackupCheck::Foreign;
        }
    } catch (const Error &) {
        return BackupCheck::Damaged;
    }
    return BackupCheck::Valid;
}

void restoreBackup(const QSqlDatabase &db, const QString &path)
{
    if (checkBackup(path) != BackupCheck::Valid)
        throw Error(-1, u"The file is not a backup of this database: "_s + path);
    const FileConnection file(path, true);
    const QSqlDatabase backup = file.db();
    Transaction transaction(db);
    for (const auto &table : permanentTables()) {
        QSet<QString> present;
        for (const auto &name : columnNames(backup, table.name))
            present.insert(name.toLower());
        QList<Column> columns;
        for (const auto &column : table.columns) {
            if (present.contains(column.name.toLower()))
                columns.append(column);
        }
        run(db, u"DELETE FROM "_s + quoted(table.name));
        if (columns.isEmpty())
            continue;
        auto rows =
            run(backup, u"SELECT "_s + columnList(columns) + u" FROM "_s + quoted(table.name));
        auto insert = prepare(db, insertStatement(table, columns));
        insertRows(rows, insert, columns);
    }
    transaction.commit();
}

} // namespace platform::db
