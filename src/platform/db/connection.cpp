#include "connection.h"

#include "condition.h"
#include "config_access.h"
#include "dialect.h"
#include "postgres.h"
#include "query.h"
#include "restore_stamp.h"
#include "schema.h"
#include "transaction.h"
#include "versions.h"

#include <platform/settings/home.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>

#include <algorithm>
#include <optional>
#include <sqlite3.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

// A value of hospital.ini as it was written: QSettings reads one with commas as a list.
QString writtenValue(const QVariant &value)
{
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',')
                                                    : value.toString();
}

// lock_timeout_ms of the section, when it is written there.
void readLockTimeout(const QSettings &ini, Config &config)
{
    const QString key = u"lock_timeout_ms"_s;
    if (!ini.contains(key))
        return;
    const QString written = writtenValue(ini.value(key));
    bool number = false;
    const int ms = written.trimmed().toInt(&number);
    if (number && ms >= 0 && ms <= maxLockTimeoutMs)
        config.lockTimeoutMs = ms;
    else
        config.refusedLockTimeout = written;
}

} // namespace

Config readConfig(const QString &iniPath, const QString &defaultSqlitePath, const QString &section)
{
    Config config;
    config.sqlitePath = defaultSqlitePath;
    if (!QFileInfo::exists(iniPath))
        return config;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(section);
    const QString backend = ini.value(u"backend"_s, u"sqlite"_s).toString().toLower();
    if (backend == u"postgresql" || backend == u"postgres") {
        config.backend = Config::Backend::Postgres;
        config.host = ini.value(u"host"_s, config.host).toString();
        config.port = ini.value(u"port"_s, config.port).toInt();
        config.database = ini.value(u"database"_s, config.database).toString();
        config.user = ini.value(u"user"_s).toString();
        config.password = ini.value(u"password"_s).toString();
        config.schema = ini.value(u"schema"_s).toString();
    } else {
        const QString path = ini.value(u"path"_s).toString();
        if (!path.isEmpty())
            config.sqlitePath = QDir(QFileInfo(iniPath).absolutePath()).absoluteFilePath(path);
    }
    readLockTimeout(ini, config);
    return config;
}

bool hasConfigSection(const QString &iniPath, const QString &section)
{
    if (!QFileInfo(iniPath).isFile())
        return false;
    const QSettings ini(iniPath, QSettings::IniFormat);
    return ini.childGroups().contains(section);
}

bool writeConfig(const QString &iniPath, const Config &config)
{
    restrictToOwner(iniPath); // before the password is written into it
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(u"database"_s);
    if (config.backend == Config::Backend::Postgres) {
        ini.setValue(u"backend"_s, u"postgresql"_s);
        ini.setValue(u"host"_s, config.host);
        ini.setValue(u"port"_s, config.port);
        ini.setValue(u"database"_s, config.database);
        ini.setValue(u"user"_s, config.user);
        if (!config.password.isEmpty())
            ini.setValue(u"password"_s, config.password);
        if (!config.schema.isEmpty())
            ini.setValue(u"schema"_s, config.schema);
    } else {
        ini.setValue(u"backend"_s, u"sqlite"_s);
    }
    ini.endGroup();
    ini.sync();
    restrictToOwner(iniPath);
    return ini.status() == QSettings::NoError;
}

