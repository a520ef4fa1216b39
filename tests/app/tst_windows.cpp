/*
 * Walks the registered forms through one shared main window and gathers what support::windowFaults
 * reports, then turns that checker on small windows built by hand to see that it finds a planted
 * defect and keeps quiet about a sound control. The main window and its fixture are created before
 * the first test and reused throughout, so a test that adds something to the main window has to
 * take it out again. In the hand-made cases a data row gives the geometry or captions together
 * with the expected outcome, the test builds and shows the window, wraps it in a WalkStep and
 * searches the returned text for a particular message.
 */
#include <app/frmMdiMain.h>
#include <core/session/globals.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/window_walk.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

// Every window registered and built, walked in each of its modes in the main window: a window
// is held to the check from the day it is registered.
class tst_windows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test pairs a test with its rows by name: the slot ending in _data fills the table, then
    // the slot without the suffix runs once per row. Renaming one of a pair without the other
    // leaves the test with no data to fetch.
    void everyWindowPassesTheCheck_data();
    void everyWindowPassesTheCheck();
    void documentWindowsAreWalkedInEveryMode_data();
    void documentWindowsAreWalkedInEveryMode();
    void cutHeadingsAreFound_data();
    void cutHeadingsAreFound();
    void oversizeAndUnreachableControlsAreFound_data();
    void oversizeAndUnreachableControlsAreFound();
    void childWindowsPastTheWorkAreaAreFound_data();
    void childWindowsPastTheWorkAreaAreFound();
    void cutBoxesAndLinesAreFound_data();
    void cutBoxesAndLinesAreFound();
    void coveredButtonsAreFound_data();
    void coveredButtonsAreFound();
    void sharedLettersAreFound_data();
    void sharedLettersAreFound();

private:
    // Declared before m_main so that, even without cleanupTestCase, members are destroyed in
    // reverse order and the main window goes before the fixture.
    std::unique_ptr<support::Fixture> m_fixture;
    std::unique_ptr<app::frmMdiMain> m_main;
};

// The order matters: the sample rows go into the fixture's database, so the fixture must exist
// first, and the main window is built once the year and the rows are in place. A failed check here
// stops Qt Test from running the test functions.
void tst_windows::initTestCase()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s; // as a login sets it
    support::addSampleRows(m_fixture->db());
    m_main = std::make_unique<app::frmMdiMain>();
    QVERIFY(support::showOnTheSmallestScreen(*m_main));
}

void tst_windows::cleanupTestCase()
{
    // The reverse of the order of creation, so the main window is not left alive after the fixture
    // it was built on.
    m_main.reset();
    m_fixture.reset();
}

void tst_windows::everyWindowPassesTheCheck_data()
{
    QTest::addColumn<QString>("form");
    // The rows come from the list of built forms rather than from names typed here, so a form that
    // joins that list is tested without a change to this table.
    const QStringList forms = support::builtForms();
    for (const auto &form : forms)
        QTest::newRow(qPrintable(form)) << form;
}

void tst_windows::everyWindowPassesTheCheck()
{
    QFETCH(QString, form);
    QStringList faults;
    // Faults are gathered across the whole walk instead of being asserted inside the callback: a
    // failing QVERIFY2 there would return from the lambda alone, and the later modes would go
    // unreported in the same run.
    const bool opened = support::walkWindow(
        *m_main,
        form,
        [&](const support::WalkStep &step) {
            const auto found = support::windowFaults(*m_main, step);
            // The mode is put before the fault so that the joined message tells which state of the
            // form it belongs to; a step without a mode keeps the bare text.
            for (const auto &fault : found)
                faults << (step.mode.isEmpty() ? fault : step.mode + u": "_s + fault);
        },
        [&] { faults << support::framesLeftBehind(*m_main); });
    QVERIFY2(opened, "the window did not open");
    QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
}

