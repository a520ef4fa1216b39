#pragma once

#include <platform/db/postgres.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// What the server holds for one connection, kept apart from the connection Qt opened: the
// statements prepared on it, the result whose rows are still coming, the transaction still to be
// told of, and the count of round trips.
namespace platform::db::postgres {

struct Statement
{
    QByteArray name;
    bool prepared = false; // on the server; until then the text was seen once
    quint64 lastUse = 0;
};

class Result;

struct Session
{
    QHash<QByteArray, Statement> statements;
    Result *streaming = nullptr;   // the result whose rows the server is still sending
    bool firstRowsPlanned = false; // the server plans for the first rows (see Result::planFor)
    quint64 uses = 0;
    int nextName = 0;
    bool lost = false;
    // The last statements run together held a COMMIT and lost the connection before the server
    // told how they ended: the transaction may have been committed.
    bool commitUnknown = false;
    bool beginPending = false; // a transaction began that the server has not been told of yet
    std::vector<std::shared_ptr<AheadRead>> ahead; // to go with the next statements
    qint64 roundTrips = 0;
};

// The connection's session, made when it has none yet.
std::shared_ptr<Session> sessionOf(const QString &connectionName);

// The connection's session, or nothing when it has none.
std::shared_ptr<Session> existingSession(const QString &connectionName);

} // namespace platform::db::postgres
