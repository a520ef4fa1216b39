#include "date_frame.h"

#include <indoor/admission/admission_date.h>
#include <support/registry.h>

#include <QTest>

// The general admission window fixes the admission date: closed while a stay is admitted or
// changed, and closed once the look-up ran, the focus going on to the next box.
class tst_date_fixed_by_the_look_up : public QObject
{
    Q_OBJECT

private slots:
    void closesOnceLookedUp();
};

void tst_date_fixed_by_the_look_up::closesOnceLookedUp()
{
    const auto date = indoor::dateFixedByTheLookUp();
    QCOMPARE(date->whileAdmitting(), kit::ModeStep::State::Disabled);
    DateFrameWindow shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    date->lookedUp(shown.frame, &shown.window);
    QVERIFY(!shown.frame->isEnabled());
    QCOMPARE(QApplication::focusWidget(), shown.next);
}

HOSPITAL_TEST(tst_date_fixed_by_the_look_up)
#include "tst_date_fixed_by_the_look_up.moc"
