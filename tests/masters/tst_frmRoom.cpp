/*
 * Tests the ward and room masters together with the beds and bed maps that depend on them. Most
 * room tests go through addRoom, which fills the form as a clerk would and leaves room 1 with beds
 * 1 to 4; bedsOfRoom then reads the beds back as short texts to compare. Later steps change the
 * bed range or mark a bed as full directly in the database, and check what is stored, hidden or
 * refused. The last two tests keep a bed map open during the save, so the map has to follow
 * without being reopened.
 */
#include "master_window.h"

#include <core/calc/bed_events.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <masters/rooms/frmRoom.h>
#include <masters/rooms/frmRoomType.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QColor>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

// The ward and room masters; saving a room makes its beds in the same transaction.
class tst_frmRoom : public QObject
{
    Q_OBJECT

private slots:
    void wardIsAddedInCapitals();
    void roomAndItsBedsAreSavedTogether();
    void wardMustBeChosen();
    void occupiedBedKeepsTheRoomAsItWas();
    void openBedMapShowsTheRoomsAsSaved();
    void fixedBedMapTellsTheBedsItHasNoPlaceFor();
};

namespace {

QLineEdit *ward(const QWidget *form)
{
    return form->findChild<QLineEdit *>(u"txtRoomType"_s);
}

// The handler is set up before the key is pressed, because that key opens the list and the handler
// must be waiting to search and confirm. The ward box is not typed into directly: its text comes
// from the list.
void pickWard(QWidget *form, const QString &typed)
{
    whenPickListShows([typed](QDialog *list) {
        QTest::keyClicks(list->findChild<QLineEdit *>(u"txtFind"_s), typed);
        list->findChild<QPushButton *>(u"cmdOk"_s)->click();
    });
    QTest::keyClick(ward(form), 'x');
}

// One text for each bed, in the order of bed numbers: code, name and number, then the marks that
// apply. An occupied bed 4 of room GEN reads "4 GEN04 4 full". Full is quoted in the query because
// it is an SQL keyword.
QStringList bedsOfRoom(const QString &room)
{
    auto rows =
        db::run(db::connection(),
                u"SELECT Code, Name, BedNo, BedVisible, \"Full\" FROM Bed WHERE RoomCode = ?"
                u" ORDER BY BedNo"_s,
                {room});
    QStringList beds;
    while (rows.next())
        beds << u"%1 %2 %3%4%5"_s.arg(db::text(rows, 0),
                                      db::text(rows, 1),
                                      db::text(rows, 2),
                                      db::yesNo(rows, 3) ? QString() : u" hidden"_s,
                                      db::yesNo(rows, 4) ? u" full"_s : QString());
    return beds;
}

// A new room GEN of the ward GENERAL with beds 1 to 4.
void addRoom(QWidget *form)
{
    // The ward has to exist before pickWard searches for it, and its code 1 is what the room
    // stores as RoomTypeCode.
    insert(u"RoomType"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"GENERAL"_s});
    click(form, u"cmdAdd"_s);
    type(field(form, 1), u"gen"_s);
    type(field(form, 2), u"g"_s);
    pickWard(form, u"GEN"_s);
    type(field(form, 3), u"300"_s);
    // Boxes 7 and 8 hold the first and last bed numbers, so 1 and 4 make four beds.
    type(field(form, 7), u"1"_s);
    type(field(form, 8), u"4"_s);
    click(form, u"cmdSave"_s);
}

} // namespace

void tst_frmRoom::wardIsAddedInCapitals()
{
    support::Fixture fixture;
    masters::frmRoomType form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    QCOMPARE(form.windowTitle(), u"Room Type  -Add"_s);
    // On an empty table the form offers 1 as the code, without the clerk typing it.
    QCOMPARE(field(&form, 0)->text(), u"1"_s);
    // A refused save leaves the form in add mode with the focus on the box at fault, so the test
    // simply goes on typing.
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(), u"Cannot save - \nName cannot be blank\n"_s);
    QCOMPARE(focusName(), u"txtFields(1)"_s);
    type(field(&form, 1), u"icu"_s);
    QTest::keyClicks(field(&form, 2), u"a1.b2"_s); // the short name takes digits and the point
    QCOMPARE(field(&form, 2)->text(), u"1.2"_s);
    type(field(&form, 3), u"450"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"RoomType"_s,
                           u"Code = '1' AND Name = 'ICU' AND ShortName = '1.2' AND Rate = 450"
                           u" AND UserName = 'Administrator'"_s),
             1);
}

void tst_frmRoom::roomAndItsBedsAreSavedTogether()
{
    support::Fixture fixture;
    masters::frmRoom form;
    open(&form);
    addRoom(&form);
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(fixture.count(u"Room"_s,
                           u"Code = '1' AND Name = 'GEN' AND RoomTypeCode = '1' AND Rate = 300"
                           u" AND RoomNo = 1 AND RoomNoLastNo = 4"_s),
             1);
    QCOMPARE(bedsOfRoom(u"1"_s),
             QStringList({u"1 GEN01 1"_s, u"2 GEN02 2"_s, u"3 GEN03 3"_s, u"4 GEN04 4"_s}));
    QCOMPARE(ward(&form)->text(), u"GENERAL"_s);

    click(&form, u"cmdModify"_s);
    // Lowering the last number from 4 to 2 does not delete beds 3 and 4. Their rows stay with code
    // and name, marked as not visible.
    type(field(&form, 8), u"2"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(bedsOfRoom(u"1"_s),
             QStringList(
                 {u"1 GEN01 1"_s, u"2 GEN02 2"_s, u"3 GEN03 3 hidden"_s, u"4 GEN04 4 hidden"_s}));
}

void tst_frmRoom::wardMustBeChosen()
{
    support::Fixture fixture;
    masters::frmRoom form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"gen"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(), u"Cannot save - \nRoom Type cannot be blank\n"_s);
    QCOMPARE(focusName(), u"txtRoomType"_s);
    // Neither table may hold a row after the refusal: a room without a ward must not leave beds
    // behind.
    QCOMPARE(fixture.count(u"Room"_s), 0);
    QCOMPARE(fixture.count(u"Bed"_s), 0);
}

