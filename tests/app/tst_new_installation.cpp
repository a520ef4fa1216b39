#include <app/frmMdiMain.h>
#include <core/calc/bed_map.h>
#include <core/calc/bed_map_store.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <platform/db/query.h>
#include <platform/ui/child_mnemonics.h>
#include <platform/ui/messages.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/started_program.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

using Steps = std::function<void(support::KeyFlow &, app::frmMdiMain &)>;

// What a new installation of an edition is set up with, and its first visit and admission, by
// keys alone.
struct Installation
{
    bool categories = false; // the edition's patient categories are set up too
    Steps masters;           // the rows of the Master menu's masters the desk charges
    Steps visit;             // from the desk just opened, down to its save
    QString savedFocus = QStringLiteral("txtNewSnoYear"); // where the save leaves the focus
    Steps admission;    // from the admission window just opened, down to its save
    Steps admitted;     // what follows the admission's save
    QString visitCheck; // a query counting the visit saved as it should be
    // What the windows said on the way, the print questions answered No.
    QStringList said{QStringLiteral("Print Bill")};
};

// The letter a menu or a command of the main window marks, as the key that runs it.
QString letterOf(const QAction *entry)
{
    return QKeySequence(ui::mnemonicKey(entry->text())).toString();
}

QString menuKey(app::frmMdiMain &main, const QString &menu)
{
    return u"Alt+"_s + letterOf(main.menu(menu)->menuAction());
}

// A command of a menu opened by the keys: its letter, or the arrows down to it.
void choose(support::KeyFlow &flow,
            app::frmMdiMain &main,
            const QString &menu,
            const QString &command)
{
    flow.press(menuKey(main, menu));
    const QAction *entry = main.item(command);
    if (ui::mnemonicKey(entry->text()) != 0) {
        flow.press(letterOf(entry));
        return;
    }
    for (const QAction *other : main.menu(menu)->actions()) {
        if (other == entry)
            break;
        if (other->isVisible() && !other->isSeparator() && other->isEnabled())
            flow.press(u"Down"_s);
    }
    flow.press(u"Return"_s);
}

std::function<bool()> modalIs(const QString &form)
{
    return [form] {
        const QWidget *modal = QApplication::activeModalWidget();
        return modal && modal->objectName() == form;
    };
}

std::function<bool()> activeIs(app::frmMdiMain &main, const QString &form)
{
    return [&main, form] {
        const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
        return active && core::formName(active->widget()) == form
               && ui::isInside(QApplication::focusWidget(), active->widget());
    };
}

// Company Info, as the administrator finds it on a new installation: the hospital's name and
// address, a ward, a room with its bed, and the patient categories where the edition takes
// them; closed, the main window's caption names the hospital.
void setUpTheHospital(support::KeyFlow &flow, app::frmMdiMain &main, bool categories)
{
    choose(flow, main, u"mnuFile"_s, u"mnuFileCompanyInfo"_s);
    flow.check(u"Company Info"_s, modalIs(u"frmCompanyInformation"_s))
        .press(u"Alt+M"_s, u"txtName"_s)
        .type(u"City Hospital"_s)
        .press(u"Tab"_s, u"txtAddress1"_s)
        .type(u"MG Road"_s)
        .press(u"Alt+S"_s)
        // the ward
        .press(u"Alt+T"_s, u"txtFind"_s)
        .check(u"the wards"_s, modalIs(u"frmRoomType"_s))
        .press(u"Alt+A"_s, u"txtFields(1)"_s)
        .type(u"general ward"_s)
        .press(u"Tab"_s, u"txtFields(2)"_s)
        .type(u"1"_s)
        .press(u"Tab"_s, u"txtFields(3)"_s)
        .type(u"300"_s)
        .press(u"Alt+S"_s, u"txtFind"_s)
        .press(u"Escape"_s)
        // the room and its beds
        .press(u"Alt+R"_s, u"txtFind"_s)
        .check(u"the rooms"_s, modalIs(u"frmRoom"_s))
        .press(u"Alt+A"_s, u"txtFields(1)"_s)
        .type(u"gen"_s)
        .press(u"Tab"_s, u"txtFields(2)"_s)
        .type(u"gen"_s)
        .press(u"Tab"_s, u"txtRoomType"_s)
        .type(u"g"_s) // the ward's list
        .press(u"Return"_s, u"txtRoomType"_s)
        .press(u"Tab"_s, u"txtFields(3)"_s)
        .type(u"300"_s)
        .press(u"Tab"_s, u"txtFields(7)"_s)
        .type(u"1"_s)
        .press(u"Tab"_s, u"txtFields(8)"_s)
        .type(u"1"_s)
        .press(u"Alt+S"_s, u"txtFind"_s)
        .press(u"Escape"_s)
        .check(u"back in Company Info"_s, modalIs(u"frmCompanyInformation"_s));
    if (categories)
        flow.press(u"Alt+A"_s, u"txtFind"_s)
            .check(u"the patient categories"_s, modalIs(u"frmOutDoorCategory"_s))
            .press(u"Alt+A"_s, u"txtFields(1)"_s)
            .type(u"general"_s)
            .press(u"Tab"_s, u"txtFields(2)"_s)
            .type(u"20"_s)
            .press(u"Alt+S"_s, u"txtFind"_s)
            .press(u"Escape"_s)
            .check(u"back in Company Info"_s, modalIs(u"frmCompanyInformation"_s));
    flow.press(u"Alt+C"_s).check(u"the caption names the hospital"_s, [&main] {
        return !QApplication::activeModalWidget()
               && main.windowTitle().startsWith(u"City Hospital  ( "_s);
    });
}

