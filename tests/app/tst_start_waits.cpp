#include <app/startup/start_waits.h>
#include <platform/db/error.h>
#include <support/registry.h>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// How the notice is closed, as a window manager closes a window (its close button, Alt+F4).
enum class Closing {
    Event,  // a close event sent to the notice
    Window, // its window closed, as the window system asks it
};

// What a close of a notice showing saw.
struct Closed
{
    bool seen = false;
    bool closeButton = true; // the notice asked for a close button in its frame
    bool accepted = true;    // the close was taken
    bool stayed = false;     // the notice still showed after it
};

Closed close(QProgressDialog &notice, Closing closing)
{
    Closed closed;
    closed.seen = true;
    closed.closeButton = notice.windowFlags().testFlag(Qt::WindowCloseButtonHint);
    if (closing == Closing::Window) {
        closed.accepted = notice.windowHandle()->close();
    } else {
        QCloseEvent event;
        QApplication::sendEvent(&notice, &event);
        closed.accepted = event.isAccepted();
    }
    closed.stayed = notice.isVisible();
    return closed;
}

} // namespace

Q_DECLARE_METATYPE(Closing)

class tst_start_waits : public QObject
{
    Q_OBJECT

private slots:
    void closedNoticeStaysUntilTheWaitEnds_data();
    void closedNoticeStaysUntilTheWaitEnds();
};

void tst_start_waits::closedNoticeStaysUntilTheWaitEnds_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<bool>("fails"); // the work gives up, as the wait for a held file does
    QTest::newRow("its window closed, the work done") << Closing::Window << false;
    QTest::newRow("a close event, the work done") << Closing::Event << false;
    QTest::newRow("its window closed, the work giving up") << Closing::Window << true;
}

// A wait of the start that has lasted a second shows its notice, the only window on the screen
// (the main window shows after the login). Closed by the window manager, the notice stays: the
// wait ends with the work, whose result or failure comes back, and the application was not told
// to quit, so the dialogs the start shows afterwards (the login) wait for their answer.
void tst_start_waits::closedNoticeStaysUntilTheWaitEnds()
{
    QFETCH(Closing, closing);
    QFETCH(bool, fails);
    QSemaphore closedOnce;
    Closed closed;
    QPointer<QProgressDialog> shown;
    QTimer look;
    connect(&look, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *notice = qobject_cast<QProgressDialog *>(top);
            if (!closed.seen && notice && notice->isVisible()) {
                shown = notice;
                closed = close(*notice, closing);
                closedOnce.release();
            }
        }
    });
    look.start(50);
    const QString file = u"/srv/hospital/data/Hospital.db"_s;
    int result = 0;
    const auto work = [&] {
        if (!closedOnce.tryAcquire(1, 60000))
            return; // no notice came
        if (fails)
            throw db::Error::heldWhileOpening({}, file);
        result = 42;
    };
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(db::Error, app::waitWithNotice(u"Waiting."_s, work));
    } else {
        app::waitWithNotice(u"Waiting."_s, work);
        QCOMPARE(result, 42);
    }
    look.stop();

    QVERIFY(closed.seen);
    QVERIFY(!closed.closeButton);
    QVERIFY(!closed.accepted);
    QVERIFY(closed.stayed);
    QVERIFY(!shown);  // gone with the wait
    QEventLoop later; // returns -1 at once once the application was told to quit
    QTimer::singleShot(0, &later, [&later] { later.exit(3); });
    QCOMPARE(later.exec(), 3);
}

HOSPITAL_TEST(tst_start_waits)
#include "tst_start_waits.moc"
