/*
 * Keeps one shared Session per connection name in a process-wide map. Functions that record
 * something go through sessionOf, which makes a missing session; those that only ask look the name
 * up and answer false or zero without making one. resetSession drops the entry, though whoever
 * still holds the old pointer keeps that Session alive.
 */
#include "session.h"

#include <platform/db/postgres.h>

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace platform::db::postgres {

namespace {

// Not recursive: sessionOf and existingSession must not be called while it is held.
QMutex sessionsMutex;
QHash<QString, std::shared_ptr<Session>> sessions;

} // namespace

std::shared_ptr<Session> sessionOf(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
    // A new name gets a null pointer here, filled in place through the reference.
    auto &session = sessions[connectionName];
    if (!session)
        session = std::make_shared<Session>();
    return session;
}

std::shared_ptr<Session> existingSession(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
    return sessions.value(connectionName);
}

void beginWithNextStatement(const QString &connectionName, bool pending)
{
    sessionOf(connectionName)->beginPending = pending;
}

bool beginPending(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
    const auto session = sessions.value(connectionName);
    return session && session->beginPending;
}

void resetSession(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
    const std::shared_ptr<Session> old = sessions.take(connectionName);
    // Only queued reads carry over; the lost flag, prepared statements and round-trip count start
    // from their defaults.
    if (old && !old->ahead.empty()) { // for the statements on the connection opened again
        auto fresh = std::make_shared<Session>();
        fresh->ahead = std::move(old->ahead);
        sessions.insert(connectionName, fresh);
    }
}

void readWithNextStatement(const QString &connectionName, const std::shared_ptr<AheadRead> &read)
{
    sessionOf(connectionName)->ahead.push_back(read);
}

// False also when the read has left the queue, as when sendAheadAlone swapped it out to run it.
bool withdrawRead(const QString &connectionName, const std::shared_ptr<AheadRead> &read)
{
    const auto session = existingSession(connectionName);
    if (!session)
        return false;
    auto &ahead = session->ahead;
    // Compares pointers, so two reads with equal SQL stay distinct.
    const auto found = std::find(ahead.begin(), ahead.end(), read);
    if (found == ahead.end())
        return false;
    ahead.erase(found);
    return true;
}

bool isLost(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
    const auto session = sessions.value(connectionName);
    return session && session->lost;
}

bool commitOutcomeUnknown(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
    const auto session = sessions.value(connectionName);
    return session && session->commitUnknown;
}

qint64 roundTrips(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
    const auto session = sessions.value(connectionName);
    return session ? session->roundTrips : 0;
}

} // namespace platform::db::postgres
