#include <core/session/password.h>
#include <kit/save.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>
#include <platform/ui/guard.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/workstation.h>

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace platform;

// The one way a window saves: all or nothing, a failure shown once, the caller told.
class tst_save : public QObject
{
    Q_OBJECT

private slots:
    void failureIsShownAndNothingKept_data();
    void failureIsShownAndNothingKept();
    void windowThatToldTheUserShowsNoSecondBox();
    void serverOutOfReachIsToldOnceAndStopsTheSteps_data();
    void serverOutOfReachIsToldOnceAndStopsTheSteps();
    void readGivenUpOnALockIsToldOnceAndStopsTheSteps_data();
    void readGivenUpOnALockIsToldOnceAndStopsTheSteps();
};

void tst_save::failureIsShownAndNothingKept_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<bool>("database");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<ui::Icon>("icon");
    QTest::newRow("plain box") << QString() << true << u"NEARLY"_s << ui::Icon::None;
    QTest::newRow("common error box")
        << u"saveThing"_s << true << u"Error No.: 7\nError: NEARLY\nin module:saveThing"_s
        << ui::Icon::Critical;
    QTest::newRow("not a database failure")
        << u"saveThing"_s << false << u"Error No.: -1\nError: NEARLY\nin module:saveThing"_s
        << ui::Icon::Critical;
}

void tst_save::failureIsShownAndNothingKept()
{
    QFETCH(QString, procedure);
    QFETCH(bool, database);
    QFETCH(QString, shown);
    QFETCH(ui::Icon, icon);
    support::Fixture fixture;
    const QSqlDatabase db = fixture.db();
    const bool saved = kit::saveWith(procedure, [&] {
        db::Transaction transaction(db);
        db::run(db, u"INSERT INTO NoticeBoard (Code) VALUES (?)"_s, {u"1"_s});
        if (database)
            throw db::Error(7, u"NEARLY"_s);
        throw core::PasswordError(u"NEARLY"_s);
    });
    QVERIFY(!saved);
    QCOMPARE(fixture.count(u"NoticeBoard"_s), 0);
    QCOMPARE(fixture.messages().texts(), QStringList{shown});
    QCOMPARE(fixture.messages().shown.constFirst().icon, icon);

    QVERIFY(kit::saveWith(procedure, [&] {
        db::Transaction transaction(db);
        db::run(db, u"INSERT INTO NoticeBoard (Code) VALUES (?)"_s, {u"1"_s});
        transaction.commit();
    }));
    QCOMPARE(fixture.count(u"NoticeBoard"_s), 1);
    QCOMPARE(fixture.messages().shown.size(), 1);
}

void tst_save::windowThatToldTheUserShowsNoSecondBox()
{
    support::Fixture fixture;
    int seen = 0;
    const auto told = [&](const Error &error) {
        ++seen;
        return error.number() == 19;
    };
    QVERIFY(!kit::saveWith(
        {}, [] { throw db::Error(19, u"UNIQUE"_s); }, told));
    QVERIFY(fixture.messages().shown.isEmpty());
    QVERIFY(!kit::saveWith(
        {}, [] { throw db::Error(5, u"OTHER"_s); }, told));
    QCOMPARE(fixture.messages().texts(), QStringList{u"OTHER"_s});
    QCOMPARE(seen, 2);
}

namespace {

const QString unreachable = u"The database server cannot be reached: it may be stopped or "
                            u"starting again, or the network to it may be down."_s;
const QString unsaved =
    u"Nothing was saved, and what was typed is kept: save again once the server is back."_s;

} // namespace

void tst_save::serverOutOfReachIsToldOnceAndStopsTheSteps_data()
{
    QTest::addColumn<int>("failure");   // out of reach, lost, or lost as a commit was sent
    QTest::addColumn<QString>("shown"); // the guarded steps' one message
    const QString lost = u"The connection to the database server was lost: gone"_s;
    QTest::newRow("server out of reach") << 0 << unreachable + u'\n' + unsaved;
    QTest::newRow("connection lost") << 1 << lost + u'\n' + unsaved;
    QTest::newRow("connection lost as the commit was sent")
        << 2 << db::Error::lostWhileCommitting(db::Error::lostConnection(u"gone"_s)).description();
}

