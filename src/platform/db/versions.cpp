#include "versions.h"

#include "error.h"
#include "postgres.h"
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
    bool everyDocument = false; // every document changed (a tool that changes them by the table)

    bool gives() const { return !claims.isEmpty() || !touched.isEmpty() || everyDocument; }
    bool isEmpty() const { return !gives() && counters.isEmpty(); }
};

QMutex pendingMutex;
QHash<QString, Pending> pendingWork;

// The SQLSTATE of a refused claim (see documentChangedBody()).
const QString refusedClaimCode = u"VR001"_s;

// The counter's own row.
const QString counterRow = u"TableName = '' AND DocumentKey = ''"_s;

// The counter moved on, its new value the statement's row; the statements after it, in the same
// transaction, give its value. Every versioned commit takes the counter's row first, so a commit
// that comes after another one's waits here until that one ended. On PostgreSQL the commit then
// gives the row back as soon as it can be seen, before it is on disk (see markNumbersHeld).
Statement counterStep(bool postgres)
{
    return {u"INSERT INTO DocumentVersion (TableName, DocumentKey, Version) VALUES ('', '', 1)"
            u" ON CONFLICT (TableName, DocumentKey) DO UPDATE SET"
            u" Version = DocumentVersion.Version + 1 RETURNING Version, AllChanged"_s
            + (postgres ? u", "_s + commitWithoutWaiting() : QString())};
}

Statement counterRead()
{
    return {u"SELECT COALESCE((SELECT Version FROM DocumentVersion WHERE "_s + counterRow
            + u"), 0)"_s};
}

// A touched document was written by no window's claim.
Statement touchStep(const QString &table, const QString &key)
{
    return {u"INSERT INTO DocumentVersion (TableName, DocumentKey, Version) SELECT ?, ?, Version"
            u" FROM DocumentVersion WHERE "_s
                + counterRow
                + u" ON CONFLICT (TableName, DocumentKey) DO UPDATE SET"
                  u" Version = excluded.Version, WrittenBy = ''"_s,
            {table, key}};
}

// The counter's row keeps, beside the counter, its value at the last change of every document
// (a tool's that changes the documents by the table): a claim over a version read before it is
// refused, whatever the document's own version.
const QString allChangedSince = u"COALESCE(AllChanged, 0) <= ?"_s;

// The claimed document given the counter's value; the statement fails (document_changed(), the
// program's own error) when the document, or every document, was given a version above the one
// read: under the counter's row, which no other commit gives a version without, nothing changes
// it between here and the commit. The claim's place in the commit's claims makes the text one of
// its own, so that the failure tells which claim it was. The document keeps the claim's mark
// beside its version. Values: the table, the key, the version read, the table, the key, the mark,
// the version read.
QString claimSql(qsizetype place)
{
    return u"INSERT INTO DocumentVersion (TableName, DocumentKey, Version, WrittenBy)"
           u" SELECT ?, ?, CASE WHEN "_s
           + allChangedSince
           + u" THEN Version ELSE document_changed(?, ?) END, ? FROM DocumentVersion WHERE "_s
           + counterRow
           + u" ON CONFLICT (TableName, DocumentKey) DO UPDATE SET Version = CASE WHEN"
             u" DocumentVersion.Version <= ? THEN excluded.Version"
             u" ELSE document_changed(excluded.TableName, excluded.DocumentKey) END,"
             u" WrittenBy = excluded.WrittenBy /* claim %1 */"_s.arg(place);
}

QVariantList claimValues(const VersionClaim &claim)
{
    return {claim.table(),
            claim.key(),
            claim.read(),
            claim.table(),
            claim.key(),
            claim.mark(),
            claim.read()};
}

// Every document's last change is the counter's new value.
Statement everyDocumentStep()
{
    return {u"UPDATE DocumentVersion SET AllChanged = Version WHERE "_s + counterRow};
}

// The counter moved on and given to the one document claimed, in one statement (PostgreSQL).
QString movedClaimSql()
{
    return u"WITH moved AS ("_s + counterStep(true).sql + u") "_s
           + claimSql(0).replace(u"FROM DocumentVersion WHERE "_s + counterRow, u"FROM moved"_s)
           + u" RETURNING (SELECT Version FROM moved)"_s;
}

} // namespace

QString documentChangedBody()
{
    return uR"(
BEGIN
 RAISE EXCEPTION USING ERRCODE = ')"_s
           + refusedClaimCode + uR"(',
  MESSAGE = format('document %s %s was changed or removed at another workstation since it was'
                   ' loaded, so the save or delete over it was refused',
                   t, translate(k, chr(31), '/')),
  HINT = 'The clerk was told to load the document again; nothing of the save was written.';
END
)"_s;
}

QString documentChangedFunction()
{
    return u"CREATE OR REPLACE FUNCTION document_changed(t text, k text) RETURNS bigint"
           u" LANGUAGE plpgsql VOLATILE AS $$"_s
           + documentChangedBody() + u"$$"_s;
}

