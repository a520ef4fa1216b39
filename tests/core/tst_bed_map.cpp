/*
 * Builds small sets of rooms and beds in memory and checks the bed map made from them, without a
 * database. The same BedMapData goes to bedMapSlots, which lists bed codes by slot, and to
 * bedButtons, which gives button arrays with an index, a full flag and names. The edition number
 * passed to both decides whether a slot stands for a ward or a room and which arrays exist. The
 * two results must agree, or a pressed button would give another bed than the one painted on it.
 */
#include <core/calc/bed_map.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

using core::BedMapData;

namespace {

// Adds a room of `beds` beds numbered from 1, coded "<room>-<n>".
void addRoom(BedMapData &data, const QString &room, const QString &ward, int beds, int roomNo = 1)
{
    data.rooms.append({room, ward, roomNo});
    // Beds with an even number are full: a room of three has bed 2 full and beds 1 and 3 empty.
    // With zero beds the loop does nothing and just the room is added.
    for (int n = 1; n <= beds; ++n)
        data.beds.append({room + u'-' + QString::number(n), room, n, true, n % 2 == 0, {}});
}

QStringList codes(const QString &room, int from, int to)
{
    QStringList list;
    for (int n = from; n <= to; ++n)
        list.append(room + u'-' + QString::number(n));
    return list;
}

} // namespace

class tst_bed_map : public QObject
{
    Q_OBJECT

private slots:
    void noWardsNoEntries();
    void wardsFillSlotsByPosition();
    void wardOfSeveralRoomsShowsEachBedOnce();
    void editionOneThirdWardHoldsEveryRoom();
    void hiddenBeds();
    void generalMapHasOneSlotPerRoom();
    void slotsStopAtNinetyNine();
    void buttonsFollowTheLayout();
    void buttonsNameTheirBedAndWard_data();
    void buttonsNameTheirBedAndWard();
    void pressedBedIsThePaintedBed();
    void hoverText();
};

void tst_bed_map::noWardsNoEntries()
{
    BedMapData data;
    addRoom(data, u"1"_s, u"1"_s, 3);
    // The room names ward 1, but no ward code is listed, so these editions have nothing to place.
    // The result keeps its full length all the same.
    for (const int edition : {1, 5, 12}) {
        const auto slotList = core::bedMapSlots(edition, data);
        QCOMPARE(slotList.size(), core::bedMapSlotCount);
        for (const auto &slot : slotList)
            QVERIFY(slot.isEmpty());
    }
}

void tst_bed_map::wardsFillSlotsByPosition()
{
    BedMapData data;
    // The codes are out of order on purpose: a slot is the rank of the ward among the sorted
    // codes, not its code. Ward 4 is listed first but lands at index 2, and index 3 stays empty.
    data.wardCodes = {u"4"_s, u"1"_s, u"2"_s};
    addRoom(data, u"10"_s, u"1"_s, 3);
    addRoom(data, u"20"_s, u"2"_s, 3);
    addRoom(data, u"40"_s, u"4"_s, 3);
    const auto slotList = core::bedMapSlots(2, data);
    QCOMPARE(slotList[0], codes(u"10"_s, 1, 3));
    QCOMPARE(slotList[1], codes(u"20"_s, 1, 3));
    QCOMPARE(slotList[2], codes(u"40"_s, 1, 3));
    QVERIFY(slotList[3].isEmpty());
}

void tst_bed_map::wardOfSeveralRoomsShowsEachBedOnce()
{
    // Rooms 2 and 10 of ward 1 with five and three beds: buttons 1 to 3 show the beds of the
    // later room, buttons 4 and 5 those of the first; pressing a button gives the bed it shows.
    BedMapData data;
    data.wardCodes = {u"1"_s};
    addRoom(data, u"2"_s, u"1"_s, 5);
    addRoom(data, u"10"_s, u"1"_s, 3);
    // Beds are placed by bed number and the later room overwrites the earlier one: room 2 fills
    // places 1 to 5, then room 10 takes 1 to 3, which leaves 2-4 and 2-5.
    const QStringList expected = codes(u"10"_s, 1, 3) + codes(u"2"_s, 4, 5);
    QCOMPARE(core::bedMapSlots(5, data)[0], expected);

    // A later room without beds changes nothing; a missing bed number leaves an empty entry.
    BedMapData gap;
    gap.wardCodes = {u"1"_s};
    addRoom(gap, u"2"_s, u"1"_s, 5);
    addRoom(gap, u"3"_s, u"1"_s, 0);
    // Position 2 in the list is bed 2-3. Its place has to stay as an empty string, because closing
    // the gap would move 2-4 to button 3.
    gap.beds.removeAt(2);
    QCOMPARE(core::bedMapSlots(5, gap)[0],
             (QStringList{u"2-1"_s, u"2-2"_s, QString(), u"2-4"_s, u"2-5"_s}));
}

