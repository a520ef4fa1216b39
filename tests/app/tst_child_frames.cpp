/*
 * Drives the frames of a bare QMdiArea, with no main window, and reads the outcome back from Qt's
 * own state: visibility, geometry, active subwindow and focus widget. Each test builds its own
 * area or window, so nothing carries over between tests or data rows. Frames come from
 * app::addFrame, and the tests then hide, close, resize or activate them as a user would. Results
 * that arrive through queued events are either polled for or forced by flushing deferred deletions
 * before the check.
 */
#include <app/mdi/child_frames.h>
#include <support/registry.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The frames of the work area alone: a frame follows its window's own close, gives up Ctrl+F4,
// grows to what its window shows; Ctrl+Tab's next frame; the focus a window takes at the front.
class tst_child_frames : public QObject
{
    Q_OBJECT

private slots:
    void frameFollowsTheWindowsOwnClose_data();
    void frameFollowsTheWindowsOwnClose();
    void frameGrowsWithinTheWorkArea();
    void nextShownFrameGoesRound_data();
    void nextShownFrameGoesRound();
    void windowAtTheFrontTakesTheFocus();
    void frameThatGoesHandsTheKeysOn_data();
    void frameThatGoesHandsTheKeysOn();
};

namespace {

// A window that may refuse to close, as one holding unsaved typing does.
class Window final : public QWidget
{
public:
    bool refuses = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // A close event arrives accepted, so leaving it alone lets the window close; ignoring it
        // makes close() fail and the window stays shown.
        if (refuses)
            event->ignore();
    }
};

} // namespace

void tst_child_frames::frameFollowsTheWindowsOwnClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("frameLeft"); // the frame is still there, shown
    QTest::newRow("the window closes itself") << u"close"_s << false;
    QTest::newRow("the window refuses to close") << u"refused"_s << true;
    // hide() sends no close event, so the frame must tell a hidden window from a closed one and
    // stay.
    QTest::newRow("the window only hidden") << u"hide"_s << true;
}

void tst_child_frames::frameFollowsTheWindowsOwnClose()
{
    QFETCH(QString, how);
    QFETCH(bool, frameLeft);
    QMdiArea area;
    auto *window = new Window;
    window->refuses = how == u"refused";
    // The QPointer turns null once the frame is deleted, so the check at the end can look at it
    // without touching a dead object.
    const QPointer<QMdiSubWindow> frame = app::addFrame(&area, window);
    area.show();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const auto items = frame->systemMenu()->actions();
    // Qt gives the Close entry of a subwindow's system menu Ctrl+F4 by default; no entry may still
    // hold it here.
    for (const QAction *item : items)
        QVERIFY(item->shortcut() != QKeySequence(Qt::CTRL | Qt::Key_F4));

    if (how == u"hide")
        window->hide();
    else
        window->close();
    // Deferred deletions wait for an event loop that the test does not return to, so they are
    // delivered by hand; otherwise a frame due for deletion would still exist at the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!frame.isNull() && frame->isVisible(), frameLeft);
}

void tst_child_frames::frameGrowsWithinTheWorkArea()
{
    QMdiArea area;
    area.resize(600, 400);
    auto *window = new QWidget;
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(new QLineEdit);
    QMdiSubWindow *frame = app::addFrame(&area, window);
    area.show();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // The frame fits at first: its right edge is at 450 + 120 = 570 of 600, its bottom at 300 + 80
    // = 380 of 400.
    frame->setGeometry(450, 300, 120, 80);

    auto *wide = new QLineEdit; // a mode shows a control that needs more room
    wide->setMinimumSize(300, 150);
    layout->addWidget(wide);
    // The new minimum size reaches the frame through posted layout events, hence the polling.
    QTRY_VERIFY(frame->width() >= 300);
    QVERIFY(frame->height() >= 150);
    // Growing in place would end at 450 + 300 = 750, outside the area, so the frame must also move
    // back until it touches the right and bottom edges: a width of 300 puts it at x = 300.
    QCOMPARE(frame->geometry(),
             QRect(600 - frame->width(), 400 - frame->height(), frame->width(), frame->height()));
}

void tst_child_frames::nextShownFrameGoesRound_data()
{
    QTest::addColumn<int>("active"); // of frames 0, 1 (hidden) and 2; -1: none
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("next");
    QTest::newRow("forward past the hidden one") << 0 << true << 2;
    QTest::newRow("forward round") << 2 << true << 0;
    QTest::newRow("back round") << 0 << false << 2;
    QTest::newRow("none active: the first shown") << -1 << false << 0;
}

