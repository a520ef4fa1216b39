/*
 * Checks how a room's number range decides its beds, first as pure data and then against a
 * database. The table-driven tests turn short text specs into beds, run the planner or the
 * numbering functions, and compare compact results. The two database tests each start with their
 * own fixture, insert beds, call generateBeds and read the Bed table back. One expects rewritten
 * rows, the other an exception with the table unchanged.
 */
#include <masters/rooms/bed_generation.h>
#include <masters/rooms/room_store.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// A room's beds follow its range of numbers: renumbered in order, hidden beyond it, added where
// missing, and never an occupied bed hidden.
class tst_bed_generation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name and runs it once per row, so the two must
    // be renamed together.
    void plan_data();
    void plan();
    void bedNumbers_data();
    void bedNumbers();
    void bedsAreWrittenFromTheRoom();
    void occupiedBedIsNeverHidden();
};

namespace {

// Beds "code:number[*]" (a star: occupied) in number order.
QList<masters::ExistingBed> beds(const QStringList &specs)
{
    // The name is built from the code, not the number: "2:2*" gives code 2, name GEN2, number 2,
    // occupied.
    QList<masters::ExistingBed> list;
    for (const auto &spec : specs) {
        const auto parts = spec.split(u':');
        // The star is noted here and stripped before toInt, which would return 0 for "2*".
        const bool full = parts[1].endsWith(u'*');
        list.append({parts[0], u"GEN"_s + parts[0], QString(parts[1]).remove(u'*').toInt(), full});
    }
    return list;
}

// The plan as text: kept beds "code>number", hidden ones "-code", new numbers "+number".
QString planText(const masters::BedPlan &plan)
{
    QStringList parts;
    for (const auto &bed : plan.kept)
        parts << bed.code + u'>' + QString::number(bed.bedNo);
    for (const auto &code : plan.hidden)
        parts << u'-' + code;
    for (const int number : plan.added)
        parts << u'+' + QString::number(number);
    // Occupied beds appear by name and the hidden ones by code, so one bed can show up twice, as
    // in "-2 occupied GEN2".
    if (!plan.occupiedHidden.isEmpty())
        parts << u"occupied "_s + plan.occupiedHidden.join(u',');
    return parts.join(u' ');
}

} // namespace

void tst_bed_generation::plan_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("expected");

    const QStringList four{u"1:1"_s, u"2:2"_s, u"3:3"_s, u"4:4"_s};
    QTest::newRow("new room 1 to 4") << QStringList() << 1 << 4 << u"+1 +2 +3 +4"_s;
    QTest::newRow("shrunk to 2") << four << 1 << 2 << u"1>1 2>2 -3 -4"_s;
    QTest::newRow("grown to 5") << four << 1 << 5 << u"1>1 2>2 3>3 4>4 +5"_s;
    // Beds are matched to the range by position, not by their old number: the first takes 11, the
    // second 12, and the rest are hidden.
    QTest::newRow("renumbered 11 to 12") << four << 11 << 12 << u"1>11 2>12 -3 -4"_s;
    QTest::newRow("last below first") << four << 5 << 4 << u"-1 -2 -3 -4"_s;
    // 0 to 0 is a range of one number, so bed 0 is added; 5 to 4 above is empty and hides every
    // bed.
    QTest::newRow("both blank, no beds") << QStringList() << 0 << 0 << u"+0"_s;
    QTest::newRow("both blank, beds") << four << 0 << 0 << u"1>0 -2 -3 -4"_s;
    // The planner still lists the occupied bed as hidden and only reports it; refusing is left to
    // generateBeds.
    QTest::newRow("occupied bed hidden")
        << QStringList{u"1:1"_s, u"2:2*"_s} << 1 << 1 << u"1>1 -2 occupied GEN2"_s;
    // Occupancy blocks hiding, not renumbering.
    QTest::newRow("occupied bed renumbered")
        << QStringList{u"1:1*"_s, u"2:2"_s} << 7 << 8 << u"1>7 2>8"_s;
}

void tst_bed_generation::plan()
{
    QFETCH(QStringList, existing);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, expected);
    QCOMPARE(planText(masters::planBeds(beds(existing), first, last)), expected);
}