void tst_bed_map::editionOneThirdWardHoldsEveryRoom()
{
    BedMapData data;
    data.wardCodes = {u"1"_s, u"2"_s, u"3"_s};
    addRoom(data, u"31"_s, u"3"_s, 2, 1);
    addRoom(data, u"32"_s, u"3"_s, 2, 2);
    addRoom(data, u"33"_s, u"3"_s, 2, 3);
    const auto slotList = core::bedMapSlots(1, data);
    // Here the rooms follow one another instead of sharing places, so three rooms of two beds give
    // six entries.
    QCOMPARE(slotList[2], codes(u"31"_s, 1, 2) + codes(u"32"_s, 1, 2) + codes(u"33"_s, 1, 2));
    // Other editions keep the ward's buttons by bed number.
    QCOMPARE(core::bedMapSlots(2, data)[2], codes(u"33"_s, 1, 2));
}

void tst_bed_map::hiddenBeds()
{
    BedMapData data;
    data.wardCodes = {u"1"_s};
    addRoom(data, u"1"_s, u"1"_s, 4);
    data.beds[2].visible = false;
    QCOMPARE(core::bedMapSlots(101, data)[0], (QStringList{u"1-1"_s, u"1-2"_s, u"1-4"_s}));
    QCOMPARE(core::bedMapSlots(5, data)[0], codes(u"1"_s, 1, 4));

    const auto buttons = core::bedButtons(101, data);
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons[2].array, u"cmdRoomType1Bed"_s);
    // The index is the place among the visible beds, not the bed number: 1-4 is the third bed
    // shown, so it gets button 3, just as it is the third entry of the slot.
    QCOMPARE(buttons[2].index, 3);
    QCOMPARE(buttons[2].bedCode, u"1-4"_s);
}

void tst_bed_map::generalMapHasOneSlotPerRoom()
{
    BedMapData data; // no ward rows: the general map does not need them
    // Adding the rooms from 52 down to 1 shows that the slots are sorted, and by number: sorted as
    // text, room 9 would come last instead of room 52.
    for (int room = 52; room >= 1; --room)
        addRoom(data, QString::number(room), u"1"_s, 2);
    const auto slotList = core::bedMapSlots(101, data);
    QCOMPARE(slotList[0], codes(u"1"_s, 1, 2));
    QCOMPARE(slotList[51], codes(u"52"_s, 1, 2));
    QVERIFY(slotList[52].isEmpty());

    // Only the first fifty rooms have frames on the general map.
    const auto buttons = core::bedButtons(101, data);
    QCOMPARE(buttons.size(), 100);
    QCOMPARE(buttons.last().array, u"cmdRoomType50Bed"_s);
}

void tst_bed_map::slotsStopAtNinetyNine()
{
    BedMapData data;
    // One hundred wards are one more than there are slots. Ward n owns room n times 10, so the
    // last slot, index 98, holds ward 99 with bed 990-1, and ward 100 is left out.
    for (int ward = 1; ward <= 100; ++ward) {
        data.wardCodes.append(QString::number(ward));
        addRoom(data, QString::number(ward * 10), QString::number(ward), 1);
    }
    const auto slotList = core::bedMapSlots(3, data);
    QCOMPARE(slotList.size(), 99);
    QCOMPARE(slotList[98], QStringList{u"990-1"_s});
}

void tst_bed_map::buttonsFollowTheLayout()
{
    BedMapData data;
    addRoom(data, u"1"_s, u"3"_s, 1, 4); // edition 1, ward 3, room number 4: no array
    addRoom(data, u"2"_s, u"3"_s, 2, 2);
    addRoom(data, u"3"_s, u"9"_s, 1);
    addRoom(data, u"4"_s, u"1"_s, 2);
    const auto one = core::bedButtons(1, data);
    // Two buttons come from room 4 in ward 1 and two from room 2 in ward 3. Ward 1 leads although
    // its room was added last; room 1 and ward 9 give none.
    QCOMPARE(one.size(), 4);
    QCOMPARE(one[0].array, u"cmdNICU"_s);
    QCOMPARE(one[0].full, false);
    QCOMPARE(one[1].index, 2);
    QCOMPARE(one[1].full, true);
    QCOMPARE(one[2].array, u"cmdSD2"_s);
    QCOMPARE(one[2].bedCode, u"2-1"_s);
    QCOMPARE(core::bedButtons(5, data).size(), 5); // ward 9 has no array in edition 5
    QVERIFY(core::bedButtons(12, data).isEmpty());
    QCOMPARE(core::bedButtonArray(6, 7, 3), u"cmdAC3"_s);
    QCOMPARE(core::bedColour(true), QColor(0, 0, 255));
    // QRgb keeps the alpha value in its top byte; the mask removes it so that just red, green and
    // blue are compared.
    QCOMPARE(core::bedColour(false).rgb() & 0xFFFFFF, 0xFFFF80u);
}