Table documentVersionTable()
{
    return {u"DocumentVersion"_s,
            {text(u"TableName"_s),
             text(u"DocumentKey"_s),
             integer(u"Version"_s),
             integer(u"AllChanged"_s),
             text(u"WrittenBy"_s)},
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
    run(db, everyDocumentStep().sql);
}

CounterRead::CounterRead(const QSqlDatabase &db)
{
    if (!isPostgres(db)) {
        m_value = versionCounter(db);
        return;
    }
    m_read = std::make_shared<postgres::AheadRead>();
    m_read->sql = counterRead().sql;
    postgres::readWithNextStatement(db.connectionName(), m_read);
}

qint64 CounterRead::value(const QSqlDatabase &db)
{
    if (m_value)
        return *m_value;
    if (m_read->done)
        m_value = m_read->row.value(0).toLongLong();
    else if (postgres::withdrawRead(db.connectionName(), m_read))
        m_value = versionCounter(db);
    else
        m_value = -1;
    return *m_value;
}

qint64 documentVersion(const QSqlDatabase &db, const QString &table, const QString &key)
{
    const QString sql =
        u"SELECT Version FROM DocumentVersion WHERE TableName = ? AND DocumentKey = ?"_s;
    if (!isPostgres(db)) // read before every document a window reads
        return runOnSqlite(db, sql, {table, key}).value;
    const auto version = scalar(db, sql, {table, key});
    return version ? version->toLongLong() : 0;
}

qint64 versionWrittenBy(const QSqlDatabase &db,
                        const QString &table,
                        const QString &key,
                        const QString &mark)
{
    if (mark.isEmpty())
        return 0;
    const auto version = scalar(db,
                                u"SELECT Version FROM DocumentVersion WHERE TableName = ? AND"
                                u" DocumentKey = ? AND WrittenBy = ?"_s,
                                {table, key, mark});
    return version ? version->toLongLong() : 0;
}

VersionClaim::VersionClaim(const QSqlDatabase &db,
                           const QString &table,
                           const QString &key,
                           qint64 read,
                           const QString &refusal,
                           const QString &mark)
    : m_connection(db.connectionName())
    , m_table(table)
    , m_key(key)
    , m_read(read)
    , m_refusal(refusal)
    , m_mark(mark.isNull() ? u""_s : mark) // a column that holds no null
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

void touchEveryDocument(const QSqlDatabase &db)
{
    Q_ASSERT(inTransaction(db));
    const QMutexLocker lock(&pendingMutex);
    pendingWork[db.connectionName()].everyDocument = true;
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
    if (!pending.gives()) {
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
    // The common modify, one document claimed: the counter moved on and given to it in one
    // statement, the counter's new value its row.
    if (pending.claims.size() == 1 && pending.touched.isEmpty() && !pending.everyDocument) {
        const VersionClaim *claim = pending.claims.constFirst();
        steps.statements.append({movedClaimSql(), claimValues(*claim)});
        return steps;
    }
    steps.statements.append(counterStep(true));
    for (qsizetype i = 0; i < pending.claims.size(); ++i) {
        const VersionClaim *claim = pending.claims.at(i);
        steps.statements.append({claimSql(i), claimValues(*claim)});
        pending.touched.removeAll(std::pair(claim->m_table, claim->m_key));
    }
    std::sort(pending.touched.begin(), pending.touched.end());
    pending.touched.erase(std::unique(pending.touched.begin(), pending.touched.end()),
                          pending.touched.end());
    for (const auto &[table, key] : std::as_const(pending.touched))
        steps.statements.append(touchStep(table, key));
    if (pending.everyDocument) // after the claims, which compare with its value before
        steps.statements.append(everyDocumentStep());
    return steps;
}

qint64 giveVersions(const QSqlDatabase &db)
{
    Q_ASSERT(!isPostgres(db));
    Pending pending;
    {
        const QMutexLocker lock(&pendingMutex);
        pending = pendingWork.value(db.connectionName());
    }
    if (!pending.gives())
        return runOnSqlite(db, counterRead().sql).value;
    for (const VersionClaim *claim : std::as_const(pending.claims)) {
        if (claim->m_read < 0)
            throw Error::refusedValue(claim->m_refusal);
    }
    const qint64 counter = runOnSqlite(db, counterStep(false).sql).value;
    // A claim gives the document the counter only where neither it nor every document was given a
    // version above the one read: else it changes nothing.
    static const QString claiming =
        u"INSERT INTO DocumentVersion (TableName, DocumentKey, Version, WrittenBy)"
        u" SELECT ?, ?, Version, ? FROM DocumentVersion WHERE "_s
        + counterRow + u" AND "_s + allChangedSince
        + u" ON CONFLICT (TableName, DocumentKey) DO UPDATE SET Version = excluded.Version,"
          u" WrittenBy = excluded.WrittenBy WHERE DocumentVersion.Version <= ?"_s;
    for (const VersionClaim *claim : std::as_const(pending.claims)) {
        if (runOnSqlite(db,
                        claiming,
                        {claim->m_table, claim->m_key, claim->m_mark, claim->m_read, claim->m_read})
                .changed
            != 1)
            throw Error::refusedValue(claim->m_refusal);
        pending.touched.removeAll(std::pair(claim->m_table, claim->m_key));
    }
    for (const auto &[table, key] : std::as_const(pending.touched)) {
        const Statement touch = touchStep(table, key);
        runOnSqlite(db, touch.sql, touch.values);
    }
    if (pending.everyDocument)
        runOnSqlite(db, everyDocumentStep().sql);
    return counter;
}

Error claimRefusal(const QSqlDatabase &db, const Error &error)
{
    // The claim's own failure, the program's error (its SQLSTATE as Error numbers it).
    static const int refused = refusedClaimCode.toInt(nullptr, 36);
    if (error.isConnectionLost() || error.number() != refused)
        return error;
    const QMutexLocker lock(&pendingMutex);
    const Pending pending = pendingWork.value(db.connectionName());
    for (qsizetype i = 0; i < pending.claims.size(); ++i) {
        if (error.sql() == claimSql(i) || (i == 0 && error.sql() == movedClaimSql()))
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
    pending->everyDocument = false;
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
