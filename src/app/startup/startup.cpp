#include "startup.h"

#include "frmShift.h"
#include "frmUnit.h"
#include "login_after_restore.h"

#include <admin/frmLogin.h>
#include <admin/frmPassword.h>
#include <app/database.h>
#include <app/frmMdiMain.h>
#include <app/mdi/main_placement.h>
#include <core/calc/bed_view.h>
#include <core/registry/editions.h>
#include <core/session/company_store.h>
#include <core/session/globals.h>
#include <core/session/year_store.h>
#include <core/session/years.h>
#include <platform/db/config_access.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/settings/clock.h>
#include <platform/settings/home.h>
#include <platform/settings/settings.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

namespace {

// The year label of an installation without a year, or whose newest year has a blank label.
const QString fallbackYear = u"2005"_s;

// While the start shows its windows (a notice, a box, the login) the main window is hidden, and
// the close of whichever of them is the last on the screen would quit the application (as Qt does
// inside the program's event loop, where the start runs again after a restore): every later
// dialog would return at once, and the program end without a word. The start ends the program
// itself when it fails or no one logs in; once the main window shows, its close ends it as ever.
class NoQuitOnLastWindow
{
public:
    NoQuitOnLastWindow()
        : m_quits(QGuiApplication::quitOnLastWindowClosed())
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    ~NoQuitOnLastWindow() { QGuiApplication::setQuitOnLastWindowClosed(m_quits); }
    NoQuitOnLastWindow(const NoQuitOnLastWindow &) = delete;
    NoQuitOnLastWindow &operator=(const NoQuitOnLastWindow &) = delete;

private:
    const bool m_quits;
};

// A lock timeout of hospital.ini that the program cannot take, told before the database opens,
// which then waits for a lock as long as it does by default.
void tellRefusedLockTimeout(const QString &iniPath, const QString &written)
{
    ui::messages().warning(
        QCoreApplication::translate("startup",
                                    "lock_timeout_ms in the section [database] of %1 is \"%2\", "
                                    "which is not a whole number of milliseconds from 0 to %3; "
                                    "the program goes on with the default, %4 seconds.")
            .arg(QDir::toNativeSeparators(iniPath),
                 written,
                 QString::number(db::maxLockTimeoutMs),
                 QString::number(db::Config{}.lockTimeoutMs / 1000)));
}

} // namespace

void checkConnectionConfiguration(const QString &iniPath)
{
    if (db::passwordReadableByOthers(iniPath))
        ui::messages().warning(
            QCoreApplication::translate("startup",
                                        "%1 holds a database password and other users of this "
                                        "computer can read it. Make the file readable by its "
                                        "owner only.")
                .arg(QDir::toNativeSeparators(iniPath)));
    if (QFileInfo(iniPath).isFile())
        return;
    if (!db::writeConfig(iniPath, db::Config{})) {
        ui::messages().show(u"DSN Creation Failed"_s,
                            ui::applicationTitle(),
                            ui::Icon::None,
                            ui::Buttons::Ok,
                            ui::Answer::Ok);
    }
}

Startup::Steps Startup::dialogs()
{
    Steps steps;
    steps.login = [](frmMdiMain &window) {
        admin::frmLogin login;
        login.exec();
        if (!login.OK)
            return false;
        // The password every new user starts with is no password: the program goes on only
        // after it was changed.
        return !login.usesDefaultPassword() || admin::frmPassword::askForNewPassword(&window);
    };
    steps.unitAndShift = [](frmMdiMain &) {
        frmUnit unit;
        unit.exec();
        frmShift shift;
        shift.exec();
    };
    return steps;
}

Startup::Startup(frmMdiMain &window, Steps steps)
    : m_window(window)
    , m_steps(std::move(steps))
{}

Startup::Outcome Startup::run()
{
    const NoQuitOnLastWindow starting;
    if (!ui::guard(u"MdiForm_Load_Err"_s, [this] { beforeLogin(); }))
        return Outcome::Failed;
    const Outcome outcome = logIn();
    if (outcome == Outcome::Started)
        LoginAfterRestore::watch(m_window, m_steps);
    return outcome;
}

Startup::Outcome Startup::runAgain()
{
    const NoQuitOnLastWindow starting;
    core::globals() = core::Globals{};
    m_window.hide();
    if (!ui::guard(u"MdiForm_Load_Err"_s, [this] { openAndRead(); }))
        return Outcome::Failed;
    return logIn();
}

