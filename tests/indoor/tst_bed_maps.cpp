#include <app/frmMdiMain.h>
#include <core/calc/bed_events.h>
#include <core/calc/bed_popup.h>
#include <core/registry/bed_layouts.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <indoor/admission/admission_layout.h>
#include <indoor/admission/frmIndoorPatient.h>
#include <indoor/rooms/bed_map_window.h>
#include <indoor/rooms/frmRoomFrontPageGeneral.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/settings/settings.h>
#include <platform/ui/child_mnemonics.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/rows/wards.h>
#include <support/started_program.h>
#include <support/widgets.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;

// The bed maps: the general one built from the rooms, the fixed layouts of the other editions,
// the colours, the hover text, the press that hands the bed to the popup, and the "X".
class tst_bed_maps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void generalMapFollowsTheRooms();
    void pressOnAFreeBedOffersOnlyAdmit();
    void bedsByKeys();
    void admitFromTheBedMapByKeys();
    void keysKeepToTheBedsShownAndTheirAccounts();
    void clickOnTheMapLeavesTheWindowsInFront();
    void controlWithTheKeysShowsItsMark_data();
    void controlWithTheKeysShowsItsMark();
    void dischargeByKeysLeavesTheBedFreeWithTheKeys();
    void panelShowsWhatTheCurrentBedHoldsNow();
    void fixedLayouts_data();
    void fixedLayouts();
    void captionsAreDrawnAsTheLayoutsGiveThem_data();
    void captionsAreDrawnAsTheLayoutsGiveThem();
    void closeButtonRemembersWhereTheEditionDoes_data();
    void closeButtonRemembersWhereTheEditionDoes();

private:
    std::unique_ptr<support::Fixture> m_fixture;
    QPoint m_popupAt;
};

namespace {

QColor colourOf(const QPushButton *button)
{
    return button->property("bedColour").value<QColor>();
}

// The contrast between the button's face and the drawing on it that stands out most (its
// number), as the readability guidelines reckon it: 4.5 reads well.
double numberContrast(QPushButton *button)
{
    const QImage image = button->grab().toImage();
    const QRgb face = image.pixel(image.width() / 2, 2);
    double most = 1.0;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            const double a = support::luminance(face) + 0.05;
            const double b = support::luminance(image.pixel(x, y)) + 0.05;
            most = std::max(most, std::max(a, b) / std::min(a, b));
        }
    }
    return most;
}

// Twips as the windows place them.
QRect twips(int left, int top, int width, int height)
{
    return indoor::pixels({left, top, width, height});
}

std::unique_ptr<indoor::BedMapWindow> bedMap(int edition)
{
    const QString window = core::edition(edition).bedMapWindow;
    return std::unique_ptr<indoor::BedMapWindow>(
        static_cast<indoor::BedMapWindow *>(core::windowRegistry().find(window)->create({})));
}

void press(QWidget *button)
{
    QTest::mousePress(button, Qt::RightButton);
}

// The pixels of a frame's caption strip (above its first row of beds) that are not its fill.
int captionInk(QWidget *frame)
{
    const QImage image = frame->grab().toImage();
    const QRgb fill = image.pixel(image.width() - 3, image.height() - 3);
    int ink = 0;
    for (int y = 1; y < 15; ++y) {
        for (int x = 1; x < image.width() - 1; ++x)
            ink += image.pixel(x, y) != fill;
    }
    return ink;
}

// Room GEN of ward 1 with two beds; SITA DEVI in the first since 14 June at 10:00, at 300 a day,
// with 100 received.
void sitaInTheFirstBed(const QSqlDatabase &db)
{
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::addBed(db, u"2"_s, u"1"_s, u"GEN02"_s, 2);
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(10, 0)), u"SITA DEVI"_s);
    db::run(db,
            u"UPDATE Indoor SET RegNo = '12', Salutation = 'Mrs.', Sex = 'F', Add1 = 'PUNE',"
            u" AdmCondition = 'FEVER', ProvDiag = 'MALARIA' WHERE Code = '7'"_s);
    db::run(db,
            u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount, DiscountAmount,"
            u" Year) VALUES ('7', '1', 100, 0, '2026')"_s);
}

