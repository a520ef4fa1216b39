#include "columns.h"
#include "result.h"

#include <QScopeGuard>
#include <QSqlError>

#include <libpq-fe.h>
#include <vector>

using namespace Qt::StringLiterals;

// Statements run together in one round trip.
namespace platform::db::postgres {

namespace {

// The server's errors that end the session: it was shut down or ended by an administrator, or
// the session's connection broke.
bool endsSession(const char *state)
{
    return qstrncmp(state, "08", 2) == 0 || qstrncmp(state, "57P0", 4) == 0;
}

} // namespace

bool Result::runTogether(const QList<std::pair<QString, QVariantList>> &statements,
                         qsizetype resultOf,
                         qsizetype rowOf,
                         QVariantList *row)
{
    clearResult();
    m_session->commitUnknown = false;
    if (resultOf < 0)
        resultOf = statements.size() - 1;
    setQuery(statements.isEmpty() ? QString() : statements.at(resultOf).first);
    PGconn *conn = connection();
    if (!conn)
        return failNoConnection();
    // The reads to go with the next statements go first, after the BEGIN; those that did not
    // come back wait for the next statements.
    std::vector<std::shared_ptr<AheadRead>> ahead;
    ahead.swap(m_session->ahead);
    const auto keepAhead = qScopeGuard([&] {
        for (const auto &read : ahead) {
            if (!read->done)
                m_session->ahead.push_back(read);
        }
    });
    makeWay(conn);
    std::vector<Plan> plans;
    // A transaction's BEGIN goes with its first statements.
    if (m_session->beginPending) {
        Plan begin;
        begin.sql = "BEGIN";
        plans.push_back(std::move(begin));
    }
    for (const auto &read : ahead) {
        auto planned = plan(read->sql, read->values, conn);
        if (!planned)
            return false;
        plans.push_back(std::move(*planned));
    }
    const qsizetype aheadAt = m_session->beginPending ? 1 : 0;
    const qsizetype first = qsizetype(plans.size()); // the plan of statements.first()
    resultOf += first;
    for (const auto &[sql, values] : statements) {
        auto planned = plan(sql, values, conn);
        if (!planned)
            return false;
        plans.push_back(std::move(*planned));
    }
    m_session->beginPending = false;
    bool commits = false;
    // Statements after the COMMIT: the commit was answered before it was on disk, and the
    // statement after it waits for the disk in a transaction of its own, which commits only at
    // the end of the round trip (the Sync).
    bool waitsAfterCommit = false;
    for (const auto &plan : plans) {
        waitsAfterCommit = waitsAfterCommit || commits;
        commits = commits || plan.sql == "COMMIT";
    }
    if (PQenterPipelineMode(conn) != 1)
        return fail(nullptr, conn);
    ++m_session->roundTrips;
    // What the server answers, in order: a prepare's outcome, then each statement's result.
    std::vector<std::pair<const Plan *, bool>> answers;
    bool sent = true;
    for (const auto &plan : plans) {
        if (plan.way == Plan::Way::PrepareAndExecute) {
            sent = sent
                   && PQsendPrepare(conn, plan.name.constData(), plan.sql.constData(), 0, nullptr);
            answers.emplace_back(&plan, true);
        }
        sent = sent && sendPlanned(conn, plan) == 1;
        answers.emplace_back(&plan, false);
    }
    if (!sent || PQpipelineSync(conn) != 1) {
        PQexitPipelineMode(conn);
        // what was sent before the failure may have reached the server and run
        m_session->commitUnknown = commits && PQstatus(conn) == CONNECTION_BAD;
        return fail(nullptr, conn);
    }
    PGresult *failure = nullptr;
    PGresult *last = nullptr; // the result kept: the one of resultOf
    const Plan *rowPlan = rowOf < 0 ? nullptr : &plans[size_t(rowOf + first)];
    bool broken = false;
    bool rolledBack = false; // a COMMIT only ended a transaction that an error had ended
    bool committed = false;  // the COMMIT's answer came back done, and every one after it
    bool undone = false;     // the server said that the statements stopped before the COMMIT
    bool commitAnswered = false;
    for (const auto &[plan, isPrepare] : answers) {
        PGresult *result = PQgetResult(conn);
        if (!result) {
            broken = true;
            committed = false; // a statement after it may be the wait for the disk
            break;
        }
        const ExecStatusType status = PQresultStatus(result);
        const bool failed = status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
        const bool isCommit = !isPrepare && plan->sql == "COMMIT";
        // Told by the server itself (libpq's own errors, such as a connection ended, have no
        // SQLSTATE): a statement before the COMMIT that failed so stopped the ones after it.
        // The COMMIT's own failure stopped it too, unless it is the server ending the session,
        // which a server shut down fast may do right after the commit (an idle session ended
        // for its idleness never read the COMMIT).
        const char *state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        if (failed && status != PGRES_PIPELINE_ABORTED && state && !commitAnswered
            && (!isCommit || !endsSession(state)))
            undone = true;
        if (isCommit) {
            commitAnswered = true;
            committed = !failed && qstrcmp(PQcmdStatus(result), "COMMIT") == 0;
            rolledBack = !failed && qstrcmp(PQcmdStatus(result), "ROLLBACK") == 0;
        } else if (failed) {
            committed = false;
        }
        if (failed && isPrepare)
            m_session->statements.remove(plan->sql);
        if (!failed && !isPrepare && plan == rowPlan && row)
            *row = firstRowOf(result);
        const qsizetype at = plan - plans.data();
        if (!failed && !isPrepare && at >= aheadAt && at < first) {
            ahead.at(size_t(at - aheadAt))->row = firstRowOf(result);
            ahead.at(size_t(at - aheadAt))->done = true;
        }
        if (failed && status != PGRES_PIPELINE_ABORTED && !failure) {
            failure = result;
            // the statement that failed
            setQuery(at >= first     ? statements.at(at - first).first
                     : at >= aheadAt ? ahead.at(size_t(at - aheadAt))->sql
                                     : u"BEGIN"_s);
        } else if (!failed && !isPrepare && plan == &plans[size_t(resultOf)]) {
            last = result;
        } else {
            PQclear(result);
        }
        while (PGresult *rest = PQgetResult(conn)) // the end of this statement's answer
            PQclear(rest);
    }
    if (!broken) {
        PGresult *sync = PQgetResult(conn);
        broken = PQresultStatus(sync) != PGRES_PIPELINE_SYNC;
        PQclear(sync);
    }
    // Answers left uncollected keep the connection in the pipeline, where it can serve no
    // statement any more: the next one opens it again.
    if (PQexitPipelineMode(conn) != 1)
        m_session->lost = true;
    if (committed && !waitsAfterCommit && (failure || broken)) {
        // The save was done and on disk, and every statement after its COMMIT too: only the end
        // of the answer is lost with the connection. A COMMIT answered before it was on disk is
        // done only with the end of the round trip, which says that the wait for the disk ended.
        if (failure)
            PQclear(failure);
        m_session->lost = true;
        return finish(last ? last : PQmakeEmptyPGresult(conn, PGRES_COMMAND_OK));
    }
    if (failure || broken) {
        if (last)
            PQclear(last);
        // An answer missing or broken after the COMMIT was sent may be that of a COMMIT done,
        // whatever the connection says of itself at this moment.
        m_session->commitUnknown = commits && !undone;
        return fail(failure, conn);
    }
    if (rolledBack) {
        if (last)
            PQclear(last);
        setLastError(QSqlError(u"The transaction was rolled back: a statement in it failed."_s,
                               {},
                               QSqlError::TransactionError));
        return false;
    }
    return finish(last);
}

} // namespace platform::db::postgres