Startup::Outcome Startup::logIn()
{
    m_window.hide();
    if (!m_steps.login(m_window))
        return Outcome::Cancelled;
    if (core::currentEdition().asksUnitAndShift)
        m_steps.unitAndShift(m_window);
    m_window.show();
    ui::guard(u"MdiForm_Load_Err"_s, [this] { afterLogin(); });
    return Outcome::Started;
}

void Startup::beforeLogin()
{
    placeWindow();
    clock::setDateFormat(QString::fromLatin1(clock::shortDateFormat));
    openAndRead();
}

// The database's opening and what the start-up reads from it. A connection to the server lost on
// the way is the opening's failure, whether the server could be reached again or not (a server
// stopped or restarted as the program opens the database), and whichever step met it (a companion
// window reading what it shows among them): the program ends before the login, so the clerk is
// told once that the database could not be opened and to start the program again, not that an
// operation waits for the server. What the opening commits is its own check or making of the
// tables, so the advice of a save that may have reached the database would mislead. A server that
// never took the opening's connection (down before the start) is told in the driver's words. A
// lock given up on, whether by a read (the company record, the rooms) or by the opening's own
// making of the tables or any write of it (a table another workstation holds, an embedded
// database's file another program holds), is the opening's failure too, told once, with the
// advice to start again, never as a save that failed.
void Startup::openAndRead()
{
    try {
        const ui::GuardedSteps opening{ui::GuardedSteps::ToldByOwner{}};
        openDatabase();
        readSession();
        if (opening.connectionLost())
            throw db::Error::lostConnection({});
        if (opening.readGaveUp())
            throw db::Error::heldWhileOpening({}, m_databaseFile);
    } catch (const db::Error &error) {
        if (error.isLockGivenUp())
            throw db::Error::heldWhileOpening(error.sql(), m_databaseFile);
        if (!error.isConnectionLost())
            throw;
        throw db::Error::lostWhileOpening(error);
    }
}

// What the start-up reads once the database is open, and what the main window makes of it.
void Startup::readSession()
{
    // The caption keeps the stored name; every later header shows the edition's own.
    const QString storedName = readWorkingState(db::connection());
    m_window.applyEditionSwitches(SwitchPoint::CompanyInfo);
    const core::Edition &edition = core::currentEdition();
    if (!edition.bedMapWindow.isEmpty())
        m_window.loadCompanions();
    if (ui::stepsStopped())
        return; // a companion lost the connection or gave up on a lock: the opening failed
    core::getRoomCodesInArray(db::connection(), edition.number); // in every edition, at each start
    m_window.setCaption(storedName);
}

void Startup::afterLogin()
{
    m_window.applyEditionSwitches(SwitchPoint::FirstGroup);
    m_window.showUser();
    m_window.reopenViews();
    m_window.applyEditionSwitches(SwitchPoint::SecondGroup);
}

void Startup::placeWindow()
{
    placeMainWindow(m_window);
}

void Startup::openDatabase()
{
    core::globals().gstrDatabasePath = settings::databasePath();
    const QString ini = settings::iniPath();
    checkConnectionConfiguration(ini);
    QString refused;
    const int edition = newInstallationEdition(QCoreApplication::arguments(), ini, &refused);
    const db::Config config = db::readConfig(ini, settings::databasePath());
    if (config.refusedLockTimeout)
        tellRefusedLockTimeout(ini, *config.refusedLockTimeout);
    m_databaseFile = config.backend == db::Config::Backend::Sqlite ? config.sqlitePath : QString();
    const bool fresh = app::openDatabase(config, edition);
    if (fresh && !refused.isEmpty())
        ui::messages().warning(
            QCoreApplication::translate("startup",
                                        "\"%1\" is not an edition of this program; the new "
                                        "database was made for edition %2.")
                .arg(refused)
                .arg(edition));
}

QString readWorkingState(const QSqlDatabase &db)
{
    auto &globals = core::globals();
    globals.gdtmToday = clock::today();
    globals.gdtmTotalsDate = globals.gdtmToday;
    if (const auto year = core::latestYear(db)) {
        core::applyYear(*year);
    } else {
        globals.gstrCurrentYear.clear();
        globals.gstrYearRange.clear();
        globals.gdtmYearStart = {};
        globals.gdtmYearEnd = {};
    }
    if (globals.gstrCurrentYear.trimmed().isEmpty())
        globals.gstrCurrentYear = fallbackYear;
    core::applyCompanyInfo(core::readCompanyInfo(db));
    const QString storedName = globals.gstrCName;
    applyEditionSettings();
    return storedName;
}

void applyEditionSettings()
{
    core::applyEditionOverrides();
}

} // namespace app