// The names a bed without a place on the map is told by: the bed's short name or its code, the
// name of the ward whose code has the value of the room's ward code, as it is stored.
void tst_bed_map::buttonsNameTheirBedAndWard_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("roomWard");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("bedName");
    QTest::addColumn<QString>("wardName");
    // The same four cases run on both kinds of map, since the names must not depend on how the map
    // is laid out.
    for (const int edition : {5, 101}) {
        const QByteArray map = edition == 101 ? "rooms map: " : "fixed map: ";
        QTest::newRow(map + "named ward")
            << edition << u"1"_s << u"G01"_s << u"G01"_s << u"General Ward"_s;
        // Code 01 has to find ward 1, which a plain comparison of the texts would miss.
        QTest::newRow(map + "ward code written otherwise")
            << edition << u"01"_s << u"G01"_s << u"G01"_s << u"General Ward"_s;
        QTest::newRow(map + "ward without a name")
            << edition << u"2"_s << u"I01"_s << u"I01"_s << QString();
        QTest::newRow(map + "bed without a short name")
            << edition << u"3"_s << QString() << u"R-1"_s << u"day care"_s;
    }
    QTest::newRow("rooms map: ward without a row")
        << 101 << u"7"_s << u"X1"_s << u"X1"_s << QString();
}

void tst_bed_map::buttonsNameTheirBedAndWard()
{
    QFETCH(int, edition);
    QFETCH(QString, roomWard);
    QFETCH(QString, shortName);
    QFETCH(QString, bedName);
    QFETCH(QString, wardName);
    BedMapData data;
    data.wardCodes = {u"1"_s, u"2"_s, u"3"_s};
    data.wardNames = {{u"1"_s, u"General Ward"_s}, {u"2"_s, QString()}, {u"3"_s, u"day care"_s}};
    addRoom(data, u"R"_s, roomWard, 1);
    data.beds[0].shortName = shortName;
    const auto buttons = core::bedButtons(edition, data);
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons[0].bedCode, u"R-1"_s);
    QCOMPARE(buttons[0].bedName, bedName);
    QCOMPARE(buttons[0].wardName, wardName);
}

void tst_bed_map::pressedBedIsThePaintedBed()
{
    BedMapData data;
    data.wardCodes = {u"1"_s, u"2"_s};
    // Rooms 7 and 5 share ward 2 and both have beds 1 and 2, so two beds want the same button.
    // Which room wins is not fixed here, just that slots and buttons choose the same one.
    addRoom(data, u"7"_s, u"2"_s, 4);
    addRoom(data, u"5"_s, u"2"_s, 2);
    addRoom(data, u"1"_s, u"1"_s, 3);
    const auto slotList = core::bedMapSlots(7, data);
    QHash<int, QString> painted; // button of ward 2's array -> bed it shows (last one wins)
    for (const auto &button : core::bedButtons(7, data)) {
        if (button.array == u"cmdObservation"_s)
            painted[button.index] = button.bedCode;
    }
    // The sizes are compared first, because the loop would not notice painted buttons beyond the
    // end of the slot list.
    QCOMPARE(painted.size(), slotList[1].size());
    for (int i = 1; i <= slotList[1].size(); ++i)
        QCOMPARE(slotList[1][i - 1], painted.value(i));
}

void tst_bed_map::hoverText()
{
    core::StayInBed stay;
    stay.code = u"P1"_s;
    stay.patient.salutation = u"Mr."_s;
    stay.patient.name = u"RAM LAL"_s;
    stay.patient.fhName = u"SHYAM LAL"_s;
    stay.admDay = u"05"_s;
    stay.admMonth = u"03"_s;
    stay.admYear = u"2024"_s;
    stay.refCode = u"D1"_s;
    stay.provDiag = u"FEVER"_s;
    core::PatientAccount account;
    account.charges = core::Money::whole(7450);
    account.receipts = core::Money::whole(5000);
    account.refunds = core::Money::whole(200);
    account.discounts = core::Money::whole(450);
    // The balance is charges minus receipts plus refunds minus discounts: 7450 - 5000 + 200 - 450
    // = 2200. Ref shows the doctor's name passed in, not the code D1 held in the stay.
    QCOMPARE(core::bedHoverText(stay, u"DR. MEHTA"_s, account),
             u"Name:Mr. RAM LAL   F/H Name:SHYAM LAL   Adm. Date:05/03/2024   Ref:DR. MEHTA   "
             "Diag:FEVER   Receipt:5000   Bill:7450   Balance:2200"_s);

    core::StayInBed plain = stay;
    plain.patient.salutation.clear();
    account = {};
    // Receipts above the charges give a negative balance: 1000.5 - 1200 = -199.5.
    account.charges = core::Money::fromDouble(1000.5);
    account.receipts = core::Money::whole(1200);
    QCOMPARE(core::bedHoverText(plain, {}, account),
             u"Name: RAM LAL   F/H Name:SHYAM LAL   Adm. Date:05/03/2024   Ref:   Diag:FEVER   "
             "Receipt:1200   Bill:1000.5   Balance:-199.5"_s);
    // An account that could not be computed shows no amounts rather than wrong ones.
    QCOMPARE(core::bedHoverText(plain, {}, std::nullopt),
             u"Name: RAM LAL   F/H Name:SHYAM LAL   Adm. Date:05/03/2024   Ref:   Diag:FEVER"_s);
}

HOSPITAL_TEST(tst_bed_map)
#include "tst_bed_map.moc"
