#include "result.h"

#include <libpq-fe.h>

// The rows of a statement read as the server sends them, a row at a time.
namespace platform::db::postgres {

// A streamed statement that opens a transaction sends its BEGIN alone first: the stream's
// settings depend on whether a transaction is open.
void Result::sendBegin(PGconn *conn)
{
    if (!m_session->beginPending)
        return;
    m_session->beginPending = false;
    ++m_session->roundTrips;
    PQclear(PQexec(conn, "BEGIN"));
}

// A statement whose rows are read in the order of its indexes as they come can be planned to
// hand its first rows soon (nested loops over the indexes, sums of rows read in order, no sort of
// the whole result, no compiling, no workers whose rows are merged) rather than to finish
// soonest (hashing whole tables before the first row, sorting all rows at the end). Every other
// statement is planned as usual. Outside a transaction the setting holds for the session; inside
// one, for the rest of it, so that a rollback never leaves a setting the session does not know
// of.
void Result::planFor(PGconn *conn, bool firstRows)
{
    if (m_session->firstRowsPlanned == firstRows)
        return;
    QByteArray settings;
    if (firstRows) {
        const QByteArray set = PQtransactionStatus(conn) == PQTRANS_INTRANS ? "SET LOCAL " : "SET ";
        for (const char *setting : {"enable_hashjoin = off",
                                    "enable_mergejoin = off",
                                    "enable_hashagg = off",
                                    "enable_sort = off",
                                    "jit = off",
                                    "max_parallel_workers_per_gather = 0"})
            settings += set + setting + "; ";
    } else {
        settings = "RESET enable_hashjoin; RESET enable_mergejoin; RESET enable_hashagg;"
                   " RESET enable_sort; RESET jit; RESET max_parallel_workers_per_gather";
    }
    ++m_session->roundTrips;
    PGresult *done = PQexec(conn, settings.constData());
    if (PQresultStatus(done) == PGRES_COMMAND_OK) // else as it was, tried again next time
        m_session->firstRowsPlanned = firstRows;
    PQclear(done);
}

// Sends the statement and waits for its first row only; the rest are read as they are asked for.
// A streamed statement is never a prepared one (see plan()).
bool Result::startStream(const Plan &plan, PGconn *conn)
{
    sendBegin(conn);
    planFor(conn, m_firstSoon);
    ++m_session->roundTrips;
    m_cancelable = PQtransactionStatus(conn) == PQTRANS_IDLE;
    const int sent = sendPlanned(conn, plan);
    if (sent != 1)
        return fail(nullptr, conn);
    PQsetSingleRowMode(conn);
    m_streaming = true;
    m_session->streaming = this;
    PGresult *first = PQgetResult(conn);
    switch (PQresultStatus(first)) {
    case PGRES_SINGLE_TUPLE:
        m_firstUnread = true;
        break;
    case PGRES_TUPLES_OK: // no rows
        m_ended = true;
        endOfStream(conn);
        break;
    default:
        endOfStream(conn);
        return fail(first, conn);
    }
    setSelect(true);
    m_result = first;
    setActive(true);
    return true;
}

// The next row of a streamed result; false at the end, or with the error set when the server
// ended the rows with one.
bool Result::nextStreamed()
{
    if (!m_result || m_ended)
        return false;
    if (m_firstUnread) {
        m_firstUnread = false;
        setAt(0);
        return true;
    }
    PGresult *next = nextOfStream();
    switch (next ? PQresultStatus(next) : PGRES_FATAL_ERROR) {
    case PGRES_SINGLE_TUPLE:
        PQclear(m_result);
        m_result = next;
        setAt(at() + 1);
        return true;
    case PGRES_TUPLES_OK: // after the last row
        PQclear(next);
        m_ended = true;
        return false;
    default: // an error that cut the rows short
        m_ended = true;
        fail(next, connection());
        return false;
    }
}

// The next result of the stream: one taken in earlier, or the server's next.
PGresult *Result::nextOfStream()
{
    if (!m_taken.empty()) {
        PGresult *taken = m_taken.front();
        m_taken.pop_front();
        return taken;
    }
    PGconn *conn = m_streaming ? connection() : nullptr;
    if (!conn)
        return nullptr;
    PGresult *next = PQgetResult(conn);
    if (PQresultStatus(next) != PGRES_SINGLE_TUPLE)
        endOfStream(conn);
    return next;
}

// After the stream's last result: the connection is free for the next statement.
void Result::endOfStream(PGconn *conn)
{
    while (PGresult *rest = PQgetResult(conn))
        PQclear(rest);
    m_streaming = false;
    if (m_session->streaming == this)
        m_session->streaming = nullptr;
}

void Result::takeInRest()
{
    PGconn *conn = connection();
    while (m_streaming && conn) {
        PGresult *next = PQgetResult(conn);
        if (!next) {
            endOfStream(conn);
            break;
        }
        m_taken.push_back(next);
        if (PQresultStatus(next) != PGRES_SINGLE_TUPLE)
            endOfStream(conn);
    }
}

// Rows nobody will read: a statement started outside a transaction is stopped on the server,
// one inside is read to its end, as stopping it would end the transaction.
void Result::abandonStream()
{
    PGconn *conn = connection();
    if (!conn) {
        m_streaming = false;
        if (m_session->streaming == this)
            m_session->streaming = nullptr;
        return;
    }
    if (m_cancelable) {
        if (PGcancel *cancel = PQgetCancel(conn)) {
            char reason[256];
            PQcancel(cancel, reason, int(sizeof reason));
            PQfreeCancel(cancel);
        }
    }
    endOfStream(conn);
}

} // namespace platform::db::postgres
