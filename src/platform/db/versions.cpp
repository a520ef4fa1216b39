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
    QList<CounterAtCommit *> counters;

    bool isEmpty() const { return claims.isEmpty() && touched.isEmpty() && counters.isEmpty(); }
};

QMutex pendingMutex;
QHash<QString, Pending> pendingWork;

// The counter's own row.
const QString counterRow = u"TableName = '' AND DocumentKey = ''"_s;

// The counter moved on, its new value the statement's row; the statements after it, in the same
// transaction, give its value. Every versioned commit takes the counter's row first, so a commit
// that comes after another one's waits here until that one ended.
Statement counterStep()
{
    return {u"INSERT INTO DocumentVersion (TableName, DocumentKey, Version) VALUES ('', '', 1)"
            u" ON CONFLICT (TableName, DocumentKey) DO UPDATE SET"
            u" Version = DocumentVersion.Version + 1 RETURNING Version"_s};
}

Statement counterRead()
{
    return {u"SELECT COALESCE((SELECT Version FROM DocumentVersion WHERE "_s + counterRow
            + u"), 0)"_s};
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

// Fails, as the document's key refused a second row, when the document was given a version
// above the one read: under the counter's row, which no other commit gives a version without,
// nothing changes it between this check and the commit. The claim's place in the commit's claims
// makes its text one of its own, so that the failure tells which claim it was.
QString checkSql(qsizetype place)
{
    return u"INSERT INTO DocumentVersion (TableName, DocumentKey, Version) SELECT TableName,"
           u" DocumentKey, %1 FROM DocumentVersion"
           u" WHERE TableName = ? AND DocumentKey = ? AND Version > ?"_s.arg(place);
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

qint64 documentVersion(const QSqlDatabase &db, const QString &table, const QString &key)
{
    const auto version =
        scalar(db,
               u"SELECT Version FROM DocumentVersion WHERE TableName = ? AND DocumentKey = ?"_s,
               {table, key});
    return version ? version->toLongLong() : 0;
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
    if (pending->isEmpty())
        pendingWork.erase(pending);
}

CounterAtCommit::CounterAtCommit(const QSqlDatabase &db)
    : m_connection(db.connectionName())
{
    const QMutexLocker lock(&pendingMutex);
    pendingWork[m_connection].counters.append(this);
}

CounterAtCommit::~CounterAtCommit()
{
    const QMutexLocker lock(&pendingMutex);
    const auto pending = pendingWork.find(m_connection);
    if (pending == pendingWork.end())
        return;
    pending->counters.removeAll(this);
    if (pending->isEmpty())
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

VersionSteps versionSteps(const QSqlDatabase &db)
{
    Pending pending;
    {
        const QMutexLocker lock(&pendingMutex);
        pending = pendingWork.value(db.connectionName());
    }
    VersionSteps steps;
    if (pending.claims.isEmpty() && pending.touched.isEmpty()) {
        steps.statements = {counterRead()};
        steps.counterAt = 0;
        return steps;
    }
    for (const VersionClaim *claim : std::as_const(pending.claims)) {
        if (claim->m_read < 0)
            throw Error::refusedValue(claim->m_refusal);
    }
    steps.moves = true;
    steps.counterAt = steps.statements.size();
    steps.statements.append(counterStep());
    for (qsizetype i = 0; i < pending.claims.size(); ++i) {
        const VersionClaim *claim = pending.claims.at(i);
        steps.statements.append({checkSql(i), {claim->m_table, claim->m_key, claim->m_read}});
        pending.touched.append({claim->m_table, claim->m_key});
    }
    // Always in one order, so that two transactions touching the same documents never wait for
    // each other the wrong way round.
    std::sort(pending.touched.begin(), pending.touched.end());
    pending.touched.erase(std::unique(pending.touched.begin(), pending.touched.end()),
                          pending.touched.end());
    for (const auto &[table, key] : std::as_const(pending.touched))
        steps.statements.append(touchStep(table, key));
    return steps;
}

Error claimRefusal(const QSqlDatabase &db, const Error &error)
{
    if (!error.isUniqueViolation())
        return error;
    const QMutexLocker lock(&pendingMutex);
    const Pending pending = pendingWork.value(db.connectionName());
    for (qsizetype i = 0; i < pending.claims.size(); ++i) {
        if (error.sql() == checkSql(i))
            return Error::refusedValue(pending.claims.at(i)->m_refusal);
    }
    return error;
}

void endVersions(const QSqlDatabase &db, bool committed, qint64 counter)
{
    const QMutexLocker lock(&pendingMutex);
    const auto pending = pendingWork.find(db.connectionName());
    if (pending == pendingWork.end())
        return;
    pending->touched.clear();
    if (committed) { // a claim is taken once, a counter read once
        for (VersionClaim *claim : std::as_const(pending->claims))
            claim->m_version = counter;
        for (CounterAtCommit *read : std::as_const(pending->counters))
            read->m_value = counter;
        pending->claims.clear();
        pending->counters.clear();
    }
    if (pending->isEmpty())
        pendingWork.erase(pending);
}

} // namespace platform::db