void tst_child_frames::nextShownFrameGoesRound()
{
    QFETCH(int, active);
    QFETCH(bool, forward);
    QFETCH(int, next);
    QMdiArea area;
    QList<QMdiSubWindow *> frames;
    for (int i = 0; i < 3; ++i)
        frames << app::addFrame(&area, new QWidget);
    area.show();
    for (QMdiSubWindow *frame : std::as_const(frames))
        frame->show();
    frames.at(1)->hide();
    // Passing null deactivates the current frame, which gives the "none active" row its start.
    area.setActiveSubWindow(active < 0 ? nullptr : frames.at(active));
    QCOMPARE(app::nextShownFrame(&area, forward), frames.at(next));

    for (QMdiSubWindow *frame : std::as_const(frames))
        frame->hide();
    // With no frame shown the search must end with null instead of going round forever or
    // returning a hidden frame.
    QCOMPARE(app::nextShownFrame(&area, forward), nullptr);
}

void tst_child_frames::windowAtTheFrontTakesTheFocus()
{
    QWidget main;
    auto *layout = new QVBoxLayout(&main);
    auto *outside = new QLineEdit(&main);
    auto *window = new QWidget(&main);
    auto *closed = new QLineEdit(window);
    auto *first = new QLineEdit(window);
    auto *second = new QLineEdit(window);
    auto *inner = new QVBoxLayout(window);
    for (QWidget *control : QList<QWidget *>{closed, first, second})
        inner->addWidget(control);
    layout->addWidget(outside);
    layout->addWidget(window);
    // Disabled, the first control cannot take the focus, so the first candidate in tab order,
    // which follows creation, is the second one.
    closed->setEnabled(false);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    outside->setFocus();
    app::focusInto(window); // its first control that takes the focus
    QCOMPARE(QApplication::focusWidget(), first);
    second->setFocus();
    // Moving the focus out first makes the next call depend on what the window remembers, not on
    // where the focus is.
    outside->setFocus();
    app::focusInto(window); // where it last had the focus
    QCOMPARE(QApplication::focusWidget(), second);
    first->setFocus();
    app::focusInto(window); // a focus inside stays
    QCOMPARE(QApplication::focusWidget(), first);
}

void tst_child_frames::frameThatGoesHandsTheKeysOn_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("alone"); // the other frames hidden first, without the keys
    QTest::newRow("hidden") << u"hide"_s << false;
    QTest::newRow("closed") << u"close"_s << false;
    QTest::newRow("the last shown one hidden") << u"hide"_s << true;
    QTest::newRow("the last shown one closed") << u"close"_s << true;
}

// The frame with the keys hides or closes: the frame the user worked in before it has them, or
// the work area itself when no other frame shows; none stays with a frame nobody sees.
void tst_child_frames::frameThatGoesHandsTheKeysOn()
{
    QFETCH(QString, how);
    QFETCH(bool, alone);
    QMdiArea area;
    QList<QPointer<QMdiSubWindow>> frames;
    for (int i = 0; i < 3; ++i) {
        auto *window = new QWidget;
        (new QVBoxLayout(window))->addWidget(new QLineEdit);
        frames << app::addFrame(&area, window);
    }
    area.show();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    // Worked in the order 0, 2, 1, so the frame before 1 is 2; an answer taken from creation order
    // could give 0 instead.
    for (const int worked : {0, 2, 1}) {
        frames.at(worked)->show();
        area.setActiveSubWindow(frames.at(worked));
        app::focusInto(frames.at(worked)->widget());
    }
    if (alone) {
        frames.at(0)->hide();
        frames.at(2)->hide();
        // Hiding frames that are not active must leave frame 1 active, or the case would not start
        // from the last shown frame holding the keys.
        QCOMPARE(area.activeSubWindow(), frames.at(1).data());
    }
    QVERIFY(frames.at(1)->isAncestorOf(QApplication::focusWidget()));

    // Hiding acts on the frame itself, while closing goes through its window, so the frame has to
    // follow that close first.
    if (how == u"hide")
        frames.at(1)->hide();
    else
        frames.at(1)->widget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QMdiSubWindow *inFront = alone ? nullptr : frames.at(2).data();
    QCOMPARE(area.activeSubWindow(), inFront);
    QWidget *focus = QApplication::focusWidget();
    if (inFront)
        QVERIFY(inFront->isAncestorOf(focus));
    else
        QVERIFY(focus == &area || area.isAncestorOf(focus));
    // A deleted frame passes as null and a shown one may hold the focus; only a frame still
    // existing but hidden is tested for it.
    for (const auto &frame : std::as_const(frames))
        QVERIFY(!frame || !frame->isHidden() || !frame->isAncestorOf(focus));
}

HOSPITAL_TEST(tst_child_frames)
#include "tst_child_frames.moc"
