/*
 * Checks the count of hours between two moments and the setting of the program's date format. Both
 * report trouble through message boxes, so init puts a scripted message object in place before
 * each test and the tests read what it collected. The message object and the date format are
 * shared by the whole program, which is why cleanup puts both back.
 */
#include <core/text/date_time.h>
#include <platform/settings/clock.h>
#include <platform/ui/messages.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

class tst_date_time : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void getNumberOfHours_data();
    void getNumberOfHours();
    void invalidDatesShowTheErrorBox();
    void setShortDateStyleSetsTheProgramFormat();
    void unusablePatternIsRefused_data();
    void unusablePatternIsRefused();

private:
    ui::ScriptedMessages m_messages;
};

void tst_date_time::init()
{
    // The object lives as long as the test class, so messages of the test or data row before would
    // still be in it.
    m_messages.clear();
    ui::setMessages(&m_messages);
}

void tst_date_time::cleanup()
{
    // The program must not keep a pointer to a member of this class once the class is gone. The
    // format is reset as well, because unusablePatternIsRefused expects to find dd/MM/yyyy in use.
    ui::setMessages(nullptr);
    clock::setDateFormat({});
}

void tst_date_time::getNumberOfHours_data()
{
    QTest::addColumn<QDate>("fromDate");
    QTest::addColumn<QDate>("toDate");
    QTest::addColumn<QTime>("fromTime");
    QTest::addColumn<QTime>("toTime");
    QTest::addColumn<double>("hours");
    const QDate day(2026, 3, 10);
    QTest::newRow("20 minutes is the minimum")
        << day << day << QTime(10, 0) << QTime(10, 20) << 1.0;
    // Both times are rounded to hours before subtracting, and up just past the half hour: 10:40
    // becomes 11 and 12:10 becomes 12, which gives 1. In the next row 10:30 stays 10 and 12:31
    // becomes 13, which gives 3.
    QTest::newRow("10:40 rounds to 11") << day << day << QTime(10, 40) << QTime(12, 10) << 1.0;
    QTest::newRow("half past stays, 31 rounds up")
        << day << day << QTime(10, 30) << QTime(12, 31) << 3.0;
    // An earlier end hour on the same date counts as the next day: 24 - 22 + 2 = 4.
    QTest::newRow("past midnight on one date") << day << day << QTime(22, 0) << QTime(2, 0) << 4.0;
    QTest::newRow("same hour is the minimum") << day << day << QTime(9, 0) << QTime(9, 0) << 1.0;
    QTest::newRow("whole day") << day << day << QTime(0, 0) << QTime(23, 45) << 24.0;
    QTest::newRow("two days later")
        << day << day.addDays(2) << QTime(10, 0) << QTime(10, 0) << 48.0;
    QTest::newRow("next day, later hour")
        << day << day.addDays(1) << QTime(8, 0) << QTime(11, 0) << 27.0;
    // The end hour earlier on a later date: the real elapsed hours, not a whole extra day.
    QTest::newRow("overnight into next day")
        << day << day.addDays(1) << QTime(22, 0) << QTime(2, 0) << 4.0;
    // Three days are 72 hours, less the two from 14 back to 12.
    QTest::newRow("three days less two hours")
        << day << day.addDays(3) << QTime(14, 0) << QTime(12, 0) << 70.0;
    QTest::newRow("over a month end")
        << QDate(2026, 2, 28) << QDate(2026, 3, 1) << QTime(23, 0) << QTime(1, 0) << 2.0;
    // 23:40 rounds to 24, the same moment as 0:00 on the next day, so the difference is 0 and the
    // minimum of 1 applies.
    QTest::newRow("next day, rounded hours meet")
        << day << day.addDays(1) << QTime(23, 40) << QTime(0, 0) << 1.0;
    QTest::newRow("end date earlier: only the hours")
        << day << day.addDays(-1) << QTime(10, 0) << QTime(13, 0) << 3.0;
    // With an earlier end date the hours do not wrap past midnight: 10 - 13 is negative, so the
    // result is the minimum and not 21.
    QTest::newRow("end date earlier, earlier hour")
        << day << day.addDays(-1) << QTime(13, 0) << QTime(10, 0) << 1.0;
}

void tst_date_time::getNumberOfHours()
{
    QFETCH(QDate, fromDate);
    QFETCH(QDate, toDate);
    QFETCH(QTime, fromTime);
    QFETCH(QTime, toTime);
    QFETCH(double, hours);
    QCOMPARE(core::getNumberOfHours(fromDate, toDate, fromTime, toTime), hours);
    QVERIFY(m_messages.shown.isEmpty());
}

void tst_date_time::invalidDatesShowTheErrorBox()
{
    // The result 0 lies below the minimum of 1, so it cannot be mistaken for a counted time.
    QCOMPARE(core::getNumberOfHours(QDate(), QDate(2026, 1, 1), QTime(10, 0), QTime(11, 0)), 0.0);
    QCOMPARE(m_messages.texts(),
             QStringList{u"Error No.: 13\nError: Type mismatch\nin module:getNumberOfHours"_s});
}

void tst_date_time::setShortDateStyleSetsTheProgramFormat()
{
    core::setShortDateStyle(u"yyyy-MM-dd"_s);
    QCOMPARE(clock::formatDate(QDate(2026, 6, 5)), u"2026-06-05"_s);
    core::setShortDateStyle(u"dd/MM/yyyy"_s);
    QCOMPARE(clock::dateFormat(), u"dd/MM/yyyy"_s);
    QCOMPARE(clock::formatDate(QDate(2026, 6, 5)), u"05/06/2026"_s);
    QVERIFY(m_messages.shown.isEmpty());
}

void tst_date_time::unusablePatternIsRefused_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("empty") << QString();
    QTest::newRow("no year") << u"dd/MM"_s;
    QTest::newRow("not a pattern") << u"xyz"_s;
}

void tst_date_time::unusablePatternIsRefused()
{
    QFETCH(QString, pattern);
    core::setShortDateStyle(pattern);
    QCOMPARE(m_messages.texts(), QStringList{u"Please set Short Date Style to 'DD/MM/YYYY'"_s});
    QCOMPARE(m_messages.shown.first().icon, ui::Icon::None);
    QCOMPARE(m_messages.shown.first().title, ui::applicationTitle());
    QCOMPARE(clock::dateFormat(), u"dd/MM/yyyy"_s); // the format in use stays
}

HOSPITAL_TEST(tst_date_time)
#include "tst_date_time.moc"
