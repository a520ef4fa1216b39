#include <core/data/document_key.h>
#include <kit/document/loaded_version.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>
#include <platform/db/versions.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/server_link.h>
#include <support/versions.h>
#include <support/workstation.h>

#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace platform;

// The one rule of the writes over a loaded document: a modify or a delete writes only over the
// version it read, whatever another workstation did since.
class tst_loaded_version : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writeOverWhatAnotherWorkstationDid_data();
    void writeOverWhatAnotherWorkstationDid();
    void twoWorkstationsWritingOverOneVersion();
    void changedWhileItWasReadIsRefused();
    void failedTransactionLeavesTheClaimToTheRetry();
    void rolledBackTouchesAreForgotten();
    void saveAgainAfterAnUnknownOutcome_data();
    void newDocumentKeepsTheVersionItsSaveLeft_data();
    void newDocumentKeepsTheVersionItsSaveLeft();
    void versionsGoWithTheCommit();
    void saveAgainAfterAnUnknownOutcome();
    void saveAgainAfterAnUnknownOutcomeKeepsAnotherWorkstationsChange_data();
    void saveAgainAfterAnUnknownOutcomeKeepsAnotherWorkstationsChange();
    void refusedAndReopenedWorkstationsGoOnSaving();
    void refusalIsTheProgramsOwnError_data();
    void refusalIsTheProgramsOwnError();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// The document of the tests: due 1 of the medicine dues, read and written as a window would.
const QString table = u"MedicinePending"_s;
const core::DocumentKey key{u"P1"_s, u"1"_s, u"2026"_s};
const QString refusal = core::documentChangedText(u"due"_s);

void addDue(const QSqlDatabase &db, const QString &code, double amount)
{
    db::run(db,
            u"INSERT INTO MedicinePending (Code, PatientCode, Amount, FYear) VALUES (?, 'P1', ?,"
            u" '2026')"_s,
            {code, amount});
}

// A save of the due's amount in a transaction of its own, as its store makes it.
void saveAmount(const QSqlDatabase &db, double amount, const QString &code = u"1"_s)
{
    db::Transaction transaction(db);
    db::run(db, u"UPDATE MedicinePending SET Amount = ? WHERE Code = ?"_s, {amount, code});
    transaction.commit();
}

void removeDue(const QSqlDatabase &db)
{
    db::Transaction transaction(db);
    db::run(db, u"DELETE FROM MedicinePending WHERE Code = '1'"_s);
    transaction.commit();
}

QString amounts(const QSqlDatabase &db)
{
    QStringList found;
    auto rows = db::run(db, u"SELECT Code, Amount FROM MedicinePending ORDER BY Code"_s);
    while (rows.next())
        found << db::text(rows, 0) + u'=' + QString::number(db::number(rows, 1));
    return found.join(u' ');
}

} // namespace

void tst_loaded_version::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    addDue(m_fixture->db(), u"1"_s, 100); // saved by an earlier version: no version of its own
}

void tst_loaded_version::cleanup()
{
    m_fixture.reset();
}

void tst_loaded_version::writeOverWhatAnotherWorkstationDid_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("left");
    QTest::newRow("nothing") << u""_s << false << u"1=7"_s;
    QTest::newRow("a read only") << u"read"_s << false << u"1=7"_s;
    QTest::newRow("changed") << u"changed"_s << true << u"1=55"_s;
    QTest::newRow("changed twice") << u"changed twice"_s << true << u"1=66"_s;
    QTest::newRow("deleted") << u"deleted"_s << true << u""_s;
    // The new one takes the deleted one's key, with values like its own: still another one.
    QTest::newRow("deleted, a new one under its key") << u"renewed"_s << true << u"1=100"_s;
}