namespace {

// VAL(x) as SQLite's CAST(x AS REAL) reads it, Null as 0 (see dialect.h): for statements that
// name it without going through inDialect(), and for the indexes of a database made by an earlier
// version until start-up makes them again.
void sqliteVal(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        sqlite3_result_int64(context, 0);
    else
        sqlite3_result_double(context, sqlite3_value_double(argv[0]));
}

// How long the server lets a session of the program wait idle inside a transaction. The
// program's transactions never wait for the user; a backup's snapshot, which waits while the file
// is written, lifts it for itself.
constexpr int idleInTransactionMs = 60000;

void preparePostgres(const QSqlDatabase &db, const Config &config)
{
    QString settings = u"SET client_min_messages = warning; "_s;
    if (!config.schema.isEmpty())
        settings += u"SET search_path TO "_s + settingIdentifier(config.schema) + u"; "_s;
    // A save is acknowledged only once the server has it on disk, whatever the server's default.
    // A workstation that stops in the middle of a save (a frozen program, a network gone) holds
    // what the save has locked only for a while: the server ends a session left idle inside a
    // transaction, and finds a workstation that no longer answers on the network.
    // The server's lock_timeout = 0 is a wait without end; the program's waits are bounded, and
    // its 0 is none (a millisecond).
    run(db,
        settings + u"SET lock_timeout = "_s + QString::number(qMax(1, config.lockTimeoutMs))
            + u"; SET synchronous_commit = on; SET idle_in_transaction_session_timeout = "_s
            + QString::number(idleInTransactionMs)
            + u"; SET tcp_keepalives_idle = 30; SET tcp_keepalives_interval = 10;"
              u" SET tcp_keepalives_count = 3"_s);
    // The schema is made only where it is missing: its owner needs no right to make schemas in
    // the database. Two workstations making it at once: the one that comes second finds it made.
    if (config.schema.isEmpty() || !scalar(db, u"SELECT current_schema() IS NULL"_s)->toBool())
        return;
    try {
        run(db, u"CREATE SCHEMA IF NOT EXISTS "_s + settingIdentifier(config.schema));
    } catch (const Error &error) {
        if (!error.isUniqueViolation())
            throw;
    }
}

// Whether a connection's scratch tables exist: made on PostgreSQL only when a statement first
// names one of them (most connections never do, and making them costs the server more than the
// rest of a connection's start), in the open transaction when there is one (it may still undo
// them), never on a connection opened for reading.
enum class Scratch { Missing, Made, MadeInTransaction, Never };

// How each open connection was opened, so that a lost one can be opened again alike.
struct Opened
{
    Config config;
    bool readOnly = false;
    Scratch scratch = Scratch::Missing;
};

QMutex openedMutex;
QHash<QString, Opened> opened;

Scratch scratchAtOpen(const Config &config, bool readOnly)
{
    if (readOnly)
        return Scratch::Never;
    return config.backend == Config::Backend::Postgres ? Scratch::Missing : Scratch::Made;
}

void remember(const QString &name, const Config &config, bool readOnly)
{
    const QMutexLocker lock(&openedMutex);
    opened.insert(name, {config, readOnly, scratchAtOpen(config, readOnly)});
}

void setScratch(const QString &name, Scratch scratch)
{
    const QMutexLocker lock(&openedMutex);
    const auto found = opened.find(name);
    if (found != opened.end())
        found->scratch = scratch;
}

// The names of the scratch tables in lower case, kept until more tables are declared.
QStringList scratchNames()
{
    static QMutex mutex;
    static qsizetype declared = -1;
    static QStringList names;
    const QMutexLocker lock(&mutex);
    if (declared != declaredTables().size()) {
        names.clear();
        for (const auto &table : declaredTables()) {
            if (table.temporary)
                names << table.name.toLower();
        }
        declared = declaredTables().size();
    }
    return names;
}

} // namespace

namespace {

void installPostgresFunctions(const QSqlDatabase &db)
{
    // The functions as this version writes them: every start after the first reads that once.
    const QString present =
        u"SELECT COUNT(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
        u" WHERE n.nspname = current_schema() AND (p.proname = 'val' AND p.prosrc IN (?, ?)"
        u" OR p.proname = 'document_changed' AND p.prosrc = ?)"_s;
    const QVariantList bodies{valTextBody(), valNumberBody(), documentChangedBody()};
    if (const auto found = scalar(db, present, bodies); found && found->toInt() >= 3)
        return;
    // Workstations that connect at the same moment take turns: two creating the functions at
    // once would collide in the catalogue.
    constexpr qint64 functionsLock = 0x48535056414c; // any number, the same everywhere
    run(db, u"SELECT pg_advisory_lock(?)"_s, {functionsLock});
    const auto unlock = qScopeGuard([&db] {
        try {
            run(db, u"SELECT pg_advisory_unlock(?)"_s, {functionsLock});
        } catch (const Error &) {
            // a lost connection has given the lock back already
        }
    });
    // The refusals' function, which no index uses, is made at once where it is missing (an
    // earlier version's database) or written otherwise.
    run(db, documentChangedFunction());
    // Those of an earlier version, which its indexes use, are made again with the indexes by
    // createMissing (in the transaction of the start-up).
    const QString any = u"SELECT COUNT(*) FROM pg_proc p JOIN pg_namespace n"
                        u" ON n.oid = p.pronamespace"
                        u" WHERE p.proname = 'val' AND n.nspname = current_schema()"_s;
    if (const auto found = scalar(db, any); found && found->toInt() > 0)
        return;
    run(db, valFunctions());
}

} // namespace

