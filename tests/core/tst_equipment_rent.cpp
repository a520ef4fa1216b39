/*
 * Checks how equipment rent is worked out, by days or by hours, and which moment ends a use that
 * is still running. The rent tests build a use and its terms, pass them to calculateEquipmentRent
 * with a fixed "now" of 15/06/2026 10:30, and compare the amount or the period text. A separate
 * table feeds equipmentOutMoment, which picks that closing moment from a discharge or the present
 * time. No test reads the real clock, so the expected figures stay the same on any day.
 */
#include <core/calc/equipment_rent.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

using core::Money;

namespace {

enum class Counting { Daily, Hourly, Neither };

// Builds terms in which at most one of the two charge flags is set; Neither leaves both off. The
// extra amount is stored even when the extra flag is false, so a test can show that the flag
// decides and not the amount.
core::EquipmentTerms terms(Counting counting, bool extra = false, double extraAmount = 0)
{
    core::EquipmentTerms t;
    t.dailyCharges = counting == Counting::Daily;
    t.hourlyCharges = counting == Counting::Hourly;
    t.firstTimeExtraCharge = extra;
    t.firstTimeExtraAmount = Money::fromDouble(extraAmount);
    return t;
}

} // namespace

// Lets the test table carry Counting as a column type for addColumn and QFETCH. The macro has to
// stand at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Counting)

class tst_equipment_rent : public QObject
{
    Q_OBJECT

private slots:
    void rent_data();
    void rent();
    void firstTimeExtraOnlyOnFlaggedUse();
    void periodTextNamesTheChargedDays();
    void runningEnd_data();
    void runningEnd();
};

void tst_equipment_rent::rent_data()
{
    QTest::addColumn<Counting>("counting");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("stop"); // invalid: still running
    QTest::addColumn<QDate>("latest");
    QTest::addColumn<double>("units"); // days or hours charged at a rate of 1

    const QDate d5(2026, 6, 5);
    const QDate d7(2026, 6, 7);
    // Both defaults are invalid values used as "none": no stop means the use still runs, no latest
    // date means nothing cuts the charge short.
    const QDateTime running;
    const QDate noLimit;
    // A running use ends at 15/06/2026 10:30 (the working date and present time below).
    // clang-format off
    QTest::newRow("daily 5th to 7th") << Counting::Daily << QDateTime(d5, QTime(9, 0)) << QDateTime(d7, QTime(8, 0)) << noLimit << 2.0;
    // Days are the difference between the dates, whatever the clock times, with a minimum of one:
    // the 5th to the 7th gives 2, the 5th to the 5th would give 0 and is charged as 1.
    QTest::newRow("daily same day") << Counting::Daily << QDateTime(d5, QTime(9, 0)) << QDateTime(d5, QTime(18, 0)) << noLimit << 1.0;
    QTest::newRow("daily running") << Counting::Daily << QDateTime(d5, QTime(9, 0)) << running << noLimit << 10.0;
    // The limit replaces the later running end: 8 - 5 = 3 days instead of the 10 up to the 15th.
    QTest::newRow("daily running, earlier limit") << Counting::Daily << QDateTime(d5, QTime(9, 0)) << running << QDate(2026, 6, 8) << 3.0;
    QTest::newRow("limit before start: one day") << Counting::Daily << QDateTime(d5, QTime(9, 0)) << running << QDate(2026, 6, 1) << 1.0;
    QTest::newRow("neither counts by days") << Counting::Neither << QDateTime(d5, QTime(9, 0)) << QDateTime(d7, QTime(8, 0)) << noLimit << 2.0;
    // The hourly figures fit rounding each end to the hour, up only past the half hour, and then
    // subtracting. Here 10:20 becomes 10 and 12:40 becomes 13, giving 3, although only 2 h 20 min
    // passed.
    QTest::newRow("hourly 10:20 to 12:40") << Counting::Hourly << QDateTime(d5, QTime(10, 20)) << QDateTime(d5, QTime(12, 40)) << noLimit << 3.0;
    // Both ends round to 11, a difference of 0, so the minimum of one hour applies.
    QTest::newRow("hourly 10:31 to 11:00") << Counting::Hourly << QDateTime(d5, QTime(10, 31)) << QDateTime(d5, QTime(11, 0)) << noLimit << 1.0;
    // Minute 30 still rounds down and minute 31 rounds up: 13 - 10 = 3.
    QTest::newRow("hourly 10:30 to 12:31") << Counting::Hourly << QDateTime(d5, QTime(10, 30)) << QDateTime(d5, QTime(12, 31)) << noLimit << 3.0;
    QTest::newRow("hourly over midnight") << Counting::Hourly << QDateTime(d5, QTime(22, 0)) << QDateTime(d5.addDays(1), QTime(2, 0)) << noLimit << 4.0;
    QTest::newRow("hourly two whole days") << Counting::Hourly << QDateTime(d5, QTime(10, 0)) << QDateTime(d7, QTime(10, 0)) << noLimit << 48.0;
    // The running end of 10:30 rounds down to 10, so 10 - 8 = 2 hours; rounding the elapsed 2 h 30
    // min up would give 3.
    QTest::newRow("hourly running") << Counting::Hourly << QDateTime(QDate(2026, 6, 15), QTime(8, 0)) << running << noLimit << 2.0;
    // clang-format on
}

