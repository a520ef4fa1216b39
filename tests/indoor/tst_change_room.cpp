/*
 * Drives the change-room windows, and the save function saveChangeRoom itself, against the
 * fixture's database and compares the stay rows, the patient's room and bed, and the bed flags
 * afterwards. Before each test a new fixture is filled with rights and one ward of three empty
 * beds; a test that needs a patient admits him itself. The window tests fill the fields and press
 * save through one helper, while the workstation test calls the save from two workstations at
 * once. Refusals are checked twice over: by the message or result, and by the rows left unchanged.
 */
#include <core/data/document_key.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <indoor/rooms/change_room_store.h>
#include <indoor/rooms/frmChangeRoom.h>
#include <kit/data_combo.h>
#include <kit/document/loaded_version.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/rows/wards.h>
#include <support/versions.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;

// Moving an admitted patient to another bed: his stay rows, his admission and the two beds
// change together, and a bed taken meanwhile is never given twice.
class tst_change_room : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each of the other private slots, so no test may
    // count on rows left by an earlier one.
    void init();
    void cleanup();
    void moveClosesTheStayAndOpensTheNext();
    void modalCopyMovesThePressedBedOnTheChosenDate();
    void refusedWithoutBedsOrRights();
    void bedTakenByAnotherWindowIsTold();
    void twoWorkstationsIntoOneBed();
    void admissionShownBeforeTheMoveSavesOverItNoMore();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// The expected stay strings and charges below are worked out from this moment; changing it means
// recalculating them.
const QDateTime admitted(QDate(2026, 6, 15), QTime(10, 0));

// Ward 1: room 1 (bed B1) at 300/50/100 a day, room 2 (beds B2, B3) at 500/80/120.
void hospital(const QSqlDatabase &db)
{
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300, 50, 100);
    wards::addRoom(db, u"2"_s, u"1"_s, u"PVT"_s, 500, 80, 120, 2);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::addBed(db, u"2"_s, u"2"_s, u"PVT01"_s, 1);
    // Bed codes and room codes are separate: bed 3 stands in room 2, so a patient there reads as
    // "2/3".
    wards::addBed(db, u"3"_s, u"2"_s, u"PVT02"_s, 2);
}

// Leaves the date alone, so a test that wants another date sets it before calling. The click runs
// the save before returning, so results can be checked on the next line.
void move(indoor::frmChangeRoom &form, const QString &from, const QString &to, const QString &time)
{
    child<kit::DataCombo>(form, u"dbcboBed"_s)->setBoundText(from);
    child<kit::DataCombo>(form, u"dbcboToBed"_s)->setBoundText(to);
    child<QLineEdit>(form, u"mskTime"_s)->setText(time);
    child<QPushButton>(form, u"cmdSave"_s)->click();
}

// Gives room and bed as "2/3". The patient must have an Indoor row, because the result is
// dereferenced at once.
QString bedOfPatient(const QString &code)
{
    return db::scalar(
               db::connection(), u"SELECT Room || '/' || Bed FROM Indoor WHERE Code = ?"_s, {code})
        ->toString();
}

} // namespace

void tst_change_room::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    // The second flag decides whether saving is offered: with it false, refusedWithoutBedsOrRights
    // expects the save button hidden.
    m_fixture->grantRights(u"0000000000"_s, u"T10"_s, {true, true, false, false});
    hospital(m_fixture->db());
}

void tst_change_room::cleanup()
{
    m_fixture.reset();
}