// A row of a master of the Master menu: its name and its charge.
Steps addToMaster(const QString &command, const QString &form, const QString &name)
{
    return [command, form, name](support::KeyFlow &flow, app::frmMdiMain &main) {
        choose(flow, main, u"mnuMaster"_s, command);
        flow.check(form, activeIs(main, form))
            .press(u"Alt+A"_s, u"txtFields(1)"_s)
            .type(name)
            .press(u"Tab"_s, u"txtFields(2)"_s)
            .type(u"50"_s)
            .press(u"Alt+S"_s, u"txtFind"_s)
            .press(u"Ctrl+F4"_s);
    };
}

// From the first box of a cleared desk, past the serial left blank: a new visit, the patient's name
// and address typed.
void newVisitOf(support::KeyFlow &flow, const QString &address)
{
    flow.pressUntil(u"Tab"_s, u"txtOldYear"_s)
        .pressUntil(u"Tab"_s, u"txtName"_s)
        .type(u"asha devi"_s)
        .pressUntil(u"Tab"_s, address)
        .type(u"park street"_s);
}

// The pick list of a charge button opened from the button, the entry beginning with the letter
// ticked, OK.
void pick(support::KeyFlow &flow, const QString &button, const QString &letter)
{
    flow.pressUntil(u"Tab"_s, button)
        .press(u"Space"_s, u"lstProcedure"_s)
        .type(letter)
        .press(u"Alt+O"_s, button);
}

// From the IPD number of a cleared admission window: a new stay, the patient typed, the ward and
// its first free bed chosen, the condition and diagnosis given.
void newStay(support::KeyFlow &flow, const QString &address)
{
    flow.pressUntil(u"Tab"_s, u"txtIPDNo"_s)
        .pressUntil(u"Tab"_s, u"txtName"_s)
        .type(u"ramesh kumar"_s)
        .pressUntil(u"Tab"_s, u"cboSex"_s)
        .press(u"Down"_s, u"cboSex"_s)
        .pressUntil(u"Tab"_s, address)
        .type(u"lake road"_s)
        .pressUntil(u"Tab"_s, u"dbcboWard"_s)
        .press(u"Down"_s, u"dbcboWard"_s)
        .press(u"Tab"_s, u"dbcboBed"_s)
        .press(u"Down"_s, u"dbcboBed"_s)
        .pressUntil(u"Tab"_s, u"txtCondition"_s)
        .type(u"fair"_s)
        .press(u"Tab"_s, u"txtProvisionalDiagnosis"_s)
        .type(u"fever"_s);
}