// The first workstation read the due; another then did what the row says; the first writes
// over what it read.
void tst_loaded_version::writeOverWhatAnotherWorkstationDid()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, refused);
    QFETCH(QString, left);
    const auto mine = m_fixture->db();
    kit::LoadedVersion first;
    support::readDocument(first, mine, table, key);

    const auto other = m_fixture->openSecond(u"other"_s);
    kit::LoadedVersion second;
    support::readDocument(second, other, table, key);
    if (meanwhile == u"changed" || meanwhile == u"changed twice") {
        second.writeOver(other, table, refusal, [&] { saveAmount(other, 55); });
        if (meanwhile == u"changed twice")
            second.writeOver(other, table, refusal, [&] { saveAmount(other, 66); });
    } else if (meanwhile == u"deleted" || meanwhile == u"renewed") {
        second.deleteOver(other, table, refusal, [&] { removeDue(other); });
        if (meanwhile == u"renewed")
            addDue(other, u"1"_s, 100);
    }

    QCOMPARE(support::refusalOf(
                 [&] { first.writeOver(mine, table, refusal, [&] { saveAmount(mine, 7); }); }),
             refused ? refusal : QString());
    QCOMPARE(amounts(mine), left);
    // What the other workstation wrote is refused in its turn once the first wrote over it.
    if (!refused && meanwhile == u"read")
        QCOMPARE(support::refusalOf([&] {
                     second.writeOver(other, table, refusal, [&] { saveAmount(other, 9); });
                 }),
                 refusal);
}

// Two workstations write over the version both read, at the same moment: the save's lock lets
// one through, and the other is refused with nothing of it written.
void tst_loaded_version::twoWorkstationsWritingOverOneVersion()
{
    addDue(m_fixture->db(), u"2"_s, 200);
    addDue(m_fixture->db(), u"3"_s, 300);
    QSemaphore written;
    QSemaphore bothWritten;
    const bool apart = support::Fixture::postgres(); // SQLite queues whole transactions anyway
    std::vector<std::unique_ptr<support::Workstation>> stations;
    for (int i = 0; i < 2; ++i) {
        stations.push_back(std::make_unique<support::Workstation>(
            m_fixture->config(), u"ws%1"_s.arg(i), [&, i](const QSqlDatabase &db) {
                kit::LoadedVersion version;
                support::readDocument(version, db, table, key);
                written.release(); // both have read before either writes
                written.acquire(2);
                written.release(2);
                version.writeOver(db, table, refusal, [&] {
                    db::Transaction transaction(db);
                    // Rows of their own, so that neither waits for the other until the versions.
                    db::run(db,
                            u"UPDATE MedicinePending SET Amount = 1 WHERE Code = ?"_s,
                            {QString::number(i + 2)});
                    if (apart) {
                        bothWritten.release();
                        bothWritten.acquire(2);
                        bothWritten.release(2);
                    }
                    transaction.commit();
                });
            }));
    }
    for (const auto &station : stations)
        station->start();
    for (const auto &station : stations)
        QVERIFY(station->wait(120000));
    const QStringList failures{stations.at(0)->failure, stations.at(1)->failure};
    QCOMPARE(failures.count(QString()), 1);
    QCOMPARE(failures.count(refusal), 1);
    QCOMPARE(m_fixture->count(u"MedicinePending"_s, u"Amount = 1"_s), 1);
}

// A change saved after the counter was read, while the document was read, may be missing from
// what the window shows: a write over it is refused.
void tst_loaded_version::changedWhileItWasReadIsRefused()
{
    const auto mine = m_fixture->db();
    const auto other = m_fixture->openSecond(u"other"_s);
    kit::LoadedVersion first;
    first.reading(mine);
    QCOMPARE(amounts(mine), u"1=100"_s); // the due read, the counter read before it
    kit::LoadedVersion second;
    support::readDocument(second, other, table, key);
    second.writeOver(other, table, refusal, [&] { saveAmount(other, 55); });
    first.loaded(mine, table, key);
    QCOMPARE(support::refusalOf(
                 [&] { first.writeOver(mine, table, refusal, [&] { saveAmount(mine, 7); }); }),
             refusal);
    QCOMPARE(amounts(mine), u"1=55"_s);

    // Read again, it is written over.
    support::readDocument(first, mine, table, key);
    QCOMPARE(support::refusalOf(
                 [&] { first.writeOver(mine, table, refusal, [&] { saveAmount(mine, 7); }); }),
             QString());
    QCOMPARE(amounts(mine), u"1=7"_s);
}

