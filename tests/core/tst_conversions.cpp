/*
 * Checks how text becomes a number, how numbers are rounded and how they are written back as text.
 * Val reads as much of a number as it can from the start of the text and gives 0 when there is
 * none, while readNumber takes the text as a whole or gives no value. Each slot runs once for
 * every row of the _data slot with the same name, so a new case needs just a new row.
 */
#include <core/text/conversions.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

class tst_conversions : public QObject
{
    Q_OBJECT

private slots:
    void val_data();
    void val();
    void readNumber_data();
    void readNumber();
    void rounding_data();
    void rounding();
    void formats_data();
    void formats();
};

void tst_conversions::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("letters") << u"abc"_s << 0.0;
    QTest::newRow("leading zeros") << u"007"_s << 7.0;
    QTest::newRow("number then letters") << u"12abc"_s << 12.0;
    QTest::newRow("negative") << u"-3"_s << -3.0;
    // Blanks, tabs and line feeds are skipped even between digits, so this reads as 123. A
    // carriage return is not skipped, which is why the last row stops at 5.
    QTest::newRow("blanks inside") << u"  1 2 3"_s << 123.0;
    QTest::newRow("tabs and line feeds") << u"\t7\n8"_s << 78.0;
    QTest::newRow("second point stops") << u"12.5.3"_s << 12.5;
    QTest::newRow("point first") << u".5"_s << 0.5;
    QTest::newRow("point alone") << u"."_s << 0.0;
    QTest::newRow("sign then blanks") << u" -  4"_s << -4.0;
    QTest::newRow("exponent") << u"1e3"_s << 1000.0;
    // An e without digits after it is not an exponent; the number before it still counts.
    QTest::newRow("exponent without digits") << u"1e"_s << 1.0;
    QTest::newRow("comma stops") << u"1,234"_s << 1.0;
    QTest::newRow("carriage return stops") << u"5\r6"_s << 5.0;
}

void tst_conversions::val()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(core::Val(text), value);
}

void tst_conversions::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << u"12"_s << true << 12.0;
    QTest::newRow("blanks around") << u"  -1234.567 "_s << true << -1234.567;
    // The comma is accepted as grouping here, whereas Val stops at it and would read 1.
    QTest::newRow("grouped") << u"1,234.5"_s << true << 1234.5;
    QTest::newRow("empty") << u""_s << false << 0.0;
    QTest::newRow("blanks only") << u"   "_s << false << 0.0;
    QTest::newRow("trailing letters") << u"12abc"_s << false << 0.0;
    QTest::newRow("letters") << u"abc"_s << false << 0.0;
}

void tst_conversions::readNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const auto read = core::readNumber(text);
    QCOMPARE(read.has_value(), isNumber);
    // Reading an empty optional is undefined, so the value column is compared just for texts that
    // are numbers.
    if (read)
        QCOMPARE(*read, value);
}

void tst_conversions::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("halfAway");
    QTest::addColumn<double>("halfEven");
    QTest::newRow("half") << 0.5 << 0 << 1.0 << 0.0;
    QTest::newRow("one and a half") << 1.5 << 0 << 2.0 << 2.0;
    QTest::newRow("two and a half") << 2.5 << 0 << 3.0 << 2.0;
    QTest::newRow("minus half") << -0.5 << 0 << -1.0 << 0.0;
    QTest::newRow("minus two and a half") << -2.5 << 0 << -3.0 << -2.0;
    QTest::newRow("minus one and a half") << -1.5 << 0 << -2.0 << -2.0;
    // As a double, 2.675 lies slightly below the half, so plain rounding of the stored value would
    // give 2.67. Both functions must treat it as the tie it looks like: away from zero gives 2.68,
    // and so does the even neighbour. For 1.005 the two differ, as the even neighbour is 1.00.
    QTest::newRow("binary noise 2.675") << 2.675 << 2 << 2.68 << 2.68;
    QTest::newRow("binary noise 1.005") << 1.005 << 2 << 1.01 << 1.0;
    QTest::newRow("cent below half") << 10.004 << 2 << 10.0 << 10.0;
    QTest::newRow("large amount") << 1234567.125 << 2 << 1234567.13 << 1234567.12;
}

void tst_conversions::rounding()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, halfAway);
    QFETCH(double, halfEven);
    // QCOMPARE allows doubles a small relative difference, so 2.68 need not match to the last bit.
    // An expected zero leaves no such room, but accepts a negative zero.
    QCOMPARE(core::roundHalfAway(value, decimals), halfAway);
    QCOMPARE(core::roundHalfEven(value, decimals), halfEven);
}

void tst_conversions::formats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("general");
    QTest::newRow("whole") << 5.0 << u"5.00"_s << u"5"_s << u"5"_s;
    QTest::newRow("negative") << -1234.567 << u"-1234.57"_s << u"-1235"_s << u"-1234.567"_s;
    QTest::newRow("half a cent") << 0.005 << u"0.01"_s << u"0"_s << u"0.005"_s;
    // A negative value that rounds to zero must lose its minus sign; the general format does not
    // round and keeps it.
    QTest::newRow("rounds to zero") << -0.004 << u"0.00"_s << u"0"_s << u"-0.004"_s;
    QTest::newRow("half") << 2.5 << u"2.50"_s << u"3"_s << u"2.5"_s;
    QTest::newRow("no grouping") << 1234567.891 << u"1234567.89"_s << u"1234568"_s
                                 << u"1234567.891"_s;
    // The general format must write the digits out and not switch to an exponent such as 1e+04.
    QTest::newRow("ten thousand") << 10000.0 << u"10000.00"_s << u"10000"_s << u"10000"_s;
    QTest::newRow("binary noise") << 2.675 << u"2.68"_s << u"3"_s << u"2.675"_s;
    QTest::newRow("zero") << 0.0 << u"0.00"_s << u"0"_s << u"0"_s;
}

void tst_conversions::formats()
{
    QFETCH(double, value);
    QFETCH(QString, amount);
    QFETCH(QString, whole);
    QFETCH(QString, general);
    QCOMPARE(core::formatAmount(value), amount);
    QCOMPARE(core::formatWhole(value), whole);
    QCOMPARE(core::generalFormat(value), general);
}

HOSPITAL_TEST(tst_conversions)
#include "tst_conversions.moc"
