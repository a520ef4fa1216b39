#include <app/mdi/main_placement.h>
#include <app/mdi/placement.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/settings/settings.h>
#include <platform/ui/messages.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// How long a program of the virtual screen is given to start.
constexpr int startMilliseconds = 30000;

// How a program of the virtual screen stands: running, or how it ended.
QString runState(const QProcess &process)
{
    if (process.state() != QProcess::NotRunning)
        return u"running"_s;
    return (process.exitStatus() == QProcess::CrashExit ? u"crashed, exit code %1"_s
                                                        : u"ended, exit code %1"_s)
        .arg(process.exitCode());
}

// What a program of the virtual screen wrote to a file of its output.
QString written(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed()
                                          : QString();
}

// Whether a window manager marks the screen of the display as its own, which it does once it
// frames the windows mapped; told: what the look answered.
bool screenIsManaged(const QString &display, QString &told)
{
    QProcess look;
    look.start(u"xprop"_s, {u"-display"_s, display, u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s});
    const bool finished = look.waitForFinished(startMilliseconds);
    const QByteArray output = look.readAllStandardOutput();
    told = u"xprop %1, output [%2], errors [%3]"_s.arg(
        finished ? runState(look) : u"not finished: "_s + look.errorString(),
        QString::fromLocal8Bit(output).trimmed(),
        QString::fromLocal8Bit(look.readAllStandardError()).trimmed());
    return finished && look.exitCode() == 0 && output.contains("window id");
}

// One virtual screen of 1366 x 768 pixels with a window manager that draws a title bar and a
// border around every window (Xvfb and openbox, which scripts/deps installs), for as long as it
// lives. Its display is empty, and failure says why, when either did not start or the window
// manager did not take the screen. What both write goes to files in the folder, named by the
// start's number: a pipe that nobody reads while the test waits for the framed program would
// stop the writer once it is full.
class VirtualScreen
{
public:
    VirtualScreen(const QString &folder, int start)
        : m_folder(folder)
        , m_start(QString::number(start))
    {
        if (startServer())
            startManager();
    }

    ~VirtualScreen()
    {
        for (QProcess *started : {&m_manager, &m_server}) {
            started->terminate();
            if (!started->waitForFinished(startMilliseconds))
                started->kill();
            started->waitForFinished(startMilliseconds);
        }
    }

    QString display;
    QString failure;

private:
    QString logFile(const QString &name) const
    {
        return m_folder.filePath(name + u'-' + m_start + u".log"_s);
    }

    bool startServer()
    {
        m_server.setStandardErrorFile(logFile(u"xvfb-errors"_s));
        // Without -noreset the server resets whenever its last client leaves, and closes then
        // the connections still being set up: the window manager, slowed by a loaded machine
        // between its connect and its set-up, is cut off if a look at the screen ends then.
        m_server.start(u"Xvfb"_s,
                       {u"-displayfd"_s,
                        u"1"_s,
                        u"-noreset"_s,
                        u"-screen"_s,
                        u"0"_s,
                        u"1366x768x24"_s,
                        u"-nolisten"_s,
                        u"tcp"_s});
        if (!m_server.waitForStarted(startMilliseconds)) {
            failure = u"Xvfb did not start (scripts/deps installs it): "_s + m_server.errorString();
            return false;
        }
        // The server writes the number of the display it took once it takes connections.
        const bool named = QTest::qWaitFor(
            [this] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; },
            startMilliseconds);
        if (!named || !m_server.canReadLine()) {
            failure = u"Xvfb named no display (%1), its errors [%2]"_s.arg(
                runState(m_server), written(logFile(u"xvfb-errors"_s)));
            return false;
        }
        display = u":"_s + QString::fromLatin1(m_server.readLine().trimmed());
        return true;
    }

    void startManager()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, display);
        environment.insert(u"XDG_CONFIG_HOME"_s, m_folder.filePath(u"wm-config"_s));
        environment.insert(u"XDG_CACHE_HOME"_s, m_folder.filePath(u"wm-cache"_s));
        m_manager.setProcessEnvironment(environment);
        m_manager.setStandardOutputFile(logFile(u"openbox-output"_s));
        m_manager.setStandardErrorFile(logFile(u"openbox-errors"_s));
        m_manager.start(u"openbox"_s, {u"--sm-disable"_s});
        if (!m_manager.waitForStarted(startMilliseconds)) {
            failure =
                u"openbox did not start (scripts/deps installs it): "_s + m_manager.errorString();
            display.clear();
            return;
        }
        QString looked;
        bool managed = false;
        const auto managedOrEnded = [&] {
            managed = screenIsManaged(display, looked);
            return managed || m_manager.state() == QProcess::NotRunning;
        };
        if (QTest::qWaitFor(managedOrEnded, startMilliseconds) && managed)
            return;
        failure = u"openbox did not take the screen of display %1 (openbox %2, its output [%3], "
                  "its errors [%4]; the last look: %5; Xvfb %6, its errors [%7])"_s.arg(
                      display,
                      runState(m_manager),
                      written(logFile(u"openbox-output"_s)),
                      written(logFile(u"openbox-errors"_s)),
                      looked,
                      runState(m_server),
                      written(logFile(u"xvfb-errors"_s)));
        display.clear();
    }

    const QDir m_folder;
    const QString m_start;
    QProcess m_server;
    QProcess m_manager;
};