void tst_windows::documentWindowsAreWalkedInEveryMode_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("modes");
    // "shown": the window viewing its last stored document.
    const QStringList document{u"view"_s, u"shown"_s, u"new entry"_s, u"modify"_s};
    const QStringList stay{
        u"view"_s, u"shown"_s, u"admission"_s, u"modification"_s, u"discharge"_s};
    // The two older modify forms have a shorter walk than the desks: two steps, with no viewing
    // step and no new entry.
    const QStringList olderModify{u"choosing"_s, u"modify"_s};
    QTest::newRow("outdoor desk") << u"frmOutDoorAll"_s << document;
    QTest::newRow("lab cash desk") << u"frmLabBill"_s << document;
    QTest::newRow("edition-10 desk") << u"frmOutDoorAllOstrevy"_s << document;
    QTest::newRow("dental desk") << u"frmOutDoorAllOstrevy(dental)"_s << document;
    QTest::newRow("edition-7 desk") << u"frmOutDoorAllMirvolan"_s << document;
    QTest::newRow("typed registration desk") << u"frmOutDoorAllWithRegNo"_s << document;
    QTest::newRow("consultation desk") << u"frmDrConsult"_s << document;
    QTest::newRow("older consultation receipt desk") << u"frmOutDoorConsult"_s << document;
    QTest::newRow("older consultation receipt modify form")
        << u"frmOutDoorConsultMod"_s << olderModify;
    QTest::newRow("older procedure receipt desk") << u"frmOutDoor"_s << document;
    QTest::newRow("older procedure receipt modify form")
        << u"frmOutDoorProcedureModify"_s << olderModify;
    QTest::newRow("indoor bill") << u"frmIndoorBill"_s << document;
    QTest::newRow("admission") << u"frmIndoorPatient"_s << stay;
    // These three forms go through the same five steps as the admission form above, and the form's
    // name doubles as the row's name.
    for (const char16_t *form :
         {u"frmIndoorPatientDirect", u"frmMIndoorPatient", u"frmIndoorPatientBrisvane"})
        QTest::newRow(qPrintable(QString::fromUtf16(form))) << QString::fromUtf16(form) << stay;
    QTest::newRow("medicine due") << u"frmMedicineDue"_s << document;
    QTest::newRow("medicine receipt") << u"frmMedicineRecieve"_s << document;
    QTest::newRow("medicine receipt for a bed")
        << u"frmMMedicineRecieve"_s << QStringList{u"new entry"_s};
}

// Guards the walk itself: a mode that was silently skipped would otherwise let the fault check
// pass without looking at it. No faults are collected here, just the mode of each step.
void tst_windows::documentWindowsAreWalkedInEveryMode()
{
    QFETCH(QString, form);
    QFETCH(QStringList, modes);
    QStringList walked;
    QVERIFY(support::walkWindow(
        *m_main, form, [&](const support::WalkStep &step) { walked << step.mode; }, {}));
    // Compares whole lists, so a missing, repeated, additional or reordered mode fails the row.
    QCOMPARE(walked, modes);
}

void tst_windows::cutHeadingsAreFound_data()
{
    // A table of two columns: the first `first` pixels wide, the second `second` wide and headed
    // "Procedure", in a table `shown` pixels wide.
    QTest::addColumn<bool>("flexGrid"); // headings in the grid's fixed row, else in its header
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("cut");
    for (const bool flexGrid : {false, true}) {
        // Starts a row with its first column, flexGrid, already filled, and leaves the other five
        // to the caller. It returns a pointer because a lambda with a deduced return type would
        // drop the reference and try to copy the row.
        const auto row = [flexGrid](const char *name) {
            return &(QTest::addRow("%s %s", flexGrid ? "grid" : "table", name) << flexGrid);
        };
        *row("whole") << 60 << 150 << 300 << false << false;
        *row("narrower than its heading") << 60 << 20 << 300 << false << true;
        *row("cut by the table's right edge") << 200 << 150 << 240 << false << true;
        *row("out of sight to the right") << 300 << 150 << 240 << false << false;
        // The arrow case is for the plain table, since the grid branch of the test never reads
        // `sorted`.
        if (!flexGrid)
            *row("beside its sort arrow") << 60 << 70 << 300 << true << true;
    }
}

// The widths decide the outcome. With columns of 200 and 150 in a table of 240, the second starts
// at 200 and shows 40 of its 150 pixels, so its heading is cut. With a first column of 300 it
// starts beyond 240, nothing of it is seen, and no fault is expected.
void tst_windows::cutHeadingsAreFound()
{
    QFETCH(bool, flexGrid);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, shown);
    QFETCH(bool, sorted);
    QFETCH(bool, cut);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QTableWidget *table = nullptr;
    if (flexGrid) {
        auto *grid = new platform::ui::FlexGrid;
        grid->setCols(2);
        grid->setRows(1);
        // The grid's heading is ordinary cell text in row 0, while the plain table below keeps its
        // headings in the header view.
        grid->setTextMatrix(0, 1, u"Procedure"_s);
        table = grid;
    } else {
        table = new QTableWidget(1, 2);
        table->setHorizontalHeaderLabels({u"Type"_s, u"Procedure"_s});
        table->horizontalHeader()->setSortIndicatorShown(sorted);
        table->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    }
    // Without this the header could refuse the 20 pixel column and widen it to the style's
    // minimum, and the narrow case would no longer be narrow.
    table->horizontalHeader()->setMinimumSectionSize(1);
    // A stretched last section would ignore the width set for the second column and fill the space
    // left over.
    table->horizontalHeader()->setStretchLastSection(false);
    layout->addWidget(table);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The frame takes its width from both sides, so it is added twice to leave `shown` pixels
    // inside: with a frame of 1, a shown width of 240 gives a table of 242.
    table->setFixedWidth(shown + 2 * table->frameWidth());
    table->setColumnWidth(0, first);
    table->setColumnWidth(1, second);
    QCoreApplication::processEvents();

    const support::WalkStep step{u"window"_s, {}, &window, &window, false, true, false};
    const QStringList faults = support::windowFaults(*m_main, step);
    // Looks for this one message and ignores other faults, so the row says nothing about the rest
    // of the window.
    QCOMPARE(faults.join(u'\n').contains(u"\"Procedure\" cut short"_s), cut);
}

