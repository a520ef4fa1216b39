/*
 * Checks the two wait notices, one for deleting and one for saving. Each is shown without holding
 * up its caller, turns the pointer into the wait pointer, and is closed and destroyed by its own
 * timer, which also gives the pointer back.
 */
#include <kit/frmDeletingDialog.h>
#include <kit/frmSavingDialog.h>
#include <support/registry.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class tst_wait_dialog : public QObject
{
    Q_OBJECT

private slots:
    void noticeShowsWithoutHoldingTheCallerAndGoesByItself_data();
    void noticeShowsWithoutHoldingTheCallerAndGoesByItself();
};

void tst_wait_dialog::noticeShowsWithoutHoldingTheCallerAndGoesByItself_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("interval");
    QTest::newRow("deleting") << true << u"Deleting Data...."_s << 4000;
    QTest::newRow("saving") << false << u"Saving Data...."_s << 4500;
}

void tst_wait_dialog::noticeShowsWithoutHoldingTheCallerAndGoesByItself()
{
    QFETCH(bool, deleting);
    QFETCH(QString, text);
    QFETCH(int, interval);
    // QPointer turns null when the dialog is destroyed, which is how the test sees the notice go;
    // a plain pointer would dangle.
    QPointer<QDialog> notice;
    if (deleting)
        notice = kit::frmDeletingDialog::showNotice();
    else
        notice = kit::frmSavingDialog::showNotice();
    // The caller is back at once, with the notice on screen and the wait pointer on.
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->windowTitle(), QString());
    QCOMPARE(notice->findChild<QLabel *>(u"Label1"_s)->text(), text);
    QCOMPARE(notice->findChild<QLabel *>(u"Label2"_s)->text(), u"Please Wait."_s);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    auto *timer = notice->findChild<QTimer *>(u"Timer1"_s);
    QCOMPARE(timer->interval(), interval);
    QVERIFY(timer->isActive());
    // start(0) also overwrites the interval, so the interval has to be compared before this line.
    timer->start(0); // its time has come
    QTRY_VERIFY(notice.isNull());
    // Override pointers are stacked in Qt, so this holds only if each one set was also restored.
    QVERIFY(!QApplication::overrideCursor());
}

HOSPITAL_TEST(tst_wait_dialog)
#include "tst_wait_dialog.moc"