// A save or a delete that finds the server out of reach says so in the program's words alone
// (no error number, no procedure, whether the save names one or not), with what became of it.
// Within guarded steps, the first step that loses the connection tells it, and the steps after it
// do not run: no second box for the same cause.
void tst_save::serverOutOfReachIsToldOnceAndStopsTheSteps()
{
    QFETCH(int, failure);
    QFETCH(QString, shown);
    support::Fixture fixture;
    const auto away = [] { throw db::Error::serverUnreachable(); };
    QVERIFY(!kit::saveWith(u"saveThing"_s, away));
    QVERIFY(!kit::deleteWith({}, away));
    QCOMPARE(fixture.messages().texts(),
             (QStringList{
                 unreachable + u'\n' + unsaved,
                 unreachable + u"\nNothing was deleted: delete again once the server is back."_s}));
    fixture.messages().clear();

    bool ran = false;
    {
        const ui::GuardedSteps steps(kit::unsavedNote());
        QVERIFY(!ui::guard(u"checkThing"_s, [failure] {
            if (failure == 0)
                throw db::Error::serverUnreachable();
            if (failure == 1)
                throw db::Error::lostConnection(u"gone"_s);
            throw db::Error::lostWhileCommitting(db::Error::lostConnection(u"gone"_s));
        }));
        QVERIFY(steps.connectionLost());
        QVERIFY(!ui::guard(u"nextCheck"_s, [&ran] { ran = true; }));
        QVERIFY(!kit::saveWith(u"saveThing"_s, [&ran] { ran = true; }));
        QVERIFY(!kit::saveWith(u"saveThing"_s, away));
    }
    QVERIFY(!ran);
    QCOMPARE(fixture.messages().texts(), QStringList{shown});
    QVERIFY(ui::guard(u"afterwards"_s, [&ran] { ran = true; })); // the next command runs
    QVERIFY(ran);
}

void tst_save::readGivenUpOnALockIsToldOnceAndStopsTheSteps_data()
{
    QTest::addColumn<bool>("saving");   // the steps of a save, whose check made the read
    QTest::addColumn<bool>("postgres"); // else the embedded database, its file held
    QTest::newRow("a window's opening") << false << true;
    QTest::newRow("a save's check") << true << true;
    QTest::newRow("a window's opening, the embedded database") << false << false;
    QTest::newRow("a save's check, the embedded database") << true << false;
}

// A read that gives up on a lock another workstation holds (on the embedded database, another
// program or workstation, which its words name) says so in the program's words alone, once
// within guarded steps, whose steps after it do not run: each would wait as long again for the
// same lock. Among a save's steps, and in a save's write, it is the save's failure, told in the
// save's words, which name the same holders.
void tst_save::readGivenUpOnALockIsToldOnceAndStopsTheSteps()
{
    QFETCH(bool, saving);
    QFETCH(bool, postgres);
    support::Fixture fixture;
    const db::Error locked = support::readGivenUpOnALock(u"SELECT Code FROM Doctor"_s, postgres);
    const auto held = [&locked] { throw locked; };
    const QString notRead =
        postgres ? u"Another workstation holds this data, so it could not be read. Please try "
                   u"again."_s
                 : u"Another program or workstation holds this data, so it could not be read. "
                   u"Please try again."_s;
    const QString notSaved =
        postgres ? u"Another workstation kept the database busy, so this was not saved. Nothing "
                   u"was written; please save again."_s
                 : u"Another program or workstation kept the database busy, so this was not "
                   u"saved. Nothing was written; please save again."_s;
    bool ran = false;
    {
        std::optional<ui::GuardedSteps> steps;
        if (saving)
            steps.emplace(ui::GuardedSteps::Save{kit::unsavedNote()});
        else
            steps.emplace();
        QVERIFY(!ui::guard(u"readThing"_s, held));
        QVERIFY(steps->readGaveUp());
        QVERIFY(!steps->connectionLost());
        QVERIFY(!ui::guard(u"nextRead"_s, [&ran] { ran = true; }));
        QVERIFY(!kit::saveWith(u"saveThing"_s, [&ran] { ran = true; }));
    }
    QVERIFY(!ran);
    QCOMPARE(fixture.messages().texts(), QStringList{saving ? notSaved : notRead});
    QCOMPARE(fixture.messages().shown.constFirst().icon, ui::Icon::None);

    fixture.messages().clear();
    QVERIFY(!ui::guard(u"readThing"_s, held)); // outside guarded steps, each read tells it
    QVERIFY(!kit::saveWith(u"saveThing"_s, held));
    QCOMPARE(fixture.messages().texts(),
             (QStringList{notRead,
                          u"Error No.: "_s + QString::number(locked.number()) + u"\nError: "_s
                              + notSaved + u"\nin module:saveThing"_s}));
    QVERIFY(ui::guard(u"afterwards"_s, [&ran] { ran = true; })); // the next command runs
    QVERIFY(ran);
}

HOSPITAL_TEST(tst_save)
#include "tst_save.moc"
