/*
 * Drives the opening rule with a request from each opener and reads the route taken from the word
 * that the recording window keeps. Set-up and opening share that window, so each row also shows
 * that set-up adds no step of its own. Emptying is tested apart on a fresh window.
 */
#include "recording_admission_host.h"

#include <indoor/admission/admission_opening.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

// The general and edition-12 admission windows take every opener's route, and emptying them
// empties the ward and bed.
class tst_opened_by_every_route : public QObject
{
    Q_OBJECT

private slots:
    void eachOpenerTakesItsRoute_data();
    void eachOpenerTakesItsRoute();
    void emptyingEmptiesTheBed();
};

void tst_opened_by_every_route::eachOpenerTakesItsRoute_data()
{
    QTest::addColumn<core::OpenFor>("openFor");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("bed map's Discharge")
        << openers::bedMapDischarge() << QStringList{u"discharge"_s};
    QTest::newRow("bed map's Admit") << openers::bedMapAdmit() << QStringList{u"bed"_s};
    QTest::newRow("desk's Admit") << openers::deskAdmit() << QStringList{u"visit"_s};
    // Carries the same mode and direct flag as the bed map's Admit, so the route has to come from
    // the rest: an IPD number and year here, a bed code there.
    QTest::newRow("search's row") << openers::searchRow() << QStringList{u"stay"_s};
    QTest::newRow("menu") << core::OpenFor() << QStringList();
}

void tst_opened_by_every_route::eachOpenerTakesItsRoute()
{
    QFETCH(core::OpenFor, openFor);
    QFETCH(QStringList, steps);
    RecordingAdmissionHost window;
    const auto opening = indoor::openedByEveryRoute();
    opening->setUp(window);
    opening->open(window, openFor);
    QCOMPARE(window.steps, steps);
}

void tst_opened_by_every_route::emptyingEmptiesTheBed()
{
    RecordingAdmissionHost window;
    indoor::openedByEveryRoute()->emptied(window);
    QCOMPARE(window.steps, QStringList{u"empty bed"_s});
}

HOSPITAL_TEST(tst_opened_by_every_route)
#include "tst_opened_by_every_route.moc"
