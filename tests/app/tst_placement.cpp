#include <app/mdi/placement.h>
#include <support/registry.h>

#include <QTest>

// Where the main window's windows stand: a frame kept within the work area, a modal window over
// the middle of the main window and on its screen.
class tst_placement : public QObject
{
    Q_OBJECT

private slots:
    void frameIsKeptWithinTheWorkArea_data();
    void frameIsKeptWithinTheWorkArea();
    void modalWindowStandsOverTheMainWindow_data();
    void modalWindowStandsOverTheMainWindow();
};

void tst_placement::frameIsKeptWithinTheWorkArea_data()
{
    QTest::addColumn<QRect>("frame"); // in a work area of 400 x 300
    QTest::addColumn<QPoint>("at");
    QTest::newRow("within") << QRect(10, 10, 100, 50) << QPoint(10, 10);
    QTest::newRow("over the right edge") << QRect(350, 10, 100, 50) << QPoint(300, 10);
    QTest::newRow("over the bottom") << QRect(10, 280, 100, 50) << QPoint(10, 250);
    QTest::newRow("larger than the area") << QRect(50, 50, 500, 400) << QPoint(0, 0);
    QTest::newRow("above the top left") << QRect(-20, -5, 100, 50) << QPoint(0, 0);
}

void tst_placement::frameIsKeptWithinTheWorkArea()
{
    QFETCH(QRect, frame);
    QFETCH(QPoint, at);
    QCOMPARE(app::keptWithin(frame, QSize(400, 300)), QRect(at, frame.size()));
}

void tst_placement::modalWindowStandsOverTheMainWindow_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("at");
    const QRect screen(0, 0, 1366, 740);
    QTest::newRow("over the middle")
        << QSize(400, 300) << QRect(0, 0, 1366, 768) << screen << QPoint(482, 233);
    QTest::newRow("a main window low on the screen: kept on it")
        << QSize(400, 300) << QRect(0, 500, 1366, 768) << screen << QPoint(482, 439);
    QTest::newRow("a main window off the left: kept on it")
        << QSize(400, 300) << QRect(-1000, 0, 1366, 768) << screen << QPoint(0, 233);
    QTest::newRow("larger than the screen: at its top left")
        << QSize(1500, 900) << QRect(0, 0, 1366, 768) << screen << QPoint(0, 0);
    QTest::newRow("a second screen") << QSize(400, 300) << QRect(1366, 0, 1366, 768)
                                     << QRect(1366, 0, 1366, 740) << QPoint(1848, 233);
}

void tst_placement::modalWindowStandsOverTheMainWindow()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, main);
    QFETCH(QRect, screen);
    QFETCH(QPoint, at);
    QCOMPARE(app::modalPlace(frame, main, screen), at);
}

HOSPITAL_TEST(tst_placement)
#include "tst_placement.moc"
