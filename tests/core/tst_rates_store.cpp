/*
 * Checks the rate lookups that read their input from the database: an investigation's charge by
 * its two codes, and the indoor amount with the free flag taken from the category's row. Each slot
 * builds its own fixture and inserts the rows it asks for.
 */
#include <core/calc/rates_store.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

using core::Money;

class tst_rates_store : public QObject
{
    Q_OBJECT

private slots:
    void investigationRate();
    void brisvaneIndoorAmountByCategory();
};

void tst_rates_store::investigationRate()
{
    support::Fixture fixture;
    const auto rate =
        u"INSERT INTO InvestigationCharges (InvCode, DiagCode, Amount) VALUES (?, ?, ?)"_s;
    db::run(fixture.db(), rate, {u"CBC"_s, u"1"_s, 250.5});
    // A typed null stores a row without an amount; it must read as Money(), just like the code 3
    // that has no row.
    db::run(fixture.db(), rate, {u"CBC"_s, u"2"_s, QVariant(QMetaType(QMetaType::Double))});
    QCOMPARE(core::getInvRate(fixture.db(), u"CBC"_s, u"1"_s).toString(), u"250.5"_s);
    QCOMPARE(core::getInvRate(fixture.db(), u"CBC"_s, u"2"_s), Money());
    QCOMPARE(core::getInvRate(fixture.db(), u"CBC"_s, u"3"_s), Money());
    // The codes swapped find nothing, which pins the order of the arguments.
    QCOMPARE(core::getInvRate(fixture.db(), u"1"_s, u"CBC"_s), Money());
}

void tst_rates_store::brisvaneIndoorAmountByCategory()
{
    support::Fixture fixture;
    db::run(fixture.db(),
            u"INSERT INTO OutDoorCategory (Code, Name, Free) VALUES ('1', 'GENERAL', 0),"
            " ('2', 'FREE', 1)"_s);
    QCOMPARE(core::getBrisvaneIndoorAmount(fixture.db(), u"1"_s, true, false, 1), Money::whole(10));
    QCOMPARE(core::getBrisvaneIndoorAmount(fixture.db(), u"2"_s, true, true, 1), Money());
    // No category 9 exists, and the amount is still charged: an unknown category counts as not
    // free.
    QCOMPARE(core::getBrisvaneIndoorAmount(fixture.db(), u"9"_s, false, true, 2), Money::whole(20));
}

HOSPITAL_TEST(tst_rates_store)
#include "tst_rates_store.moc"