// Whether the control has the keys and its style is told to show it, as after Tab.
bool keysMarkedOn(const QString &control)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && support::KeyFlow::nameOf(focus) == control && support::keysShownOn(focus);
}

// The current row of the room list as drawn.
QImage currentRoomRow(ui::FlexGrid *list)
{
    const QRect row = list->cellGeometry(list->Row(), 0).united(list->cellGeometry(list->Row(), 1));
    return list->viewport()->grab(row).toImage();
}

QString commandKey(const app::frmMdiMain &main, const QString &command)
{
    return QKeySequence(ui::mnemonicKey(main.item(command)->text())).toString();
}

QWidget *activeWindow(const app::frmMdiMain &main)
{
    const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
    return active ? active->widget() : nullptr;
}

void saveScreenshot(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(window.grab().save(QDir(folder).filePath(name)));
}

} // namespace

void tst_bed_maps::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::setBedPopupHandler([this](const QPoint &at) { m_popupAt = at; });
}

void tst_bed_maps::cleanup()
{
    core::setBedPopupHandler({});
    m_fixture.reset();
}

// Room 1 (GEN) with two beds, one occupied; room 2 with its only bed hidden; room 10 (ICU)
// with eleven beds, numbered 1 to 11.
void tst_bed_maps::generalMapFollowsTheRooms()
{
    m_fixture->setEdition(101);
    const auto db = m_fixture->db();
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addRoom(db, u"2"_s, u"1"_s, u"STORE"_s, 300);
    wards::addRoom(db, u"10"_s, u"1"_s, u"ICU"_s, 900);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::addBed(db, u"2"_s, u"1"_s, u"GEN02"_s, 2);
    wards::addBed(db, u"3"_s, u"2"_s, u"STORE01"_s, 1);
    db::run(db, u"UPDATE Bed SET BedVisible = 0 WHERE Code = '3'"_s);
    for (int bed = 1; bed <= 11; ++bed)
        wards::addBed(
            db, QString::number(100 + bed), u"10"_s, u"ICU"_s + QString::number(bed), bed);
    wards::admit(db, u"7"_s, u"2"_s, QDateTime(QDate(2026, 6, 14), QTime(9, 0)), u"ASHA"_s);

    indoor::frmRoomFrontPageGeneral map;
    map.show();
    QCOMPARE(map.size(), QSize(635, 426));
    const auto *gen = child<QGroupBox>(map, u"fraRoomType(1)"_s);
    const auto *icu = child<QGroupBox>(map, u"fraRoomType(3)"_s); // room 2 still takes slot 2
    QVERIFY(!map.findChild<QGroupBox *>(u"fraRoomType(2)"_s));
    QCOMPARE(gen->title(), u"GEN"_s);
    QCOMPARE(gen->geometry(), twips(3255, 120, 1410, 1095));
    QCOMPARE(icu->geometry(), twips(3255, 1335, 6170, 1950));
    const auto *eleventh = child<QPushButton>(map, u"cmdRoomType3Bed(11)"_s);
    QCOMPARE(eleventh->geometry(), twips(120, 1095, 495, 735));
    QCOMPARE(eleventh->text(), u"11"_s);
    QCOMPARE(child<QPushButton>(map, u"cmdRoomType3Bed(10)"_s)->geometry().x(), 5475 / 15);

    // Colours and hover texts.
    auto *free = child<QPushButton>(map, u"cmdRoomType1Bed(1)"_s);
    auto *taken = child<QPushButton>(map, u"cmdRoomType1Bed(2)"_s);
    QCOMPARE(colourOf(free), QColor(255, 255, 128));
    QCOMPARE(colourOf(taken), QColor(0, 0, 255));
    for (auto *bed : {free, taken})
        QVERIFY2(numberContrast(bed) >= 4.5, qPrintable(bed->objectName()));
    QTest::mouseMove(taken);
    QCOMPARE(core::globals().gstrBedCode, u"2"_s);
    QVERIFY(child<QPlainTextEdit>(map, u"txtToolTip"_s)->toPlainText().startsWith(u"Name: ASHA"_s));
    QTest::mouseMove(free);
    QCOMPARE(child<QPlainTextEdit>(map, u"txtToolTip"_s)->toPlainText(), QString());

    saveScreenshot(map, u"bed-map-general.png"_s);

    // The room list: the rooms with visible beds; a click brings a room's frame to the top.
    auto *list = child<ui::FlexGrid>(map, u"msgItem"_s);
    QCOMPARE(list->Rows(), 3);
    QCOMPARE(list->FixedRows(), 1);
    QCOMPARE(list->TextMatrix(2, 1), u"ICU"_s);
    list->setCurrentCell(2, 1);
    map.scrollToRoom();
    QCOMPARE(icu->y(), 120 / 15);
    QCOMPARE(gen->y(), 120 / 15 - 1215 / 15);

    // An admission on this workstation repaints at once.
    db::run(db, u"UPDATE Bed SET \"Full\" = 1 WHERE Code = '1'"_s);
    core::notifyBedsChanged();
    QCOMPARE(colourOf(free), QColor(0, 0, 255));
    QCOMPARE(free->grab().toImage().pixelColor(3, 3), QColor(0, 0, 255)); // its face too
}

