/*
 * Checks where windows are placed. Two functions only calculate, one for the screen with its
 * exceptions and one for plain centring, and two move real windows: a child of an MDI area and a
 * top-level window.
 */
#include <kit/entry/window_placement.h>
#include <support/registry.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

class tst_window_placement : public QObject
{
    Q_OBJECT

private slots:
    void centredOnScreen_data();
    void centredOnScreen();
    void centredInMayBeNegative();
    void CenterScreenCentresInTheWorkArea();
    void CenterFormOnScreenLeavesAMinimisedWindow();
};

void tst_window_placement::centredOnScreen_data()
{
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("placed");
    // Screen 1024 x 768 pixels; 1000 twips is 66.7 pixels.
    QTest::newRow("both directions") << QPoint(10, 10) << QSize(400, 300) << QPoint(312, 234);
    // Each direction is judged alone: x stays at the edge while y is still centred.
    QTest::newRow("at the left edge") << QPoint(0, 10) << QSize(400, 300) << QPoint(0, 234);
    QTest::newRow("at the top edge") << QPoint(10, 0) << QSize(400, 300) << QPoint(312, 0);
    // (1024 - 892) / 2 is 66 pixels, just under the limit, so x keeps its 10. A width of 890 gives
    // 67, and the window moves there.
    QTest::newRow("centred left 1000 twips or less")
        << QPoint(10, 10) << QSize(892, 300) << QPoint(10, 234);
    QTest::newRow("centred left just over 1000 twips")
        << QPoint(10, 10) << QSize(890, 300) << QPoint(67, 234);
    // Centring would give a negative place, so the window stays where it is.
    QTest::newRow("larger than the screen") << QPoint(10, 10) << QSize(1200, 900) << QPoint(10, 10);
    // 623 / 2 gives 311 and 467 / 2 gives 233.
    QTest::newRow("odd width rounds down") << QPoint(5, 5) << QSize(401, 301) << QPoint(311, 233);
}

void tst_window_placement::centredOnScreen()
{
    QFETCH(QPoint, current);
    QFETCH(QSize, window);
    QFETCH(QPoint, placed);
    QCOMPARE(kit::centredOnScreen(current, window, QSize(1024, 768)), placed);
}

void tst_window_placement::centredInMayBeNegative()
{
    QCOMPARE(kit::centredIn(QSize(800, 600), QSize(200, 100)), QPoint(300, 250));
    // Unlike the screen rule, nothing is held back here: (400 - 600) / 2 is -100.
    QCOMPARE(kit::centredIn(QSize(400, 300), QSize(600, 500)), QPoint(-100, -100));
}

void tst_window_placement::CenterScreenCentresInTheWorkArea()
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto *form = new QWidget;
    QMdiSubWindow *sub = area.addSubWindow(form);
    sub->resize(300, 200);
    sub->show();
    // The form is passed, but its subwindow is what moves. The expected place uses the viewport,
    // the part of the area where subwindows lie.
    kit::CenterScreen(form);
    const QSize work = area.viewport()->size();
    QCOMPARE(sub->pos(), QPoint((work.width() - 300) / 2, (work.height() - 200) / 2));
}

void tst_window_placement::CenterFormOnScreenLeavesAMinimisedWindow()
{
    QWidget window;
    window.resize(300, 200);
    window.move(5, 5);
    window.showMinimized();
    const QPoint before = window.pos();
    // The place is compared with the one just before the call, since minimising may itself change
    // it.
    kit::CenterFormOnScreen(&window);
    QCOMPARE(window.pos(), before);
}

HOSPITAL_TEST(tst_window_placement)
#include "tst_window_placement.moc"
