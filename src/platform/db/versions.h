#pragma once

#include "error.h"
#include "postgres.h"
#include "query.h"
#include "schema.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The versions of stored documents, so that a save writes only over the version it read. They
// live in a table of the program's own, DocumentVersion: the document's table, its key (a text
// the caller makes), its version, and the mark of the writer whose claim gave it. Every modify and
// delete of a document gives it the next value of one counter that never goes back (the row of the
// empty table and key), inside the transaction that writes it, as the last step before its COMMIT;
// a document that no row names (saved new, or written by an earlier version of the program or
// another tool) is at version 0. A window keeps, for a document it read, the counter as it stood
// before the read: a change committed since has given the document a version above it, and a write
// over it is refused. A delete leaves its row behind, so that a new document that took a deleted
// one's number is not taken for the one read. A new document writes no row: nothing could have read
// it before it existed.
namespace platform::db {

Table documentVersionTable();

// PostgreSQL: a refused claim fails its statement through the schema's function
// document_changed(table, key), with an error of the program's own: the SQLSTATE below, of a class
// that no error of the server has (VR001: "VR", a version refused), and a message naming the
// document's table and key (the parts of a key made of several, joined by the unit separator,
// shown with a '/' between them), which is what the server's log keeps of an ordinary refusal.
// The function is VOLATILE, so that the server never calls it ahead of the statement's CASE,
// whose values are bound constants. Every connection opened for the program's work makes it where
// it is missing or another version's (installFunctions).
QString documentChangedBody();
QString documentChangedFunction();

// What the commit of a transaction runs for the versions (below).
struct VersionSteps;
VersionSteps versionSteps(const QSqlDatabase &db);
qint64 giveVersions(const QSqlDatabase &db);
Error claimRefusal(const QSqlDatabase &db, const Error &error);
void endVersions(const QSqlDatabase &db, bool committed, qint64 counter = 0);

// The counter as it stands. Read before a document is read, it is the version the window keeps
// for it: every change committed after the read gives the document a version above it.
qint64 versionCounter(const QSqlDatabase &db);
// Puts the counter above both where it stands and `other` (the counter of the data a restore
// replaced), so that it never goes back, and changes every document there: a window that read
// one before the restore writes nothing over the restored data.
void raiseVersionCounter(const QSqlDatabase &db, qint64 other);
// The counter as it stands before the connection's next statement: on PostgreSQL read with that
// statement, in its round trip, so that a window reads it with the document at no cost of its own.
class CounterRead
{
public:
    explicit CounterRead(const QSqlDatabase &db);

    // The counter read; read now when no statement went to the server since (so nothing was read
    // since either). -1 when it went with statements that failed.
    qint64 value(const QSqlDatabase &db);

private:
    std::shared_ptr<postgres::AheadRead> m_read;
    std::optional<qint64> m_value;
};

// The version of a document; 0 when none was ever given.
qint64 documentVersion(const QSqlDatabase &db, const QString &table, const QString &key);
// The version of a document when the last write over it was the claim with `mark` (see
// VersionClaim); 0 when another write gave the document its version, or none did.
qint64 versionWrittenBy(const QSqlDatabase &db,
                        const QString &table,
                        const QString &key,
                        const QString &mark);

// A document that a write is about to replace or delete, with the version it was read at: the
// counter as it stood before it was read, or the version this connection's own write gave it.
// While the claim lives, the connection's next transaction takes it as it commits, under that
// transaction's locks and after its other statements: the document must have been given no
// version above the one read (-1: it is always refused), and gets a new one; otherwise the
// commit is refused as a refusedValue with the refusal text, and nothing of the transaction is
// kept. A transaction that fails otherwise leaves the claim to the next one (a save tried again).
// The document keeps the claim's `mark` (the writer's own, say a window's) beside the version it
// gets, until another write over it: so the writer knows its own write again when the commit's
// outcome never came back.
class VersionClaim
{
public:
    VersionClaim(const QSqlDatabase &db,
                 const QString &table,
                 const QString &key,
                 qint64 read,
                 const QString &refusal,
                 const QString &mark = {});
    ~VersionClaim();
    VersionClaim(const VersionClaim &) = delete;
    VersionClaim &operator=(const VersionClaim &) = delete;

    // Whether a commit took it, and the version the document then got.
    bool taken() const { return m_version > 0; }
    qint64 version() const { return m_version; }

    const QString &table() const { return m_table; }
    const QString &key() const { return m_key; }
    qint64 read() const { return m_read; }
    const QString &mark() const { return m_mark; }

private:
    friend VersionSteps versionSteps(const QSqlDatabase &db);
    friend qint64 giveVersions(const QSqlDatabase &db);
    friend Error claimRefusal(const QSqlDatabase &db, const Error &error);
    friend void endVersions(const QSqlDatabase &db, bool committed, qint64 counter);

    QString m_connection;
    QString m_table;
    QString m_key;
    qint64 m_read;
    QString m_refusal;
    QString m_mark;
    qint64 m_version = 0;
};

// The counter as the connection's next commit leaves it, read in that commit: the version a
// window keeps for a new document it saves. What is stored under the new document's key then
// (a deleted one's version, or none) is at most that, and every change after the commit gives
// it a version above.
class CounterAtCommit
{
public:
    explicit CounterAtCommit(const QSqlDatabase &db);
    ~CounterAtCommit();
    CounterAtCommit(const CounterAtCommit &) = delete;
    CounterAtCommit &operator=(const CounterAtCommit &) = delete;

    // -1 until a commit read it.
    qint64 value() const { return m_value; }

private:
    friend void endVersions(const QSqlDatabase &db, bool committed, qint64 counter);

    QString m_connection;
    qint64 m_value = -1;
};

// New versions, at the commit of the transaction open on the connection, for documents it
// changes or removes besides the one claimed (say, every entry of a patient removed at once). A
// rollback forgets them.
void touchVersions(const QSqlDatabase &db, const QString &table, const QStringList &keys);
// The same for every document at once, in the transaction of a tool that changes documents by
// the table (a year's data corrected or removed, blanks filled): a window that read a document
// before its commit is refused a write over it. A rollback forgets it.
void touchEveryDocument(const QSqlDatabase &db);

// Whether the connection has claims, touched documents or counters to read for its next commit.
bool versionsPending(const QSqlDatabase &db);

// What the commit of the outermost transaction runs for the versions, after the save's own
// statements and before its COMMIT, in the same round trip on PostgreSQL: the counter moved on
// (only read, when nothing is claimed or touched), the touched and claimed documents given its
// value, each claim by a statement that fails the transaction when its document was given a
// version above the one read. The first row of `counterAt` holds
// the counter. `moves`: the counter row is taken, and held until the transaction ends.
struct VersionSteps
{
    QList<Statement> statements;
    qsizetype counterAt = -1;
    bool moves = false;
};
// Throws a claim's refusal at once when it can never be taken.
VersionSteps versionSteps(const QSqlDatabase &db);
// The same on SQLite, whose writes queue at the database's lock: the steps run at once, each
// claim checked as it runs, and the counter is returned.
qint64 giveVersions(const QSqlDatabase &db);
// The error of a commit that ran those steps: a claim's refusal when its check failed, else the
// error as it is.
Error claimRefusal(const QSqlDatabase &db, const Error &error);
// The outermost transaction ended: committed, with the counter its steps read, its claims are
// taken (and no later transaction takes them again) and its counters read; rolled back, claims
// and counters wait for the next one. Its touched documents are forgotten either way.
void endVersions(const QSqlDatabase &db, bool committed, qint64 counter);

} // namespace platform::db
