/*
 * Checks the day count of a stay and the amount that follows from it, without a database. The
 * edition number picks the rules, and several rows sit on both sides of a clock time where a rule
 * changes. Outside edition 9 the expected counts fit the calendar days between the dates, plus
 * parts for the entry and leaving times, with a minimum of 1 for a first stay and a floor of 0 for
 * a later one. Each _data method fills the table that Qt Test feeds row by row to the method of
 * the same name.
 */
#include <core/calc/room_charges.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

class tst_room_charges : public QObject
{
    Q_OBJECT

private slots:
    void calcRoomAmount_data();
    void calcRoomAmount();
    void missingTimeGivesNothing();
    void calcRoomCharge_data();
    void calcRoomCharge();
};

void tst_room_charges::calcRoomAmount_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QDate>("inDate");
    QTest::addColumn<QTime>("inTime");
    QTest::addColumn<QDate>("outDate");
    QTest::addColumn<QTime>("outTime");
    QTest::addColumn<bool>("firstStay");
    QTest::addColumn<bool>("bedChange");
    QTest::addColumn<double>("charged");
    QTest::addColumn<double>("days");

    // From d1 to d2 is 1 day and from d1 to d3 is 2. What a row expects beyond that comes from the
    // clock times or the minimum.
    const QDate d1(2024, 3, 5);
    const QDate d2 = d1.addDays(1);
    const QDate d3 = d1.addDays(2);
    // clang-format off
    QTest::newRow("1: before 06:00 adds a day") << 1 << d1 << QTime(5, 59) << d1 << QTime(12, 0) << true << false << 0.0 << 1.0;
    // Both parts apply at once: 1 + 0.5 + 0.5 = 2.
    QTest::newRow("1: 07:30 half, 16:30 half") << 1 << d1 << QTime(7, 30) << d2 << QTime(16, 30) << true << false << 0.0 << 2.0;
    QTest::newRow("1: 08:59 still half") << 1 << d1 << QTime(8, 59) << d2 << QTime(12, 0) << true << false << 0.0 << 1.5;
    // Entry at 09:00 adds nothing, so the quarter is the end part alone: 1 + 0.25.
    QTest::newRow("1: 13:11 a quarter") << 1 << d1 << QTime(9, 0) << d2 << QTime(13, 11) << true << false << 0.0 << 1.25;
    // 20:10 is the last minute that adds half a day; the next row, one minute later, gets a whole
    // one.
    QTest::newRow("1: 20:10 a half") << 1 << d1 << QTime(9, 0) << d2 << QTime(20, 10) << true << false << 0.0 << 1.5;
    QTest::newRow("1: 20:11 a day") << 1 << d1 << QTime(9, 0) << d2 << QTime(20, 11) << true << false << 0.0 << 2.0;
    // Leaving at 22:00 would add a day by the row above, but with bedChange set the end part is
    // dropped.
    QTest::newRow("1: change of bed adds no end part") << 1 << d1 << QTime(9, 0) << d2 << QTime(22, 0) << true << true << 0.0 << 1.0;
    // The same date and two times that add nothing make 0, which a first stay raises to 1.
    QTest::newRow("101: raised to the minimum") << 101 << d1 << QTime(10, 0) << d1 << QTime(13, 10) << true << false << 0.0 << 1.0;
    // 2 days, 1 for entry before 11:00 and 1 for leaving after 20:10 make 4; the next row loses
    // the entry day by one minute.
    QTest::newRow("5: 10:59 and 20:11") << 5 << d1 << QTime(10, 59) << d3 << QTime(20, 11) << true << false << 0.0 << 4.0;
    QTest::newRow("5: 11:00 and 20:11") << 5 << d1 << QTime(11, 0) << d3 << QTime(20, 11) << true << false << 0.0 << 3.0;
    // 1 day, 1 for the entry at 10:00 and 0.5 for leaving at 16:11.
    QTest::newRow("14: as 2 to 7") << 14 << d1 << QTime(10, 0) << d2 << QTime(16, 11) << true << false << 0.0 << 2.5;
    QTest::newRow("12: 13:10 no end day") << 12 << d1 << QTime(9, 0) << d2 << QTime(13, 10) << true << false << 0.0 << 1.0;
    // At 13:11 edition 12 adds a whole day where edition 1 adds a quarter.
    QTest::newRow("12: 13:11 an end day") << 12 << d1 << QTime(9, 0) << d2 << QTime(13, 11) << true << false << 0.0 << 2.0;
    QTest::newRow("12: change of bed no end day") << 12 << d1 << QTime(9, 0) << d2 << QTime(21, 0) << false << true << 1.0 << 1.0;
    // The edition 9 rows fit a count of the noon-to-noon periods a stay touches: 12:00 to 15:00
    // lies in one, while 10:00 to 13:00 crosses noon and touches two.
    QTest::newRow("9: 12:00 to 15:00 same day") << 9 << d1 << QTime(12, 0) << d1 << QTime(15, 0) << true << false << 0.0 << 1.0;
    QTest::newRow("9: 10:00 to 13:00 same day") << 9 << d1 << QTime(10, 0) << d1 << QTime(13, 0) << true << false << 0.0 << 2.0;
    QTest::newRow("9: also at a change of bed") << 9 << d1 << QTime(12, 0) << d2 << QTime(13, 0) << true << true << 0.0 << 2.0;
    QTest::newRow("11: no admission part") << 11 << d1 << QTime(10, 0) << d1 << QTime(14, 0) << true << false << 0.0 << 1.0;
    QTest::newRow("later stay in at 18:10") << 2 << d1 << QTime(18, 10) << d2 << QTime(9, 0) << false << false << 1.0 << 1.0;
    // One minute after 18:10 the entry day of a later stay counts as well: 1 + 1 = 2.
    QTest::newRow("later stay in at 18:11") << 2 << d1 << QTime(18, 11) << d2 << QTime(9, 0) << false << false << 1.0 << 2.0;
    // The minimum of 1 belongs to a first stay; a later one may end at 0.
    QTest::newRow("later stay same day, no minimum") << 1 << d1 << QTime(9, 0) << d1 << QTime(12, 0) << false << false << 2.0 << 0.0;
    QTest::newRow("out before in, nothing charged") << 3 << d2 << QTime(12, 0) << d1 << QTime(9, 0) << true << false << 0.0 << 1.0;
    // The dates differ by -2 days, yet the count stops at 0. The row above, a first stay, comes
    // out at the minimum of 1.
    QTest::newRow("out before in, never negative") << 3 << d3 << QTime(12, 0) << d1 << QTime(9, 0) << false << false << 2.0 << 0.0;
    // clang-format on
}