void tst_equipment_rent::rent()
{
    QFETCH(Counting, counting);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, stop);
    QFETCH(QDate, latest);
    QFETCH(double, units);

    core::EquipmentUse use{
        u"OXY"_s, 1, Money::fromDouble(150.5), start.date(), start.time(), {}, {}};
    // Without a valid stop the end fields stay empty, which is how a use says that it is still
    // running.
    if (stop.isValid()) {
        use.endDate = stop.date();
        use.endTime = stop.time();
    }
    const core::RunningEnd now{QDate(2026, 6, 15), QTime(10, 30)};
    const auto rent = core::calculateEquipmentRent(use, terms(counting), latest, now, false);
    QVERIFY(rent);
    QCOMPARE(rent->amount, Money::fromDouble(150.5).times(units));
}

void tst_equipment_rent::firstTimeExtraOnlyOnFlaggedUse()
{
    const QDate day(2026, 6, 5);
    const core::EquipmentUse use{
        u"OXY"_s, 1, Money::whole(100), day, QTime(9, 0), day, QTime(10, 0)};
    const core::RunningEnd now{QDate(2026, 6, 15), QTime(10, 30)};
    const auto withExtra = terms(Counting::Daily, true, 250);
    // One day at 100 plus the extra of 250. The last argument marks this use as the one that bears
    // the extra; with false the same terms give 100.
    QCOMPARE(core::calculateEquipmentRent(use, withExtra, {}, now, true)->amount,
             Money::whole(350));
    QCOMPARE(core::calculateEquipmentRent(use, withExtra, {}, now, false)->amount,
             Money::whole(100));
    const auto noExtra = terms(Counting::Daily, false, 250);
    QCOMPARE(core::calculateEquipmentRent(use, noExtra, {}, now, true)->amount, Money::whole(100));
}

void tst_equipment_rent::periodTextNamesTheChargedDays()
{
    const core::EquipmentUse use{
        u"OXY"_s, 1, Money::whole(100), QDate(2026, 6, 5), QTime(9, 0), {}, {}};
    // The period ends on the limit of the 9th, not on the working date of the 15th, so the text
    // names the same days that the amount covers.
    const auto rent = core::calculateEquipmentRent(
        use, terms(Counting::Daily), QDate(2026, 6, 9), {QDate(2026, 6, 15), QTime(10, 30)}, false);
    QCOMPARE(rent->period, u"05/06/2026 TO 09/06/2026"_s);
    // Without a start date there is nothing to count from, and the calculation returns no rent at
    // all rather than a rent of zero.
    const core::EquipmentUse noStart{u"OXY"_s, 2, Money::whole(100), QDate(), QTime(9, 0), {}, {}};
    QVERIFY(!core::calculateEquipmentRent(noStart, terms(Counting::Daily), {}, {}, false));
}

void tst_equipment_rent::runningEnd_data()
{
    QTest::addColumn<QDate>("discharge");
    QTest::addColumn<QTime>("dischargeTime"); // invalid: none recorded
    QTest::addColumn<QDateTime>("end");

    const QDate today(2026, 6, 15);
    const QTime present(10, 30, 45);
    QTest::newRow("still in") << QDate() << QTime() << QDateTime(today, QTime(10, 30));
    // Midnight is a valid QTime, yet without a discharge date the time is ignored and the present
    // moment is used.
    QTest::newRow("still in, time zero")
        << QDate() << QTime(0, 0) << QDateTime(today, QTime(10, 30));
    QTest::newRow("discharged") << QDate(2026, 6, 12) << QTime(14, 5)
                                << QDateTime(QDate(2026, 6, 12), QTime(14, 5));
    QTest::newRow("discharged at midnight")
        << QDate(2026, 6, 12) << QTime(0, 0) << QDateTime(QDate(2026, 6, 12), QTime(0, 0));
    // A discharge date without a time takes its clock time from the present, here 10:30 on the
    // 12th.
    QTest::newRow("discharged, no time")
        << QDate(2026, 6, 12) << QTime() << QDateTime(QDate(2026, 6, 12), QTime(10, 30));
}

void tst_equipment_rent::runningEnd()
{
    QFETCH(QDate, discharge);
    QFETCH(QTime, dischargeTime);
    QFETCH(QDateTime, end);
    // An invalid time becomes nullopt, while 00:00 is kept as a real time; the midnight row
    // depends on this difference.
    const std::optional<QTime> time =
        dischargeTime.isValid() ? std::optional(dischargeTime) : std::nullopt;
    const auto result =
        core::equipmentOutMoment(discharge, time, QDate(2026, 6, 15), QTime(10, 30, 45));
    // The present time goes in as 10:30:45 and is expected back as 10:30, so the seconds must be
    // dropped.
    QCOMPARE(QDateTime(result.date, result.time), end);
}

HOSPITAL_TEST(tst_equipment_rent)
#include "tst_equipment_rent.moc"