void tst_frmRoom::occupiedBedKeepsTheRoomAsItWas()
{
    support::Fixture fixture;
    masters::frmRoom form;
    open(&form);
    addRoom(&form);
    // Bed 4 is marked as occupied behind the form's back, so the save has to look at the stored
    // beds and not at what the form loaded.
    db::run(fixture.db(), u"UPDATE Bed SET \"Full\" = 1 WHERE Code = '4'"_s);
    click(&form, u"cmdModify"_s);
    // Two changes go into one save. The new last number 3 would drop the occupied bed 4, and the
    // refusal must hold back the harmless new name as well.
    type(field(&form, 1), u"general"_s);
    type(field(&form, 8), u"3"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(),
             u"A patient lies in bed GEN04: the room's bed numbers must keep it. Nothing was "
             "saved."_s);
    QCOMPARE(form.windowTitle(), u"Room  -Edit"_s); // what was typed stays to be corrected
    QCOMPARE(fixture.count(u"Room"_s, u"Name = 'GEN' AND RoomNoLastNo = 4"_s), 1);
    QCOMPARE(bedsOfRoom(u"1"_s),
             QStringList({u"1 GEN01 1"_s, u"2 GEN02 2"_s, u"3 GEN03 3"_s, u"4 GEN04 4 full"_s}));

    // With bed 4 back in the range the same edit is accepted. The new room name reaches the bed,
    // GEN04 becoming GENERAL04, while its code and its full mark stay.
    type(field(&form, 8), u"4"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(bedsOfRoom(u"1"_s).last(), u"4 GENERAL04 4 full"_s);
}

// The general bed map, opened before the ward and the room existed, shows the room and its beds
// once the room is saved, and an admission to it repaints without a word.
void tst_frmRoom::openBedMapShowsTheRoomsAsSaved()
{
    support::Fixture fixture;
    fixture.setEdition(101);
    // The map is created by way of the registry, from the window name the edition gives, and the
    // unique_ptr takes ownership of it.
    const std::unique_ptr<QWidget> map(
        core::windowRegistry().find(core::edition(101).bedMapWindow)->create({}));
    map->show();
    // The button is looked up again at each call, since saves make buttons appear and disappear; a
    // pointer kept from earlier could be stale.
    const auto bedButton = [&map](int bed) {
        return map->findChild<QPushButton *>(u"cmdRoomType1Bed(%1)"_s.arg(bed));
    };
    QVERIFY(!bedButton(1));

    masters::frmRoom form;
    open(&form);
    addRoom(&form);
    // Nothing here asks the map to reload: saving the room alone must bring the buttons and the
    // room's name onto it.
    QVERIFY(bedButton(4));
    QVERIFY(bedButton(4)->isVisibleTo(map.get()));
    QCOMPARE(map->findChild<platform::ui::FlexGrid *>(u"msgItem"_s)->TextMatrix(1, 1), u"GEN"_s);

    click(&form, u"cmdModify"_s);
    type(field(&form, 8), u"2"_s); // beds 3 and 4 hidden
    click(&form, u"cmdSave"_s);
    QVERIFY(bedButton(2));
    QVERIFY(!bedButton(3));

    db::run(fixture.db(), u"UPDATE Bed SET \"Full\" = 1 WHERE Code = '2'"_s);
    // The UPDATE goes straight to the database, so the open map learns of it through this notice.
    // The bed's colour must then be blue, QColor(0, 0, 255).
    core::notifyBedsChanged(); // as an admission does
    QCOMPARE(bedButton(2)->property("bedColour").value<QColor>(), QColor(0, 0, 255));
    QCOMPARE(fixture.messages().texts(), QStringList());
}

// Edition 5's bed map has one place for the first ward: a room of four beds saved in it is told
// in the clerk's words, the beds that are not shown and where they can still be chosen.
void tst_frmRoom::fixedBedMapTellsTheBedsItHasNoPlaceFor()
{
    support::Fixture fixture;
    fixture.setEdition(5);
    const std::unique_ptr<QWidget> map(
        core::windowRegistry().find(core::edition(5).bedMapWindow)->create({}));
    map->show();
    // Opening the map while there are no rooms must be silent, so the message checked below can
    // come only from the save.
    QCOMPARE(fixture.messages().texts(), QStringList());

    masters::frmRoom form;
    open(&form);
    addRoom(&form);
    // The message calls the beds G02 to G04, in line with the short name g typed for the room,
    // whereas the Bed table names them GEN02 to GEN04. Bed 1 is left out because it has a place.
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"The bed map has no place for these beds, so it does not show them: "
                         "G02, G03 and G04 of the ward GENERAL, which the map shows as PVT I "
                         "with a place for bed number 1 only. They can still be chosen on the "
                         "admission form."_s});
}

HOSPITAL_TEST(tst_frmRoom)
#include "tst_frmRoom.moc"
