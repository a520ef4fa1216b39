#include "result.h"

#include "columns.h"
#include "marks.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

#include <tuple>

using namespace Qt::StringLiterals;

namespace platform::db::postgres {

namespace {

// Prepared statements kept per connection; the least recently used one makes room.
constexpr int cacheSize = 200;

} // namespace

int sendPlanned(PGconn *conn, const Plan &plan)
{
    const Values &values = plan.values;
    if (plan.way == Plan::Way::Once)
        return PQsendQueryParams(conn,
                                 plan.sql.constData(),
                                 values.count(),
                                 nullptr,
                                 values.values(),
                                 values.lengths(),
                                 values.formats(),
                                 0);
    return PQsendQueryPrepared(conn,
                               plan.name.constData(),
                               values.count(),
                               values.values(),
                               values.lengths(),
                               values.formats(),
                               0);
}

Result::Result(const QSqlDatabase &db, std::shared_ptr<Session> session, Rows rows)
    : QSqlResult(db.driver())
    , m_session(std::move(session))
    , m_streams(rows != Rows::Whole)
    , m_firstSoon(rows == Rows::FirstSoon)
{}

Result::~Result()
{
    clearResult();
}

bool Result::prepare(const QString &sql)
{
    clearResult();
    m_prepared = sql; // with '?' marks, as QSqlResult turned any named ones
    return true;
}

bool Result::exec()
{
    clearResult();
    PGconn *conn = connection();
    if (!conn)
        return failNoConnection();
    // A transaction's BEGIN goes with its first statement, in the same round trip, and so do
    // the reads to go with the next statement.
    if ((m_session->beginPending || !m_session->ahead.empty()) && !m_streams)
        return runTogether({{m_prepared, boundValues()}});
    makeWay(conn);
    const auto planned = plan(m_prepared, boundValues(), conn);
    if (!planned)
        return false;
    return m_streams ? startStream(*planned, conn) : finish(send(*planned, conn));
}

bool Result::reset(const QString &sql)
{
    PGresult *result = nullptr;
    if (!sendSimple(sql, &result))
        return false;
    const bool ok = finish(result);
    // A changed table may change what a prepared statement returns: start again afresh.
    if (ok
        && (startsWithWord(sql, "ALTER"_L1) || startsWithWord(sql, "DROP"_L1)
            || startsWithWord(sql, "CREATE"_L1)))
        forgetPrepared(connection());
    return ok;
}

QVariant Result::data(int field)
{
    const int row = resultRow();
    if (row < 0 || field < 0 || field >= PQnfields(m_result))
        return {};
    const Oid type = PQftype(m_result, field);
    if (PQgetisnull(m_result, row, field))
        return QVariant(columnType(type), nullptr);
    return columnValue(PQgetvalue(m_result, row, field), type);
}

bool Result::isNull(int field)
{
    const int row = resultRow();
    return row < 0 || PQgetisnull(m_result, row, field);
}

bool Result::fetch(int row)
{
    if (m_streams) // forward only, a row at a time
        return row == at() + 1 && fetchNext();
    if (!m_result || row < 0 || row >= PQntuples(m_result))
        return false;
    setAt(row);
    return true;
}

bool Result::fetchFirst()
{
    return m_streams ? at() < 0 && fetchNext() : fetch(0);
}

bool Result::fetchLast()
{
    return !m_streams && fetch(m_result ? PQntuples(m_result) - 1 : -1);
}

bool Result::fetchNext()
{
    return m_streams ? nextStreamed() : fetch(at() + 1);
}

int Result::size()
{
    return isSelect() && m_result && !m_streams ? PQntuples(m_result) : -1;
}

int Result::numRowsAffected()
{
    return m_result ? QByteArray(PQcmdTuples(m_result)).toInt() : -1;
}

QSqlRecord Result::record() const
{
    QSqlRecord record;
    if (!m_result || !isSelect())
        return record;
    for (int i = 0; i < PQnfields(m_result); ++i) {
        const QMetaType type = columnType(PQftype(m_result, i));
        QSqlField field(QString::fromUtf8(PQfname(m_result, i)), type);
        record.append(field);
    }
    return record;
}

void Result::detachFromResultSet()
{
    clearResult();
}

// Sends the statement as the server's simple protocol takes it, with a transaction's BEGIN
// when that has still to go (a transaction's BEGIN goes with its first statement). False,
// the error set, when there is no connection.
bool Result::sendSimple(const QString &sql, PGresult **result)
{
    clearResult();
    setQuery(sql);
    PGconn *conn = connection();
    if (!conn)
        return failNoConnection();
    makeWay(conn);
    ++m_session->roundTrips;
    const QByteArray begin = m_session->beginPending ? "BEGIN; " : "";
    m_session->beginPending = false;
    *result = PQexec(conn, (begin + sql.toUtf8()).constData());
    return true;
}

PGconn *Result::connection() const
{
    const QVariant handle = driver() ? driver()->handle() : QVariant();
    // Qt names the type by the struct behind libpq's typedef.
    const char *type = handle.isValid() ? handle.typeName() : nullptr;
    if (qstrcmp(type, "pg_conn*") != 0 && qstrcmp(type, "PGconn*") != 0)
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

void Result::clearResult()
{
    if (m_streaming)
        abandonStream();
    for (PGresult *taken : m_taken)
        PQclear(taken);
    m_taken.clear();
    if (m_result)
        PQclear(m_result);
    m_result = nullptr;
    m_firstUnread = false;
    m_ended = false;
    setAt(QSql::BeforeFirstRow);
    setActive(false);
}

// The row of the libpq result that is the current row: a result of a row sent alone holds
// only that one.
int Result::resultRow() const
{
    if (!m_result || at() < 0)
        return -1;
    return PQresultStatus(m_result) == PGRES_SINGLE_TUPLE ? 0 : at();
}

// Before a statement goes to the server: another result's rows still coming are taken in,
// and a statement read whole is planned for all its rows again.
void Result::makeWay(PGconn *conn)
{
    if (m_session->streaming && m_session->streaming != this)
        m_session->streaming->takeInRest();
    if (!m_firstSoon && m_session->firstRowsPlanned)
        planFor(conn, false);
    if (!m_session->ahead.empty())
        sendAheadAlone(conn);
}

// The reads to go before the next statement, when it cannot take them along.
void Result::sendAheadAlone(PGconn *conn)
{
    std::vector<std::shared_ptr<AheadRead>> ahead;
    ahead.swap(m_session->ahead);
    for (const auto &read : ahead) {
        const auto planned = plan(read->sql, read->values, conn);
        PGresult *result = planned ? send(*planned, conn) : nullptr;
        if (PQresultStatus(result) == PGRES_TUPLES_OK) {
            read->row = firstRowOf(result);
            read->done = true;
        }
        PQclear(result);
    }
}

// The way to run the statement with these values; nothing when their number is wrong (the
// error is set).
std::optional<Plan> Result::plan(const QString &sql, const QList<QVariant> &values, PGconn *conn)
{
    Plan plan;
    int marks = 0;
    std::tie(plan.sql, marks) = numberedMarks(sql);
    plan.values = Values(values);
    if (plan.values.count() != marks) {
        setLastError(QSqlError(
            u"The statement takes %1 values, %2 were given."_s.arg(marks).arg(values.size()),
            {},
            QSqlError::StatementError));
        return std::nullopt;
    }
    // A streamed statement is planned afresh each time, with the settings of its kind of
    // reading (a prepared one could keep a plan made for the other kind).
    if (m_streams)
        return plan;
    if (Statement *statement = cached(plan.sql, conn)) {
        plan.way = statement->prepared ? Plan::Way::Execute : Plan::Way::PrepareAndExecute;
        plan.name = statement->name;
        statement->prepared = true; // a failed prepare takes it out again
    }
    return plan;
}

// Runs a planned statement and waits for its result.
PGresult *Result::send(const Plan &plan, PGconn *conn)
{
    ++m_session->roundTrips;
    if (plan.way == Plan::Way::PrepareAndExecute) {
        PGresult *prepared =
            PQprepare(conn, plan.name.constData(), plan.sql.constData(), 0, nullptr);
        if (PQresultStatus(prepared) != PGRES_COMMAND_OK) {
            m_session->statements.remove(plan.sql);
            return prepared;
        }
        PQclear(prepared);
        ++m_session->roundTrips;
    }
    if (sendPlanned(conn, plan) != 1)
        return nullptr;         // the connection's error tells why
    PGresult *result = nullptr; // the statement's answer: its one result
    while (PGresult *next = PQgetResult(conn)) {
        if (result)
            PQclear(result);
        result = next;
    }
    const char *state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    // A statement the server no longer holds, or whose table changed shape, is prepared afresh
    // next time.
    if (plan.way != Plan::Way::Once && state
        && (qstrcmp(state, "26000") == 0 || qstrcmp(state, "0A000") == 0))
        m_session->statements.remove(plan.sql);
    return result;
}

// The cached statement of the text, or nothing when the text is seen for the first time (it is
// remembered, and prepared when it comes again).
Statement *Result::cached(const QByteArray &key, PGconn *conn)
{
    Session &session = *m_session;
    const quint64 use = ++session.uses;
    auto found = session.statements.find(key);
    if (found != session.statements.end()) {
        found->lastUse = use;
        return &*found;
    }
    if (session.statements.size() >= cacheSize) {
        auto oldest = session.statements.begin();
        for (auto it = session.statements.begin(); it != session.statements.end(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        if (oldest->prepared)
            deallocate(conn, oldest->name);
        session.statements.erase(oldest);
    }
    session.statements.insert(key, {"hs_" + QByteArray::number(++session.nextName), false, use});
    return nullptr;
}

void Result::deallocate(PGconn *conn, const QByteArray &name)
{
    ++m_session->roundTrips;
    PQclear(PQexec(conn, ("DEALLOCATE " + name).constData()));
}

void Result::forgetPrepared(PGconn *conn)
{
    bool anyPrepared = false;
    for (const auto &statement : std::as_const(m_session->statements))
        anyPrepared = anyPrepared || statement.prepared;
    if (anyPrepared) {
        ++m_session->roundTrips;
        PQclear(PQexec(conn, "DEALLOCATE ALL"));
    }
    m_session->statements.clear();
}

bool Result::finish(PGresult *result)
{
    PGconn *conn = connection();
    switch (PQresultStatus(result)) {
    case PGRES_TUPLES_OK:
        setSelect(true);
        break;
    case PGRES_COMMAND_OK:
    case PGRES_EMPTY_QUERY:
        setSelect(false);
        // A COMMIT of a transaction that an error already ended only rolls back.
        if (qstrcmp(PQcmdStatus(result), "ROLLBACK") == 0
            && startsWithWord(lastQuery(), "COMMIT"_L1)) {
            PQclear(result);
            setLastError(QSqlError(u"The transaction was rolled back: a statement in it failed."_s,
                                   {},
                                   QSqlError::TransactionError));
            return false;
        }
        break;
    default:
        return fail(result, conn);
    }
    m_result = result;
    setActive(true);
    return true;
}

bool Result::fail(PGresult *result, PGconn *conn)
{
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString code = QString::fromLatin1(state ? state : "");
    QString text = QString::fromUtf8(primary ? primary : "").trimmed();
    QSqlError::ErrorType type = QSqlError::StatementError;
    if (!conn || PQstatus(conn) == CONNECTION_BAD || m_session->lost) {
        m_session->lost = true;
        type = QSqlError::ConnectionError;
        const QString driverText =
            conn ? QString::fromUtf8(PQerrorMessage(conn)).simplified() : QString();
        if (text.isEmpty()) // the server's own reason, when it gave one
            text = driverText;
        if (code.isEmpty())
            code = u"08006"_s; // connection failure
    } else if (text.isEmpty()) {
        text = QString::fromUtf8(PQerrorMessage(conn)).simplified();
    }
    if (text.isEmpty())
        text = QCoreApplication::translate("db", "The database server gave no reason.");
    if (result)
        PQclear(result);
    setLastError(QSqlError({}, text, type, code));
    return false;
}

bool Result::failNoConnection()
{
    m_session->lost = true;
    setLastError(QSqlError({},
                           QCoreApplication::translate("db", "The connection is not open."),
                           QSqlError::ConnectionError,
                           u"08003"_s));
    return false;
}

} // namespace platform::db::postgres
