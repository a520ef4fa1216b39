#include "session.h"

#include <platform/db/postgres.h>

#include <QMutex>
#include <QMutexLocker>

namespace platform::db::postgres {

namespace {

QMutex sessionsMutex;
QHash<QString, std::shared_ptr<Session>> sessions;

} // namespace

std::shared_ptr<Session> sessionOf(const QString &connectionName)
{
    const QMutexLocker lock(&sessionsMutex);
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
    sessions.remove(connectionName);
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