// An edition whose desk charges a row of a master of the Master menu (the entry beginning with
// the name's first letter) and whose admission is followed by the advance's receipt.
Installation chargingAMaster(const QString &command,
                             const QString &form,
                             const QString &name,
                             const QString &button,
                             int kind,
                             const QString &visitAddress,
                             const QString &stayAddress)
{
    Installation installation;
    installation.masters = addToMaster(command, form, name);
    installation.visit = [=](support::KeyFlow &flow, app::frmMdiMain &) {
        newVisitOf(flow, visitAddress);
        pick(flow, button, name.left(1));
    };
    installation.admission = [=](support::KeyFlow &flow, app::frmMdiMain &) {
        newStay(flow, stayAddress);
    };
    installation.admitted = [](support::KeyFlow &flow, app::frmMdiMain &) {
        flow.check(u"the advance's receipt"_s, modalIs(u"frmIndoorReceipt"_s)).press(u"Escape"_s);
    };
    installation.visitCheck =
        u"SELECT COUNT(*) FROM OutDoorProcBill WHERE ProcFees = 50 AND TypeCode = %1"_s.arg(kind);
    return installation;
}

// Edition 5: a procedure at the general desk, the stay at the direct-entry admission window.
Installation editionFive()
{
    return chargingAMaster(u"mnuMasterProcedure"_s,
                           u"frmProcedure"_s,
                           u"dressing"_s,
                           u"cmdProcedure"_s,
                           1,
                           u"cboAddress"_s,
                           u"txtAdd1"_s);
}

// Edition 7: the same at its own desk, numbered over every year, the address typed.
Installation editionSeven()
{
    return chargingAMaster(u"mnuMasterProcedure"_s,
                           u"frmProcedure"_s,
                           u"dressing"_s,
                           u"cmdProcedure"_s,
                           1,
                           u"txtAdd1"_s,
                           u"txtAdd1"_s);
}

// Edition 10: a vaccine at its desk, the stay at the general admission window.
Installation editionTen()
{
    return chargingAMaster(u"mnuMasterVaccination"_s,
                           u"frmVaccination"_s,
                           u"tetanus"_s,
                           u"cmdVaccine"_s,
                           10,
                           u"cboAddress"_s,
                           u"cboAddress"_s);
}

// Edition 12: the patient's category set up in Company Info charged at its desk, the stay at its
// own admission window.
Installation editionTwelve()
{
    Installation installation;
    installation.categories = true;
    installation.visit = [](support::KeyFlow &flow, app::frmMdiMain &) {
        newVisitOf(flow, u"cboAddress"_s);
        // Saved before the category is chosen: the message names what is missing, and the
        // focus is at the grid, the category's button just before it.
        flow.press(u"Alt+S"_s, u"msgProcedure"_s)
            .check(u"the category asked for"_s,
                   [] {
                       return dynamic_cast<ui::ScriptedMessages &>(ui::messages()).lastText()
                              == u"Cannot save - \nNo patient category chosen: choose it with"
                                 u" Category\n"_s;
                   })
            .pressUntil(u"Shift+Tab"_s, u"cmdCategory"_s)
            .press(u"Space"_s, u"lstProcedure"_s)
            .type(u"g"_s)
            .press(u"Alt+O"_s, u"cmdCategory"_s);
    };
    installation.savedFocus = u"txtRegNo"_s;
    installation.admission = [](support::KeyFlow &flow, app::frmMdiMain &) {
        // Saved first with neither a bed nor a consultant: refused, saying what is missing.
        flow.pressUntil(u"Tab"_s, u"txtIPDNo"_s)
            .pressUntil(u"Tab"_s, u"txtName"_s)
            .type(u"ramesh kumar"_s)
            .pressUntil(u"Tab"_s, u"cboSex"_s)
            .press(u"Down"_s, u"cboSex"_s)
            .pressUntil(u"Tab"_s, u"cboAddress"_s)
            .type(u"lake road"_s)
            .pressUntil(u"Tab"_s, u"txtCondition"_s, 20)
            .type(u"fair"_s)
            .press(u"Tab"_s, u"txtProvisionalDiagnosis"_s)
            .type(u"fever"_s)
            .press(u"Alt+S"_s, u"dbcboBed"_s)
            .check(u"the bed asked for"_s,
                   [] {
                       return dynamic_cast<ui::ScriptedMessages &>(ui::messages()).lastText()
                              == u"Cannot save - \nBed or Consultant not selected\n"_s;
                   })
            .press(u"Shift+Tab"_s, u"dbcboWard"_s)
            .press(u"Down"_s, u"dbcboWard"_s)
            .press(u"Tab"_s, u"dbcboBed"_s)
            .press(u"Down"_s, u"dbcboBed"_s);
    };
    installation.admitted = [](support::KeyFlow &, app::frmMdiMain &) {};
    installation.said = {u"Cannot save - \nNo patient category chosen: choose it with Category\n"_s,
                         u"Print Bill"_s,
                         u"Cannot save - \nBed or Consultant not selected\n"_s,
                         u"Print Bill"_s};
    installation.visitCheck =
        u"SELECT COUNT(*) FROM OutDoorProcBill WHERE ProcFees = 20 AND TypeCode = 11"_s;
    return installation;
}

} // namespace

