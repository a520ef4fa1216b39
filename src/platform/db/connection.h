#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace platform::db {

// The longest wait for a lock that hospital.ini may give (lock_timeout_ms): an hour.
inline constexpr int maxLockTimeoutMs = 3600000;

// Where the data lives: the embedded file, or a PostgreSQL server shared by workstations.
struct Config
{
    enum class Backend { Sqlite, Postgres };
    Backend backend = Backend::Sqlite;
    QString sqlitePath;
    QString host = QStringLiteral("localhost");
    int port = 5432;
    QString database = QStringLiteral("hospital");
    QString user;
    QString password; // never logged or shown
    QString schema;   // PostgreSQL schema to work in; empty = the server's default
    // How long a statement waits for a row, a table or the file another connection holds before
    // it gives up; 0: it gives up at once.
    int lockTimeoutMs = 15000;
    // lock_timeout_ms as hospital.ini wrote it when it was not a whole number from 0 to
    // maxLockTimeoutMs (lockTimeoutMs keeps the default then), for the start to tell.
    std::optional<QString> refusedLockTimeout;
};

// Reads the [database] section of hospital.ini (or another section, for a second database);
// a missing file or section means SQLite at defaultSqlitePath. A lock_timeout_ms that is not a
// whole number of milliseconds in range leaves the default, and is kept in refusedLockTimeout.
Config readConfig(const QString &iniPath,
                  const QString &defaultSqlitePath,
                  const QString &section = QStringLiteral("database"));
// Whether hospital.ini holds the section.
bool hasConfigSection(const QString &iniPath, const QString &section);
// Writes the configuration (the password only when one is set).
bool writeConfig(const QString &iniPath, const Config &config);

// The program's one connection for the whole run.
inline constexpr auto defaultConnection = "hospital";

// Opens a connection under a name, prepares it (functions, lock waits, the scratch tables of
// this connection: on PostgreSQL when a statement first names one) and returns it. Throws Error
// when the database cannot be opened.
QSqlDatabase open(const Config &config,
                  const QString &name = QString::fromLatin1(defaultConnection));
// Opens another connection to a database this run works on, with the configuration of one of its
// connections (configOf), as open() does: work on another thread opens its own. The
// configuration has opened a connection already, so a PostgreSQL server that does not take this
// one cannot be reached: Error::serverUnreachable(), as reopenIfLost() throws.
QSqlDatabase openAlongside(const Config &config, const QString &name);
// Opens another program's database for reading only, as it is: nothing of this program's is
// set up on it. Throws Error when it cannot be opened.
QSqlDatabase openForReading(const Config &config, const QString &name);
// Waits on the calling thread, for the lock timeout at most, until no other program holds the
// embedded database's file, whole (the sqlite3 shell after PRAGMA locking_mode=EXCLUSIVE and
// BEGIN EXCLUSIVE) or for a write it has begun, so that the opening may read and write it; it
// looks on a connection of its own under the name, closed again. False when the wait gave up;
// true at once on PostgreSQL and for a file not made yet. Any other failure is left to the
// opening, which meets it.
bool waitForTheFile(const Config &config, const QString &name);
// How an open connection was opened by open(), for another connection to the same database
// (work on another thread opens its own: a connection belongs to the thread that opened it).
// Throws Error for a connection not opened by open().
Config configOf(const QSqlDatabase &db);
void close(const QString &name = QString::fromLatin1(defaultConnection));
// The program's connection.
QSqlDatabase connection();

// Opens a PostgreSQL connection again, set up as open() set it up, when an operation found the
// server gone; nothing when it was not lost, or while a transaction on it has not ended yet (that
// transaction fails whole first). Throws Error::serverUnreachable() when the server still cannot
// be reached. Every operation of platform/db calls it before it starts.
void reopenIfLost(const QSqlDatabase &db);

// Called on the program's connection (connection()) once it was opened again after it was lost,
// unless the database was restored under it meanwhile: before the operation that found it lost
// goes on, outside that operation's transaction. What it throws fails that operation; it may end
// the work on the connection (endWorkOn), and the operation is refused then. One handler at a
// time; an empty one stops the calls.
using ReopenedHandler = std::function<void(const QSqlDatabase &)>;
void setReopenedHandler(ReopenedHandler handler);

// The name every connection of this run of the program gives the PostgreSQL server
// (application_name): "hospital-" and a number of the run.
QString runName();
// A query of the names of the runs that have a connection to the database, as the server knows
// its sessions, for "x IN (...)" (PostgreSQL); empty on SQLite, which knows no sessions.
QString connectedRunsQuery(const QSqlDatabase &db);

// How many connections other programs hold on the database, as the server knows its sessions: on
// PostgreSQL those of other workstations and tools, whatever they are doing (every connection
// of this program's run tells the server its run by name); 0 on SQLite.
int otherConnections(const QSqlDatabase &db);

// Statements sent to the PostgreSQL server on the connection since it was opened; 0 on SQLite.
qint64 roundTrips(const QSqlDatabase &db);

// Makes the connection's scratch tables before a statement (or a look at the catalogue) that
// names one of them, when they are still missing. Every operation of platform/db calls it.
void makeScratchTablesFor(const QSqlDatabase &db, QStringView sql);
// False while the connection's scratch tables are still to be made (they hold no rows then).
bool scratchTablesMade(const QSqlDatabase &db);
// A transaction on the connection committed or was undone, with the scratch tables it made.
void scratchTransactionEnded(const QSqlDatabase &db, bool committed);
// Functions of the SQL dialect the program relies on (VAL) for one connection.
void installFunctions(const QSqlDatabase &db);
// What VAL gives the text in SQL, for an order the program makes itself.
double sqlVal(QStringView text);

} // namespace platform::db
