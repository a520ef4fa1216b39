#pragma once

#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/db/transaction.h>

#include <QSqlDatabase>
#include <QString>
#include <QThread>

#include <functional>

namespace support {

class Fixture;

// Another workstation on a thread of its own: it opens a connection of its own under the name,
// runs the work on it and closes it. A database error that ends the work is kept in failure.
class Workstation final : public QThread
{
public:
    using Work = std::function<void(const QSqlDatabase &)>;

    Workstation(const platform::db::Config &config, QString name, Work work);

    QString failure;

protected:
    void run() override;

private:
    platform::db::Config m_config;
    QString m_name;
    Work m_work;
};

// The program of another workstation, another run of it, connected to the PostgreSQL server
// under its run's name (application_name) on a connection of its own, so that the server counts
// it as a workstation running. Nothing of this run's is set up on it: it runs plain statements.
class OtherWorkstation
{
public:
    OtherWorkstation(const platform::db::Config &config, const QString &run);
    ~OtherWorkstation();
    OtherWorkstation(const OtherWorkstation &) = delete;
    OtherWorkstation &operator=(const OtherWorkstation &) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase db() const;
    // Its connection ends (the program ended, or a server restart or a broken network cut it).
    void stop();
    // Whether the server still counts the workstation's session, asked on the connection.
    bool seen(const QSqlDatabase &db) const;
    // Waits until the server no longer counts the session of the stopped workstation: its
    // backend ends in its own time after the connection is closed, which on a loaded machine can
    // take some seconds. False when it is still counted after half a minute.
    bool goneFrom(const QSqlDatabase &db) const;

private:
    QString m_name;
    QString m_run;
    bool m_open = false;
};

// Another workstation holding a table whole until it goes, as psql's
// `LOCK TABLE ... IN ACCESS EXCLUSIVE MODE` in an open transaction does, on the fixture's second
// connection "holder": the program's reads of the table wait for it until their lock timeout.
// PostgreSQL only.
class HeldTable
{
public:
    HeldTable(Fixture &fixture, const QString &table);
    HeldTable(const HeldTable &) = delete;
    HeldTable &operator=(const HeldTable &) = delete;

private:
    QSqlDatabase m_holder;
    platform::db::Transaction m_holding;
};

// Another program holding the embedded database's file whole until it goes, as the sqlite3
// shell's `PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;` does: every statement of the program
// on the file waits for it until its busy timeout. SQLite lets a program take the file so only
// while no other connection has it open: close the program's connections first. SQLite only.
class HeldFile
{
public:
    explicit HeldFile(const QString &path);
    ~HeldFile();
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    // Whether the file is held, or what SQLite said when it could not be taken.
    bool holds() const { return m_failure.isEmpty(); }
    QString failure() const { return m_failure; }

private:
    QString m_name;
    QString m_failure;
};

// The failure of the read, run outside a transaction, of a table another workstation held until
// the lock timeout, as PostgreSQL gives it; or, not on the server, of the embedded database's
// file another program held, as SQLite gives it.
platform::db::Error readGivenUpOnALock(const QString &sql, bool postgres = true);

} // namespace support