// A virtual screen whose window manager took it. One that did not is started again, once, on a
// new display (the first still holds its own while the second starts), and the test's output
// says why; the display is empty, and failure says why, when neither took its screen.
class FramedScreen
{
public:
    explicit FramedScreen(const QString &folder)
        : m_screen(std::make_unique<VirtualScreen>(folder, 1))
    {
        if (!m_screen->display.isEmpty())
            return;
        qWarning("The virtual screen is started again on a new display: %s",
                 qPrintable(m_screen->failure));
        auto again = std::make_unique<VirtualScreen>(folder, 2);
        if (again->display.isEmpty())
            again->failure = m_screen->failure + u"; started again: "_s + again->failure;
        m_screen = std::move(again);
    }

    QString display() const { return m_screen->display; }
    QString failure() const { return m_screen->failure; }

private:
    std::unique_ptr<VirtualScreen> m_screen;
};

// A rectangle the framed program printed on its line "name x y width height".
QRect printedRect(const QByteArray &printed, const QByteArray &name)
{
    for (const QByteArray &line : printed.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 5 && words.first() == name)
            return {
                words.at(1).toInt(), words.at(2).toInt(), words.at(3).toInt(), words.at(4).toInt()};
    }
    return {};
}

// The main window's place as a run of the program of that title kept it: the frame's left and
// top, the inside's width and height, in twips.
void keepPlace(const QString &program, const QRect &kept)
{
    const std::pair<QString, int> values[] = {{u"MainLeft"_s, kept.x()},
                                              {u"MainTop"_s, kept.y()},
                                              {u"MainWidth"_s, kept.width()},
                                              {u"MainHeight"_s, kept.height()}};
    for (const auto &[key, pixels] : values)
        settings::save(program, u"Settings"_s, key, QString::number(pixels * 15));
}

} // namespace

// Where the main window and its windows stand: a frame kept within the work area, a modal window
// over the middle of the main window and on its screen, the main window with its frame on the
// screen's work area.
class tst_placement : public QObject
{
    Q_OBJECT

private slots:
    void frameIsKeptWithinTheWorkArea_data();
    void frameIsKeptWithinTheWorkArea();
    void modalWindowStandsOverTheMainWindow_data();
    void modalWindowStandsOverTheMainWindow();
    void mainWindowIsPlacedWithItsFrame_data();
    void mainWindowIsPlacedWithItsFrame();
    void mainWindowIsFramedOnTheScreen();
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

void tst_placement::mainWindowIsPlacedWithItsFrame_data()
{
    // The frame's left and top and the inside's size kept by the last run; none: a first run.
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("inside");
    const QMargins titled(1, 22, 1, 5); // a title bar above, a border on the other sides
    const QRect screen(0, 0, 1366, 768);
    QTest::newRow("a first run: the frame fills the work area")
        << QRect() << titled << screen << QRect(1, 22, 1364, 741);
    QTest::newRow("a first run below a panel")
        << QRect() << titled << QRect(0, 24, 1366, 744) << QRect(1, 46, 1364, 717);
    QTest::newRow("a first run, the frame not known yet")
        << QRect() << QMargins() << screen << screen;
    QTest::newRow("the screen's height kept")
        << QRect(0, 0, 1366, 768) << titled << screen << QRect(1, 22, 1364, 741);
    QTest::newRow("the screen's size kept off its top left")
        << QRect(-1, -22, 1366, 768) << titled << screen << QRect(1, 22, 1364, 741);
    QTest::newRow("within the work area: as kept")
        << QRect(40, 30, 640, 420) << titled << screen << QRect(41, 52, 640, 420);
    QTest::newRow("low on the screen: moved up with its frame")
        << QRect(40, 500, 640, 420) << titled << screen << QRect(41, 343, 640, 420);
    QTest::newRow("the frame not known yet: the screen's height")
        << QRect(0, 0, 1366, 768) << QMargins() << screen << screen;
}

// The main window placed from the settings with a frame of a given size: the whole frame stands
// within the work area, at the kept place where it fits.
void tst_placement::mainWindowIsPlacedWithItsFrame()
{
    QFETCH(QRect, kept);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, inside);
    QTemporaryDir store;
    settings::setStoreFolder(store.path());
    const auto storeBack = qScopeGuard([] { settings::setStoreFolder({}); });
    if (kept.isValid())
        keepPlace(ui::applicationTitle(), kept);
    const QRect placed = app::placeFromSettings(700, frame, area);
    QCOMPARE(placed, inside);
    QVERIFY(area.contains(placed.marginsAdded(frame)));
}

