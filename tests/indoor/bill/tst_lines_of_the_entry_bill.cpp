#include "line_rules.h"

#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

// The entry bill window's and the statement view's lines: the kinds the edition bills, an
// investigation at its centre's rate, visits and the operating team as the edition keeps them,
// and the types of every stored kind.
class tst_lines_of_the_entry_bill : public QObject
{
    Q_OBJECT

private slots:
    void asTheEditionSays_data();
    void asTheEditionSays();
};

void tst_lines_of_the_entry_bill::asTheEditionSays_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("visitsTyped");
    QTest::addColumn<bool>("team");
    QTest::newRow("edition 101") << 101 << lineRules::otherKinds << false << false;
    QTest::newRow("edition 5: charges only") << 5 << lineRules::chargeKinds << false << false;
    QTest::newRow("edition 7: visits typed, the team kept")
        << 7 << lineRules::otherKinds << true << true;
}

void tst_lines_of_the_entry_bill::asTheEditionSays()
{
    QFETCH(int, edition);
    QFETCH(QStringList, kinds);
    QFETCH(bool, visitsTyped);
    QFETCH(bool, team);
    support::Fixture fixture;
    fixture.setEdition(edition);
    lineRules::xRay(fixture.db());
    const auto lines = indoor::linesOfTheEntryBill();
    QCOMPARE(lineRules::offered(*lines), kinds);
    QCOMPARE(lines->visitsTyped(), visitsTyped);
    QVERIFY(lines->writesTeam());
    QCOMPARE(lines->editsTeam(), team);
    QCOMPARE(lineRules::otLines(*lines), QStringList{u"OT Charge"_s});
    QCOMPARE(lines->investigationRate(fixture.db(), u"I1"_s, u"D1"_s), core::Money::whole(150));
    QCOMPARE(lines->loadedKindText(12), u"Dental"_s);
}

HOSPITAL_TEST(tst_lines_of_the_entry_bill)
#include "tst_lines_of_the_entry_bill.moc"
