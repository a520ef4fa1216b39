/*
 * Checks the date sums for vaccinations in both directions: an age at a visit back to a birth
 * date, and a birth date plus an age forward to a due date, with the choice of unit tested apart.
 * Qt Test runs each _data function first and then calls its test once a row. The two directions
 * count differently: back in fixed day lengths, forward by the calendar.
 */
#include <core/clinical/vaccination_dates.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using core::DueUnit;

class tst_vaccination_dates : public QObject
{
    Q_OBJECT

private slots:
    void birthDateWorksBackFromTheAge_data();
    void birthDateWorksBackFromTheAge();
    void dueDateCountsInTheVaccinesUnit_data();
    void dueDateCountsInTheVaccinesUnit();
    void firstFlagGivesTheUnit();
};

void tst_vaccination_dates::birthDateWorksBackFromTheAge_data()
{
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("daysBefore"); // -1: no birth date

    // A year counts as 365 days, so 1.5 x 365 = 547.5, and a half goes to the even neighbour, 548.
    // Rounding halves up would pass here but fail the rows of 0.5 and 2.5 days.
    QTest::newRow("1.5 years is 547.5 days, to 548") << u"1.5"_s << u"Years"_s << 548;
    QTest::newRow("2 months are 60 days") << u"2"_s << u"Months"_s << 60;
    QTest::newRow("unit in any case") << u"1"_s << u"yEARS"_s << 365;
    QTest::newRow("days") << u"10"_s << u"Days"_s << 10;
    QTest::newRow("no unit counts days") << u"10"_s << u""_s << 10;
    QTest::newRow("half a day to the even 0") << u"0.5"_s << u"Days"_s << 0;
    QTest::newRow("2.5 days to the even 2") << u"2.5"_s << u"Days"_s << 2;
    QTest::newRow("no age") << u""_s << u"Years"_s << -1;
    QTest::newRow("age not a number") << u"ONE"_s << u"Years"_s << -1;
}

void tst_vaccination_dates::birthDateWorksBackFromTheAge()
{
    QFETCH(QString, age);
    QFETCH(QString, period);
    QFETCH(int, daysBefore);
    // The stretch before this visit tells fixed lengths from calendar steps: a calendar year back
    // is 366 days because of 29 February 2024, and two calendar months back are 61, against the
    // 365 and 60 expected.
    const QDate visit(2024, 6, 15);
    const QDate birth = core::birthDateFromAge(visit, age, period);
    QCOMPARE(birth.isValid() ? birth.daysTo(visit) : -1, qint64(daysBefore));
}

void tst_vaccination_dates::dueDateCountsInTheVaccinesUnit_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QString>("age");
    QTest::addColumn<DueUnit>("unit");
    QTest::addColumn<QDate>("due");

    QTest::newRow("six weeks in days")
        << QDate(2024, 1, 1) << u"42"_s << DueUnit::Days << QDate(2024, 2, 12);
    // Months step by the calendar and stop at the month's last day; 30 days added to 31 January
    // 2024 would give 1 March.
    QTest::newRow("31 January plus a month, leap year")
        << QDate(2024, 1, 31) << u"1"_s << DueUnit::Months << QDate(2024, 2, 29);
    QTest::newRow("31 January plus a month")
        << QDate(2023, 1, 31) << u"1"_s << DueUnit::Months << QDate(2023, 2, 28);
    QTest::newRow("29 February plus a year")
        << QDate(2024, 2, 29) << u"1"_s << DueUnit::Years << QDate(2025, 2, 28);
    QTest::newRow("29 February plus four years")
        << QDate(2024, 2, 29) << u"4"_s << DueUnit::Years << QDate(2028, 2, 29);
    QTest::newRow("no unit, no date") << QDate(2024, 1, 1) << u"6"_s << DueUnit::None << QDate();
    QTest::newRow("no age, no date") << QDate(2024, 1, 1) << u""_s << DueUnit::Months << QDate();
    QTest::newRow("no birth date") << QDate() << u"6"_s << DueUnit::Months << QDate();
}

void tst_vaccination_dates::dueDateCountsInTheVaccinesUnit()
{
    QFETCH(QDate, birth);
    QFETCH(QString, age);
    QFETCH(DueUnit, unit);
    QFETCH(QDate, due);
    QCOMPARE(core::dueDate(birth, age, unit), due);
}

void tst_vaccination_dates::firstFlagGivesTheUnit()
{
    // The flags stand for days, months and years in that order, and an earlier one wins over those
    // after it.
    QCOMPARE(core::dueUnit(true, true, true), DueUnit::Days);
    QCOMPARE(core::dueUnit(false, true, true), DueUnit::Months);
    QCOMPARE(core::dueUnit(false, false, true), DueUnit::Years);
    QCOMPARE(core::dueUnit(false, false, false), DueUnit::None);
}

HOSPITAL_TEST(tst_vaccination_dates)
#include "tst_vaccination_dates.moc"