void tst_bed_maps::pressOnAFreeBedOffersOnlyAdmit()
{
    m_fixture->setEdition(101);
    const auto db = m_fixture->db();
    wards::addWard(db, u"4"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"4"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    m_fixture->grantRights(u"0000000000"_s, u"T04"_s, {true, true, true, true});
    m_fixture->grantRights(u"0000000000"_s, u"T07"_s, {true, true, true, true});
    indoor::frmRoomFrontPageGeneral map;
    map.show();
    auto *bed = child<QPushButton>(map, u"cmdRoomType1Bed(1)"_s);
    press(bed);
    QVERIFY(!m_popupAt.isNull());
    const auto &globals = core::globals();
    QCOMPARE(globals.gstrBedCode, u"1"_s);
    QCOMPARE(globals.gstrBedWard, u"4"_s);
    QVERIFY(!globals.gblnBedFull);
    const auto offered = core::bedPopupEnabled(
        globals.gblnBedFull, core::rights().rows(core::bedActionCodes()), core::rights().other());
    for (int i = 0; i < core::bedActionCount; ++i)
        QCOMPARE(offered[i], i == int(core::BedAction::Admit));

    // Occupied meanwhile at another workstation: the press reads it, whatever the colour.
    db::run(db, u"UPDATE Bed SET \"Full\" = 1 WHERE Code = '1'"_s);
    press(bed);
    QVERIFY(core::globals().gblnBedFull);
    QCOMPARE(colourOf(bed), QColor(255, 255, 128));
}

// The arrows go from bed to bed, each showing its patient; Shift+F10 and the menu key open the
// menu of the bed that has the focus.
void tst_bed_maps::bedsByKeys()
{
    m_fixture->setEdition(101);
    const auto db = m_fixture->db();
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    for (int bed = 1; bed <= 3; ++bed)
        wards::addBed(db, QString::number(bed), u"1"_s, u"GEN0"_s + QString::number(bed), bed);
    wards::admit(db, u"7"_s, u"2"_s, QDateTime(QDate(2026, 6, 14), QTime(9, 0)), u"ASHA"_s);
    indoor::frmRoomFrontPageGeneral map;
    map.show();
    QVERIFY(QTest::qWaitForWindowActive(&map));
    auto *first = child<QPushButton>(map, u"cmdRoomType1Bed(1)"_s);
    auto *second = child<QPushButton>(map, u"cmdRoomType1Bed(2)"_s);
    first->setFocus(Qt::TabFocusReason);
    support::KeyFlow flow;
    flow.press(u"Right"_s, u"cmdRoomType1Bed(2)"_s)
        .check(u"its patient shown"_s,
               [&map] {
                   return child<QPlainTextEdit>(map, u"txtToolTip"_s)
                       ->toPlainText()
                       .startsWith(u"Name: ASHA"_s);
               })
        .press(u"Shift+F10"_s, u"cmdRoomType1Bed(2)"_s)
        .check(u"the menu of bed 2"_s,
               [&] {
                   return core::globals().gstrBedCode == u"2"
                          && m_popupAt == second->mapToGlobal(second->rect().center());
               })
        .press(u"Left"_s, u"cmdRoomType1Bed(1)"_s)
        .press(u"Left"_s, u"cmdRoomType1Bed(1)"_s) // the edge of the map
        .press(u"Menu"_s)
        .check(u"the menu of bed 1"_s, [&] {
            return core::globals().gstrBedCode == u"1"
                   && m_popupAt == first->mapToGlobal(first->rect().center());
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// Keys only, on the program as it starts: the View menu shows the beds, Enter on the room in
// the list goes to its first bed, the arrows to the next, Enter opens that bed's menu and Admit
// there opens the admission for it.
void tst_bed_maps::admitFromTheBedMapByKeys()
{
    const auto db = m_fixture->db();
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    for (int bed = 1; bed <= 3; ++bed)
        wards::addBed(db, QString::number(bed), u"1"_s, u"GEN0"_s + QString::number(bed), bed);
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(9, 0)), u"ASHA"_s);
    m_fixture->grantRights(u"0000000000"_s, u"T04"_s, {true, true, true, false});
    support::StartedProgram program(*m_fixture, 101);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const QString view = QKeySequence::mnemonic(main.menu(u"mnuView"_s)->title()).toString();
    const auto admissionFor = [&main](const QString &bed) {
        const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
        const QWidget *window = active ? active->widget() : nullptr;
        const auto *beds = window ? window->findChild<QComboBox *>(u"dbcboBed"_s) : nullptr;
        return core::formName(window) == u"frmIndoorPatient" && beds && beds->currentText() == bed;
    };
    support::KeyFlow flow;
    flow.press(view)
        .press(u"Return"_s, u"msgItem"_s) // Beds, the first of the View menu: GEN, the first room
        .press(u"Return"_s, u"cmdRoomType1Bed(1)"_s)
        .press(u"Right"_s, u"cmdRoomType1Bed(2)"_s)
        .press(u"Return"_s)
        .check(
            u"the menu of bed 2"_s,
            [] { return QApplication::activePopupWidget() && core::globals().gstrBedCode == u"2"; })
        .press(u"Down"_s) // Admit, the one command of a free bed
        .press(u"Return"_s, u"txtRegNo"_s)
        .check(u"the admission for GEN02"_s, [&] { return admissionFor(u"GEN02"_s); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// Keys only, on the program as it starts: once a room is picked in the list, the arrows and Tab
// reach only the beds shown, never those scrolled out of sight; the panel shows the account of
// the bed as it is when the bed takes the focus, a bill made meanwhile counted.
void tst_bed_maps::keysKeepToTheBedsShownAndTheirAccounts()
{
    const auto db = m_fixture->db();
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addRoom(db, u"10"_s, u"1"_s, u"ICU"_s, 900);
    for (int bed = 1; bed <= 3; ++bed)
        wards::addBed(db, QString::number(bed), u"1"_s, u"GEN0"_s + QString::number(bed), bed);
    for (int bed = 1; bed <= 2; ++bed)
        wards::addBed(
            db, QString::number(10 + bed), u"10"_s, u"ICU0"_s + QString::number(bed), bed);
    wards::admit(db, u"7"_s, u"2"_s, QDateTime(QDate(2026, 6, 14), QTime(9, 0)), u"ASHA"_s);
    wards::admit(db, u"8"_s, u"11"_s, QDateTime(QDate(2026, 6, 14), QTime(9, 0)), u"RAVI"_s);
    support::StartedProgram program(*m_fixture, 101);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const QString view = QKeySequence::mnemonic(main.menu(u"mnuView"_s)->title()).toString();
    const auto panelEnds = [&main](const QString &end) {
        return [&main, end] {
            const auto *panel = main.findChild<QPlainTextEdit *>(u"txtToolTip"_s);
            return panel && panel->toPlainText().endsWith(end);
        };
    };
    support::KeyFlow flow;
    flow.press(view)
        .press(u"Return"_s, u"msgItem"_s) // Beds
        .press(u"Down"_s, u"msgItem"_s)
        .press(u"Return"_s, u"cmdRoomType2Bed(1)"_s) // ICU, above it GEN out of sight
        .check(u"RAVI's account: his stay's day in ICU"_s, panelEnds(u"Bill:900   Balance:900"_s))
        .press(u"Up"_s, u"cmdRoomType2Bed(1)"_s)
        .press(u"Left"_s, u"cmdRoomType2Bed(1)"_s)
        .press(u"Shift+Tab"_s, u"msgItem"_s) // past the beds out of sight
        .press(u"Tab"_s, u"cmdRoomType2Bed(1)"_s)
        .press(u"Return"_s)
        .check(u"the menu of the bed shown"_s,
               [] {
                   return QApplication::activePopupWidget() && core::globals().gstrBedCode == u"11";
               })
        .check(u"a bill of 2900 saved meanwhile"_s,
               [] {
                   db::run(db::connection(),
                           u"INSERT INTO IndoorBill (PatientCode, BillNo, GrandTotalAmount, Year)"
                           u" VALUES ('8', '1', 2900, '2026')"_s);
                   return true;
               })
        .press(u"Escape"_s, u"cmdRoomType2Bed(1)"_s)
        .check(u"the bill made meanwhile counted"_s, panelEnds(u"Bill:3800   Balance:3800"_s));
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// A click on the map's own background leaves the window in front of it where it is, and the
// keys with it; the map comes up when asked for.
void tst_bed_maps::clickOnTheMapLeavesTheWindowsInFront()
{
    const auto db = m_fixture->db();
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    support::StartedProgram program(*m_fixture, 101);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    main.mnuViewBeds_Click();
    auto *map = main.findChild<QWidget *>(u"frmRoomFrontPageGeneral"_s);
    QVERIFY(map && map->isVisible());
    QWidget *doctor = main.open(u"frmDoctor"_s);
    QVERIFY(doctor);
    QMdiSubWindow *front = main.mdiArea()->activeSubWindow();
    QCOMPARE(front->widget(), doctor);
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(map->width() - 20, map->height() - 20));
    QCOMPARE(main.mdiArea()->activeSubWindow(), front);
    QCOMPARE(main.mdiArea()->subWindowList(QMdiArea::StackingOrder).constLast(), front);
    QVERIFY(doctor->isAncestorOf(QApplication::focusWidget()));
}

void tst_bed_maps::controlWithTheKeysShowsItsMark_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("atTheStart"); // else shown by View > Beds
    QTest::newRow("101: at the start") << 101 << true;
    QTest::newRow("101: by View > Beds") << 101 << false;
    QTest::newRow("1: at the start") << 1 << true;
}

// Keys only, on the program as it starts: the bed map shown has the keys on the first room of its
// room list (Up takes them to no heading), or on its first bed, and shows them there before any
// Tab; a bed shows them plainly, occupied (blue) or free, and the mark goes with the keys. Return
// opens the marked bed's menu.
void tst_bed_maps::controlWithTheKeysShowsItsMark()
{
    QFETCH(int, edition);
    QFETCH(bool, atTheStart);
    sitaInTheFirstBed(m_fixture->db());
    settings::saveFlag(u"HospitalQuorbel"_s, u"Settings"_s, u"ViewBeds"_s, atTheStart);
    support::StartedProgram program(*m_fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QWidget *map = main.openedWindow(core::edition(edition).bedMapWindow);
    QVERIFY(map);
    const QString array = edition == 1 ? u"cmdNICU"_s : u"cmdRoomType1Bed"_s;
    const QString occupied = array + u"(1)"_s;
    const QString free = array + u"(2)"_s;
    const auto bed = [map](const QString &name) { return child<QPushButton>(*map, name); };
    QImage marked;
    const auto markedNow = [&marked, bed](const QString &name) {
        return [&marked, bed, name] {
            marked = bed(name)->grab().toImage();
            return keysMarkedOn(name);
        };
    };
    const auto markWasSeen = [&marked, bed](const QString &name) {
        return [&marked, bed, name] {
            return support::pixelsApart(marked, bed(name)->grab().toImage()) >= bed(name)->height();
        };
    };
    support::KeyFlow flow;
    if (!atTheStart)
        flow.press(QKeySequence::mnemonic(main.menu(u"mnuView"_s)->title()).toString())
            .press(commandKey(main, u"mnuViewBeds"_s));
    if (edition == 101) {
        auto *list = child<ui::FlexGrid>(*map, u"msgItem"_s);
        flow.check(u"the list's first room has the keys, marked"_s,
                   [list, &marked] {
                       marked = currentRoomRow(list);
                       return keysMarkedOn(u"msgItem"_s) && list->Row() == 1;
                   })
            .press(u"Up"_s, u"msgItem"_s)
            .check(u"the heading is no room to go to"_s,
                   [list, &marked] {
                       return list->Row() == 1
                              && support::pixelsApart(marked, currentRoomRow(list)) == 0;
                   })
            .press(u"Tab"_s, occupied)
            .check(u"the room showed its mark"_s, [list, &marked] {
                return support::pixelsApart(marked, currentRoomRow(list))
                       >= list->cellGeometry(1, 1).width();
            });
    }
    flow.check(u"the occupied bed has the keys, marked"_s, markedNow(occupied))
        .press(u"Tab"_s, free)
        .check(u"the occupied bed showed its mark"_s, markWasSeen(occupied))
        .check(u"the free bed has the keys, marked"_s, markedNow(free))
        .press(u"Shift+Tab"_s, occupied)
        .check(u"the free bed showed its mark"_s, markWasSeen(free))
        .press(u"Return"_s)
        .check(u"the occupied bed's menu"_s,
               [&main] {
                   return QApplication::activePopupWidget() == main.menu(u"mnuDirectIndoor"_s)
                          && core::globals().gstrBedCode == u"1";
               })
        .press(u"Escape"_s, occupied);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// Keys only, on the program as it starts: the occupied bed's Discharge, the balance taken in the
// receipt window. The bed is free at once and the panel shows it so, not the patient who has
// left; once the admission window is closed the keys are back on the bed, marked, and Return
// opens its menu.
void tst_bed_maps::dischargeByKeysLeavesTheBedFreeWithTheKeys()
{
    sitaInTheFirstBed(m_fixture->db());
    m_fixture->grantRights(u"0000000000"_s, u"T07"_s, {true, true, true, false});
    settings::saveFlag(u"HospitalQuorbel"_s, u"Settings"_s, u"ViewBeds"_s, true);
    support::StartedProgram program(*m_fixture, 101);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QWidget *map = main.openedWindow(u"frmRoomFrontPageGeneral"_s);
    QVERIFY(map);
    auto *panel = child<QPlainTextEdit>(*map, u"txtToolTip"_s);
    auto *bed = child<QPushButton>(*map, u"cmdRoomType1Bed(1)"_s);
    m_fixture->messages().planAnswer(ui::Answer::No); // no receipt printed
    m_fixture->messages().planAnswer(ui::Answer::No); // no final bill printed
    const auto menuOfTheBed = [&main] {
        return QApplication::activePopupWidget() == main.menu(u"mnuDirectIndoor"_s)
               && core::globals().gstrBedCode == u"1";
    };
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"cmdRoomType1Bed(1)"_s)
        .check(u"her stay in the panel"_s,
               [panel] { return panel->toPlainText().startsWith(u"Name:Mrs. SITA DEVI"_s); })
        .press(u"Return"_s)
        .check(u"the bed's menu"_s, menuOfTheBed)
        .press(commandKey(main, u"mnuDirectDischarge"_s))
        .check(u"her discharge"_s,
               [&main] {
                   const auto *form = qobject_cast<indoor::frmIndoorPatient *>(activeWindow(main));
                   return form && form->mode() == indoor::dischargeMode;
               })
        .press(u"Alt+S"_s, u"cmdModify"_s) // the receipt window for the balance
        .press(u"Alt+S"_s, u"txtYear"_s)   // taken: the discharge is saved
        .check(u"discharged, the bed free"_s,
               [bed] {
                   const auto day = db::scalar(
                       db::connection(), u"SELECT DateDiscDate FROM Indoor WHERE Code = '7'"_s);
                   return day->toString() == u"15" && colourOf(bed) == QColor(255, 255, 128);
               })
        .check(u"the panel shows the bed empty"_s,
               [panel] { return panel->toPlainText().isEmpty(); })
        .press(u"Alt+C"_s, u"cmdRoomType1Bed(1)"_s)
        .check(u"the bed marked"_s, [] { return keysMarkedOn(u"cmdRoomType1Bed(1)"_s); })
        .press(u"Return"_s)
        .check(u"its menu at once"_s, menuOfTheBed)
        .press(u"Escape"_s, u"cmdRoomType1Bed(1)"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// Each time the map is read again (an admission, a discharge, a change of bed saved here), the
// panel shows what the current bed holds now: nothing once it is free, the new stay once a
// patient is admitted into it.
void tst_bed_maps::panelShowsWhatTheCurrentBedHoldsNow()
{
    m_fixture->setEdition(101);
    const auto db = m_fixture->db();
    sitaInTheFirstBed(db);
    indoor::frmRoomFrontPageGeneral map;
    map.show();
    QVERIFY(QTest::qWaitForWindowActive(&map));
    auto *panel = child<QPlainTextEdit>(map, u"txtToolTip"_s);
    child<QPushButton>(map, u"cmdRoomType1Bed(1)"_s)->setFocus(Qt::TabFocusReason);
    QVERIFY(panel->toPlainText().startsWith(u"Name:Mrs. SITA DEVI"_s));
    db::run(db,
            u"UPDATE Indoor SET DateDiscDate = '15', DateDiscMonth = '06', DateDiscYear = '2026'"
            u" WHERE Code = '7'"_s);
    db::run(db, u"UPDATE Bed SET \"Full\" = 0 WHERE Code = '1'"_s);
    core::notifyBedsChanged();
    QCOMPARE(panel->toPlainText(), QString());
    wards::admit(db, u"8"_s, u"1"_s, QDateTime(QDate(2026, 6, 15), QTime(10, 0)), u"RAVI"_s);
    core::notifyBedsChanged();
    QVERIFY2(panel->toPlainText().startsWith(u"Name: RAVI"_s), qPrintable(panel->toPlainText()));
    QCOMPARE(core::globals().gstrBedCode, u"1"_s);
}

void tst_bed_maps::fixedLayouts_data()
{
    QTest::addColumn<int>("edition");
    for (const int edition : core::editionNumbers()) {
        const QString window = core::edition(edition).bedMapWindow;
        if (core::bedMapLayout(window))
            QTest::newRow(qPrintable(window)) << edition;
    }
}

// Each ward of the layout gets a room per button array (room numbers as the layout names them)
// with a bed for every button index; the last bed of each array is occupied. Every button must
// show its bed's occupancy and a press on it must act on that same bed.
void tst_bed_maps::fixedLayouts()
{
    QFETCH(int, edition);
    m_fixture->setEdition(edition);
    const auto db = m_fixture->db();
    const core::Edition &row = core::edition(edition);
    const core::BedMapLayout &layout = *core::bedMapLayout(row.bedMapWindow);
    QHash<QString, QList<int>> indexes; // of each array
    for (const auto &frame : layout.frames) {
        for (const auto &button : frame.buttons)
            indexes[button.array].append(button.index);
    }
    QHash<QString, QString> bedOfButton; // "array(index)" -> bed code
    int room = 0;
    for (const auto &entry : row.bedLayout) {
        const QString ward = QString::number(entry.ward);
        if (!m_fixture->count(u"RoomType"_s, u"Code = ?"_s, {ward}))
            wards::addWard(db, ward, u"WARD "_s + ward);
        const QString roomCode = QString::number(++room);
        wards::addRoom(db, roomCode, ward, u"R"_s + roomCode, 100, 0, 0, std::max(entry.roomNo, 1));
        QList<int> numbers = indexes.value(entry.array);
        std::sort(numbers.begin(), numbers.end());
        for (const int number : std::as_const(numbers)) {
            const QString bed = roomCode + u'-' + QString::number(number);
            wards::addBed(db, bed, roomCode, bed, number, number == numbers.last());
            bedOfButton.insert(entry.array + u'(' + QString::number(number) + u')', bed);
        }
    }

    const auto map = bedMap(edition);
    map->show();
    QCOMPARE(core::formName(map.get()), row.bedMapWindow);
    QCOMPARE(map->size(), layout.client / 15);
    QCOMPARE(map->findChildren<QGroupBox *>().size(), layout.frames.size());
    QCOMPARE(m_fixture->messages().texts(), QStringList()); // every bed has its button
    for (auto it = bedOfButton.cbegin(); it != bedOfButton.cend(); ++it) {
        auto *button = child<QPushButton>(*map, it.key());
        QCOMPARE(map->bedOf(button), it.value());
        const bool full = wards::bedFull(db, it.value());
        QCOMPARE(colourOf(button), full ? QColor(0, 0, 255) : QColor(255, 255, 128));
        if (!button->isVisibleTo(map.get()))
            continue; // a frame the layout never shows
        press(button);
        QCOMPARE(core::globals().gstrBedCode, it.value());
        QCOMPARE(core::globals().gblnBedFull, full);
    }
    QCOMPARE(map->findChild<QPushButton *>(u"cmdVisible"_s) != nullptr,
             layout.closeButton.has_value());
    if (edition == 1)
        saveScreenshot(*map, u"bed-map-edition-1.png"_s);
}

void tst_bed_maps::captionsAreDrawnAsTheLayoutsGiveThem_data()
{
    fixedLayouts_data();
}

// A ward's caption the layout marks bold is drawn bold, its bed numbers as the other frames'; a
// plain caption as a plain frame draws it.
void tst_bed_maps::captionsAreDrawnAsTheLayoutsGiveThem()
{
    QFETCH(int, edition);
    m_fixture->setEdition(edition);
    const core::BedMapLayout &layout = *core::bedMapLayout(core::edition(edition).bedMapWindow);
    const auto map = bedMap(edition);
    map->show();
    const auto frames = map->findChildren<QGroupBox *>();
    QCOMPARE(frames.size(), layout.frames.size());
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const core::BedLayoutFrame &ward = layout.frames.at(i);
        QGroupBox *frame = frames.at(i);
        QCOMPARE(frame->title(), ward.caption);
        QWidget plainWindow;
        QGroupBox *plain =
            indoor::bedFrame(ward.caption, ward.colour, ward.captionColour, &plainWindow);
        plain->setGeometry(frame->geometry());
        const int drawn = captionInk(frame);
        const int plainInk = captionInk(plain);
        if (ward.boldCaption)
            QVERIFY2(drawn > plainInk * 1.05,
                     qPrintable(u"%1: %2 against %3"_s.arg(ward.caption).arg(drawn).arg(plainInk)));
        else
            QCOMPARE(drawn, plainInk);
        for (const auto *button : frame->findChildren<QPushButton *>())
            QCOMPARE(button->font(), map->font());
    }
}

void tst_bed_maps::closeButtonRemembersWhereTheEditionDoes_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("remembers");
    QTest::newRow("edition 1") << 1 << true;
    QTest::newRow("edition 101") << 101 << true;
    QTest::newRow("edition 5") << 5 << false;
    QTest::newRow("edition 9") << 9 << false;
}

void tst_bed_maps::closeButtonRemembersWhereTheEditionDoes()
{
    QFETCH(int, edition);
    QFETCH(bool, remembers);
    m_fixture->setEdition(edition);
    settings::saveFlag(u"HospitalQuorbel"_s, u"Settings"_s, u"ViewBeds"_s, true);
    const auto map = bedMap(edition);
    map->show();
    child<QPushButton>(*map, u"cmdVisible"_s)->click();
    QVERIFY(!map->isVisible());
    QCOMPARE(settings::getFlag(u"HospitalQuorbel"_s, u"Settings"_s, u"ViewBeds"_s), !remembers);
}

HOSPITAL_TEST(tst_bed_maps)
#include "tst_bed_maps.moc"
