#include <admin/frmChangeYear.h>
#include <admin/frmCreateNextYear.h>
#include <core/session/globals.h>
#include <core/session/year_store.h>
#include <core/session/years.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

class tst_years : public QObject
{
    Q_OBJECT

private slots:
    void nextYearLabel_data();
    void nextYearLabel();
    void datesRollOver_data();
    void datesRollOver();
    void openSetsTheFourGlobals();
    void openIsDisabledWithoutYears();
    void nextYearOffersTheYearAfterTheCurrent();
    void nextYearIsRefusedWhenItExists();
    void wrongDatesAreRefused();
    void nextYearIsCreatedOnceFromTwoWindows();
    void nextYearIsCreatedOnceFromTwoConnections();
};

namespace {

const core::FinancialYear year2024{
    u"2024"_s, u"01"_s, u"04"_s, u"2024"_s, u"31"_s, u"03"_s, u"2025"_s};
const core::FinancialYear year2025{
    u"2025"_s, u"01"_s, u"04"_s, u"2025"_s, u"31"_s, u"03"_s, u"2026"_s};

// TakeYear holding exactly the years given.
void storeYears(const QList<core::FinancialYear> &years)
{
    db::run(db::connection(), u"DELETE FROM TakeYear"_s);
    for (const auto &year : years)
        QVERIFY(core::saveNewYear(db::connection(), year));
}

using support::child;

} // namespace

void tst_years::nextYearLabel_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("next");
    QTest::newRow("label") << u"2025"_s << QDate(2025, 4, 1) << u"2026"_s;
    QTest::newRow("blank label takes the start year") << u"  "_s << QDate(2024, 4, 1) << u"2025"_s;
    QTest::newRow("leading zeros") << u"0099"_s << QDate() << u"100"_s;
    QTest::newRow("numeric, not text") << u"9"_s << QDate() << u"10"_s;
}

void tst_years::nextYearLabel()
{
    QFETCH(QString, current);
    QFETCH(QDate, start);
    QFETCH(QString, next);
    QCOMPARE(core::nextYearLabel(current, start), next);
}

void tst_years::datesRollOver_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QDate>("date");
    QTest::newRow("plain") << u"2025"_s << u"04"_s << u"01"_s << QDate(2025, 4, 1);
    QTest::newRow("day past month end") << u"2025"_s << u"02"_s << u"30"_s << QDate(2025, 3, 2);
    QTest::newRow("month 13") << u"2025"_s << u"13"_s << u"01"_s << QDate(2026, 1, 1);
    QTest::newRow("no year") << u""_s << u"04"_s << u"01"_s << QDate();
}

void tst_years::datesRollOver()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QDate, date);
    QCOMPARE(core::dateFromParts(year, month, day), date);
}

