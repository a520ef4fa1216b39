#include "visit_samples.h"

#include <outdoor/numbering_store.h>
#include <outdoor/saving_queue.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The saving queue in User: who is saving an outdoor visit, in the order they came.
class tst_saving_queue : public QObject
{
    Q_OBJECT

private slots:
    void placesFollowTheOrderOfComing();
    void aLaterPlaceLeavingFirstKeepsThePlacesInOrder();
    void placesMoveUpWhereverTheLeavingUserIsStored_data();
    void placesMoveUpWhereverTheLeavingUserIsStored();
    void turnIsGivenBackWhenTheSaveFails();
    void waitEndsAtTheLockTimeoutWithAClearMessage();
};

namespace {

// "code:place" of every queued user, by place; "-" when nobody is queued.
QString queue(const QSqlDatabase &conn)
{
    auto rows =
        db::run(conn,
                u"SELECT Code, OrderSavingOutDoor, SavingOutDoor FROM "_s + db::quoted(u"User"_s)
                    + u" WHERE SavingOutDoor <> 0 OR OrderSavingOutDoor <> 0"
                      u" ORDER BY OrderSavingOutDoor"_s);
    QStringList queued;
    while (rows.next())
        queued << db::text(rows, 0) + u':' + QString::number(int(db::number(rows, 1)))
                      + (db::yesNo(rows, 2) ? u""_s : u" not saving"_s);
    return queued.isEmpty() ? u"-"_s : queued.join(u' ');
}

} // namespace

void tst_saving_queue::placesFollowTheOrderOfComing()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    for (const auto &code : {u"A"_s, u"B"_s, u"C"_s})
        samples::addUser(conn, code);

    QCOMPARE(outdoor::whetherAlreadySaving(conn, u"A"_s), 0); // nobody queued: first at once
    QCOMPARE(outdoor::whetherAlreadySaving(conn, u"a"_s), 0); // own row, whatever the case
    QCOMPARE(outdoor::whetherAlreadySaving(conn, u"B"_s), 1); // behind one
    QCOMPARE(outdoor::whetherAlreadySaving(conn, u"B"_s), 2); // asked again: the queue's length
    QCOMPARE(outdoor::whetherAlreadySaving(conn, u"C"_s), 2);
    QCOMPARE(queue(conn), u"A:1 B:2 C:3"_s); // asking again never moves a place

    outdoor::UnsetOutDoorSaving(conn, u"a"_s);
    QCOMPARE(queue(conn), u"B:1 C:2"_s);
    QCOMPARE(outdoor::whetherAlreadySaving(conn, u"B"_s), 0);
    outdoor::UnsetOutDoorSaving(conn, u"B"_s);
    outdoor::UnsetOutDoorSaving(conn, u"C"_s);
    QCOMPARE(queue(conn), u"-"_s);
}

// Saves end in any order once the database, not the queue, keeps them apart.
void tst_saving_queue::aLaterPlaceLeavingFirstKeepsThePlacesInOrder()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    for (const auto &code : {u"A"_s, u"B"_s, u"C"_s, u"D"_s}) {
        samples::addUser(conn, code);
        outdoor::whetherAlreadySaving(conn, code);
    }
    outdoor::UnsetOutDoorSaving(conn, u"C"_s);
    QCOMPARE(queue(conn), u"A:1 B:2 D:3"_s);
    outdoor::UnsetOutDoorSaving(conn, u"C"_s); // not queued: nobody moves
    QCOMPARE(queue(conn), u"A:1 B:2 D:3"_s);
}

void tst_saving_queue::placesMoveUpWhereverTheLeavingUserIsStored_data()
{
    QTest::addColumn<QStringList>("stored"); // the users in the order their rows are written
    QTest::addColumn<bool>("saves");         // leaves at the end of a save, else on its own
    const QStringList first{u"A"_s, u"B"_s, u"C"_s};
    const QStringList last{u"C"_s, u"B"_s, u"A"_s};
    QTest::newRow("given back, stored first") << first << false;
    QTest::newRow("given back, stored last") << last << false;
    QTest::newRow("saved, stored first") << first << true;
    QTest::newRow("saved, stored last") << last << true;
}

