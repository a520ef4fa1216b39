#include "versions.h"

#include "error.h"
#include "query.h"
#include "transaction.h"

#include <QHash>
#include <QList>
#include <QMutex>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace platform::db {

namespace {

// What each connection (by name) has for its next commit; workstations in tests run on threads.
struct Pending
{
    QList<VersionClaim *> claims;
    QList<std::pair<QString, QString>> touched; // table and key
};

QMutex pendingMutex;
QHash<QString, Pending> pendingWork;

// The counter's own row.
const QString counterRow = u"TableName = '' AND DocumentKey = ''"_s;

// The counter moved on; the statements after it, in the same transaction, give its value.
Statement counterStep()
{
    return {u"INSERT INTO DocumentVersion (TableName, DocumentKey, Version) VALUES ('', '', 1)"
            u" ON CONFLICT (TableName, DocumentKey) DO UPDATE SET"
            u" Version = DocumentVersion.Version + 1"_s};
}

Statement touchStep(const QString &table, const QString &key)
{
    return {u"INSERT INTO DocumentVersion (TableName, DocumentKey, Version) SELECT ?, ?, Version"
            u" FROM DocumentVersion WHERE "_s
                + counterRow
                + u" ON CONFLICT (TableName, DocumentKey) DO UPDATE SET"
                  u" Version = excluded.Version"_s,
            {table, key}};
}

// Changes one row when the document is still at the version read: a first version for one
// that had none, the next for one that had the version read.
Statement claimStep(const QString &table, const QString &key, qint64 read)
{
    if (read == 0)
        return {u"INSERT INTO DocumentVersion (TableName, DocumentKey, Version) SELECT ?, ?,"
                u" Version FROM DocumentVersion WHERE "_s
                    + counterRow + u" ON CONFLICT (TableName, DocumentKey) DO NOTHING"_s,
                {table, key}};
    return {u"UPDATE DocumentVersion SET Version = (SELECT c.Version FROM DocumentVersion c"
            u" WHERE c.TableName = '' AND c.DocumentKey = '')"
            u" WHERE TableName = ? AND DocumentKey = ? AND Version = ?"_s,
            {table, key, read}};
}

} // namespace

Table documentVersionTable()
{
    return {u"DocumentVersion"_s,
            {text(u"TableName"_s), text(u"DocumentKey"_s), integer(u"Version"_s)},
            {u"TableName"_s, u"DocumentKey"_s}};
}

qint64 versionCounter(const QSqlDatabase &db)
{
    return documentVersion(db, {}, {});
}

void raiseVersionCounter(const QSqlDatabase &db, qint64 other)
{
    run(db,
        u"INSERT INTO DocumentVersion (TableName, DocumentKey, Version) VALUES ('', '', ?)"
        u" ON CONFLICT (TableName, DocumentKey) DO UPDATE SET Version = CASE"
        u" WHEN DocumentVersion.Version >= excluded.Version THEN DocumentVersion.Version + 1"
        u" ELSE excluded.Version END"_s,
        {other + 1});
}

qint64 documentVersion(const QSqlDatabase &db, const QString &table, const QString &key)
{
    const auto version =
        scalar(db,
               u"SELECT Version FROM DocumentVersion WHERE TableName = ? AND DocumentKey = ?"_s,
               {table, key});
    return version ? version->toLongLong() : 0;
}

qint64
readVersion(const QSqlDatabase &db, const QString &table, const QString &key, qint64 counterBefore)
{
    const qint64 version = documentVersion(db, table, key);
    return version > counterBefore ? -1 : version;
}

VersionClaim::VersionClaim(const QSqlDatabase &db,
                           const QString &table,
                           const QString &key,
                           qint64 read,
                           const QString &refusal)
    : m_connection(db.connectionName())
    , m_table(table)
    , m_key(key)
    , m_read(read)
    , m_refusal(refusal)
{
    const QMutexLocker lock(&pendingMutex);
    pendingWork[m_connection].claims.append(this);
}

VersionClaim::~VersionClaim()
{
    const QMutexLocker lock(&pendingMutex);
    const auto pending = pendingWork.find(m_connection);
    if (pending == pendingWork.end())
        return;
    pending->claims.removeAll(this);
    if (pending->claims.isEmpty() && pending->touched.isEmpty())
        pendingWork.erase(pending);
}

void touchVersions(const QSqlDatabase &db, const QString &table, const QStringList &keys)
{
    Q_ASSERT(inTransaction(db));
    const QMutexLocker lock(&pendingMutex);
    auto &touched = pendingWork[db.connectionName()].touched;
    for (const QString &key : keys)
        touched.append({table, key});
}

bool versionsPending(const QSqlDatabase &db)
{
    const QMutexLocker lock(&pendingMutex);
    return pendingWork.contains(db.connectionName());
}

void takeVersions(const QSqlDatabase &db)
{
    QList<VersionClaim *> claims;
    QList<std::pair<QString, QString>> touched;
    {
        const QMutexLocker lock(&pendingMutex);
        const Pending pending = pendingWork.value(db.connectionName());
        claims = pending.claims;
        touched = pending.touched;
    }
    if (claims.isEmpty() && touched.isEmpty())
        return;
    QList<Statement> steps{counterStep()};
    QString given = u"SELECT (SELECT Version FROM DocumentVersion WHERE "_s + counterRow + u")"_s;
    QVariantList keys;
    for (const VersionClaim *claim : std::as_const(claims)) {
        if (claim->m_read < 0)
            throw Error::refusedValue(claim->m_refusal);
        touched.removeAll(std::pair(claim->m_table, claim->m_key));
        given +=
            u", (SELECT Version FROM DocumentVersion WHERE TableName = ? AND DocumentKey = ?)"_s;
        keys << claim->m_table << claim->m_key;
    }
    // Always in one order, so that two transactions touching the same documents never wait for
    // each other the wrong way round.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (const auto &[table, key] : std::as_const(touched))
        steps.append(touchStep(table, key));
    for (const VersionClaim *claim : std::as_const(claims))
        steps.append(claimStep(claim->m_table, claim->m_key, claim->m_read));
    // A claim that changed no row left its document at a version older than the counter's.
    steps.append({given, keys});
    auto read = runTogether(db, steps);
    const qint64 version = read.next() ? integer(read, 0) : 0;
    for (int i = 0; i < claims.size(); ++i) {
        if (integer(read, i + 1) != version)
            throw Error::refusedValue(claims.at(i)->m_refusal);
    }
    const QMutexLocker lock(&pendingMutex);
    for (VersionClaim *claim : std::as_const(claims))
        claim->m_given = version;
}

void endVersions(const QSqlDatabase &db, bool committed)
{
    const QMutexLocker lock(&pendingMutex);
    const auto pending = pendingWork.find(db.connectionName());
    if (pending == pendingWork.end())
        return;
    pending->touched.clear();
    for (VersionClaim *claim : std::as_const(pending->claims)) {
        if (committed && claim->m_given > 0)
            claim->m_version = claim->m_given;
        claim->m_given = 0;
    }
    if (committed) { // a claim is taken once
        pending->claims.removeIf([](const VersionClaim *claim) { return claim->m_version > 0; });
    }
    if (pending->claims.isEmpty())
        pendingWork.erase(pending);
}

} // namespace platform::db