void tst_years::openSetsTheFourGlobals()
{
    support::Fixture fixture;
    storeYears({year2025, year2024});
    core::applyYear(year2025);

    admin::frmChangeYear form;
    auto grid = child<ui::FlexGrid>(form, u"msgCompany"_s);
    QCOMPARE(grid->Rows(), 2);
    QCOMPARE(grid->TextMatrix(0, 0), u"2025"_s); // highest first, and current
    QCOMPARE(grid->Row(), 0);
    grid->setCurrentCell(1, 0);
    child<QPushButton>(form, u"cmdOpen"_s)->click();

    QCOMPARE(form.result(), int(QDialog::Accepted));
    const auto &g = core::globals();
    QCOMPARE(g.gstrCurrentYear, u"2024"_s);
    QCOMPARE(g.gstrYearRange, u"2024 - 2025"_s);
    QCOMPARE(g.gdtmYearStart, QDate(2024, 4, 1));
    QCOMPARE(g.gdtmYearEnd, QDate(2025, 3, 31));
    QCOMPARE(core::mainWindowCaption(u"City Hospital"_s, g.gdtmYearStart, g.gdtmYearEnd),
             u"City Hospital  ( 01/04/2024 - 31/03/2025 )"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_years::openIsDisabledWithoutYears()
{
    support::Fixture fixture;
    storeYears({});
    admin::frmChangeYear form;
    QVERIFY(!child<QPushButton>(form, u"cmdOpen"_s)->isEnabled());
}

void tst_years::nextYearOffersTheYearAfterTheCurrent()
{
    support::Fixture fixture;
    storeYears({year2024, year2025});
    core::applyYear(year2025);

    admin::frmCreateNextYear form;
    QVERIFY(form.getNextYear());
    QCOMPARE(child<QLineEdit>(form, u"txtYear"_s)->text(), u"2026"_s);
    QCOMPARE(child<QDateEdit>(form, u"dtpStartDate"_s)->date(), QDate(2026, 4, 1));
    QCOMPARE(child<QDateEdit>(form, u"dtpEndDate"_s)->date(), QDate(2027, 3, 31));
    child<QPushButton>(form, u"cmdOK"_s)->click();

    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(fixture.messages().shown.isEmpty());
    const auto stored = core::findYear(fixture.db(), u"2026"_s);
    QVERIFY(stored.has_value());
    QCOMPARE(
        *stored,
        (core::FinancialYear{u"2026"_s, u"01"_s, u"04"_s, u"2026"_s, u"31"_s, u"03"_s, u"2027"_s}));
    QCOMPARE(core::globals().gstrCurrentYear, u"2025"_s); // the current year stays
}

void tst_years::nextYearIsRefusedWhenItExists()
{
    support::Fixture fixture;
    storeYears({year2024, year2025});
    core::applyYear(year2024);
    admin::frmCreateNextYear form;
    QVERIFY(!form.getNextYear());
    QCOMPARE(core::yearExistsText(), u"This year already exists, \ncannot create next year"_s);
}

void tst_years::wrongDatesAreRefused()
{
    support::Fixture fixture;
    storeYears({year2025});
    core::applyYear(year2025);
    admin::frmCreateNextYear form;
    QVERIFY(form.getNextYear());
    child<QDateEdit>(form, u"dtpStartDate"_s)->setDate(QDate(2027, 4, 1));
    child<QDateEdit>(form, u"dtpEndDate"_s)->setDate(QDate(2026, 3, 31));
    child<QPushButton>(form, u"cmdOK"_s)->click();

    QCOMPARE(fixture.messages().texts(),
             QStringList{u"Cannot save - \nInvalid start date\nInvalid end date\n"_s});
    QVERIFY(!core::yearExists(fixture.db(), u"2026"_s));
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

// Both windows found the year free when they opened; the second OK tells the user and adds
// nothing.
void tst_years::nextYearIsCreatedOnceFromTwoWindows()
{
    support::Fixture fixture;
    storeYears({year2025});
    core::applyYear(year2025);
    admin::frmCreateNextYear first;
    admin::frmCreateNextYear second;
    QVERIFY(first.getNextYear());
    QVERIFY(second.getNextYear());
    child<QPushButton>(first, u"cmdOK"_s)->click();
    child<QPushButton>(second, u"cmdOK"_s)->click();

    QCOMPARE(fixture.count(u"TakeYear"_s, u"VAL(YearOfOperation) = 2026"_s), 1);
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"This year already exists, \ncannot create next year"_s});
    QCOMPARE(second.result(), int(QDialog::Accepted));
}

namespace {

// The work of a workstation that adds the next year, once released.
support::Workstation::Work createYear(QSemaphore &start, bool &created)
{
    return [&start, &created](const QSqlDatabase &conn) {
        const core::FinancialYear next{
            u"2026"_s, u"01"_s, u"04"_s, u"2026"_s, u"31"_s, u"03"_s, u"2027"_s};
        start.acquire();
        created = core::saveNewYear(conn, next);
    };
}

} // namespace

void tst_years::nextYearIsCreatedOnceFromTwoConnections()
{
    support::Fixture fixture;
    storeYears({year2025});
    QSemaphore start;
    bool firstCreated = false;
    bool secondCreated = false;
    support::Workstation first(fixture.config(), u"ws1"_s, createYear(start, firstCreated));
    support::Workstation second(fixture.config(), u"ws2"_s, createYear(start, secondCreated));
    first.start();
    second.start();
    start.release(2);
    QVERIFY(first.wait(60000));
    QVERIFY(second.wait(60000));
    QCOMPARE(first.failure, QString());
    QCOMPARE(second.failure, QString());
    QCOMPARE(int(firstCreated) + int(secondCreated), 1);
    QCOMPARE(fixture.count(u"TakeYear"_s, u"VAL(YearOfOperation) = 2026"_s), 1);
}

HOSPITAL_TEST(tst_years)
#include "tst_years.moc"
