/*
 * Gives a test a world of its own: a temporary home, a fixed clock, recorders for messages,
 * printing and opened spreadsheets, and a fresh database read as at start-up. These are
 * process-wide, so the constructor installs them, the destructor takes them away and two fixtures
 * must not overlap. The other methods work on that state, adding users and rights, switching the
 * edition or opening further connections.
 */
#include "fixture.h"

#include "backend.h"
#include "test_database.h"

#include <app/database.h>
#include <app/startup/startup.h>
#include <core/session/globals.h>
#include <core/session/password.h>
#include <core/session/rights_store.h>
#include <core/text/money.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/error.h>
#include <platform/print/printer.h>
#include <platform/settings/clock.h>
#include <platform/settings/home.h>
#include <platform/settings/settings.h>
#include <platform/spreadsheet/workbook.h>
#include <reports/documents/engine_receipts.h>

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

namespace support {

namespace {

// The settings an edition puts over the company record's.
struct EditionSettings
{
    bool commission = true;
    bool chargeFileCharges = false;
    core::Money fileChargeAmount;
    bool admitDirect = false;
    QString hospitalName;

    static EditionSettings now()
    {
        const auto &g = core::globals();
        // The values are matched to the fields by position, so both lists must keep the same
        // order.
        return {g.gblnCommissionOnFullReceipt,
                g.gblnChargeFileCharges,
                g.gdblFileChargeAmount,
                g.gblnAdmitPatientDirect,
                g.gstrCName};
    }
};

// Before and after the edition last switched to put its settings over the company's.
struct EditionSwitch
{
    EditionSettings under;
    EditionSettings over;
};

EditionSwitch &lastSwitch()
{
    // Shared by the whole process and outliving a fixture, which is why the constructor of Fixture
    // sets it anew.
    static EditionSwitch value;
    return value;
}

// A setting the edition put there and the test left alone goes back to the company's.
template<typename T>
void restore(T &setting, const T &over, const T &under)
{
    // If the company had false and the edition put true, a setting still true goes back to false.
    // A test that itself sets the edition's value cannot be told from one that left it alone.
    if (setting == over)
        setting = under;
}

} // namespace

bool Fixture::postgres()
{
    return onPostgres();
}

Fixture::Fixture()
    : m_printer(std::make_unique<print::RecordingPrinter>())
{
    QVERIFY2(m_dir.isValid(), "no temporary folder");
    settings::setHome(m_dir.path());
    settings::setStoreFolder(QDir(m_dir.path()).filePath(u"settings"_s));
    clock::setFixed(QDateTime(QDate(2026, 6, 15), QTime(10, 30)));
    ui::setMessages(&m_messages);
    print::setPrinter(m_printer.get());
    spreadsheet::setOpener([this](const QString &path) {
        m_openedFiles << path;
        return true;
    });

    // What main does before and during the start-up: the engine documents, the database opened
    // and prepared, and what the start-up reads before the login (edition, year and settings of
    // a new installation).
    reports::installEngineReceipts();
    m_config = freshDatabase(m_dir.path());
    app::openDatabase(m_config);
    // Clears what an earlier test left. It must come before readWorkingState, whose results it
    // would otherwise wipe out.
    core::globals() = core::Globals{};
    app::readWorkingState(db::connection());
    // Both halves are equal, so the first setEdition has nothing to take back.
    lastSwitch() = {EditionSettings::now(), EditionSettings::now()};
    loginAs(u"0000000000"_s, u"Administrator"_s);
}

Fixture::~Fixture()
{
    // The body runs before the members are destroyed, so the recorders are taken out of use while
    // they still exist.
    for (const auto &name : std::as_const(m_extraConnections))
        db::close(name);
    db::close();
    ui::setMessages(nullptr);
    print::setPrinter(nullptr);
    spreadsheet::setOpener({});
    clock::setFixed({});
    settings::setStoreFolder({});
}

QSqlDatabase Fixture::db() const
{
    return db::connection();
}

QSqlDatabase Fixture::openSecond(const QString &connectionName)
{
    // Noted before opening, so that the destructor closes the connection even if open throws.
    m_extraConnections << connectionName;
    return db::open(m_config, connectionName);
}

int Fixture::count(const QString &table, const QString &where, const QVariantList &values) const
{
    QString sql = u"SELECT COUNT(*) FROM "_s + db::quoted(table);
    // The condition goes into the SQL as it stands; its values belong in question marks filled
    // from values.
    if (!where.isEmpty())
        sql += u" WHERE "_s + where;
    const auto found = db::scalar(db(), sql, values);
    return found ? found->toInt() : 0;
}

void Fixture::endServerSide(const QSqlDatabase &conn)
{
    // Works on PostgreSQL only. The process number has to be asked through conn itself, while a
    // second connection ends that process and lives on to report the result.
    const auto pid = db::scalar(conn, u"SELECT pg_backend_pid()"_s);
    const QString name = u"support_ender"_s;
    const auto ender = db::open(m_config, name);
    // waits until the server process has ended
    const auto ended = db::scalar(ender, u"SELECT pg_terminate_backend(?, 10000)"_s, {*pid});
    // Closed before the check, because a failing QVERIFY leaves the function.
    db::close(name);
    QVERIFY(ended && ended->toBool());
}

Fixture::ProgramHome Fixture::newProgramHome() const
{
    const QDir home(QDir(folder()).filePath(u"home"_s));
    // The folder stays empty unless both the home and its hospital.ini could be written, which is
    // how a caller sees failure.
    ProgramHome made{{}, m_config};
    made.config.sqlitePath = home.filePath(u"data/Hospital.db"_s);
    // A random schema name keeps the program's tables apart from others on the same server.
    made.config.schema = u"t_%1"_s.arg(QRandomGenerator::global()->generate64(), 0, 16);
    if (QDir().mkpath(home.path())
        && db::writeConfig(home.filePath(u"hospital.ini"_s), made.config))
        made.folder = home.path();
    return made;
}

void Fixture::loginAs(const QString &userCode, const QString &userName)
{
    // Only the globals change: no password is checked and no user row is needed.
    core::globals().gstrUserCode = userCode;
    core::globals().gstrUserName = userName;
}

void Fixture::setEdition(int coCode)
{
    auto &g = core::globals();
    const EditionSwitch &last = lastSwitch();
    // The last edition's values are taken back first. Otherwise they would be recorded as the
    // company's own and survive into an edition that does not set them.
    restore(g.gblnCommissionOnFullReceipt, last.over.commission, last.under.commission);
    restore(g.gblnChargeFileCharges, last.over.chargeFileCharges, last.under.chargeFileCharges);
    restore(g.gdblFileChargeAmount, last.over.fileChargeAmount, last.under.fileChargeAmount);
    restore(g.gblnAdmitPatientDirect, last.over.admitDirect, last.under.admitDirect);
    restore(g.gstrCName, last.over.hospitalName, last.under.hospitalName);
    // Taken after the restoring and before the new edition applies, so it holds the company's
    // values and the test's own changes.
    const EditionSettings under = EditionSettings::now();
    g.gintCoCode = coCode;
    app::applyEditionSettings();
    lastSwitch() = {under, EditionSettings::now()};
}

void Fixture::addUser(const QString &code,
                      const QString &name,
                      const QString &login,
                      const QString &password)
{
    db::run(db(),
            u"INSERT INTO "_s + db::quoted(u"User"_s)
                + u" (Code, Name, UserName, UserPassword) VALUES (?, ?, ?, ?)"_s,
            {code, name, login, core::hashPassword(password)});
}

void Fixture::grantRights(const QString &userCode,
                          const QString &facilityCode,
                          const core::FacilityRights &rights)
{
    core::saveFacilityRights(db(), userCode, {{facilityCode, rights}});
}

void Fixture::grantOtherRights(const QString &userCode, const core::OtherRights &rights)
{
    core::saveOtherRights(db(), userCode, rights);
}

QString refusalOf(const std::function<void()> &write)
{
    // An empty result means that the write went through or failed in another way. In the second
    // case qFail marks the test as failed but does not stop it, and exceptions of other types pass
    // on to the caller.
    try {
        write();
    } catch (const platform::Error &error) {
        if (error.isRefusedValue())
            return error.description();
        QTest::qFail(qPrintable(error.description()), __FILE__, __LINE__);
    }
    return {};
}

} // namespace support
