/*
 * Checks how amounts are put into words with Indian grouping, in crore, lakh, thousand and
 * hundred. One table covers whole amounts and the other covers single digit groups with their
 * scale. Expected words end in a space, and an empty result means that there is nothing to read.
 */
#include <core/text/amount_words.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

class tst_amount_words : public QObject
{
    Q_OBJECT

private slots:
    void NumberToWords_data();
    void NumberToWords();
    void ConvertNumber_data();
    void ConvertNumber();
};

void tst_amount_words::NumberToWords_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("words");
    // Names each row by its amount with two decimals, so a failure shows the figure, for example
    // 1500.75.
    const auto row = [](double amount, const QString &words) {
        QTest::newRow(qPrintable(QString::number(amount, 'f', 2))) << amount << words;
    };
    // Zero gives no words at all, not "Zero".
    row(0, QString());
    row(7, u"Seven "_s);
    row(10, u"Ten "_s);
    row(15, u"Fifteen "_s);
    row(20, u"Twenty "_s);
    row(21, u"Twenty One "_s);
    row(100, u"One Hundred "_s);
    row(101, u"One Hundred One "_s);
    row(110, u"One Hundred Ten "_s);
    row(1000, u"One Thousand "_s);
    row(1001, u"One Thousand One "_s);
    // Read in groups from the left: 12 thousand, 3 hundred, 45.
    row(12345, u"Twelve Thousand Three Hundred Forty Five "_s);
    row(100000, u"One Lakh "_s);
    row(125000, u"One Lakh Twenty Five Thousand "_s);
    row(1000000, u"Ten Lakh "_s);
    row(10000000, u"One Crore "_s);
    row(999999999,
        u"Ninety Nine Crore Ninety Nine Lakh Ninety Nine Thousand Nine Hundred Ninety Nine "_s);
    // The sign is dropped, so -500 reads like 500.
    row(-500, u"Five Hundred "_s);
    row(20050, u"Twenty Thousand Fifty "_s);
    // A fraction has no words: the whole rupees are read, never the digits after the point.
    row(1500.75, u"One Thousand Five Hundred "_s);
    row(12.5, u"Twelve "_s);
    // Beyond 99 crore the crores are read as a number of their own.
    row(1000000000, u"One Hundred Crore "_s);
    row(1234567890,
        u"One Hundred Twenty Three Crore Forty Five Lakh Sixty Seven Thousand Eight Hundred Ninety "_s);
}

void tst_amount_words::NumberToWords()
{
    QFETCH(double, amount);
    QFETCH(QString, words);
    QCOMPARE(core::NumberToWords(core::Money::fromDouble(amount)), words);
}

// The position is that of the group's leftmost digit, counted from the right of the whole number.
// In 12345 these are 12 at 5, 3 at 3 and 45 at 2, which has no scale word.
void tst_amount_words::ConvertNumber_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("words");
    QTest::newRow("teen") << u"13"_s << 2 << u"Thirteen "_s;
    QTest::newRow("tens and unit with scale") << u"45"_s << 7 << u"Forty Five Lakh "_s;
    QTest::newRow("leading zero") << u"05"_s << 5 << u"Five Thousand "_s;
    // Without this rule, 100000 would read as One Lakh followed by a stray Thousand.
    QTest::newRow("zeros have no scale") << u"00"_s << 5 << QString();
    QTest::newRow("unit, hundred") << u"3"_s << 3 << u"Three Hundred "_s;
    QTest::newRow("crore") << u"2"_s << 8 << u"Two Crore "_s;
    QTest::newRow("no scale beyond 9") << u"1"_s << 10 << u"One "_s;
    QTest::newRow("minus sign has no word") << u"-5"_s << 2 << u"Five "_s;
    QTest::newRow("not digits") << u"ab"_s << 3 << QString();
    // A group has at most two digits; a longer one gives nothing rather than part of its words.
    QTest::newRow("three characters") << u"123"_s << 3 << QString();
}

void tst_amount_words::ConvertNumber()
{
    QFETCH(QString, group);
    QFETCH(int, position);
    QFETCH(QString, words);
    QCOMPARE(core::ConvertNumber(group, position), words);
}

HOSPITAL_TEST(tst_amount_words)
#include "tst_amount_words.moc"