Q_DECLARE_METATYPE(Installation)

// A new installation of an edition whose desks and admission need rows no installation ships
// with, taken by the keyboard alone from the program's own start-up: the administrator sets up
// the hospital in Company Info (its name, a ward, a room with its beds, the patient categories
// where the edition takes them); then the clerk takes the first visit at the edition's desk and
// the first admission into the new ward's first bed, which the bed map then shows occupied.
class tst_new_installation : public QObject
{
    Q_OBJECT

private slots:
    void firstVisitAndAdmission_data();
    void firstVisitAndAdmission();
};

void tst_new_installation::firstVisitAndAdmission_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<Installation>("installation");
    QTest::newRow("5") << 5 << editionFive();
    QTest::newRow("7") << 7 << editionSeven();
    QTest::newRow("10") << 10 << editionTen();
    QTest::newRow("12") << 12 << editionTwelve();
}

void tst_new_installation::firstVisitAndAdmission()
{
    QFETCH(int, edition);
    QFETCH(Installation, installation);
    support::Fixture fixture;
    for (const QString &table : {u"RoomType"_s, u"Room"_s, u"Bed"_s, u"OutDoorCategory"_s})
        QCOMPARE(fixture.count(table), 0);
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    const core::Edition &row = core::edition(edition);

    support::KeyFlow flow;
    setUpTheHospital(flow, main, installation.categories);
    if (installation.masters)
        installation.masters(flow, main);
    choose(flow, main, u"mnuTransactions"_s, u"mnuTransactionsOutDoor"_s);
    flow.check(u"the desk"_s, activeIs(main, row.outdoorDesk));
    installation.visit(flow, main);
    flow.press(u"Alt+S"_s, installation.savedFocus);
    flow.press(letterOf(main.item(u"mnuIndoor"_s)).prepend(u"Alt+"_s));
    flow.check(u"the admission"_s, activeIs(main, row.admissionForm));
    installation.admission(flow, main);
    flow.press(u"Alt+S"_s);
    installation.admitted(flow, main);
    QVERIFY2(flow.run(),
             qPrintable(flow.failure() + u"\n"_s + fixture.messages().texts().join(u"\n"_s)));

    QCOMPARE(fixture.messages().texts(), installation.said);
    QCOMPARE(db::scalar(fixture.db(), u"SELECT cName FROM CompInfo"_s)->toString(),
             u"City Hospital"_s);
    QCOMPARE(fixture.count(u"RoomType"_s), 1);
    QCOMPARE(fixture.count(u"Bed"_s), 1);
    QCOMPARE(db::scalar(fixture.db(), installation.visitCheck)->toInt(), 1);
    QCOMPARE(fixture.count(u"OutDoor"_s), 1);
    QCOMPARE(fixture.count(u"Indoor"_s), 1);
    QCOMPARE(fixture.count(u"Bed"_s, u"\"Full\" <> 0"_s), 1);
    // The bed map's button of the bed acts on it and shows it occupied.
    if (row.bedMapWindow.isEmpty())
        return;
    const QWidget *map = main.openedWindow(row.bedMapWindow);
    QVERIFY(map);
    const auto buttons = core::bedButtons(edition, core::loadBedMap(fixture.db()));
    QCOMPARE(buttons.size(), 1);
    const auto *button = map->findChild<QWidget *>(
        u"%1(%2)"_s.arg(buttons.first().array).arg(buttons.first().index));
    QVERIFY(button);
    QCOMPARE(button->property("bedColour").value<QColor>(), core::bedColour(true));
}

HOSPITAL_TEST(tst_new_installation)
#include "tst_new_installation.moc"
