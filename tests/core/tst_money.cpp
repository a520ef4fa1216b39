#include <core/calc/day_totals.h>
#include <core/text/money.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

using core::Money;

class tst_money : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void tenthsAddUpExactly();
    void panelTotals();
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
    QTest::newRow("four places") << 416.6625 << u"416.6625"_s << u"416.66"_s;
    QTest::newRow("rounds half up") << 0.125 << u"0.125"_s << u"0.13"_s;
    QTest::newRow("binary noise") << 0.1 + 0.2 << u"0.3"_s << u"0.30"_s;
}

void tst_money::text()
{
    QFETCH(double, value);
    QFETCH(QString, plain);
    QFETCH(QString, fixed);
    QCOMPARE(Money::fromDouble(value).toString(), plain);
    QCOMPARE(Money::fromDouble(value).toFixed2(), fixed);
}

void tst_money::tenthsAddUpExactly()
{
    Money sum;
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
    QCOMPARE(day.total(), Money::whole(3300));
    QCOMPARE(day.refund(), Money::whole(20));
    QCOMPARE(day.netTotal(), Money::whole(3160));
}

HOSPITAL_TEST(tst_money)
#include "tst_money.moc"