void tst_windows::oversizeAndUnreachableControlsAreFound_data()
{
    QTest::addColumn<QSize>("size");
    // Carried as an int and cast back to Qt::FocusPolicy in the test.
    QTest::addColumn<int>("boxFocus"); // the focus policy of the window's one box
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("fault"); // empty: none
    QTest::newRow("fits") << QSize(1200, 600) << int(Qt::StrongFocus) << false << QString();
    QTest::newRow("too wide") << QSize(1300, 400) << int(Qt::StrongFocus) << false
                              << u"larger than the 1230x620"_s;
    QTest::newRow("too tall") << QSize(900, 700) << int(Qt::StrongFocus) << false
                              << u"larger than the 1230x620"_s;
    QTest::newRow("box Tab passes by")
        << QSize(400, 300) << int(Qt::ClickFocus) << false << u"Tab never reaches txtName"_s;
    QTest::newRow("read-only box") << QSize(400, 300) << int(Qt::NoFocus) << true << QString();
}

void tst_windows::oversizeAndUnreachableControlsAreFound()
{
    QFETCH(QSize, size);
    QFETCH(int, boxFocus);
    QFETCH(bool, readOnly);
    QFETCH(QString, fault);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QLineEdit;
    box->setObjectName(u"txtName"_s);
    box->setFocusPolicy(Qt::FocusPolicy(boxFocus));
    box->setReadOnly(readOnly);
    layout->addWidget(box);
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const support::WalkStep step{u"window"_s, {}, &window, &window, false, true, false};
    const QString faults = support::windowFaults(*m_main, step).join(u'\n');
    // An empty expectation is the stricter one: the window must have no fault at all, whereas a
    // named fault may be accompanied by others.
    if (fault.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    else
        QVERIFY2(faults.contains(fault), qPrintable(faults));
}

void tst_windows::childWindowsPastTheWorkAreaAreFound_data()
{
    QTest::addColumn<QRect>("frame"); // where the child window opens in the work area
    QTest::addColumn<QString>("fault");
    QTest::newRow("fits") << QRect(0, 0, 800, 600) << QString();
    // The width of 816 is within 1230; the height of 653 against 620 is what makes it too large.
    QTest::newRow("opens taller than the area, its least size fits")
        << QRect(0, 0, 816, 653) << u"the window is 816x653, larger than the 1230x620"_s;
    // 600 + 700 = 1300, beyond the width of 1230, although the window's own size would fit. The
    // next row does the same downwards: 300 + 400 = 700 against 620.
    QTest::newRow("past the right edge")
        << QRect(600, 0, 700, 400) << u"opens at 600,0 700x400, past the edge"_s;
    QTest::newRow("past the bottom edge")
        << QRect(0, 300, 700, 400) << u"opens at 0,300 700x400, past the edge"_s;
}

void tst_windows::childWindowsPastTheWorkAreaAreFound()
{
    QFETCH(QRect, frame);
    QFETCH(QString, fault);
    // On the heap, unlike the windows of the other tests, because the subwindow takes ownership of
    // it and deletes it.
    auto *window = new QWidget;
    (new QVBoxLayout(window))->addWidget(new QLineEdit);
    QMdiSubWindow *sub = m_main->mdiArea()->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    // Set after show() so that the MDI area's own placing of a new subwindow does not replace the
    // wanted position.
    sub->setGeometry(frame);
    QVERIFY(QTest::qWaitForWindowExposed(sub));
    const support::WalkStep step{u"window"_s, {}, window, sub, true, false, true};
    const QString faults = support::windowFaults(*m_main, step).join(u'\n');
    // Closed before the checks, since a failing check returns at once and would leave the window
    // in the main window shared with later tests. The faults are already held as text, so nothing
    // below touches the closing window.
    sub->close();
    if (fault.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    else
        QVERIFY2(faults.contains(fault), qPrintable(faults));
}

void tst_windows::cutBoxesAndLinesAreFound_data()
{
    QTest::addColumn<QString>("control"); // "box", "list" or "grid line"
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");
    for (const char *control : {"box", "list", "grid line"}) {
        QTest::addRow("%s, wide enough", control) << QString::fromLatin1(control) << 200 << false;
        QTest::addRow("%s, too narrow", control) << QString::fromLatin1(control) << 70 << true;
    }
}

// "PRIVATE ROOM" in a box, a list's box or a line of a grid too narrow for it.
void tst_windows::cutBoxesAndLinesAreFound()
{
    QFETCH(QString, control);
    QFETCH(int, width);
    QFETCH(bool, cut);
    const QString text = u"PRIVATE ROOM"_s;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QWidget *shown = nullptr;
    if (control == u"box"_s) {
        auto *box = new QLineEdit(text);
        // The text is exactly 12 characters long, so the limit leaves it whole and any cut comes
        // from the width.
        box->setMaxLength(12);
        box->setReadOnly(true);
        shown = box;
    } else if (control == u"list"_s) {
        auto *list = new QComboBox;
        // The first item added to an empty combo box becomes the current one, so the text is shown
        // without being selected.
        list->addItem(text);
        shown = list;
    } else {
        auto *grid = new platform::ui::FlexGrid;
        grid->setCols(1);
        grid->setRows(2);
        // Row 0 is the fixed heading row, which makes the text in row 1 an ordinary line of the
        // grid.
        grid->setFixedRows(1);
        grid->setTextMatrix(1, 0, text);
        // The column follows the tested width: 190 in a grid of 200, 60 in a grid of 70.
        grid->setColumnWidth(0, width - 10);
        shown = grid;
    }
    shown->setFixedWidth(width);
    layout->addWidget(shown);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const support::WalkStep step{u"window"_s, {}, &window, &window, false, true, false};
    const QString faults = support::windowFaults(*m_main, step).join(u'\n');
    QCOMPARE(faults.contains(u"\"PRIVATE ROOM\" cut short"_s), cut);
}

void tst_windows::coveredButtonsAreFound_data()
{
    QTest::addColumn<int>("secondLeft"); // the left of "&Save", beside "Print &Free Form" at 0
    QTest::addColumn<bool>("covered");
    QTest::newRow("side by side") << 130 << false;
    QTest::newRow("Save over Print Free Form") << 90 << true;
}

// The first button spans 0 to 119. A second one at 130 leaves a gap of 10 pixels, while one at 90
// lies over the last 30. Both share the same top and height, so the left edge alone decides.
void tst_windows::coveredButtonsAreFound()
{
    QFETCH(int, secondLeft);
    QFETCH(bool, covered);
    QWidget window;
    window.resize(400, 100);
    // The buttons are given the window as parent and no layout is used, because a layout would
    // move them apart and undo the overlap.
    auto *freeForm = new QPushButton(u"Print &Free Form"_s, &window);
    freeForm->setObjectName(u"cmdPrintFreeForm"_s);
    freeForm->setGeometry(0, 10, 120, 30);
    auto *save = new QPushButton(u"&Save"_s, &window);
    save->setObjectName(u"cmdSave"_s);
    save->setGeometry(secondLeft, 10, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const support::WalkStep step{u"window"_s, {}, &window, &window, false, true, false};
    const QString faults = support::windowFaults(*m_main, step).join(u'\n');
    QCOMPARE(faults.contains(u"cmdPrintFreeForm and cmdSave stand over one another"_s), covered);
}

void tst_windows::sharedLettersAreFound_data()
{
    QTest::addColumn<QString>("other"); // the caption of the button beside "&Save"
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("shared");
    QTest::newRow("a letter of its own") << u"Scanned &Document"_s << true << false;
    QTest::newRow("the same letter") << u"&Scanned Document"_s << true << true;
    // A disabled button still counts, as its caption goes on showing the underlined letter.
    QTest::newRow("the same letter, on a button shown disabled")
        << u"&Scanned Document"_s << false << true;
}

// "&Save" marks S. "Scanned &Document" marks D and does not clash, though it too begins with S:
// the letter after the ampersand counts, not the first of the caption.
void tst_windows::sharedLettersAreFound()
{
    QFETCH(QString, other);
    QFETCH(bool, enabled);
    QFETCH(bool, shared);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(u"&Save"_s));
    auto *button = new QPushButton(other);
    button->setEnabled(enabled);
    layout->addWidget(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const support::WalkStep step{u"window"_s, {}, &window, &window, false, true, false};
    const QString faults = support::windowFaults(*m_main, step).join(u'\n');
    QCOMPARE(faults.contains(u"Alt+S is marked by"_s), shared);
}

// The class with Q_OBJECT is defined in this .cpp, so the output of moc is included after it,
// where the full class is known.
HOSPITAL_TEST(tst_windows)
#include "tst_windows.moc"