void tst_change_room::moveClosesTheStayAndOpensTheNext()
{
    const auto db = m_fixture->db();
    wards::admit(db, u"7"_s, u"1"_s, admitted, u"ASHA"_s);
    {
        indoor::frmChangeRoom form;
        child<kit::DataCombo>(form, u"dbcboBed"_s)->setBoundText(u"1"_s);
        // Choosing the bed is enough to bring up its patient; nothing has been typed or saved yet.
        QCOMPARE(child<QLineEdit>(form, u"txtPatientCode"_s)->text(), u"7"_s);
        QCOMPARE(child<QLineEdit>(form, u"txtName"_s)->text(), u"ASHA"_s);
        // A date picked in the window from the menu gives way to the working date.
        child<QDateEdit>(form, u"dtpDate"_s)->setDate(QDate(2026, 6, 20));
        move(form, u"1"_s, u"2"_s, u"15:00"_s);
    }
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    // The first stay ends on its day: raised to one day at each of the old room's rates.
    QCOMPARE(wards::stayRow(db, u"7"_s, 1),
             u"1 in 15/06/2026 10:0 out 15/06/2026 15:0 days 1 rate 300 amounts 300/50/100 "
             "changed"_s);
    // The new stay is opened with its first day already charged at the new room's rates, while its
    // leaving date is still empty.
    QCOMPARE(wards::stayRow(db, u"7"_s, 2),
             u"2 in 15/06/2026 15:0 out // 0:0 days 1 rate 500 amounts 500/80/120"_s);
    QCOMPARE(bedOfPatient(u"7"_s), u"2/2"_s);
    QVERIFY(!wards::bedFull(db, u"1"_s));
    QVERIFY(wards::bedFull(db, u"2"_s));

    // A second move the same afternoon charges nothing more for the short stay.
    indoor::frmChangeRoom again;
    move(again, u"2"_s, u"3"_s, u"17:30"_s);
    // Opened with 1 day and 500/80/120, this stay drops to 0 days and 0/0/0 on closing, since the
    // first stay already holds the charge for 15 June. The rate of 500 remains on the row.
    QCOMPARE(wards::stayRow(db, u"7"_s, 2),
             u"2 in 15/06/2026 15:0 out 15/06/2026 17:30 days 0 rate 500 amounts 0/0/0 changed"_s);
    QCOMPARE(wards::stayRow(db, u"7"_s, 3),
             u"3 in 15/06/2026 17:30 out // 0:0 days 1 rate 500 amounts 500/80/120"_s);
    QCOMPARE(bedOfPatient(u"7"_s), u"2/3"_s);
}

void tst_change_room::modalCopyMovesThePressedBedOnTheChosenDate()
{
    const auto db = m_fixture->db();
    wards::admit(db, u"7"_s, u"1"_s, admitted);
    core::OpenFor pressed;
    pressed.bedCode = u"1"_s;
    indoor::frmMChangeRoom form(pressed);
    // Opened for a given bed, the window locks the choice of the old room and loads the patient
    // without any selection.
    QVERIFY(!child<QGroupBox>(form, u"fraRoomNo"_s)->isEnabled());
    QCOMPARE(child<QLineEdit>(form, u"txtPatientCode"_s)->text(), u"7"_s);
    // Here the chosen date is kept, so the new stay starts on 16 June, unlike in the window from
    // the menu.
    child<QDateEdit>(form, u"dtpDate"_s)->setDate(QDate(2026, 6, 16));
    move(form, u"1"_s, u"3"_s, u"09:15"_s);
    QCOMPARE(wards::stayRow(db, u"7"_s, 2),
             u"3 in 16/06/2026 9:15 out // 0:0 days 1 rate 500 amounts 500/80/120"_s);
}

void tst_change_room::refusedWithoutBedsOrRights()
{
    const auto db = m_fixture->db();
    wards::addBed(db, u"9"_s, u"1"_s, u"GEN09"_s, 9, true); // full, nobody in it
    {
        indoor::frmChangeRoom form;
        move(form, u"9"_s, QString(), u"12:00"_s);
        // Both complaints arrive in one message, so the check goes on past the first. A full bed
        // without a patient counts as a blank room.
        QCOMPARE(m_fixture->messages().lastText(),
                 u"Cannot save - \nRoom No. cannot be blank\nChanged room cannot be blank\n"_s);
    }
    // Nobody was admitted in this test, so any row here could only come from the refused save.
    QCOMPARE(m_fixture->count(u"RoomCharges"_s), 0);
    QVERIFY(wards::bedFull(db, u"9"_s));

    m_fixture->grantRights(u"0000000000"_s, u"T10"_s, {true, false, false, false});
    indoor::frmChangeRoom viewOnly;
    // A child of a window not yet shown is never visible, so without this call the check below
    // would pass whatever the rights.
    viewOnly.show();
    QVERIFY(!child<QPushButton>(viewOnly, u"cmdSave"_s)->isVisible());
}

void tst_change_room::bedTakenByAnotherWindowIsTold()
{
    const auto db = m_fixture->db();
    wards::admit(db, u"7"_s, u"1"_s, admitted);
    wards::admit(db, u"8"_s, u"3"_s, admitted);
    indoor::frmChangeRoom first;
    // Both windows must be built before the first move; one opened later would no longer offer bed
    // 2.
    indoor::frmChangeRoom second; // both offer bed 2 as free
    move(first, u"1"_s, u"2"_s, u"12:00"_s);
    move(second, u"3"_s, u"2"_s, u"12:05"_s);
    QCOMPARE(m_fixture->messages().lastText(),
             u"Bed PVT01 was taken at another workstation meanwhile; nothing was saved. Choose "
             "another bed."_s);
    QCOMPARE(bedOfPatient(u"7"_s), u"2/2"_s);
    QCOMPARE(bedOfPatient(u"8"_s), u"2/3"_s);
    // One row in all shows no new stay was opened; one row with an empty leaving date shows the
    // old one was not closed.
    QCOMPARE(m_fixture->count(u"RoomCharges"_s, u"PatientCode = '8'"_s), 1);
    QCOMPARE(m_fixture->count(u"RoomCharges"_s, u"PatientCode = '8' AND DateOutDate = ''"_s), 1);
    QVERIFY(wards::bedFull(db, u"3"_s));
    // The window stays open, now offering only the beds still free.
    QCOMPARE(child<kit::DataCombo>(second, u"dbcboToBed"_s)->findData(u"2"_s), -1);
}

