#include "recording_bill_host.h"

#include <core/registry/windows.h>
#include <indoor/bill/variants/bill_opening.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

// The entry bill window, the bill without admission and the older window work in the current
// year; the bed map's Bill starts a bill for the bed, and any other opener leaves the window as
// the menu opens it.
class tst_opened_from_the_menu_or_a_bed : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheBedMapHasARoute_data();
    void onlyTheBedMapHasARoute();
};

void tst_opened_from_the_menu_or_a_bed::onlyTheBedMapHasARoute_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("bed");
    QTest::addColumn<QString>("billNo");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("bed map's Bill") << true << u"1"_s << QString() << QStringList{u"bed 1"_s};
    QTest::newRow("menu") << false << QString() << QString() << QStringList();
    QTest::newRow("a bed, not direct") << false << u"1"_s << QString() << QStringList();
    QTest::newRow("a statement's line") << true << QString() << u"3"_s << QStringList();
}

void tst_opened_from_the_menu_or_a_bed::onlyTheBedMapHasARoute()
{
    QFETCH(bool, direct);
    QFETCH(QString, bed);
    QFETCH(QString, billNo);
    QFETCH(QStringList, steps);
    core::OpenFor openFor;
    openFor.direct = direct;
    openFor.bedCode = bed;
    openFor.documentNo = billNo;
    openFor.year = u"2025"_s;
    RecordingBillHost host;
    const auto opening = indoor::openedFromTheMenuOrABed();
    QCOMPARE(opening->year(openFor), QString());
    opening->open(host, openFor);
    QCOMPARE(host.steps, steps);
}

HOSPITAL_TEST(tst_opened_from_the_menu_or_a_bed)
#include "tst_opened_from_the_menu_or_a_bed.moc"
