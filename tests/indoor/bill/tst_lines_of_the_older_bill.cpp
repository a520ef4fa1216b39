#include "line_rules.h"

#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

// The older bill window's lines: the kinds the edition bills, an investigation at its own amount,
// visits as the edition says and no operating team; its kinds end at the room charges, so that
// a stored dental line shows no type.
class tst_lines_of_the_older_bill : public QObject
{
    Q_OBJECT

private slots:
    void ownRules_data();
    void ownRules();
};

void tst_lines_of_the_older_bill::ownRules_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("visitsTyped");
    QTest::newRow("edition 5") << 5 << lineRules::chargeKinds << false;
    QTest::newRow("edition 7: visits typed") << 7 << lineRules::otherKinds << true;
}

void tst_lines_of_the_older_bill::ownRules()
{
    QFETCH(int, edition);
    QFETCH(QStringList, kinds);
    QFETCH(bool, visitsTyped);
    support::Fixture fixture;
    fixture.setEdition(edition);
    lineRules::xRay(fixture.db());
    const auto lines = indoor::linesOfTheOlderBill();
    QCOMPARE(lineRules::offered(*lines), kinds);
    QCOMPARE(lines->visitsTyped(), visitsTyped);
    QVERIFY(!lines->writesTeam());
    QVERIFY(!lines->editsTeam());
    QCOMPARE(lineRules::otLines(*lines), QStringList{u"OT Charge"_s});
    QCOMPARE(lines->investigationRate(fixture.db(), u"I1"_s, u"D1"_s), core::Money::whole(200));
    QCOMPARE(lines->loadedKindText(12), QString());
    QCOMPARE(lines->loadedKindText(9), u"Room Charges"_s);
}

HOSPITAL_TEST(tst_lines_of_the_older_bill)
#include "tst_lines_of_the_older_bill.moc"