void tst_change_room::twoWorkstationsIntoOneBed()
{
    const auto db = m_fixture->db();
    wards::admit(db, u"7"_s, u"1"_s, admitted);
    wards::admit(db, u"8"_s, u"3"_s, admitted);
    QList<indoor::MoveResult> results;
    QMutex lock;
    std::vector<std::unique_ptr<support::Workstation>> workstations;
    for (const auto &pair : {std::pair(u"7"_s, u"1"_s), std::pair(u"8"_s, u"3"_s)}) {
        // Copied into the lambda by value, because the loop's list is gone by the time the
        // workstations start.
        const QString patient = pair.first;
        const QString from = pair.second;
        workstations.push_back(std::make_unique<support::Workstation>(
            m_fixture->config(), u"ws"_s + patient, [&, patient, from](const QSqlDatabase &conn) {
                indoor::BedMove move;
                move.patientCode = patient;
                move.fromBed = from;
                move.toBed = u"2"_s;
                move.date = admitted.date();
                move.time = QTime(12, 0);
                move.year = u"2026"_s;
                move.userCode = u"0000000000"_s;
                move.userName = u"Administrator"_s;
                const auto result = indoor::saveChangeRoom(conn, move, 0);
                // Taken only after the save has returned: it guards the shared list, and held
                // earlier it would make the two saves run one after the other.
                const QMutexLocker locked(&lock);
                results.append(result);
            }));
    }
    // All are started before any is waited for; waiting inside this loop would let the first
    // finish before the second began.
    for (auto &workstation : workstations)
        workstation->start();
    for (auto &workstation : workstations) {
        workstation->wait();
        QCOMPARE(workstation->failure, QString());
    }
    // Either patient may win, so the results are counted rather than compared in order.
    QCOMPARE(results.count(indoor::MoveResult::Moved), 1);
    QCOMPARE(results.count(indoor::MoveResult::BedTaken), 1);
    QCOMPARE(m_fixture->count(u"Indoor"_s, u"Bed = '2'"_s), 1);
    // RoomCode holds the bed code here: patient 8 begins in bed 3 of room 2, and his stay is not
    // counted.
    QCOMPARE(m_fixture->count(u"RoomCharges"_s, u"RoomCode = '2'"_s), 1);
    // The one left behind still lies in his bed with his stay open.
    QCOMPARE(m_fixture->count(u"Bed"_s, u"\"Full\" = 1"_s), 2);
    QCOMPARE(m_fixture->count(u"RoomCharges"_s, u"DateOutDate = ''"_s), 2);
}

// An admission window showed the stay in its first bed; the patient is moved meanwhile; its save
// over the stay as it showed it (which would put him back) is refused.
void tst_change_room::admissionShownBeforeTheMoveSavesOverItNoMore()
{
    const auto db = m_fixture->db();
    wards::admit(db, u"7"_s, u"1"_s, admitted, u"ASHA"_s);
    auto stay = db::run(db, u"SELECT IPDNo, Year FROM Indoor WHERE Code = '7'"_s);
    QVERIFY(stay.next());
    const core::DocumentKey key{u"7"_s, db::text(stay, 0), db::text(stay, 1)};
    kit::LoadedVersion shown;
    // The version must be read before the move below, since the refusal depends on the row having
    // changed after it was shown.
    support::readDocument(shown, db, u"Indoor"_s, key);

    indoor::frmChangeRoom form;
    move(form, u"1"_s, u"2"_s, u"15:00"_s);
    QCOMPARE(bedOfPatient(u"7"_s), u"2/2"_s);
    const QString refusal = core::documentChangedText(u"admission"_s);
    QCOMPARE(
        support::refusalOfWriteOver(shown,
                                    db,
                                    u"Indoor"_s,
                                    refusal,
                                    u"UPDATE Indoor SET Room = '1', Bed = '1' WHERE Code = '7'"_s),
        refusal);
    // The refusal text alone would not prove the row was kept, so the bed is read again.
    QCOMPARE(bedOfPatient(u"7"_s), u"2/2"_s);
}

HOSPITAL_TEST(tst_change_room)
#include "tst_change_room.moc"
