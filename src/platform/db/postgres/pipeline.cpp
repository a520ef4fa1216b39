#include "result.h"

#include <QSqlError>

#include <libpq-fe.h>
#include <vector>

using namespace Qt::StringLiterals;

// Statements run together in one round trip.
namespace platform::db::postgres {

bool Result::runTogether(const QList<std::pair<QString, QVariantList>> &statements,
                         qsizetype resultOf)
{
    clearResult();
    m_session->commitUnknown = false;
    if (resultOf < 0)
        resultOf = statements.size() - 1;
    setQuery(statements.isEmpty() ? QString() : statements.at(resultOf).first);
    PGconn *conn = connection();
    if (!conn)
        return failNoConnection();
    makeWay(conn);
    std::vector<Plan> plans;
    // A transaction's BEGIN goes with its first statements.
    if (m_session->beginPending) {
        Plan begin;
        begin.sql = "BEGIN";
        plans.push_back(std::move(begin));
        ++resultOf;
    }
    for (const auto &[sql, values] : statements) {
        auto planned = plan(sql, values, conn);
        if (!planned)
            return false;
        plans.push_back(std::move(*planned));
    }
    m_session->beginPending = false;
    bool commits = false;
    for (const auto &plan : plans)
        commits = commits || plan.sql == "COMMIT";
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
    bool broken = false;
    bool rolledBack = false;   // a COMMIT only ended a transaction that an error had ended
    bool stoppedFirst = false; // the server's first answer was an error: nothing ran
    bool answered = false;
    for (const auto &[plan, isPrepare] : answers) {
        PGresult *result = PQgetResult(conn);
        if (!result) {
            broken = true;
            break;
        }
        const ExecStatusType status = PQresultStatus(result);
        const bool failed = status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
        // told by the server itself (libpq's own errors, such as a connection ended, have no
        // SQLSTATE)
        stoppedFirst =
            stoppedFirst || (!answered && failed && PQresultErrorField(result, PG_DIAG_SQLSTATE));
        answered = true;
        if (failed && isPrepare)
            m_session->statements.remove(plan->sql);
        if (!failed && !isPrepare && plan->sql == "COMMIT"
            && qstrcmp(PQcmdStatus(result), "ROLLBACK") == 0)
            rolledBack = true;
        if (failed && status != PGRES_PIPELINE_ABORTED && !failure)
            failure = result;
        else if (!failed && !isPrepare && plan == &plans[size_t(resultOf)])
            last = result;
        else
            PQclear(result);
        while (PGresult *rest = PQgetResult(conn)) // the end of this statement's answer
            PQclear(rest);
    }
    if (!broken) {
        PGresult *sync = PQgetResult(conn);
        broken = PQresultStatus(sync) != PGRES_PIPELINE_SYNC;
        PQclear(sync);
    }
    PQexitPipelineMode(conn);
    if (failure || broken) {
        if (last)
            PQclear(last);
        // The server sends its answers when it has run them all, or when it stops: an answer
        // missing with the connection gone may be that of a COMMIT that was done.
        m_session->commitUnknown = commits && !stoppedFirst && PQstatus(conn) == CONNECTION_BAD;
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