// A save tried again after its first transaction failed (a number taken meanwhile) claims the
// version in the transaction that commits, once.
void tst_loaded_version::failedTransactionLeavesTheClaimToTheRetry()
{
    const auto mine = m_fixture->db();
    kit::LoadedVersion first;
    support::readDocument(first, mine, table, key);
    int tries = 0;
    first.writeOver(mine, table, refusal, [&] {
        for (;;) {
            try {
                db::Transaction transaction(mine);
                db::run(mine, u"UPDATE MedicinePending SET Amount = 8 WHERE Code = '1'"_s);
                if (++tries == 1)
                    throw db::Error(0, u"taken"_s);
                transaction.commit();
                return;
            } catch (const db::Error &) {
                if (tries > 1)
                    throw;
            }
        }
    });
    QCOMPARE(tries, 2);
    const qint64 written = db::documentVersion(mine, table, core::versionKey(key));
    QCOMPARE(written, db::versionCounter(mine));
    // The window goes on from the version it wrote.
    first.writeOver(mine, table, refusal, [&] { saveAmount(mine, 9); });
    QCOMPARE(amounts(mine), u"1=9"_s);
    QVERIFY(db::documentVersion(mine, table, core::versionKey(key)) > written);
}

void tst_loaded_version::rolledBackTouchesAreForgotten()
{
    const auto mine = m_fixture->db();
    {
        db::Transaction transaction(mine);
        db::touchVersions(mine, table, {core::versionKey(key)});
    }
    QVERIFY(!db::versionsPending(mine));
    saveAmount(mine, 5);
    QCOMPARE(db::documentVersion(mine, table, core::versionKey(key)), 0);
    {
        db::Transaction transaction(mine);
        db::touchVersions(mine, table, {core::versionKey(key)});
        transaction.commit();
    }
    QCOMPARE(db::documentVersion(mine, table, core::versionKey(key)), 1);
}

void tst_loaded_version::saveAgainAfterAnUnknownOutcome_data()
{
    QTest::addColumn<int>("answer"); // support::ServerLink::CommitAnswer
    // What came after: nothing, the server still down at the next save (tried again once it is
    // back), or another workstation's change after this one's next save.
    QTest::addColumn<QString>("then");
    using Answer = support::ServerLink::CommitAnswer;
    QTest::newRow("the network failed") << int(Answer::Lost) << QString();
    QTest::newRow("the server ended the session") << int(Answer::Terminated) << QString();
    // The commit that moves the counter is answered before it is on disk.
    QTest::newRow("lost before the disk's answer") << int(Answer::LostBeforeSync) << QString();
    QTest::newRow("the server still down at the next save") << int(Answer::Terminated) << u"down"_s;
    QTest::newRow("changed at another workstation after the outcome")
        << int(Answer::Terminated) << u"changed"_s;
}

// The connection was lost after the save's commit was sent, and the server had committed it:
// the window does not know whether it has, and reads the document's version again (until that
// read succeeds), so that the clerk's next save of the same document is not refused for this
// desk's own change. A change made at another workstation after that is refused as ever.
void tst_loaded_version::saveAgainAfterAnUnknownOutcome()
{
    QFETCH(int, answer);
    QFETCH(QString, then);
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server connection to lose");
    support::ServerLink link(m_fixture->config());
    const QString name = u"linked"_s;
    const auto mine = db::open(link.config(), name);
    kit::LoadedVersion first;
    support::readDocument(first, mine, table, key);
    link.cutAfterNextCommit(support::ServerLink::CommitAnswer(answer));
    try {
        first.writeOver(mine, table, refusal, [&] { saveAmount(mine, 7); });
        QFAIL("the commit's answer never came");
    } catch (const db::Error &error) {
        QVERIFY2(error.mayHaveCommitted(), qPrintable(error.description()));
    }
    QCOMPARE(amounts(m_fixture->db()), u"1=7"_s);
    if (then == u"down") {
        link.cut();
        try {
            first.writeOver(mine, table, refusal, [&] { saveAmount(mine, 8); });
            QFAIL("the server was down");
        } catch (const db::Error &error) {
            QVERIFY2(error.isConnectionLost() && !error.isRefusedValue(),
                     qPrintable(error.description()));
        }
        link.mend();
    }
    QCOMPARE(support::refusalOf(
                 [&] { first.writeOver(mine, table, refusal, [&] { saveAmount(mine, 8); }); }),
             QString());
    QCOMPARE(amounts(m_fixture->db()), u"1=8"_s);
    if (then == u"changed") {
        const auto other = m_fixture->openSecond(u"other"_s);
        kit::LoadedVersion second;
        support::readDocument(second, other, table, key);
        second.writeOver(other, table, refusal, [&] { saveAmount(other, 55); });
        QCOMPARE(support::refusalOf(
                     [&] { first.writeOver(mine, table, refusal, [&] { saveAmount(mine, 9); }); }),
                 refusal);
        QCOMPARE(amounts(m_fixture->db()), u"1=55"_s);
    }
    db::close(name);
}

