#include <platform/ui/focus_moves.h>
#include <platform/ui/keys_back.h>
#include <platform/ui/keys_move_on.h>
#include <support/key_flow.h>
#include <support/registry.h>

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;

class tst_focus_moves : public QObject
{
    Q_OBJECT

private slots:
    void boxIsLeftInsideItsWindowOnly_data();
    void boxIsLeftInsideItsWindowOnly();
    void dateBoxFinishesInsideItsWindowOnly();
    void keysGoOnAsTheirFrameLocks_data();
    void keysGoOnAsTheirFrameLocks();
};

namespace {

// A work area of two child windows, the first with a frame of a box and a date box, and a box
// after the frame, the second with a box of its own; the keys in the first box. Every loss of the
// keys by the first box is told as a leaving inside its window or not.
struct WorkArea
{
    WorkArea()
        : first(new QWidget)
        , second(new QWidget)
        , frame(new QFrame(first))
        , box(new QLineEdit(frame))
        , date(new QDateEdit(frame))
        , after(new QLineEdit(first))
        , other(new QLineEdit(second))
    {
        auto *inFrame = new QVBoxLayout(frame);
        inFrame->addWidget(box);
        inFrame->addWidget(date);
        auto *layout = new QVBoxLayout(first);
        layout->addWidget(frame);
        layout->addWidget(after);
        (new QVBoxLayout(second))->addWidget(other);
        const std::pair<QWidget *, QString> names[] = {
            {box, u"box"_s}, {date, u"date"_s}, {after, u"after"_s}, {other, u"other"_s}};
        for (const auto &[control, name] : names)
            control->setObjectName(name);
        firstFrame = area.addSubWindow(first);
        secondFrame = area.addSubWindow(second);
        area.resize(600, 400);
        area.show();
        area.activateWindow();
        area.setActiveSubWindow(firstFrame);
        box->installEventFilter(&leavings);
    }

    bool ready()
    {
        if (!QTest::qWaitForWindowActive(&area))
            return false;
        area.setActiveSubWindow(firstFrame);
        box->setFocus(Qt::TabFocusReason);
        return QApplication::focusWidget() == box;
    }

    struct Leavings final : QObject
    {
        QList<bool> inside; // movesBetweenControls for each loss of the keys
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::FocusOut)
                inside << ui::movesBetweenControls(static_cast<QWidget *>(watched),
                                                   static_cast<QFocusEvent *>(event));
            return false;
        }
    };

    ui::KeysKept kept{nullptr};
    ui::KeysMoveOn movedOn{nullptr};
    QMdiArea area;
    QWidget *first;
    QWidget *second;
    QFrame *frame;
    QLineEdit *box;
    QDateEdit *date;
    QLineEdit *after;
    QLineEdit *other;
    QMdiSubWindow *firstFrame = nullptr;
    QMdiSubWindow *secondFrame = nullptr;
    Leavings leavings;
};

using Move = std::function<void(WorkArea &)>;

} // namespace

Q_DECLARE_METATYPE(Move)

void tst_focus_moves::boxIsLeftInsideItsWindowOnly_data()
{
    QTest::addColumn<Move>("move");
    QTest::addColumn<QList<bool>>("inside"); // the box's losses of the keys
    QTest::newRow("Tab") << Move([](WorkArea &w) { QTest::keyClick(w.box, Qt::Key_Tab); })
                         << QList<bool>{true};
    QTest::newRow("a click on a box of its window")
        << Move([](WorkArea &w) { QTest::mouseClick(w.after, Qt::LeftButton); })
        << QList<bool>{true};
    QTest::newRow("disabled in its window") << Move([](WorkArea &w) {
        w.date->setEnabled(false);
        w.after->setEnabled(false);
        w.box->setEnabled(false);
    }) << QList<bool>{true};
    QTest::newRow("hidden in its window") << Move([](WorkArea &w) {
        w.date->hide();
        w.after->hide();
        w.box->hide();
    }) << QList<bool>{true};
    QTest::newRow("another child window")
        << Move([](WorkArea &w) { w.area.activateNextSubWindow(); }) << QList<bool>{false};
    QTest::newRow("a click on another child window's box")
        << Move([](WorkArea &w) { QTest::mouseClick(w.other, Qt::LeftButton); })
        << QList<bool>{false};
    QTest::newRow("a window opened over it")
        << Move([](WorkArea &w) { w.area.addSubWindow(new QLineEdit)->show(); })
        << QList<bool>{false};
    QTest::newRow("its window closing")
        << Move([](WorkArea &w) { w.firstFrame->close(); }) << QList<bool>{false};
    // Back by a click on another of its controls, the box is left then, for that control.
    QTest::newRow("another child window, then a click back on a box of its window")
        << Move([](WorkArea &w) {
               w.area.activateNextSubWindow();
               QTest::mouseClick(w.after, Qt::LeftButton);
           })
        << QList<bool>{false, true};
    QTest::newRow("another child window and back") << Move([](WorkArea &w) {
        w.area.activateNextSubWindow();
        w.area.activateNextSubWindow();
        QTest::keyClick(w.box, Qt::Key_Tab);
    }) << QList<bool>{false, true};
}