void installFunctions(const QSqlDatabase &db)
{
    if (isPostgres(db)) {
        installPostgresFunctions(db);
        return;
    }
    const QVariant handle = db.driver()->handle();
    auto *sqlite = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    if (!sqlite)
        throw Error(-1, u"The database handle is not available."_s);
    const int rc = sqlite3_create_function(sqlite,
                                           "VAL",
                                           1,
                                           SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                           nullptr,
                                           &sqliteVal,
                                           nullptr,
                                           nullptr);
    if (rc != SQLITE_OK)
        throw Error(rc, u"Cannot register the function VAL."_s);
}

namespace {

// The embedded database holds patient data, so what the program makes of it is its user's
// alone, as the home folder's other files are: the folder it makes for it, and the database
// file, made empty (which SQLite takes as a new database) before SQLite opens it, so that the
// files SQLite keeps beside it (-wal, -shm, -journal), made with the database file's mode, are
// private too. A folder or a database that is there already keeps its mode.
void makePrivateDatabaseFile(const QString &path)
{
    settings::makePrivateFolder(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.exists()
        && file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.close(); // a file that cannot be made is told by the open that follows
}

// SQLite runs without counting the memory it takes: the program reads no such count, and SQLite
// keeps it under a lock of the whole process at every block it takes and frees (a text a
// statement makes for each row, as a date or an address joined of its parts, is one). The
// setting holds from the moment SQLite starts, at the first connection of the program; asked
// later, SQLite refuses it and goes on counting.
void startSqliteUncounted()
{
    static const int started = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(started);
}

QSqlDatabase openConnection(const Config &config, const QString &name, bool readOnly)
{
    if (QSqlDatabase::contains(name))
        close(name);
    const bool postgres = config.backend == Config::Backend::Postgres;
    if (!postgres)
        startSqliteUncounted();
    auto db = QSqlDatabase::addDatabase(postgres ? u"QPSQL"_s : u"QSQLITE"_s, name);
    if (postgres) {
        db.setHostName(config.host);
        db.setPort(config.port);
        db.setDatabaseName(config.database);
        db.setUserName(config.user);
        db.setPassword(config.password);
        // A server that no longer answers on the network is found as the server finds a
        // workstation that no longer does (see preparePostgres).
        db.setConnectOptions(u"connect_timeout=10;keepalives=1;keepalives_idle=30;"
                             u"keepalives_interval=10;keepalives_count=3;application_name="_s
                             + runName());
    } else if (readOnly) {
        db.setDatabaseName(config.sqlitePath);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
    } else {
        makePrivateDatabaseFile(config.sqlitePath);
        db.setDatabaseName(config.sqlitePath);
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT="_s + QString::number(config.lockTimeoutMs));
    }
    if (!db.open()) {
        // The error text of a failed login never holds the password.
        const QSqlError error = db.lastError();
        throw Error(-1,
                    u"Cannot open the database: "_s + error.databaseText() + error.driverText());
    }
    postgres::resetSession(name);
    return db;
}

// Sets up a newly opened connection for the program's work.
void setUp(const QSqlDatabase &db, const Config &config, bool readOnly)
{
    if (readOnly) {
        if (config.backend == Config::Backend::Postgres && !config.schema.isEmpty())
            run(db, u"SET search_path TO "_s + settingIdentifier(config.schema));
        return;
    }
    if (config.backend == Config::Backend::Postgres) {
        preparePostgres(db, config);
    } else {
        // Each save is one commit: FULL makes an acknowledged save survive a power cut.
        run(db, u"PRAGMA journal_mode = WAL"_s);
        run(db, u"PRAGMA synchronous = FULL"_s);
        run(db, u"PRAGMA foreign_keys = OFF"_s);
        // Pages read through a mapping of the file rather than a call to the system each, and
        // up to 64 MB of them kept read: on years of data a look-up's pages lie far apart, and
        // reading them a call at a time into a cache of 8 MB made a day's list of visits take
        // twice as long at a hundred times the rows.
        run(db, u"PRAGMA mmap_size = 2147418112"_s);
        run(db, u"PRAGMA cache_size = -65536"_s);
    }
    installFunctions(db);
    if (config.backend == Config::Backend::Sqlite)
        createScratchTables(db);
}

} // namespace

// The server's list of its sessions tells this program's connections from those of other
// workstations by this name.
QString runName()
{
    static const QString name =
        u"hospital-"_s + QString::number(QRandomGenerator::system()->generate64(), 16);
    return name;
}

namespace {

// A connection just opened, made ready for the program's work.
QSqlDatabase readyForWork(const QSqlDatabase &db, const Config &config, const QString &name)
{
    setUp(db, config, false);
    remember(name, config, false);
    learnRestoreStamp(db);
    return db;
}

} // namespace

QSqlDatabase open(const Config &config, const QString &name)
{
    return readyForWork(openConnection(config, name, false), config, name);
}

QSqlDatabase openAlongside(const Config &config, const QString &name)
{
    QSqlDatabase db;
    try {
        db = openConnection(config, name, false);
    } catch (const Error &) {
        if (config.backend != Config::Backend::Postgres)
            throw;
        throw Error::serverUnreachable();
    }
    return readyForWork(db, config, name);
}

QSqlDatabase openForReading(const Config &config, const QString &name)
{
    if (config.backend == Config::Backend::Sqlite && !QFileInfo::exists(config.sqlitePath))
        throw Error(-1, u"Cannot open the database: "_s + config.sqlitePath + u" does not exist"_s);
    auto db = openConnection(config, name, true);
    setUp(db, config, true);
    remember(name, config, true);
    return db;
}

bool waitForTheFile(const Config &config, const QString &name)
{
    if (config.backend != Config::Backend::Sqlite || !QFileInfo::exists(config.sqlitePath))
        return true;
    const auto closing = qScopeGuard([&name] { close(name); });
    try {
        // The write lock the opening's transaction takes, as it takes it.
        const QSqlDatabase db = openConnection(config, name, false);
        run(db, u"BEGIN IMMEDIATE"_s);
        run(db, u"ROLLBACK"_s);
    } catch (const Error &error) {
        return !error.isLockGivenUp();
    }
    return true;
}

Config configOf(const QSqlDatabase &db)
{
    const QMutexLocker lock(&openedMutex);
    const auto found = opened.constFind(db.connectionName());
    if (found == opened.cend() || found->readOnly)
        throw Error(-1, u"The connection was not opened for the program's work."_s);
    return found->config;
}

void close(const QString &name)
{
    {
        auto db = QSqlDatabase::database(name, false);
        forgetSqliteStatements(db);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
    postgres::resetSession(name);
    forgetRestoreStamp(name);
    const QMutexLocker lock(&openedMutex);
    opened.remove(name);
}

namespace {

QMutex reopenedMutex;
ReopenedHandler reopened;

// The handler, for the program's connection opened again for its work.
void tellReopened(const QSqlDatabase &db, const Opened &how)
{
    if (how.readOnly || db.connectionName() != QLatin1StringView(defaultConnection))
        return;
    ReopenedHandler handler;
    {
        const QMutexLocker lock(&reopenedMutex);
        handler = reopened;
    }
    if (handler)
        handler(db);
}

} // namespace

void setReopenedHandler(ReopenedHandler handler)
{
    const QMutexLocker lock(&reopenedMutex);
    reopened = std::move(handler);
}

void reopenIfLost(const QSqlDatabase &db)
{
    refuseIfWorkEnded(db);
    const QString name = db.connectionName();
    // Qt's driver reports a connection the server ended as not open. A transaction whose BEGIN
    // has not gone yet has done nothing, so it may go on a connection opened again.
    const bool begun = inTransaction(db) && !postgres::beginPending(name);
    if (!isPostgres(db) || (!postgres::isLost(name) && db.isOpen()) || begun)
        return;
    const bool beginPending = postgres::beginPending(name);
    Opened how;
    {
        const QMutexLocker lock(&openedMutex);
        if (!opened.contains(name))
            return;
        how = opened.value(name);
    }
    QSqlDatabase again = db;
    again.close();
    if (!again.open())
        throw Error::serverUnreachable();
    postgres::resetSession(name);
    setScratch(name, scratchAtOpen(how.config, how.readOnly)); // the server's session is new
    setUp(again, how.config, how.readOnly);
    const bool restored = !how.readOnly && restoredMeanwhile(again);
    {
        // What the handler runs is no part of the transaction whose BEGIN is still to go.
        const auto pending = qScopeGuard(
            [&name, beginPending] { postgres::beginWithNextStatement(name, beginPending); });
        if (!restored)
            tellReopened(again, how);
    }
    refuseIfWorkEnded(again);
}

void makeScratchTablesFor(const QSqlDatabase &db, QStringView sql)
{
    const QString name = db.connectionName();
    {
        const QMutexLocker lock(&openedMutex);
        const auto found = opened.constFind(name);
        if (found == opened.cend() || found->scratch != Scratch::Missing)
            return;
    }
    bool named = false;
    for (const auto &table : scratchNames())
        named = named || sql.contains(table, Qt::CaseInsensitive);
    if (!named)
        return;
    setScratch(name, inTransaction(db) ? Scratch::MadeInTransaction : Scratch::Made);
    try {
        createScratchTables(db);
    } catch (...) {
        setScratch(name, Scratch::Missing);
        throw;
    }
}

bool scratchTablesMade(const QSqlDatabase &db)
{
    const QMutexLocker lock(&openedMutex);
    const auto found = opened.constFind(db.connectionName());
    return found == opened.cend() || found->scratch != Scratch::Missing;
}

void scratchTransactionEnded(const QSqlDatabase &db, bool committed)
{
    const QMutexLocker lock(&openedMutex);
    const auto found = opened.find(db.connectionName());
    if (found != opened.end() && found->scratch == Scratch::MadeInTransaction)
        found->scratch = committed ? Scratch::Made : Scratch::Missing;
}

QString connectedRunsQuery(const QSqlDatabase &db)
{
    if (!isPostgres(db))
        return {};
    return u"SELECT application_name FROM pg_stat_activity WHERE datname = current_database()"
           u" AND application_name IS NOT NULL"_s;
}

int otherConnections(const QSqlDatabase &db)
{
    if (!isPostgres(db))
        return 0;
    // Every user may read the database, the user and the name of every session; the kind of
    // session is shown only to the same user (another user's server process is taken as a
    // client's when it has a user, which the server's own processes have not).
    return scalar(db,
                  u"SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()"
                  u" AND pid <> pg_backend_pid() AND usesysid IS NOT NULL"
                  u" AND COALESCE(backend_type, 'client backend') = 'client backend'"
                  u" AND application_name IS DISTINCT FROM ?"_s,
                  {runName()})
        ->toInt();
}

qint64 roundTrips(const QSqlDatabase &db)
{
    return postgres::roundTrips(db.connectionName());
}

QSqlDatabase connection()
{
    return QSqlDatabase::database(QString::fromLatin1(defaultConnection), false);
}

namespace {

// The number at the start of the text as a pattern reads it; for what the plain scan below cannot
// tell (a character beyond ASCII, which may be another script's digit).
double patternVal(QStringView text)
{
    static const QRegularExpression number(
        uR"(^[ \t\n\r\f\v]*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))"_s);
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.capturedView(1).toDouble() : 0;
}

// The end of the number's text that starts at `start`, as the pattern above takes it; nullopt
// where the scan met a character beyond ASCII.
std::optional<qsizetype> numberEnd(QStringView text, qsizetype start)
{
    const qsizetype size = text.size();
    bool foreign = false;
    const auto digit = [&](qsizetype i) {
        if (i >= size)
            return false;
        const char16_t c = text[i].unicode();
        foreign = foreign || c >= 0x80;
        return c >= u'0' && c <= u'9';
    };
    const auto is = [&](qsizetype i, char16_t wanted) {
        return i < size && text[i].unicode() == wanted;
    };
    qsizetype pos = start;
    if (is(pos, u'+') || is(pos, u'-'))
        ++pos;
    if (digit(pos)) {
        while (digit(pos))
            ++pos;
        if (is(pos, u'.'))
            for (++pos; digit(pos);)
                ++pos;
    } else if (is(pos, u'.') && digit(pos + 1)) {
        for (pos += 2; digit(pos);)
            ++pos;
    } else {
        return foreign ? std::nullopt : std::optional<qsizetype>(start);
    }
    if (is(pos, u'e') || is(pos, u'E')) {
        qsizetype exponent = pos + 1;
        if (is(exponent, u'+') || is(exponent, u'-'))
            ++exponent;
        if (digit(exponent)) {
            while (digit(exponent))
                ++exponent;
            pos = exponent;
        }
    }
    return foreign ? std::nullopt : std::optional<qsizetype>(pos);
}

} // namespace

// As the database reads VAL(text): the number at the start of the text after leading blanks, with
// its fraction and exponent, 0 when there is none. Scanned by hand: a register orders thousands
// of rows by four of these each.
double sqlVal(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && u" \t\n\r\f\v"_s.contains(text[start]))
        ++start;
    const std::optional<qsizetype> end = numberEnd(text, start);
    if (!end)
        return patternVal(text);
    if (*end == start)
        return 0;
    const QStringView number = text.sliced(start, *end - start);
    // Whole numbers of up to 15 digits (the dates' parts, the serials) are exact as doubles.
    const bool sign = number.front() == u'+' || number.front() == u'-';
    const QStringView digits = number.sliced(sign ? 1 : 0);
    if (digits.size() > 15
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return number.toDouble();
    qint64 whole = 0;
    for (const QChar c : digits)
        whole = whole * 10 + (c.unicode() - u'0');
    return number.front() == u'-' ? -double(whole) : double(whole);
}

} // namespace platform::db
