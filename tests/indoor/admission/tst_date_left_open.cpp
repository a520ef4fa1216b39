#include "date_frame.h"

#include <indoor/admission/admission_date.h>
#include <support/registry.h>

#include <QTest>

// The direct-entry, search and edition-12 admission windows leave the admission date open while
// a stay is admitted or changed, and after the look-up.
class tst_date_left_open : public QObject
{
    Q_OBJECT

private slots:
    void staysOpen();
};

void tst_date_left_open::staysOpen()
{
    const auto date = indoor::dateLeftOpen();
    QCOMPARE(date->whileAdmitting(), kit::ModeStep::State::Enabled);
    DateFrameWindow shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    date->lookedUp(shown.frame, &shown.window);
    QVERIFY(shown.frame->isEnabled());
    QCOMPARE(QApplication::focusWidget(), shown.date);
}

HOSPITAL_TEST(tst_date_left_open)
#include "tst_date_left_open.moc"
