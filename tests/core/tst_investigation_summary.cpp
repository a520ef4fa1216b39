/*
 * Checks the rounding of summed amounts to hundredths and the layout of the day-by-day
 * investigation grid. The first test runs a table of doubles through Money and summedToHundredths;
 * the second builds a small grid across a leap day and looks at its rows and column positions.
 */
#include <core/calc/investigation_summary.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

class tst_investigation_summary : public QObject
{
    Q_OBJECT

private slots:
    void sumsAreKeptInHundredths_data();
    void sumsAreKeptInHundredths();
    void daysRunFromFirstToLast();
};

void tst_investigation_summary::sumsAreKeptInHundredths_data()
{
    QTest::addColumn<double>("sum");
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 150.0 << qint64(15000) << u"150"_s;
    QTest::newRow("one decimal") << 12.5 << qint64(1250) << u"12.5"_s;
    QTest::newRow("binary noise") << 0.1 + 0.2 << qint64(30) << u"0.3"_s;
    // Money first holds 2.675 as 26750 ten-thousandths, an exact half, which then rounds away from
    // zero to 268 hundredths. The bare double lies slightly below 2.675.
    QTest::newRow("half a paisa") << 2.675 << qint64(268) << u"2.68"_s;
    QTest::newRow("negative") << -3.05 << qint64(-305) << u"-3.05"_s;
    QTest::newRow("below a rupee") << -0.5 << qint64(-50) << u"-0.5"_s;
    QTest::newRow("zero") << 0.0 << qint64(0) << u"0"_s;
    QTest::newRow("large") << 123456789012.34 << qint64(12345678901234) << u"123456789012.34"_s;
}

void tst_investigation_summary::sumsAreKeptInHundredths()
{
    QFETCH(double, sum);
    QFETCH(qint64, hundredths);
    QFETCH(QString, text);
    const core::Money rounded = core::summedToHundredths(core::Money::fromDouble(sum));
    // Units are ten-thousandths, so 268 hundredths must equal 26800 units.
    QCOMPARE(rounded, core::Money::fromUnits(hundredths * 100));
    QCOMPARE(rounded.toString(), text);
}

void tst_investigation_summary::daysRunFromFirstToLast()
{
    const QDate first(2024, 2, 28);
    core::SummarySums sums;
    // Sums are keyed by item and then by day as yyyyMMdd text.
    sums[u"A"_s][u"20240229"_s] = core::Money::whole(10);
    const auto grid = core::investigationSummary({u"A"_s}, first, QDate(2024, 3, 1), sums);
    QCOMPARE(grid.rows.size(), 4); // three days over the leap day, then the total
    // Serial number, date, the one item, total, an empty cell and net: this order gives total
    // index 3 and net index 5.
    QCOMPARE(grid.rows.at(1).texts(),
             (QStringList{u"2"_s, u"29/02/24"_s, u"10"_s, u"10"_s, {}, u"10"_s}));
    QCOMPARE(grid.rows.at(2).date, u"01/03/24"_s);
    QCOMPARE(grid.totalColumn, 3);
    QCOMPARE(grid.netColumn, 5);
}

HOSPITAL_TEST(tst_investigation_summary)
#include "tst_investigation_summary.moc"