// A box is left inside its window (its leaving checks run) when the keys move from it to another
// of its window's controls, or to none as it is disabled or hidden there; not when they leave the
// window: another child window of the work area, one opened over it, the window closing.
void tst_focus_moves::boxIsLeftInsideItsWindowOnly()
{
    QFETCH(Move, move);
    QFETCH(QList<bool>, inside);
    WorkArea w;
    QVERIFY(w.ready());
    move(w);
    QCOMPARE(w.leavings.inside, inside);
}

// A date box's typing is finished by Return and by the keys moving to another control of its
// window, not by another child window taking them.
void tst_focus_moves::dateBoxFinishesInsideItsWindowOnly()
{
    WorkArea w;
    QVERIFY(w.ready());
    int finished = 0;
    ui::onEditingFinished(w.date, [&finished] { ++finished; });
    QTest::keyClick(w.box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.date);
    w.area.activateNextSubWindow();
    QCOMPARE(finished, 0);
    w.area.activateNextSubWindow();
    QTRY_COMPARE(QApplication::focusWidget(), w.date);
    QCOMPARE(finished, 0);
    QTest::keyClick(w.date, Qt::Key_Return);
    QCOMPARE(finished, 1);
    QTest::mouseClick(w.after, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.after);
    QCOMPARE(finished, 2);
}

void tst_focus_moves::keysGoOnAsTheirFrameLocks_data()
{
    QTest::addColumn<Move>("lock");
    QTest::addColumn<QString>("keys"); // the control with the keys then, the area active
    const auto overIt = [](const Move &lock) {
        return Move([lock](WorkArea &w) {
            QLineEdit over;
            over.show();
            over.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&over));
            lock(w);
            over.close();
            w.area.activateWindow();
        });
    };
    const Move frameDisabled([](WorkArea &w) { w.frame->setEnabled(false); });
    const Move frameHidden([](WorkArea &w) { w.frame->hide(); });
    const Move boxHidden([](WorkArea &w) { w.box->hide(); });
    QTest::newRow("its frame disabled") << frameDisabled << u"after"_s;
    QTest::newRow("its frame disabled and enabled again") << Move([](WorkArea &w) {
        w.frame->setEnabled(false);
        w.frame->setEnabled(true);
    }) << u"box"_s;
    QTest::newRow("its frame disabled under a window over it")
        << overIt(frameDisabled) << u"after"_s;
    const auto behindAnother = [](const Move &lock) {
        return Move([lock](WorkArea &w) {
            w.area.setActiveSubWindow(w.secondFrame);
            lock(w);
            QCOMPARE(QApplication::focusWidget(), w.other);
            w.area.setActiveSubWindow(w.firstFrame);
        });
    };
    QTest::newRow("its frame disabled behind another child window")
        << behindAnother(frameDisabled) << u"after"_s;
    QTest::newRow("its frame hidden behind another child window")
        << behindAnother(frameHidden) << u"after"_s;
    QTest::newRow("hidden behind another child window") << behindAnother(boxHidden) << u"date"_s;
}

// The keys of a window whose frame that holds the control with them is disabled or hidden, or
// whose control is hidden, go on to the next control of the window that can take them, also when
// the window is not the active one meanwhile: never to nothing, to the window's own frame, nor to
// another window. A control given back meanwhile takes them back itself.
void tst_focus_moves::keysGoOnAsTheirFrameLocks()
{
    QFETCH(Move, lock);
    QFETCH(QString, keys);
    WorkArea w;
    QVERIFY(w.ready());
    lock(w);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QTest::qWaitForWindowActive(&w.area));
    QTRY_COMPARE(support::KeyFlow::focused(), keys);
    QCOMPARE(w.area.activeSubWindow(), w.firstFrame);
}

HOSPITAL_TEST(tst_focus_moves)
#include "tst_focus_moves.moc"
