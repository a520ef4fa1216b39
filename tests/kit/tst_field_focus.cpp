#include <kit/document/field_focus.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The fields' focus alone: a field's check before it is left, its handlers in order, the
// buttons that leave without the check, and the focus kept in the window through a change.
class tst_field_focus : public QObject
{
    Q_OBJECT

private slots:
    void checkComesBeforeLeaving_data();
    void checkComesBeforeLeaving();
    void focusStaysInTheWindowThroughAChange_data();
    void focusStaysInTheWindowThroughAChange();
    void fieldIsLeftForTheButtonPressed_data();
    void fieldIsLeftForTheButtonPressed();
};

namespace {

// A window that passes its fields' events to its focus handlers, as the document window does.
class FocusWindow final : public QWidget
{
public:
    FocusWindow()
        : focus(this, {u"cmdCancel"_s})
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *control : QList<QWidget *>{first, second, cancel})
            layout->addWidget(control);
        first->setObjectName(u"txtFirst"_s);
        second->setObjectName(u"txtSecond"_s);
        cancel->setObjectName(u"cmdCancel"_s);
    }

    kit::FieldFocus focus;
    QLineEdit *first = new QLineEdit(this);
    QLineEdit *second = new QLineEdit(this);
    QPushButton *cancel = new QPushButton(u"Cancel"_s, this);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        focus.take(watched, event);
        return QWidget::eventFilter(watched, event);
    }
};

} // namespace

void tst_field_focus::checkComesBeforeLeaving_data()
{
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("focused");
    QTest::newRow("the check passes")
        << true << u"txtSecond"_s << u"got first, check, lost first, got second"_s
        << u"txtSecond"_s;
    QTest::newRow("the check fails: the focus comes back, unannounced")
        << false << u"txtSecond"_s << u"got first, check"_s << u"txtFirst"_s;
    QTest::newRow("to Cancel: no check")
        << false << u"cmdCancel"_s << u"got first, lost first"_s << u"cmdCancel"_s;
}

void tst_field_focus::checkComesBeforeLeaving()
{
    QFETCH(bool, passes);
    QFETCH(QString, to);
    QFETCH(QString, events);
    QFETCH(QString, focused);
    support::Fixture fixture;
    FocusWindow window;
    QStringList seen;
    window.focus.onGotFocus(window.first, [&] { seen << u"got first"_s; });
    window.focus.onValidate(window.first, [&] {
        seen << u"check"_s;
        return passes;
    });
    window.focus.onLostFocus(window.first, [&] { seen << u"lost first"_s; });
    window.focus.onGotFocus(window.second, [&] { seen << u"got second"_s; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.cancel->setFocus(Qt::TabFocusReason); // the window gave the first box the focus
    seen.clear();
    window.first->setFocus(Qt::TabFocusReason);
    window.findChild<QWidget *>(to)->setFocus(Qt::TabFocusReason);
    QCOMPARE(seen.join(u", "), events);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);

    // Another window taking the keys and giving them back is no leaving and no entering.
    seen.clear();
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(seen, QStringList());
}

void tst_field_focus::focusStaysInTheWindowThroughAChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("focused");
    QTest::newRow("the box and those after it closed: the next one of the window")
        << u"disable"_s << u"txtFirst"_s;
    QTest::newRow("closed and opened again: the box itself, unannounced")
        << u"hide and show"_s << u"txtSecond"_s;
    QTest::newRow("the focus the change moves stays") << u"move"_s << u"cmdCancel"_s;
    // The window system had made no window of the program active at that moment (a box just
    // closed, a list just folded): the window's keys are its own again once it is active.
    QTest::newRow("closed while the main window was not active: the next one of the window")
        << u"disable while inactive"_s << u"txtFirst"_s;
}

// The window stands in a main window with a box after it, as a document window in the work
// area: the focus a closed box loses goes on out of the window.
void tst_field_focus::focusStaysInTheWindowThroughAChange()
{
    QFETCH(QString, change);
    QFETCH(QString, focused);
    support::Fixture fixture;
    QWidget main;
    auto *window = new FocusWindow;
    auto *outside = new QLineEdit(&main);
    outside->setObjectName(u"txtOutside"_s);
    auto *layout = new QVBoxLayout(&main);
    layout->addWidget(window);
    layout->addWidget(outside);
    int entered = 0;
    window->focus.onGotFocus(window->second, [&] { ++entered; });
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    window->second->setFocus(Qt::TabFocusReason);
    QCOMPARE(entered, 1);
    QWidget other;
    if (change == u"disable while inactive") {
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!QApplication::focusWidget() || !main.isAncestorOf(QApplication::focusWidget()));
    }
    kit::keepFocusThrough(window, [&] {
        if (change.startsWith(u"disable"_s)) {
            window->second->setEnabled(false);
            window->cancel->setEnabled(false);
        } else if (change == u"hide and show") {
            window->second->hide();
            window->cancel->hide();
            QCOMPARE(QApplication::focusWidget(), outside);
            window->second->show();
            window->cancel->show();
        } else {
            window->cancel->setFocus();
        }
    });
    if (change == u"disable while inactive") {
        other.hide();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
    }
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(entered, 1);
}

void tst_field_focus::fieldIsLeftForTheButtonPressed_data()
{
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("before"); // what happened since the box was entered
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("focused");
    QTest::newRow("the check passes")
        << true << QString() << true << u"check, lost first"_s << u"cmdSave"_s;
    QTest::newRow("the check fails") << false << QString() << false << u"check"_s << u"txtFirst"_s;
    QTest::newRow("refused at a click: kept, not asked again")
        << false << u"click"_s << false << QString() << u"txtFirst"_s;
    QTest::newRow("refused at a click, then typed into: asked again")
        << false << u"click, typed"_s << false << u"check"_s << u"txtFirst"_s;
    QTest::newRow("the button has the focus already")
        << true << u"on the button"_s << true << QString() << u"cmdSave"_s;
}

// A button pressed by its letter takes no focus: the box that has it is left for the button first,
// its check and lost-focus handler running as a click would run them. A check that refused the
// click which pressed the button keeps the box until it is typed into again.
void tst_field_focus::fieldIsLeftForTheButtonPressed()
{
    QFETCH(bool, passes);
    QFETCH(QString, before);
    QFETCH(bool, left);
    QFETCH(QString, events);
    QFETCH(QString, focused);
    support::Fixture fixture;
    FocusWindow window;
    auto *save = new QPushButton(u"Save"_s, &window);
    save->setObjectName(u"cmdSave"_s);
    window.layout()->addWidget(save);
    QStringList seen;
    window.focus.onValidate(window.first, [&] {
        seen << u"check"_s;
        return passes;
    });
    window.focus.onLostFocus(window.first, [&] { seen << u"lost first"_s; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.first->setFocus(Qt::TabFocusReason);
    if (before.contains(u"click"))
        save->setFocus(Qt::MouseFocusReason); // refused: the box keeps the focus
    if (before.contains(u"typed"))
        QTest::keyClick(window.first, Qt::Key_A);
    if (before == u"on the button")
        save->setFocus(Qt::TabFocusReason);
    seen.clear();
    const bool kept = window.focus.keptFocus();
    const bool leaves = !kept && kit::leaveFocusFor(&window, save);
    QCOMPARE(leaves, left);
    QCOMPARE(seen.join(u", "), events);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

HOSPITAL_TEST(tst_field_focus)
#include "tst_field_focus.moc"