// The program on a virtual screen whose window manager draws a title bar: at the first start, at
// the next, and from a place kept with the screen's whole height as the inside and the frame's
// top left off the screen (as earlier runs left it), the whole frame with its title bar and the
// status line stands on the screen's work area; the place kept for the next run is the frame's
// left and top and the inside's width and height.
void tst_placement::mainWindowIsFramedOnTheScreen()
{
    support::Fixture fixture;
    const auto made = fixture.newProgramHome();
    QVERIFY(!made.folder.isEmpty());
    const QDir home(made.folder);
    const db::Config &config = made.config;
    const QString settingsFolder = QDir(fixture.folder()).filePath(u"settings"_s);
    const QString program = u"Hospital"_s; // the framed program's title, which keeps its settings
    const QString section = u"Settings"_s;

    FramedScreen screen(fixture.folder());
    QVERIFY2(!screen.display().isEmpty(), qPrintable(screen.failure()));
    QVERIFY(!settings::get(program, section, u"MainWidth"_s).isValid()); // a first run
    const std::pair<QString, QRect> starts[] = {
        {u"the first start"_s, QRect()},
        {u"the next start"_s, QRect()},
        {u"a kept place of the screen's height"_s, QRect(-1, -22, 1366, 768)}};
    for (const auto &[start, kept] : starts) {
        if (kept.isValid())
            keepPlace(program, kept);
        QProcess framed;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, screen.display());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.remove(u"WAYLAND_DISPLAY"_s);
        framed.setProcessEnvironment(environment);
        framed.start(QString::fromUtf8(FRAMED_PROGRAM), {u"--home"_s, home.path(), settingsFolder});
        QVERIFY(framed.waitForFinished(120000));
        const QByteArray printed = framed.readAllStandardOutput();
        const QString told = start + u": "_s + QString::fromUtf8(printed)
                             + QString::fromUtf8(framed.readAllStandardError());
        QVERIFY2(framed.exitStatus() == QProcess::NormalExit && framed.exitCode() == 0,
                 qPrintable(told));
        const QRect area = printedRect(printed, "area");
        const QRect frame = printedRect(printed, "frame");
        const QRect inside = printedRect(printed, "inside");
        QCOMPARE(area, QRect(0, 0, 1366, 768));
        QVERIFY2(frame.top() < inside.top(), qPrintable(told)); // a title bar
        QVERIFY2(area.contains(frame), qPrintable(told));
        QVERIFY2(area.contains(printedRect(printed, "status")), qPrintable(told));
        const auto keptPixels = [&](const QString &key) {
            return settings::get(program, section, key).toInt() / 15;
        };
        QCOMPARE(QRect(keptPixels(u"MainLeft"_s),
                       keptPixels(u"MainTop"_s),
                       keptPixels(u"MainWidth"_s),
                       keptPixels(u"MainHeight"_s)),
                 QRect(frame.topLeft(), inside.size()));
    }
    if (support::Fixture::postgres())
        db::run(fixture.db(), u"DROP SCHEMA "_s + config.schema + u" CASCADE"_s);
}

HOSPITAL_TEST(tst_placement)
#include "tst_placement.moc"
