/*
 * Checks the fixed-point amount type, which keeps money as a whole number of ten-thousandths in 64
 * bits. The data tables cover printing, strict reading of typed text and lenient reading of a
 * leading number; the other tests cover rounding, exact sums, the day's totals and the limits of
 * the range. Expected values are mostly given in units, so 12.5 appears as 125000.
 */
#include <core/calc/day_totals.h>
#include <core/text/money.h>
#include <support/registry.h>

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

using core::Money;

class tst_money : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void typedAmounts_data();
    void typedAmounts();
    void leadingAmount_data();
    void leadingAmount();
    void roundsHalfAwayFromZero();
    void tenthsAddUpExactly();
    void panelTotals();
    void endsOfTheRangeHoldTheirSign();
};

void tst_money::text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("zero") << 0.0 << u"0"_s << u"0.00"_s;
    QTest::newRow("whole") << 1500.0 << u"1500"_s << u"1500.00"_s;
    QTest::newRow("half") << 1500.5 << u"1500.5"_s << u"1500.50"_s;
    QTest::newRow("negative") << -250.0 << u"-250"_s << u"-250.00"_s;
    QTest::newRow("small negative") << -0.25 << u"-0.25"_s << u"-0.25"_s;
    // Plain text keeps all four decimals, while the fixed form rounds to two: 416.6625 has a 2 in
    // the third place and goes down to 416.66.
    QTest::newRow("four places") << 416.6625 << u"416.6625"_s << u"416.66"_s;
    QTest::newRow("rounds half up") << 0.125 << u"0.125"_s << u"0.13"_s;
    QTest::newRow("binary noise") << 0.1 + 0.2 << u"0.3"_s << u"0.30"_s;
    QTest::newRow("large, below a tenth") << 1234567.05 << u"1234567.05"_s << u"1234567.05"_s;
}

void tst_money::text()
{
    QFETCH(double, value);
    QFETCH(QString, plain);
    QFETCH(QString, fixed);
    QCOMPARE(Money::fromDouble(value).toString(), plain);
    QCOMPARE(Money::fromDouble(value).toFixed2(), fixed);
}

void tst_money::typedAmounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("units");
    QTest::newRow("whole") << u"1500"_s << true << qint64(15000000);
    QTest::newRow("blanks and fraction") << u" 12.5 "_s << true << qint64(125000);
    QTest::newRow("point first") << u".75"_s << true << qint64(7500);
    QTest::newRow("negative") << u"-0.05"_s << true << qint64(-500);
    QTest::newRow("thousands") << u"1,500.50"_s << true << qint64(15005000);
    // Half a unit rounds up: 0.00005 is 0.5 of a ten-thousandth and becomes 1.
    QTest::newRow("fifth decimal rounds") << u"0.00005"_s << true << qint64(1);
    QTest::newRow("tenth of a paisa exact") << u"0.1"_s << true << qint64(1000);
    QTest::newRow("two points") << u"1.2.3"_s << false << qint64(0);
    QTest::newRow("word") << u"ten"_s << false << qint64(0);
    QTest::newRow("trailing text") << u"12 rupees"_s << false << qint64(0);
    QTest::newRow("empty") << QString() << false << qint64(0);
    // Commas are accepted only where they separate thousands, so "1,50" is rejected rather than
    // read as 150 or 1.5.
    QTest::newRow("misplaced comma") << u"1,50"_s << false << qint64(0);
    // Too large a number is still valid input: it reads as the end of the range, not as an error.
    QTest::newRow("beyond the range")
        << u"99999999999999999999"_s << true << std::numeric_limits<qint64>::max();
    // 10^15 times 10000 is 10^19, above the 64-bit limit of about 9.22 * 10^18. The negative end
    // is -max, not the lowest qint64, so negating an amount cannot overflow.
    QTest::newRow("grouped beyond the range")
        << u"-1,000,000,000,000,000"_s << true << -std::numeric_limits<qint64>::max();
    // This is exactly max() in ten-thousandths; the next row is one unit more and has to stop at
    // the same value.
    QTest::newRow("largest whole of the range")
        << u"922337203685477.5807"_s << true << std::numeric_limits<qint64>::max();
    QTest::newRow("just beyond the largest")
        << u"922337203685477.5808"_s << true << std::numeric_limits<qint64>::max();
}

void tst_money::typedAmounts()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(qint64, units);
    const auto read = Money::fromText(typed);
    QCOMPARE(read.has_value(), valid);
    // Rejected text has no units to compare; the 0 in those rows only fills the column.
    if (valid)
        QCOMPARE(read->units(), units);
}

