#pragma once

#include "session.h"
#include "values.h"

#include <platform/db/postgres.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlResult>
#include <QString>
#include <QVariant>

#include <deque>
#include <functional>
#include <libpq-fe.h>
#include <memory>
#include <optional>
#include <utility>

namespace platform::db::postgres {

// How one execution goes to the server: once, without keeping anything there; or as a
// statement prepared on the server (now, or earlier).
struct Plan
{
    enum class Way { Once, PrepareAndExecute, Execute };
    Way way = Way::Once;
    QByteArray sql; // with numbered marks
    QByteArray name;
    Values values;
};

// Sends a planned statement without waiting for its answer: its text with the values, or the
// values for a statement prepared earlier. 1 when it went.
int sendPlanned(PGconn *conn, const Plan &plan);

// A result for QSqlQuery that runs on the connection's libpq handle: statements read whole
// (here), read as the server sends them (stream.cpp), run together in one round trip
// (pipeline.cpp), or rows copied into a table and out of the server (copy.cpp).
class Result final : public QSqlResult
{
public:
    Result(const QSqlDatabase &db, std::shared_ptr<Session> session, Rows rows = Rows::Whole);
    ~Result() override;

    // Runs the statements one after another in one round trip; this result becomes the one of
    // the statement `resultOf` (the last one's when -1), or the error of the first that failed
    // (those after it do not run; the error names that one's SQL). The first row of the
    // statement `rowOf`, when given, goes to `row`.
    bool runTogether(const QList<std::pair<QString, QVariantList>> &statements,
                     qsizetype resultOf = -1,
                     qsizetype rowOf = -1,
                     QVariantList *row = nullptr);

    // Takes in the rows the server has still to send, so that another statement can run on the
    // connection; they are read from here afterwards.
    void takeInRest();

    // Copies the rows into a table (`sql` is the COPY ... FROM STDIN statement), in one round
    // trip with a transaction's BEGIN when it is still to go.
    bool copyIn(const QString &sql, const QList<QVariantList> &rows);
    // The same with the rows' text made a chunk at a time by `next`.
    bool copyInChunks(const QString &sql, const std::function<bool(QByteArray &chunk)> &next);
    // Copies rows out of the server (`sql` is COPY ... TO STDOUT), each line to `take`.
    bool copyOut(const QString &sql, const std::function<void(QByteArrayView line)> &take);

protected:
    bool prepare(const QString &sql) override;
    bool exec() override;
    // Runs a statement without values, as the server's simple protocol does: it may hold several
    // statements, and it is never kept prepared.
    bool reset(const QString &sql) override;
    QVariant data(int field) override;
    bool isNull(int field) override;
    bool fetch(int row) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    bool fetchNext() override;
    // Unknown until the last row came, for rows that come as the server sends them.
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    void detachFromResultSet() override;

private:
    bool sendSimple(const QString &sql, PGresult **result);
    std::optional<bool> startCopy(const QString &sql, ExecStatusType copying);
    PGconn *connection() const;
    void clearResult();
    int resultRow() const;
    void makeWay(PGconn *conn);
    void sendAheadAlone(PGconn *conn);
    void planFor(PGconn *conn, bool firstRows);

    bool startStream(const Plan &plan, PGconn *conn);
    void sendBegin(PGconn *conn);
    bool nextStreamed();
    PGresult *nextOfStream();
    void endOfStream(PGconn *conn);
    void abandonStream();

    bool finish(PGresult *result);
    bool fail(PGresult *result, PGconn *conn);
    bool failNoConnection();
    Statement *cached(const QByteArray &key, PGconn *conn);
    std::optional<Plan> plan(const QString &sql, const QList<QVariant> &values, PGconn *conn);
    PGresult *send(const Plan &plan, PGconn *conn);
    void forgetPrepared(PGconn *conn);
    void deallocate(PGconn *conn, const QByteArray &name);

    std::shared_ptr<Session> m_session;
    PGresult *m_result = nullptr;
    QString m_prepared;
    const bool m_streams = false;   // rows come as the server sends them, one result per row
    const bool m_firstSoon = false; // the statement is planned to send its first rows soon
    bool m_streaming = false;       // the server is still sending this result's rows
    bool m_firstUnread = false;     // the row of m_result came with the execution, not yet read
    bool m_ended = false;           // the last row was read, or an error ended the rows
    bool m_cancelable = false;      // started outside a transaction: stopping it harms nothing
    std::deque<PGresult *> m_taken; // rows taken in while another statement ran
};

} // namespace platform::db::postgres
