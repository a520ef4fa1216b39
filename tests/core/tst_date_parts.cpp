/*
 * Splits a date into text parts and joins them again: 5 March 2021 becomes 05, 03 and 2021.
 * storedDate takes year, month, day in that order; swapped text arguments would still compile.
 */
#include <core/text/date_parts.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

// Dates as the tables store them: zero-padded text parts.
class tst_date_parts : public QObject
{
    Q_OBJECT

private slots:
    void partsAreZeroPaddedAndReadBack();
};

void tst_date_parts::partsAreZeroPaddedAndReadBack()
{
    const auto parts = core::dateParts(QDate(2021, 3, 5));
    QCOMPARE(parts.day, u"05"_s);
    QCOMPARE(parts.month, u"03"_s);
    QCOMPARE(parts.year, u"2021"_s);
    QCOMPARE(core::storedDate(parts.year, parts.month, parts.day), QDate(2021, 3, 5));
}

HOSPITAL_TEST(tst_date_parts)
#include "tst_date_parts.moc"