void tst_bed_generation::bedNumbers_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<int>("number"); // -1: no bed number
    QTest::addColumn<QString>("name");
    QTest::newRow("one") << 1.0 << 1 << u"GEN01"_s;
    // 2.5 goes down to 2 and 3.5 up to 4; rounding halves upwards would give 3 here.
    QTest::newRow("half to even down") << 2.5 << 2 << u"GEN02"_s;
    QTest::newRow("half to even up") << 3.5 << 4 << u"GEN04"_s;
    QTest::newRow("three digits") << 105.0 << 105 << u"GEN105"_s;
    QTest::newRow("highest") << 32767.0 << 32767 << u"GEN32767"_s;
    // The name stays empty because it is not compared when there is no number.
    QTest::newRow("above the highest") << 32768.0 << -1 << QString();
}

void tst_bed_generation::bedNumbers()
{
    QFETCH(double, typed);
    QFETCH(int, number);
    QFETCH(QString, name);
    const auto bedNo = masters::bedNumber(typed);
    QCOMPARE(bedNo.value_or(-1), number);
    if (bedNo)
        QCOMPARE(masters::bedName(u"GEN"_s, *bedNo), name);
}

void tst_bed_generation::bedsAreWrittenFromTheRoom()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    db::run(db,
            u"INSERT INTO Bed (Code, Name, ShortName, BedNo, RoomCode, Rate, NursingRate,"
            u" DoctorRate, AutoStartEquipment, BedVisible, \"Full\") VALUES"
            u" ('4', 'OLD01', 'O01', 1, '1', 100, 20, 30, 1, 1, 1),"
            u" ('9', 'OLD02', 'O02', 2, '1', 100, 20, 30, 1, 1, 0),"
            u" ('5', 'OTHER01', 'X01', 1, '2', 100, 20, 30, 1, 1, 0)"_s);
    // Two beds meet the three numbers 3 to 5, so beds 4 and 9 become 3 and 4, and a bed is added
    // for 5.
    const masters::RoomBeds room{
        u"1"_s, u"DELUXE"_s, u"DLX"_s, core::Money::whole(750), 3, 5, u"7"_s, u"MEENA"_s};
    masters::generateBeds(db, room);

    // Ordering by BedNo keeps the expected list in range order, whatever the codes.
    auto rows = db::run(db,
                        u"SELECT Code, Name, ShortName, BedNo, Rate, NursingRate, DoctorRate,"
                        u" AutoStartEquipment, BedVisible, \"Full\", UserCode, UserName FROM Bed"
                        u" WHERE RoomCode = '1' ORDER BY BedNo"_s);
    QStringList found;
    while (rows.next()) {
        QStringList cells;
        // The bound must equal the number of selected columns.
        for (int column = 0; column < 12; ++column)
            cells << rows.value(column).toString();
        found << cells.join(u' ');
    }
    // The existing beds keep their codes and occupancy; the new one is free, under the next code.
    QCOMPARE(found,
             QStringList({u"4 DELUXE03 DLX03 3 750 0 0 0 1 1 7 MEENA"_s,
                          u"9 DELUXE04 DLX04 4 750 0 0 0 1 0 7 MEENA"_s,
                          u"10 DELUXE05 DLX05 5 750 0 0 0 1 0 7 MEENA"_s}));
    QCOMPARE(fixture.count(u"Bed"_s, u"Code = '5' AND Name = 'OTHER01' AND Rate = 100"_s), 1);
}

void tst_bed_generation::occupiedBedIsNeverHidden()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    db::run(db,
            u"INSERT INTO Bed (Code, Name, ShortName, BedNo, RoomCode, Rate, BedVisible, \"Full\")"
            u" VALUES ('1', 'GEN01', 'G01', 1, '1', 100, 1, 0), ('2', 'GEN02', 'G02', 2, '1', 100,"
            u" 1, 1)"_s);
    const masters::RoomBeds shrunk{
        u"1"_s, u"WARD"_s, u"W"_s, core::Money::whole(200), 1, 1, u"7"_s, u"MEENA"_s};
    // The range 1 to 1 would hide occupied bed 2, so the whole call must fail with db::Error.
    QVERIFY_THROWS_EXCEPTION(db::Error, masters::generateBeds(db, shrunk));
    // Nothing was written, not even the bed that stays in the range.
    QCOMPARE(fixture.count(u"Bed"_s, u"Name LIKE 'GEN%' AND Rate = 100 AND BedVisible = 1"_s), 2);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// not a header.
HOSPITAL_TEST(tst_bed_generation)
#include "tst_bed_generation.moc"
