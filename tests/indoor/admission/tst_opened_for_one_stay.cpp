#include "recording_admission_host.h"

#include <indoor/admission/admission_opening.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

// The copy a patient search opens serves one stay for its whole life: whoever opens it, it shows
// the stay found, and emptying it keeps the ward and bed.
class tst_opened_for_one_stay : public QObject
{
    Q_OBJECT

private slots:
    void showsTheStayFound_data();
    void showsTheStayFound();
};

void tst_opened_for_one_stay::showsTheStayFound_data()
{
    QTest::addColumn<core::OpenFor>("openFor");
    QTest::newRow("search's row") << openers::searchRow();
    QTest::newRow("bed map's Discharge") << openers::bedMapDischarge();
}

void tst_opened_for_one_stay::showsTheStayFound()
{
    QFETCH(core::OpenFor, openFor);
    RecordingAdmissionHost window;
    const auto opening = indoor::openedForOneStay();
    opening->setUp(window);
    opening->open(window, openFor);
    opening->emptied(window);
    QCOMPARE(window.steps, (QStringList{u"one stay"_s, u"found"_s}));
}

HOSPITAL_TEST(tst_opened_for_one_stay)
#include "tst_opened_for_one_stay.moc"