void tst_loaded_version::saveAgainAfterAnUnknownOutcomeKeepsAnotherWorkstationsChange_data()
{
    // Whether the lost save had reached the database, and what another workstation did around it:
    // nothing, a change saved before the lost save was sent, or one saved after it.
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("left");
    QTest::newRow("not kept, nothing else") << false << QString() << u"1=130"_s;
    QTest::newRow("kept, nothing else") << true << QString() << u"1=130"_s;
    QTest::newRow("not kept, changed after it") << false << u"after"_s << u"1=250"_s;
    QTest::newRow("kept, changed after it") << true << u"after"_s << u"1=250"_s;
    QTest::newRow("changed before it") << false << u"before"_s << u"1=250"_s;
}

// The outcome of a save never came back (the connection lost as its commit was sent). The
// window's next save writes over the document only where what is stored is its own lost save's
// or what it read; another workstation's change, before or after the lost save, is refused.
void tst_loaded_version::saveAgainAfterAnUnknownOutcomeKeepsAnotherWorkstationsChange()
{
    QFETCH(bool, kept);
    QFETCH(QString, other);
    QFETCH(QString, left);
    const auto mine = m_fixture->db();
    kit::LoadedVersion first;
    support::readDocument(first, mine, table, key);
    const auto second = m_fixture->openSecond(u"other"_s);
    kit::LoadedVersion theirs;
    support::readDocument(theirs, second, table, key);
    if (other == u"before")
        theirs.writeOver(second, table, refusal, [&] { saveAmount(second, 250); });
    const auto lost = db::Error::lostWhileCommitting(db::Error::lostConnection(u"gone"_s));
    try {
        first.writeOver(mine, table, refusal, [&] {
            if (kept)
                saveAmount(mine, 120);
            throw lost;
        });
        QFAIL("the save's outcome never came back");
    } catch (const db::Error &error) {
        QVERIFY(error.mayHaveCommitted());
    }
    if (other == u"after") {
        support::readDocument(theirs, second, table, key);
        theirs.writeOver(second, table, refusal, [&] { saveAmount(second, 250); });
    }
    QCOMPARE(support::refusalOf(
                 [&] { first.writeOver(mine, table, refusal, [&] { saveAmount(mine, 130); }); }),
             other.isEmpty() ? QString() : refusal);
    QCOMPARE(amounts(mine), left);
}

void tst_loaded_version::newDocumentKeepsTheVersionItsSaveLeft_data()
{
    QTest::addColumn<bool>("deletedBefore"); // the new due takes a deleted one's key
    QTest::addColumn<bool>("changedAtOnce"); // by another workstation, before this one shows it
    QTest::newRow("a new due") << false << false;
    QTest::newRow("under a deleted one's key") << true << false;
    QTest::newRow("changed at another workstation at once") << false << true;
    QTest::newRow("under a deleted one's key, changed at once") << true << true;
}

