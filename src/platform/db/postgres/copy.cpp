#include "result.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <libpq-fe.h>
#include <optional>
#include <utility>

// Rows copied into a table and out of the server through the server's copy protocol.
namespace platform::db::postgres {

// Sends the COPY statement. Nothing when the server now takes or sends the rows (`copying`); else
// what the copy returns: false when the statement did not go, or the statement's own outcome.
std::optional<bool> Result::startCopy(const QString &sql, ExecStatusType copying)
{
    PGresult *started = nullptr;
    if (!sendSimple(sql, &started))
        return false;
    if (PQresultStatus(started) != copying)
        return finish(started);
    PQclear(started);
    return std::nullopt;
}

bool Result::copyIn(const QString &sql, const QList<QVariantList> &rows)
{
    const QByteArray data = Values::copyText(rows);
    if (const auto outcome = startCopy(sql, PGRES_COPY_IN))
        return *outcome;
    PGconn *conn = connection();
    const bool sent = PQputCopyData(conn, data.constData(), int(data.size())) == 1;
    if (PQputCopyEnd(conn, sent ? nullptr : "the rows could not be sent") != 1)
        return fail(nullptr, conn);
    PGresult *done = PQgetResult(conn);
    while (PGresult *rest = PQgetResult(conn)) // the end of the copy's answer
        PQclear(rest);
    return finish(done);
}

bool Result::copyInChunks(const QString &sql, const std::function<bool(QByteArray &chunk)> &next)
{
    if (const auto outcome = startCopy(sql, PGRES_COPY_IN))
        return *outcome;
    PGconn *conn = connection();
    const auto end = [conn](const char *failure) {
        const bool ended = PQputCopyEnd(conn, failure) == 1;
        PGresult *done = PQgetResult(conn);
        while (PGresult *rest = PQgetResult(conn)) // the end of the copy's answer
            PQclear(rest);
        return std::pair{ended, done};
    };
    bool sent = true;
    try {
        QByteArray chunk;
        while (sent && next(chunk)) {
            sent =
                chunk.isEmpty() || PQputCopyData(conn, chunk.constData(), int(chunk.size())) == 1;
            chunk.clear();
        }
    } catch (...) {
        const auto [ended, done] = end("the copy was stopped");
        PQclear(done);
        throw;
    }
    const auto [ended, done] = end(sent ? nullptr : "the rows could not be sent");
    if (!ended) {
        PQclear(done);
        return fail(nullptr, conn);
    }
    return finish(done);
}

bool Result::copyOut(const QString &sql, const std::function<void(QByteArrayView line)> &take)
{
    if (const auto outcome = startCopy(sql, PGRES_COPY_OUT))
        return *outcome;
    PGconn *conn = connection();
    const auto drain = [conn] {
        PGresult *done = PQgetResult(conn);
        while (PGresult *rest = PQgetResult(conn))
            PQclear(rest);
        return done;
    };
    for (;;) {
        char *line = nullptr;
        const int size = PQgetCopyData(conn, &line, 0);
        if (size < 0) // -1: the copy is done; -2: it failed, as the result says
            break;
        try {
            take(QByteArrayView(line, size));
        } catch (...) {
            PQfreemem(line);
            // The rest of the copy is not wanted: the server is asked to stop sending it.
            if (PGcancel *cancel = PQgetCancel(conn)) {
                char reason[256];
                PQcancel(cancel, reason, int(sizeof reason));
                PQfreeCancel(cancel);
            }
            while (PQgetCopyData(conn, &line, 0) >= 0)
                PQfreemem(line);
            PQclear(drain());
            throw;
        }
        PQfreemem(line);
    }
    return finish(drain());
}

} // namespace platform::db::postgres
