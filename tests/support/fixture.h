#pragma once

#include <core/session/rights.h>
#include <platform/db/connection.h>
#include <platform/ui/messages.h>

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace platform::print {
class RecordingPrinter;
}

namespace support {

// A fresh database for one test on the selected backend (SQLite in a temporary folder, or a
// database of its own on the PostgreSQL server named by HOSPITAL_TEST_PG_*), with every table
// created and the rows of a new installation (copied from the first test's), opened and read as
// the program's start-up does (edition 101, its financial year, its settings, the report-engine
// documents), a scripted message service, a recording printer, an isolated settings store and a
// fixed clock.
class Fixture
{
public:
    Fixture();
    ~Fixture();
    Fixture(const Fixture &) = delete;
    Fixture &operator=(const Fixture &) = delete;

    QSqlDatabase db() const;
    // Another workstation on the same database, under its own connection name.
    QSqlDatabase openSecond(const QString &connectionName);
    platform::db::Config config() const { return m_config; }

    platform::ui::ScriptedMessages &messages() { return m_messages; }
    platform::print::RecordingPrinter &printer() { return *m_printer; }
    QString folder() const { return m_dir.path(); }
    // A home folder in the fixture's folder for the program started in a process of its own,
    // whose hospital.ini names a new database there (or a new schema on the test server) that
    // the program's start-up makes: the folder (empty when it could not be made) and what its
    // hospital.ini holds.
    struct ProgramHome
    {
        QString folder;
        platform::db::Config config;
    };
    ProgramHome newProgramHome() const;
    // The files handed to the desktop to open (spreadsheet copies), which tests never open.
    QStringList openedFiles() const { return m_openedFiles; }

    int
    count(const QString &table, const QString &where = {}, const QVariantList &values = {}) const;

    // Sets the login globals as a login would.
    void loginAs(const QString &userCode, const QString &userName);
    // Switches the edition and applies the settings it puts over the company record's, as the
    // start-up does.
    void setEdition(int coCode);
    // Adds a user with no rights; the password is stored hashed, as the user master stores it.
    void addUser(const QString &code,
                 const QString &name,
                 const QString &login,
                 const QString &password);
    // Gives a user the rights on one facility code (its row is added or replaced).
    void grantRights(const QString &userCode,
                     const QString &facilityCode,
                     const core::FacilityRights &rights);
    void grantOtherRights(const QString &userCode, const core::OtherRights &rights);

    static bool postgres();

    // PostgreSQL: ends the server's side of the connection, as a restarted server or a broken
    // network would; the program finds out at its next statement.
    void endServerSide(const QSqlDatabase &conn);

private:
    QTemporaryDir m_dir;
    platform::db::Config m_config;
    platform::ui::ScriptedMessages m_messages;
    std::unique_ptr<platform::print::RecordingPrinter> m_printer;
    QStringList m_extraConnections;
    QStringList m_openedFiles;
};

// What a write refused as bad input says (a platform::Error marked as a refused value); empty
// when the write went through. Any other failure fails the test.
QString refusalOf(const std::function<void()> &write);

} // namespace support