void tst_money::leadingAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("units");
    QTest::newRow("number and words") << u"12.5 rupees"_s << qint64(125000);
    // Blanks are skipped even between digits, so " 1 2.5" reads as 12.5.
    QTest::newRow("blanks inside") << u" 1 2.5"_s << qint64(125000);
    // Reading ends at the second point and keeps 1.2, where fromText rejects the whole text.
    QTest::newRow("second point stops") << u"1.2.3"_s << qint64(12000);
    QTest::newRow("sign") << u"-40"_s << qint64(-400000);
    QTest::newRow("no number") << u"abc"_s << qint64(0);
    QTest::newRow("empty") << QString() << qint64(0);
    QTest::newRow("fifteen digits") << u"123456789012345"_s << qint64(1234567890123450000);
    QTest::newRow("beyond the range")
        << u"12345678901234567890.5 Rs"_s << std::numeric_limits<qint64>::max();
}

void tst_money::leadingAmount()
{
    QFETCH(QString, text);
    QFETCH(qint64, units);
    QCOMPARE(Money::leadingAmount(text).units(), units);
}

void tst_money::roundsHalfAwayFromZero()
{
    QCOMPARE(Money::fromDouble(2.675).rounded(2), Money::fromDouble(2.68));
    QCOMPARE(Money::fromDouble(-2.675).rounded(2), Money::fromDouble(-2.68));
    QCOMPARE(Money::fromDouble(1500.5).toFixed(0), u"1501"_s);
    // A negative amount that rounds to nothing must print without a minus sign.
    QCOMPARE(Money::fromDouble(-0.4).toFixed(0), u"0"_s);
    QCOMPARE(Money::fromDouble(416.6625).toFixed(3), u"416.663"_s);
}

void tst_money::tenthsAddUpExactly()
{
    Money sum;
    // Ten doubles of 0.1 add up to slightly less than 1; here each is 1000 units, and 10 * 1000 is
    // exactly 10000.
    for (int i = 0; i < 10; ++i)
        sum += Money::fromDouble(0.10);
    QCOMPARE(sum, Money::whole(1));
    Money many;
    for (int i = 0; i < 100000; ++i)
        many += Money::fromDouble(0.01);
    QCOMPARE(many.toString(), u"1000"_s);
}

void tst_money::panelTotals()
{
    core::DayTotals day;
    day.drVisit = Money::whole(500);
    day.indoor = Money::whole(2000);
    day.procedure = Money::whole(300);
    day.investigation = Money::whole(450);
    day.otherIncome = Money::whole(50);
    day.medicine = Money::whole(999);
    day.lab = Money::whole(777);
    day.expense = Money::whole(120);
    day.outdoorRefund = Money::whole(30);
    day.indoorRefund = Money::whole(-10);
    // 500 + 2000 + 300 + 450 + 50 = 3300: medicine and lab are left out, and their odd figures
    // would show at once if they were added.
    QCOMPARE(day.total(), Money::whole(3300));
    QCOMPARE(day.refund(), Money::whole(20));
    // 3300 less the expense of 120 and the refund of 30 - 10 = 20 gives 3160.
    QCOMPARE(day.netTotal(), Money::whole(3160));
}

// Beyond the range an amount stops at its end, with its sign: it never wraps round into an
// amount of the other sign (which a save would then store as it stood).
void tst_money::endsOfTheRangeHoldTheirSign()
{
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    // As a double, top rounds up to 2^63, one more than qint64 can hold, so the conversion has to
    // check the limit before it casts.
    QCOMPARE(Money::fromDouble(double(top) / Money::scale).units(), top);
    QCOMPARE(Money::fromDouble(1e30).units(), top);
    QCOMPARE(Money::fromDouble(-1e30).units(), -top);
    // NaN lies at neither end of the range and becomes 0.
    QCOMPARE(Money::fromDouble(std::numeric_limits<double>::quiet_NaN()).units(), 0);
    QCOMPARE(Money::fromUnits(1000).times(1e300).units(), top);

    const Money largest = Money::fromUnits(top);
    QCOMPARE((largest + Money::fromUnits(1)).units(), top);
    QCOMPARE((largest + largest).units(), top);
    QCOMPARE((-largest - largest).units(), -top);
    QCOMPARE((Money() - largest - Money::fromUnits(5)).units(), -top);
    Money sum;
    // top / 2 is already out of range once scaled to units, so each term is at the limit and the
    // running sum must stay there.
    for (int i = 0; i < 3; ++i)
        sum += Money::whole(top / 2);
    QCOMPARE(sum.units(), top);
    QCOMPARE((largest - Money::fromUnits(1)).units(), top - 1); // inside the range: exact
}

HOSPITAL_TEST(tst_money)
#include "tst_money.moc"