void tst_room_charges::calcRoomAmount()
{
    QFETCH(int, edition);
    QFETCH(QDate, inDate);
    QFETCH(QTime, inTime);
    QFETCH(QDate, outDate);
    QFETCH(QTime, outTime);
    QFETCH(bool, firstStay);
    QFETCH(bool, bedChange);
    QFETCH(double, charged);
    QFETCH(double, days);
    // The stay takes both dates before both times, while the table columns pair each date with its
    // time.
    const auto result = core::calcRoomAmount(
        edition, {inDate, outDate, inTime, outTime}, firstStay, bedChange, charged);
    // QVERIFY leaves the method on failure, so an empty result is never dereferenced below.
    QVERIFY(result);
    QCOMPARE(*result, days);
}

void tst_room_charges::missingTimeGivesNothing()
{
    // A default QTime is invalid, which is not the same as midnight, and a default QDate is
    // invalid too. Either one gives an empty result instead of 0 days, so a caller can tell
    // "unknown" from "nothing to charge".
    const QDate day(2024, 3, 5);
    QVERIFY(!core::calcRoomAmount(1, {day, day, QTime(), QTime(10, 0)}, true, false, 0));
    QVERIFY(!core::calcRoomAmount(1, {day, QDate(), QTime(9, 0), QTime(10, 0)}, true, false, 0));
}

void tst_room_charges::calcRoomCharge_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("amount");
    QTest::newRow("whole days") << 3.0 << 500.0 << u"1500"_s;
    // 1.25 x 333.33 = 416.6625: all four decimals are kept, with no rounding to paise at this
    // step. Comparing the text shows that exactly.
    QTest::newRow("quarter of paise") << 1.25 << 333.33 << u"416.6625"_s;
    QTest::newRow("no days") << 0.0 << 750.0 << u"0"_s;
}

void tst_room_charges::calcRoomCharge()
{
    QFETCH(double, days);
    QFETCH(double, rate);
    QFETCH(QString, amount);
    QCOMPARE(core::calcRoomCharge(days, core::Money::fromDouble(rate)).toString(), amount);
}

HOSPITAL_TEST(tst_room_charges)
#include "tst_room_charges.moc"