// A window saves a new due and shows it; its next correction writes over the due as its own save
// left it, and is refused when another workstation changed it in between, however soon.
void tst_loaded_version::newDocumentKeepsTheVersionItsSaveLeft()
{
    QFETCH(bool, deletedBefore);
    QFETCH(bool, changedAtOnce);
    const auto mine = m_fixture->db();
    const auto other = m_fixture->openSecond(u"other"_s);
    const core::DocumentKey newKey{u"P1"_s, u"5"_s, u"2026"_s};
    if (deletedBefore) {
        addDue(mine, u"5"_s, 500);
        kit::LoadedVersion earlier;
        support::readDocument(earlier, other, table, newKey);
        earlier.deleteOver(other, table, refusal, [&] {
            db::Transaction transaction(other);
            db::run(other, u"DELETE FROM MedicinePending WHERE Code = '5'"_s);
            transaction.commit();
        });
    }
    kit::LoadedVersion first;
    first.writeOver(mine, table, refusal, [&] {
        {
            db::Transaction transaction(mine);
            addDue(mine, u"5"_s, 50);
            transaction.commit();
        }
        if (changedAtOnce) {
            kit::LoadedVersion second;
            support::readDocument(second, other, table, newKey);
            second.writeOver(other, table, refusal, [&] { saveAmount(other, 55, u"5"_s); });
        }
        first.loaded(mine, table, newKey); // the window shows what it saved
    });
    QCOMPARE(support::refusalOf([&] {
                 first.writeOver(mine, table, refusal, [&] { saveAmount(mine, 7, u"5"_s); });
             }),
             changedAtOnce ? refusal : QString());
    QCOMPARE(amounts(mine), changedAtOnce ? u"1=100 5=55"_s : u"1=100 5=7"_s);
}

// The counter goes to the server with the document's read. A save over the version it read sends
// its statements, the versions' steps and its COMMIT in one round trip, so that the counter's row,
// which every such save takes, is held only while the server runs them: a workstation that stops
// before its commit holds nobody else's save. The server ends a session of the program left idle
// inside a transaction, and finds a workstation that no longer answers on the network.
void tst_loaded_version::versionsGoWithTheCommit()
{
    if (!support::Fixture::postgres())
        QSKIP("the embedded database has no round trips");
    const auto mine = m_fixture->db();
    kit::LoadedVersion first;
    qint64 before = db::roundTrips(mine);
    first.reading(mine);
    QCOMPARE(db::scalar(mine, u"SELECT Amount FROM MedicinePending WHERE Code = ?"_s, {u"1"_s})
                 ->toDouble(),
             100.0); // the counter goes with the document's read
    first.loaded(mine, table, key);
    QCOMPARE(db::roundTrips(mine) - before, 1);
    before = db::roundTrips(mine);
    first.writeOver(mine, table, refusal, [&] {
        db::Transaction transaction(mine);
        transaction.commit({{u"UPDATE MedicinePending SET Amount = 7 WHERE Code = '1'"_s}});
    });
    QCOMPARE(db::roundTrips(mine) - before, 1);
    QCOMPARE(amounts(mine), u"1=7"_s);
    QCOMPARE(db::documentVersion(mine, table, core::versionKey(key)), db::versionCounter(mine));

    QCOMPARE(db::scalar(mine, u"SHOW idle_in_transaction_session_timeout"_s)->toString(),
             u"1min"_s);
    const auto linked = db::scalar(mine, u"SELECT inet_client_addr() IS NOT NULL"_s);
    if (linked && linked->toBool()) // over the network, not a local socket
        QCOMPARE(db::scalar(mine, u"SHOW tcp_keepalives_idle"_s)->toString(), u"30"_s);
}

