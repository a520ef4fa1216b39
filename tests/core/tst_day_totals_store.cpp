/*
 * Adds up one day's money by kind from a test database and compares the sums with known rows.
 * addCollectionDay writes the rows for the shared day, and calculateDayTotals reads them for a
 * date and a current year. The separate functions for single totals must give the same figures, so
 * a change to one way of counting has to be made in the other too.
 */
#include <core/calc/day_totals_store.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/rows/day_rows.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

using core::Money;

namespace {

const QDate day = support::collectionDay;

} // namespace

class tst_day_totals_store : public QObject
{
    Q_OBJECT

private slots:
    void totalsOfADay();
    void currentYearDecidesTheOutdoorTotals();
    void aDayWithoutTransactionsIsZero();
};

void tst_day_totals_store::totalsOfADay()
{
    support::Fixture fixture;
    support::addCollectionDay(fixture.db());
    const auto totals = core::calculateDayTotals(fixture.db(), day, u"2026"_s);
    // The text is compared to show that the sum is exact: adding 0.10 ten times in binary floating
    // point could leave a tiny remainder.
    QCOMPARE(totals.drVisit.toString(), u"201"_s); // 150 + 50 + ten times 0.10
    QCOMPARE(totals.procedure, Money::whole(255)); // types 1, 10 and empty
    QCOMPARE(totals.investigation, Money::whole(400));
    QCOMPARE(totals.lab, Money::whole(300));
    QCOMPARE(totals.indoor, Money::whole(1000));
    QCOMPARE(totals.outdoorRefund, Money::whole(40));
    QCOMPARE(totals.indoorRefund, Money::whole(50));
    QCOMPARE(totals.expense, Money::whole(120));
    QCOMPARE(totals.otherIncome.toString(), u"80.25"_s);
    QCOMPARE(totals.medicine, Money::whole(70));
    // Lab (300) and medicine (70) are not part of the net total: 201 + 255 + 400 + 1000 + 80.25 =
    // 1936.25, less refunds of 40 and 50 and expenses of 120, gives 1726.25.
    QCOMPARE(totals.netTotal().toString(), u"1726.25"_s);

    // Each total on its own gives the same as the day's statement.
    const QDate d = day;
    const auto &db = fixture.db();
    const QString y = u"2026"_s;
    QCOMPARE(core::calculateTodayDrVisitColl(db, d, y), totals.drVisit);
    QCOMPARE(core::calculateTodayProcedureColl(db, d, y), totals.procedure);
    QCOMPARE(core::calculateTodayInvestigationColl(db, d, y), totals.investigation);
    QCOMPARE(core::calculateTodayLabColl(db, d, y), totals.lab);
    // From here on the functions take no year, as these totals go by the date alone.
    QCOMPARE(core::calculateTodayIndoorColl(db, d), totals.indoor);
    QCOMPARE(core::calculateTodayOtherIncome(db, d), totals.otherIncome);
    QCOMPARE(core::calculateTodayMedicine(db, d), totals.medicine);
    QCOMPARE(core::calculateTodayExpense(db, d), totals.expense);
    QCOMPARE(core::calculateTodayOutdoorRefund(db, d), totals.outdoorRefund);
    QCOMPARE(core::calculateTodayIndoorRefund(db, d), totals.indoorRefund);
}

void tst_day_totals_store::currentYearDecidesTheOutdoorTotals()
{
    support::Fixture fixture;
    support::addCollectionDay(fixture.db());
    const auto totals = core::calculateDayTotals(fixture.db(), day, u"2025"_s);
    // The same date with another year picks other outdoor rows: 7000 instead of 201 for visits,
    // and nothing for procedures and lab.
    QCOMPARE(totals.drVisit, Money::whole(7000));
    QCOMPARE(totals.procedure, Money());
    QCOMPARE(totals.lab, Money());
    QCOMPARE(totals.indoor, Money::whole(1000)); // every row of the day, whatever its year
}

void tst_day_totals_store::aDayWithoutTransactionsIsZero()
{
    support::Fixture fixture;
    support::addCollectionDay(fixture.db());
    const auto totals = core::calculateDayTotals(fixture.db(), QDate(2026, 6, 20), u"2026"_s);
    QCOMPARE(totals.total(), Money());
    QCOMPARE(totals.netTotal(), Money());
    // Medicine and lab are checked by themselves, because a wrong amount there would not show in
    // the net total.
    QCOMPARE(totals.medicine, Money());
    QCOMPARE(totals.lab, Money());
    QVERIFY(fixture.messages().shown.isEmpty());
}

HOSPITAL_TEST(tst_day_totals_store)
#include "tst_day_totals_store.moc"