// Nobody else is in User, so A's row is the first or the last that the update meets.
void tst_saving_queue::placesMoveUpWhereverTheLeavingUserIsStored()
{
    QFETCH(QStringList, stored);
    QFETCH(bool, saves);
    support::Fixture fixture;
    const auto conn = fixture.db();
    db::run(conn, u"DELETE FROM "_s + db::quoted(u"User"_s));
    for (const auto &code : std::as_const(stored))
        samples::addUser(conn, code);
    for (const auto &code : {u"A"_s, u"B"_s, u"C"_s})
        outdoor::whetherAlreadySaving(conn, code);
    QCOMPARE(queue(conn), u"A:1 B:2 C:3"_s);

    if (saves)
        outdoor::SaveOutDoorProcedure(conn,
                                      outdoor::plainTables(),
                                      samples::firstVisit(u"RAVI"_s),
                                      {u"A"_s, u"CLERK A"_s, u"2026"_s});
    else
        outdoor::UnsetOutDoorSaving(conn, u"A"_s);
    QCOMPARE(queue(conn), u"B:1 C:2"_s);
}

void tst_saving_queue::turnIsGivenBackWhenTheSaveFails()
{
    support::Fixture fixture;
    const auto conn = fixture.db();
    samples::addUser(conn, u"A"_s);
    samples::addUser(conn, u"B"_s);
    outdoor::whetherAlreadySaving(conn, u"B"_s);

    outdoor::Visit broken = samples::firstVisit(u"RAVI"_s);
    const outdoor::VisitTables missing{u"OutDoor"_s, u"OutDoorProc"_s, u"NoSuchLines"_s, {}, {}};
    QVERIFY_THROWS_EXCEPTION(
        db::Error,
        outdoor::SaveOutDoorProcedure(conn, missing, broken, {u"A"_s, u"CLERK A"_s, u"2026"_s}));
    QCOMPARE(queue(conn), u"B:1"_s);
    QCOMPARE(fixture.count(u"OutDoor"_s), 0);
    QCOMPARE(fixture.count(u"Registration"_s), 0);

    const auto saved = outdoor::SaveOutDoorProcedure(
        conn, outdoor::plainTables(), broken, {u"A"_s, u"CLERK A"_s, u"2026"_s});
    QCOMPARE(saved.numbers.snoYear, u"1"_s);
    QCOMPARE(queue(conn), u"B:1"_s);
}

// A save waits for another workstation's save at the database's own lock, no longer than the
// lock timeout; then it stops with a message saying so (on the embedded database, whose file
// another program may hold as well, naming that program too), and writes nothing.
void tst_saving_queue::waitEndsAtTheLockTimeoutWithAClearMessage()
{
    support::Fixture fixture;
    samples::addUser(fixture.db(), u"A"_s);
    db::Config impatient = fixture.config();
    impatient.lockTimeoutMs = 300;
    const auto closeImpatient = qScopeGuard([] { db::close(u"impatient"_s); });
    const auto other = db::open(impatient, u"impatient"_s);
    {
        db::Transaction saving(fixture.db()); // another save, in the middle of its draws
        outdoor::getNextRegistrationCode(fixture.db());
        try {
            outdoor::SaveOutDoorProcedure(other,
                                          outdoor::plainTables(),
                                          samples::firstVisit(u"RAVI"_s),
                                          {u"A"_s, u"CLERK A"_s, u"2026"_s});
            QFAIL("the save must not wait without end");
        } catch (const db::Error &error) {
            QCOMPARE(error.description(),
                     support::Fixture::postgres()
                         ? u"Another workstation kept the database busy, so the visit was not "
                           u"saved. Nothing was written; please save again."_s
                         : u"Another program or workstation kept the database busy, so the visit "
                           u"was not saved. Nothing was written; please save again."_s);
        }
    }
    QCOMPARE(fixture.count(u"OutDoor"_s), 0);
    QCOMPARE(fixture.count(u"Registration"_s), 0);
    QCOMPARE(queue(fixture.db()), u"-"_s);
}

HOSPITAL_TEST(tst_saving_queue)
#include "tst_saving_queue.moc"