// A workstation refused leaves nothing held (the other one saves, and the file's log is emptied
// into the file), and one that closed and opened its connection again saves as before.
void tst_loaded_version::refusedAndReopenedWorkstationsGoOnSaving()
{
    const auto mine = m_fixture->db();
    for (int round = 0; round < 3; ++round) {
        const auto other = m_fixture->openSecond(u"other"_s);
        kit::LoadedVersion first;
        support::readDocument(first, mine, table, key);
        kit::LoadedVersion second;
        support::readDocument(second, other, table, key);
        second.writeOver(other, table, refusal, [&] { saveAmount(other, 10 + round); });
        QCOMPARE(support::refusalOf(
                     [&] { first.writeOver(mine, table, refusal, [&] { saveAmount(mine, 7); }); }),
                 refusal);
        support::readDocument(second, other, table, key);
        second.writeOver(other, table, refusal, [&] { saveAmount(other, 20 + round); });
        if (!support::Fixture::postgres()) {
            auto checkpoint = db::run(other, u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
            QVERIFY(checkpoint.next());
            QCOMPARE(checkpoint.value(0).toInt(), 0); // not kept from the log by a statement
        }
        db::close(u"other"_s);
        QCOMPARE(amounts(mine), u"1=%1"_s.arg(20 + round));
    }
}

void tst_loaded_version::refusalIsTheProgramsOwnError_data()
{
    // What another workstation did after the claims were read, and the document refused.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("named");
    QTest::newRow("the document changed") << u"changed"_s << u"MedicinePending P1/1/2026"_s;
    // A tool's change of every document: the claimed due has no version of its own.
    QTest::newRow("every document changed") << u"every"_s << u"MedicinePending P1/1/2026"_s;
    QTest::newRow("the second of two documents changed")
        << u"second"_s << u"MedicinePending P1/2/2026"_s;
    // The function that refuses is missing until the database's next start.
    QTest::newRow("a database of an earlier version")
        << u"earlier"_s << u"MedicinePending P1/1/2026"_s;
}

// A refused claim fails the commit with an error of the program's own, in its words, which is
// what the server's log keeps of it: the table and the key of the document refused. The program
// reads that error, and no other, as the refusal; the clerk is told as ever, and nothing is
// written. The same statements over versions nobody changed run without a word.
void tst_loaded_version::refusalIsTheProgramsOwnError()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, named);
    if (!support::Fixture::postgres())
        QSKIP("the embedded database's claims change no row rather than fail, and it keeps no log");
    addDue(m_fixture->db(), u"2"_s, 200);
    auto mine = m_fixture->db();
    if (meanwhile == u"earlier") {
        QSqlQuery earlier(mine); // as an earlier version left it
        QVERIFY2(earlier.exec(u"DROP FUNCTION document_changed(text, text)"_s),
                 qPrintable(earlier.lastError().text()));
        mine = m_fixture->openSecond(u"started"_s); // the next start
    }
    const auto other = m_fixture->openSecond(u"other"_s);
    const QString first = core::versionKey(key);
    const QString second = core::versionKey({u"P1"_s, u"2"_s, u"2026"_s});
    const auto claims = [&] {
        std::vector<std::unique_ptr<db::VersionClaim>> made;
        for (const QString &claimed :
             meanwhile == u"second" ? QStringList{first, second} : QStringList{first})
            made.push_back(std::make_unique<db::VersionClaim>(
                mine, table, claimed, db::versionCounter(mine), refusal));
        return made;
    };
    {
        const auto read = claims();
        db::Transaction change(other);
        if (meanwhile == u"every")
            db::touchEveryDocument(other);
        else
            db::touchVersions(other, table, {meanwhile == u"second" ? second : first});
        change.commit();

        // The commit's steps for the claims, run as the commit runs them.
        std::optional<db::Error> failed;
        const QList<db::Statement> steps = db::versionSteps(mine).statements;
        {
            db::Transaction transaction(mine);
            try {
                db::runTogether(mine, steps);
            } catch (const db::Error &error) {
                failed = error;
            }
        }
        QVERIFY(failed);
        QCOMPARE(QString::number(failed->number(), 36).toUpper(), u"VR001"_s);
        QVERIFY2(failed->description().contains(named), qPrintable(failed->description()));
        QVERIFY2(!failed->description().contains(u"division"_s), qPrintable(failed->description()));
        QCOMPARE(db::claimRefusal(mine, *failed).description(), refusal);
        const db::Error byZero(u"22012"_s.toInt(nullptr, 36), u"division by zero"_s, failed->sql());
        QCOMPARE(db::claimRefusal(mine, byZero).description(), u"division by zero"_s);

        QCOMPARE(support::refusalOf([&] { saveAmount(mine, 7); }), refusal);
        QCOMPARE(amounts(mine), u"1=100 2=200"_s);
    }
    // Saved over the versions as they stand, time after time (the server plans a statement it
    // runs often once for all its values).
    for (int round = 1; round <= 8; ++round) {
        const auto read = claims();
        QCOMPARE(support::refusalOf([&] { saveAmount(mine, round); }), QString());
        for (const auto &claim : read)
            QVERIFY(claim->taken());
    }
    QCOMPARE(amounts(mine), u"1=8 2=200"_s);
}

HOSPITAL_TEST(tst_loaded_version)
#include "tst_loaded_version.moc"
