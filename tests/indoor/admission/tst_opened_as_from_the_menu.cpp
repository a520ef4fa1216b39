/*
 * Hands each kind of opening request to the opening rule with a recording window in place of the
 * real one, then compares the recorded steps as a whole. An empty list therefore means that the
 * window was asked for nothing, neither during set-up nor on opening.
 */
#include "recording_admission_host.h"

#include <indoor/admission/admission_opening.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

// The direct-entry admission window opens as from the menu whoever opens it, but for the bed
// map's Discharge; emptying it empties the ward and bed.
class tst_opened_as_from_the_menu : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheDischargeHasARoute_data();
    void onlyTheDischargeHasARoute();
    void emptyingEmptiesTheBed();
};

void tst_opened_as_from_the_menu::onlyTheDischargeHasARoute_data()
{
    QTest::addColumn<core::OpenFor>("openFor");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("bed map's Discharge")
        << openers::bedMapDischarge() << QStringList{u"discharge"_s};
    // This request names bed 1 and still leads to no step: a bed code alone does not make a route
    // here.
    QTest::newRow("bed map's Admit") << openers::bedMapAdmit() << QStringList();
    QTest::newRow("desk's Admit") << openers::deskAdmit() << QStringList();
    QTest::newRow("search's row") << openers::searchRow() << QStringList();
}

void tst_opened_as_from_the_menu::onlyTheDischargeHasARoute()
{
    QFETCH(core::OpenFor, openFor);
    QFETCH(QStringList, steps);
    RecordingAdmissionHost window;
    const auto opening = indoor::openedAsFromTheMenu();
    // Its steps land in the same list as those of open, so a set-up that asked for one stay would
    // fail the rows.
    opening->setUp(window);
    opening->open(window, openFor);
    QCOMPARE(window.steps, steps);
}

void tst_opened_as_from_the_menu::emptyingEmptiesTheBed()
{
    RecordingAdmissionHost window;
    indoor::openedAsFromTheMenu()->emptied(window);
    QCOMPARE(window.steps, QStringList{u"empty bed"_s});
}

HOSPITAL_TEST(tst_opened_as_from_the_menu)
#include "tst_opened_as_from_the_menu.moc"
