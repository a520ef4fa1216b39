#pragma once

#include "schema.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The versions of stored documents, so that a save writes only over the version it read. They
// live in a table of the program's own, DocumentVersion: the document's table, its key (a text
// the caller makes), its version. Every modify and delete of a document gives it the next value
// of one counter that never goes back (the row of the empty table and key), inside the
// transaction that writes it; a document that no row names (saved new, or written by an earlier
// version of the program or another tool) is at version 0. A version once read is therefore never
// seen again under the same key, not even for a new document that took a deleted one's number.
// A delete leaves its row behind for that reason. A new document writes no row: nothing could
// have read it before it existed.
namespace platform::db {

Table documentVersionTable();

// The counter as it stands. Read before a document is read, it tells whether the version read
// after it may be newer than the document read (see readVersion).
qint64 versionCounter(const QSqlDatabase &db);
// Puts the counter above both where it stands and `other` (the counter of the data a restore
// replaced), so that it never goes back.
void raiseVersionCounter(const QSqlDatabase &db, qint64 other);
// The version of a document; 0 when none was ever given.
qint64 documentVersion(const QSqlDatabase &db, const QString &table, const QString &key);
// The version a window keeps for a document it read after reading the counter as `counterBefore`:
// the stored version, or -1 when that was given after the counter was read (the document may
// have changed while it was read, and a save over it is refused).
qint64
readVersion(const QSqlDatabase &db, const QString &table, const QString &key, qint64 counterBefore);

// A document that a write is about to replace or delete, with the version it was read at. While
// the claim lives, the connection's next transaction takes it as it commits, under that
// transaction's locks and after its other statements: the document must still be at that version
// (-1 never is), and gets a new one; otherwise the commit is refused as a refusedValue with the
// refusal text, and nothing of the transaction is kept. A transaction that fails otherwise leaves
// the claim to the next one (a save tried again).
class VersionClaim
{
public:
    VersionClaim(const QSqlDatabase &db,
                 const QString &table,
                 const QString &key,
                 qint64 read,
                 const QString &refusal);
    ~VersionClaim();
    VersionClaim(const VersionClaim &) = delete;
    VersionClaim &operator=(const VersionClaim &) = delete;

    // Whether a commit took it, and the version the document then got.
    bool taken() const { return m_version > 0; }
    qint64 version() const { return m_version; }

private:
    friend void takeVersions(const QSqlDatabase &db);
    friend void endVersions(const QSqlDatabase &db, bool committed);

    QString m_connection;
    QString m_table;
    QString m_key;
    qint64 m_read;
    QString m_refusal;
    qint64 m_given = 0; // by a commit under way
    qint64 m_version = 0;
};

// New versions, at the commit of the transaction open on the connection, for documents it
// changes or removes besides the one claimed (say, every entry of a patient removed at once). A
// rollback forgets them.
void touchVersions(const QSqlDatabase &db, const QString &table, const QStringList &keys);

// Whether the connection has claims or touched documents for its next commit.
bool versionsPending(const QSqlDatabase &db);
// Run by the commit of the outermost transaction, inside it, before COMMIT: gives the touched
// documents and the claimed ones their new version; throws the claim's refusal when a claimed
// document is no longer at the version read.
void takeVersions(const QSqlDatabase &db);
// The outermost transaction ended: committed, its claims are taken (and no later transaction
// takes them again); rolled back, they wait for the next one. Its touched documents are
// forgotten either way.
void endVersions(const QSqlDatabase &db, bool committed);

} // namespace platform::db
