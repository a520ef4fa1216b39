#include "line_rules.h"

#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

// The bill without admission's lines: dental lines where the edition bills charges only, the
// edition's OT lines proposed, an investigation at its own amount, visits ticked and no team,
// whatever the edition keeps.
class tst_lines_of_the_bill_without_admission : public QObject
{
    Q_OBJECT

private slots:
    void ownRules_data();
    void ownRules();
};

void tst_lines_of_the_bill_without_admission::ownRules_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("otLines");
    QTest::newRow("edition 5: charges and dental lines")
        << 5 << lineRules::chargeKinds + QStringList{u"cmdDental"_s}
        << QStringList{u"O.T. Charges"_s, u"Surgeon Charges"_s, u"Anesthetist Charges"_s};
    QTest::newRow("edition 7") << 7 << lineRules::otherKinds << QStringList{u"OT Charge"_s};
}

void tst_lines_of_the_bill_without_admission::ownRules()
{
    QFETCH(int, edition);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, otLines);
    support::Fixture fixture;
    fixture.setEdition(edition);
    lineRules::xRay(fixture.db());
    const auto lines = indoor::linesOfTheBillWithoutAdmission();
    QCOMPARE(lineRules::offered(*lines), kinds);
    QCOMPARE(lineRules::otLines(*lines), otLines);
    QVERIFY(!lines->visitsTyped());
    QVERIFY(!lines->writesTeam());
    QVERIFY(!lines->editsTeam());
    QCOMPARE(lines->investigationRate(fixture.db(), u"I1"_s, u"D1"_s), core::Money::whole(200));
    QCOMPARE(lines->loadedKindText(12), u"Dental"_s);
}

HOSPITAL_TEST(tst_lines_of_the_bill_without_admission)
#include "tst_lines_of_the_bill_without_admission.moc"
