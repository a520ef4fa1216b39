/*
 * Checks two rate rules that work on plain arguments, without a database: an indoor amount from
 * the category, registration, referral and shift, and a unit from a date. Each table slot feeds
 * the slot of the same name.
 */
#include <core/calc/rates.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

class tst_rates : public QObject
{
    Q_OBJECT

private slots:
    void brisvaneIndoorAmount_data();
    void brisvaneIndoorAmount();
    void sundayUnit_data();
    void sundayUnit();
};

void tst_rates::brisvaneIndoorAmount_data()
{
    QTest::addColumn<bool>("free");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("referred");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("amount");
    // Free wins over both other flags, which would otherwise charge in shift 1.
    QTest::newRow("free category") << true << true << true << 1 << 0;
    QTest::newRow("registered, shift 1") << false << true << false << 1 << 10;
    QTest::newRow("registered, shift 2") << false << true << false << 2 << 0;
    QTest::newRow("referred, shift 1") << false << false << true << 1 << 20;
    QTest::newRow("referred, shift 2") << false << false << true << 2 << 20;
    // Registration alone gives 0 in shift 2, so the 20 comes from the referral.
    QTest::newRow("both, shift 2") << false << true << true << 2 << 20;
    QTest::newRow("neither") << false << false << false << 1 << 0;
}

void tst_rates::brisvaneIndoorAmount()
{
    QFETCH(bool, free);
    QFETCH(bool, registered);
    QFETCH(bool, referred);
    QFETCH(int, shift);
    QFETCH(int, amount);
    QCOMPARE(core::brisvaneIndoorAmount(free, registered, referred, shift),
             core::Money::whole(amount));
}

void tst_rates::sundayUnit_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("unit");
    QTest::newRow("1st") << 1 << u"1"_s;
    QTest::newRow("7th") << 7 << u"1"_s;
    // Units go by blocks of seven days, 1, 2, 1, 2, and the days from the 29th on give 3. The rows
    // test both edges of each block.
    QTest::newRow("8th") << 8 << u"2"_s;
    QTest::newRow("14th") << 14 << u"2"_s;
    QTest::newRow("15th") << 15 << u"1"_s;
    QTest::newRow("21st") << 21 << u"1"_s;
    QTest::newRow("22nd") << 22 << u"2"_s;
    QTest::newRow("28th") << 28 << u"2"_s;
    QTest::newRow("29th") << 29 << u"3"_s;
    QTest::newRow("31st") << 31 << u"3"_s;
}

void tst_rates::sundayUnit()
{
    QFETCH(int, day);
    QFETCH(QString, unit);
    // The day of the month decides, not the weekday: 7 March 2026 is a Saturday and still has a
    // unit.
    QCOMPARE(core::getSundayUnit(QDate(2026, 3, day)), unit);
}

HOSPITAL_TEST(tst_rates)
#include "tst_rates.moc"
