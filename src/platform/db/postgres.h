#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class QSqlResult;

// Statements on a PostgreSQL connection, sent through libpq on the connection Qt opened. Values
// always travel apart from the SQL text. A statement with values goes out in one round trip the
// first time; when the same text comes again it is prepared on the server once and then only
// executed, so a save is a run of single round trips. The connection's prepared statements are
// kept in a small cache keyed by the SQL text and the kinds of its values.
namespace platform::db::postgres {

// How a result's rows arrive: all at once when the statement has run, or as the server sends
// them (read forward only; another statement on the connection first takes in the rows still to
// come), the statement planned as usual (to finish soonest) or to send its first rows soon.
enum class Rows { Whole, AsSent, FirstSoon };

// A result for QSqlQuery that runs on the connection's libpq handle.
QSqlResult *createResult(const QSqlDatabase &db, Rows rows = Rows::Whole);

// Takes in the rows a result on the connection has still to come, before the connection is used
// other than through these results.
void takeInStreams(const QString &connectionName);

// Runs the statements one after another in one round trip (the server's pipeline). The result
// is the statement `resultOf`'s (the last one's when -1), or holds the error of the first that
// failed; those after it do not run.
// The first row of the statement `rowOf`, when given, goes to `row`.
QSqlQuery runTogether(const QSqlDatabase &db,
                      const QList<std::pair<QString, QVariantList>> &statements,
                      qsizetype resultOf = -1,
                      qsizetype rowOf = -1,
                      QVariantList *row = nullptr);

// Copies the rows into a table through the server's copy protocol, in one round trip: `sql` is
// the COPY <table> (<columns>) FROM STDIN statement. The result holds the error when it failed.
QSqlQuery copyRows(const QSqlDatabase &db, const QString &sql, const QList<QVariantList> &rows);
// The same for more rows than should be held at once: their text, in the copy's text form, made
// a chunk at a time by `next` (false: no more). What `next` throws ends the copy, nothing kept.
QSqlQuery copyChunks(const QSqlDatabase &db,
                     const QString &sql,
                     const std::function<bool(QByteArray &chunk)> &next);
// Copies rows out of the server (`sql` is COPY ... TO STDOUT): each line of the copy's text form
// goes to `take` as it comes. What `take` throws stops the copy. The result holds the error when
// it failed.
QSqlQuery copyOut(const QSqlDatabase &db,
                  const QString &sql,
                  const std::function<void(QByteArrayView line)> &take);
// A read sent to the server with the connection's next statement, before it and in its round
// trip: its first row once it ran.
struct AheadRead
{
    QString sql;
    QVariantList values;
    bool done = false;
    QVariantList row;
};
// Sends the read with the connection's next statements, before them (a statement that cannot
// take it along, a streamed one, goes after it alone). A round trip that failed keeps it for the
// next statements.
void readWithNextStatement(const QString &connectionName, const std::shared_ptr<AheadRead> &read);
// Takes the read back while no statement took it along; false once one did.
bool withdrawRead(const QString &connectionName, const std::shared_ptr<AheadRead> &read);

// A transaction begun on the connection is told to the server with the next statement, in the
// same round trip (pending), or is not to be told any more (it ended before any statement).
void beginWithNextStatement(const QString &connectionName, bool pending);
// True while a transaction has begun that the server has not been told of.
bool beginPending(const QString &connectionName);

// Forgets what the server held for the connection (prepared statements, a lost connection):
// after the connection was opened again, or closed.
void resetSession(const QString &connectionName);

// True when an operation on the connection found the server gone.
bool isLost(const QString &connectionName);

// True when the last statements run together on the connection held a COMMIT and the connection
// was lost before the server told how they ended (neither their results nor an error of the
// server saying it stopped before them): the server may have committed them.
bool commitOutcomeUnknown(const QString &connectionName);

// Statements sent to the server on the connection since it was opened.
qint64 roundTrips(const QString &connectionName);

} // namespace platform::db::postgres
