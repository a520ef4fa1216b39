#include "desk_driver.h"
#include "visit_samples.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <kit/data_combo.h>
#include <kit/lines/charge_grid.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using desk::Desk;

// The edition-12 desk: patients numbered afresh every financial year, their religion and card,
// the OPD unit, the visit found by its serial or its patient's number, its ticket and free drug
// form.
class tst_frmOutDoorBrisvane : public QObject
{
    Q_OBJECT

private slots:
    void visitsByKeys();
    void regNoBox_data();
    void regNoBox();
    void blnSaveGathersItsMessages_data();
    void blnSaveGathersItsMessages();
    void storedVisitComesBackWhole();
    void closedSalutationFollowsTheSex_data();
    void closedSalutationFollowsTheSex();
    void storedSalutationIsShownAsStored();
    void ticketAndFreeDrugForm_data();
    void ticketAndFreeDrugForm();
    void modesAndCommands();
    void monthlyBoxAfterTheSerial_data();
    void monthlyBoxAfterTheSerial();
    void agePeriodShownIsKept_data();
    void agePeriodShownIsKept();
    void loadedLinesKeepTheirSerialEmpty();
    void lineNamedByABlankIsStoredWithKindZero();
    void namesAreStoredAsTheDeskKeepsThem_data();
    void namesAreStoredAsTheDeskKeepsThem();
};

namespace {

const core::OutdoorRules &brisvane()
{
    return core::edition(12).outdoor;
}

QStringList visits()
{
    return desk::rows(u"SELECT SnoYear, RegNo, Name, Age, UnitCode, CasteCode, CardNo, fYear,"
                      u" OldPatientCode, PhoneNo FROM OutDoor ORDER BY VAL(PatientCode)"_s);
}

} // namespace

// A clerk at the keyboard alone: a new patient's category ticked in its list (with the file
// charge), the year's first number, with the unit, religion and card; typed again, the number
// brings the patient back as a new visit; "Go to (R)" shows the patient's latest visit, and its
// modification keeps what the desk does not show.
void tst_frmOutDoorBrisvane::visitsByKeys()
{
    support::Fixture fixture;
    desk::startEdition12(fixture);
    desk::saveYearlyVisit(u"LAST YEAR"_s, {}, u"C2"_s, u"2025"_s); // numbers restart with the year
    Desk d({}, brisvane());
    QCOMPARE(d.form.objectName(), u"frmOutDoorBrisvane"_s);
    QCOMPARE(d.form.windowTitle(), u"Out Door"_s);
    core::globals().gdblFileChargeAmount = core::Money::whole(50);
    d.box(u"txtRegNo"_s)->setFocus();
    for (int i = 0; i < 3; ++i)
        fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtNewSnoYear"_s)
        .press(u"Tab"_s, u"txtOldYear"_s) // a blank serial: a new visit
        .check(u"a new entry"_s, [&d] { return d.form.mode() == kit::DocumentWindow::NewEntry; })
        .press(u"Tab"_s, u"txtYear"_s)
        .press(u"Tab"_s, u"mskTime"_s)
        .press(u"Tab"_s, u"txtName"_s) // the salutation stays closed
        .type(u"asha devi"_s)
        .press(u"Tab"_s, u"txtFHName"_s)
        .press(u"Tab"_s, u"txtAge"_s)
        .type(u"34"_s)
        .press(u"Tab, Tab"_s, u"cboSex"_s)
        .press(u"Tab"_s, u"dbcboCaste"_s)
        .type(u"M"_s)
        .press(u"Tab"_s, u"cboAddress"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"txtRef"_s)
        .press(u"Tab"_s, u"txtCardNo"_s)
        .type(u"c-77"_s)
        .press(u"Alt+E"_s, u"lstProcedure"_s) // the categories by name: BPL first
        .press(u"Space"_s)
        .press(u"Alt+O"_s, u"txtCardNo"_s) // back where Alt+E was pressed
        .check(u"the category and the file charge"_s,
               [&d] {
                   return d.lines()
                          == QStringList{u"C|BPL|10|C1|11|"_s, u"R|Registration Fees|50|0|7|"_s};
               })
        .check(u"a picture of the desk"_s,
               [&d] {
                   d.saveScreenshot(u"outdoor-desk-edition-12.png"_s);
                   return true;
               })
        .press(u"Alt+S"_s, u"txtRegNo"_s)
        .type(u"1"_s)
        .press(u"Tab"_s, u"txtNewSnoYear"_s)
        .check(u"the patient brought back"_s,
               [&d] {
                   return d.box(u"txtName"_s)->text() == u"asha devi"_s
                          && d.lines() == QStringList{u"C|BPL|0|C1|11|"_s};
               })
        .press(u"Tab"_s, u"txtOldYear"_s)
        .press(u"Alt+S"_s, u"txtRegNo"_s)
        .check(u"a phone kept elsewhere"_s,
               [] {
                   db::run(db::connection(),
                           u"UPDATE OutDoor SET PhoneNo = '98300' WHERE SnoYear = '2'"
                           u" AND fYear = '2026'"_s);
                   return true;
               })
        .press(u"Shift+Tab"_s, u"cmdClose"_s) // the commands, from the right
        .press(u"Shift+Tab, Shift+Tab, Shift+Tab"_s, u"cmdGoto"_s)
        .press(u"Space"_s, u"txtGoto"_s)
        .type(u"1"_s)
        .press(u"Return"_s, u"cmdGoto"_s)
        .check(u"the patient's latest visit"_s,
               [&d] {
                   return d.box(u"txtNewSnoYear"_s)->text() == u"2"_s
                          && d.form.mode() == kit::DocumentWindow::View;
               })
        .press(u"Alt+M"_s, u"txtName"_s)
        .press(u"Tab, Tab"_s, u"txtAge"_s)
        .type(u"35"_s)
        .press(u"Alt+S"_s, u"txtRegNo"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(visits(),
             (QStringList{u"1|1|LAST YEAR|42|U1|2|CARD-1|2025|1|98300 12345"_s,
                          u"1|1|asha devi|34|U1|2|c-77|2026|2|"_s,
                          u"2|1|asha devi|35|U1|2|c-77|2026|2|98300"_s}));
}

void tst_frmOutDoorBrisvane::regNoBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // brought back; empty: "Invalid Reg. No."

    QTest::newRow("blank: a new patient") << QString() << QString();
    QTest::newRow("the number of this year") << u"7"_s << u"SEVENTH"_s;
    QTest::newRow("another year's number only") << u"3"_s << QString();
    QTest::newRow("leading zeros are another text") << u"007"_s << QString();
    QTest::newRow("above the next number") << u"9"_s << QString();
}

// The number typed is checked as the box is left: blank passes; one the year has brings the
// patient back (compared as text); any other stays with "Invalid Reg. No.".
void tst_frmOutDoorBrisvane::regNoBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    support::Fixture fixture;
    desk::startEdition12(fixture);
    desk::saveYearlyVisit(u"OTHER YEAR"_s, u"3"_s, u"C2"_s, u"2025"_s);
    desk::saveYearlyVisit(u"SEVENTH"_s, u"7"_s, u"C2"_s);
    Desk d({}, brisvane());
    d.type(u"txtRegNo"_s, typed);
    d.enter(u"txtNewSnoYear"_s);
    const bool passes = typed.isEmpty() || !name.isEmpty();
    QCOMPARE(fixture.messages().texts(),
             passes ? QStringList() : QStringList{u"Invalid Reg. No."_s});
    QCOMPARE(desk::focusName(), passes ? u"txtNewSnoYear"_s : u"txtRegNo"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), name);
    if (!name.isEmpty()) {
        QCOMPARE(d.box(u"txtCardNo"_s)->text(), u"CARD-1"_s);
        QCOMPARE(qobject_cast<kit::DataCombo *>(d.control(u"dbcboCaste"_s))->boundText(), u"2"_s);
        QCOMPARE(d.box(u"txtPatientCode"_s)->text(), QString());
        QCOMPARE(d.box(u"txtOldYear"_s)->text(), u"2026"_s);
    }
}

void tst_frmOutDoorBrisvane::blnSaveGathersItsMessages_data()
{
    QTest::addColumn<QString>("category"); // the line's; empty: no line
    QTest::addColumn<QString>("card");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("focus");

    QTest::newRow("a category that needs a card")
        << u"C1"_s << QString() << QStringList{u"Enter Card No."_s} << u"txtCardNo"_s;
    QTest::newRow("its card given") << u"C1"_s << u"77"_s << QStringList() << QString();
    QTest::newRow("a category without a card")
        << u"C2"_s << QString() << QStringList() << QString();
    QTest::newRow("no line: no card asked, the category asked for")
        << QString() << QString()
        << QStringList{u"No patient category chosen: choose it with Category"_s}
        << u"msgProcedure"_s;
}

// Name, card, a line; no address needed. The card is asked by the visit's category line.
void tst_frmOutDoorBrisvane::blnSaveGathersItsMessages()
{
    QFETCH(QString, category);
    QFETCH(QString, card);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);
    support::Fixture fixture;
    desk::startEdition12(fixture);
    Desk d({}, brisvane());
    d.startNewEntry();
    d.type(u"txtName"_s, u"meena"_s);
    d.type(u"txtCardNo"_s, card);
    d.addLine(u"DR. SEN"_s, 300, u"C1"_s, 3); // a doctor whose code is a category's
    if (!category.isEmpty())
        d.addLine(u"CATEGORY"_s, 10, category, 11);
    else
        d.grid()->clearLines();
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);
    if (messages.isEmpty()) {
        QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
        QCOMPARE(fixture.count(u"OutDoor"_s), 1);
        return;
    }
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"Cannot save - \n"_s + messages.join(u'\n') + u'\n'});
    QCOMPARE(desk::focusName(), focus);
    QCOMPARE(fixture.count(u"OutDoor"_s), 0);
}

// A stored visit shows its number, religion, card and category line, found by its serial typed
// as a number ("07" is 7); modified, it keeps its numbers and takes the saving workstation's
// unit.
void tst_frmOutDoorBrisvane::storedVisitComesBackWhole()
{
    support::Fixture fixture;
    desk::startEdition12(fixture);
    desk::saveYearlyVisit(u"FIRST"_s, {}, u"C2"_s);
    for (int i = 0; i < 6; ++i)
        desk::saveYearlyVisit(u"LATER %1"_s.arg(i), u"1"_s, u"C2"_s);
    Desk d({}, brisvane());
    d.showVisit(u"07"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::View));
    QCOMPARE(d.box(u"txtName"_s)->text(), u"LATER 5"_s);
    QCOMPARE(d.box(u"txtRegNo"_s)->text(), u"1"_s);
    QCOMPARE(d.box(u"txtCardNo"_s)->text(), u"CARD-1"_s);
    QCOMPARE(d.combo(u"dbcboCaste"_s)->currentText(), u"MUSLIM"_s);
    QCOMPARE(d.box(u"txtMonth"_s)->text(), QString());
    QCOMPARE(d.lines().size(), 1);
    QVERIFY(d.lines().first().endsWith(u"|GENERAL|10|C2|11|"_s));

    core::globals().gstrUnitCode = u"U4"_s;
    d.click(u"cmdModiy"_s);
    d.type(u"txtCardNo"_s, u"card-2"_s);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SnoYear, RegNo, UnitCode, CardNo, PatientCode FROM OutDoor"
                        u" WHERE Name = 'LATER 5'"_s),
             QStringList{u"7|1|U4|card-2|7"_s});
    QCOMPARE(fixture.count(u"OutDoor"_s), 7);
}

void tst_frmOutDoorBrisvane::closedSalutationFollowsTheSex_data()
{
    QTest::addColumn<QString>("keys"); // in the sex box, from Male
    QTest::addColumn<QString>("salutation");
    QTest::addColumn<QString>("sex"); // as stored
    QTest::newRow("a man") << QString() << u"Mr."_s << u"M"_s;
    QTest::newRow("a woman") << u"Down"_s << u"Mrs."_s << u"F"_s;
    QTest::newRow("a woman, then a man") << u"Down, Up"_s << u"Mr."_s << u"M"_s;
}

// By keys: a new visit's salutation, closed, is the one of the sex shown, and follows the sex the
// clerk chooses; the visit is saved with the two that showed.
void tst_frmOutDoorBrisvane::closedSalutationFollowsTheSex()
{
    QFETCH(QString, keys);
    QFETCH(QString, salutation);
    QFETCH(QString, sex);
    support::Fixture fixture;
    desk::startEdition12(fixture);
    Desk d({}, brisvane());
    d.box(u"txtRegNo"_s)->setFocus();
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    const auto salutationShown = [&d](const QString &shown) {
        return [&d, shown] {
            return d.combo(u"cboSalutation"_s)->currentText() == shown
                   && !d.enabled(u"cboSalutation"_s);
        };
    };
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtNewSnoYear"_s)
        .press(u"Tab"_s, u"txtOldYear"_s) // a blank serial: a new visit
        .press(u"Tab"_s, u"txtYear"_s)
        .press(u"Tab"_s, u"mskTime"_s)
        .press(u"Tab"_s, u"txtName"_s)
        .type(u"ram kumar"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"cboSex"_s)
        .check(u"a man's salutation"_s, salutationShown(u"Mr."_s));
    if (!keys.isEmpty())
        flow.press(keys, u"cboSex"_s);
    flow.check(u"the salutation of the sex chosen"_s, salutationShown(salutation))
        .press(u"Tab"_s, u"dbcboCaste"_s)
        .type(u"H"_s)
        .press(u"Tab"_s, u"cboAddress"_s)
        .press(u"Tab, Tab, Tab, Tab"_s, u"txtRef"_s)
        .press(u"Alt+E"_s, u"lstProcedure"_s)
        .press(u"Down, Space"_s)
        .press(u"Alt+O"_s, u"txtRef"_s)
        .press(u"Alt+S"_s, u"txtRegNo"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(desk::rows(u"SELECT Salutation, Name, Sex FROM OutDoor"_s),
             QStringList{salutation + u"|ram kumar|"_s + sex});
}

// A salutation stored with a visit shows as stored, whatever its sex: the visit shown, and its
// patient brought back by the number for a new visit.
void tst_frmOutDoorBrisvane::storedSalutationIsShownAsStored()
{
    support::Fixture fixture;
    desk::startEdition12(fixture);
    desk::saveYearlyVisit(u"RAVI"_s, {}, u"C2"_s);
    db::run(db::connection(), u"UPDATE OutDoor SET Salutation = 'Master.'"_s);
    Desk d({}, brisvane());
    d.showVisit(u"1"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"RAVI"_s);
    QCOMPARE(d.combo(u"cboSalutation"_s)->currentText(), u"Master."_s);
    d.click(u"cmdCancel"_s);
    QCOMPARE(d.combo(u"cboSalutation"_s)->currentText(), u"Mr."_s); // a new visit's
    d.type(u"txtRegNo"_s, u"1"_s);
    d.enter(u"txtNewSnoYear"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"RAVI"_s);
    QCOMPARE(d.combo(u"cboSalutation"_s)->currentText(), u"Master."_s);
}

void tst_frmOutDoorBrisvane::ticketAndFreeDrugForm_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("afterSave");
    QTest::addColumn<QStringList>("freeForm"); // Print Free Form on the visit shown

    QTest::newRow("a category with the free drug form")
        << u"C1"_s << QStringList{u"Outdoor Ticket 1 2026"_s, u"Free Drug Form 1 2026"_s}
        << QStringList{u"Free Drug Form 1 2026"_s};
    QTest::newRow("one without") << u"C2"_s << QStringList{u"Outdoor Ticket 1 2026"_s}
                                 << QStringList();
}

// "Print Bill" after a save prints the ticket of the visit, then the free drug form when its
// category asks for it; "Print &Bill" prints the ticket alone after asking, "Print &Free Form"
// the form alone without asking, each for the visit shown.
void tst_frmOutDoorBrisvane::ticketAndFreeDrugForm()
{
    QFETCH(QString, category);
    QFETCH(QStringList, afterSave);
    QFETCH(QStringList, freeForm);
    support::Fixture fixture;
    desk::startEdition12(fixture);
    Desk d({}, brisvane());
    d.click(u"cmdPrintBill"_s); // nothing shown: nothing printed, nothing asked
    d.click(u"cmdPrintFreeForm"_s);
    QCOMPARE(fixture.messages().texts(), QStringList());
    d.startNewEntry();
    d.type(u"txtName"_s, u"meena"_s);
    d.type(u"txtCardNo"_s, u"77"_s);
    d.addLine(u"DR. SEN"_s, 300, u"C1"_s, 3); // the card and the form follow the category line
    d.addLine(u"CATEGORY"_s, 10, category, 11);
    fixture.messages().planAnswer(ui::Answer::Yes);
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.printer().pagedNames, afterSave);

    fixture.printer().pagedNames.clear();
    d.showVisit(u"1"_s);
    fixture.messages().planAnswer(ui::Answer::Yes);
    d.click(u"cmdPrintBill"_s);
    QCOMPARE(fixture.printer().pagedNames, QStringList{u"Outdoor Ticket 1 2026"_s});
    fixture.printer().pagedNames.clear();
    d.click(u"cmdPrintFreeForm"_s);
    QCOMPARE(fixture.printer().pagedNames, freeForm);
    QCOMPARE(fixture.messages().texts(), (QStringList{u"Print Bill"_s, u"Print Bill"_s}));
}

// The commands by mode and rights: Reg. No. open where no visit is entered; without the add
// right a new entry offers Modify; Go to and print always shown; time and card open always;
// Category and Remove the only charge buttons, open to a visit entered or modified.
void tst_frmOutDoorBrisvane::modesAndCommands()
{
    support::Fixture fixture;
    desk::startEdition12(fixture);
    desk::saveYearlyVisit(u"SHOWN"_s, {}, u"C2"_s);
    fixture.addUser(u"5"_s, u"CLERK"_s, u"clerk"_s, u"secret"_s);
    fixture.grantRights(u"5"_s, u"T01"_s, {true, false, true, false});
    fixture.loginAs(u"5"_s, u"CLERK"_s);
    Desk d({}, brisvane());
    const QStringList always{
        u"cmdGotoSN"_s, u"cmdGoto"_s, u"cmdPrintBill"_s, u"cmdPrintFreeForm"_s, u"cmdFirst"_s};
    const QStringList commands{u"cmdSave"_s,
                               u"cmdCancel"_s,
                               u"cmdClose"_s,
                               u"cmdModiy"_s,
                               u"cmdAdmit"_s,
                               u"cmdPrint"_s,
                               u"cmdRegistrationCard"_s};
    const QStringList leftOut{u"txtPhone"_s,
                              u"txtNationality"_s,
                              u"txtRegistrationNo"_s,
                              u"txtReceiptByName"_s,
                              u"txtMonth"_s,
                              u"dtpDate"_s,
                              u"txtTotal"_s,
                              u"txtTotalAmount"_s};
    QCOMPARE(d.shownAmong(leftOut), QStringList());
    QCOMPARE(d.shownAmong(always), always);
    QVERIFY(d.shown(u"txtDiscount"_s));
    QVERIFY(!d.enabled(u"cboSalutation"_s));
    QVERIFY(d.enabled(u"txtRegNo"_s));
    QCOMPARE(d.shownAmong(commands), QStringList{u"cmdClose"_s});

    d.showVisit(u"1"_s);
    QCOMPARE(d.shownAmong(commands), (QStringList{u"cmdCancel"_s, u"cmdModiy"_s, u"cmdAdmit"_s}));
    QVERIFY(!d.enabled(u"txtRegNo"_s));
    QVERIFY(d.enabled(u"mskTime"_s) && d.enabled(u"txtCardNo"_s));
    QVERIFY(!d.enabled(u"txtDiscount"_s));
    const QStringList charges{u"cmdCategory"_s,
                              u"cmdConsult"_s,
                              u"cmdProcedure"_s,
                              u"cmdInvestigation"_s,
                              u"cmdVaccine"_s,
                              u"cmdRemove"_s};
    QCOMPARE(d.shownAmong(charges), (QStringList{u"cmdCategory"_s, u"cmdRemove"_s}));
    QVERIFY(!d.enabled(u"cmdCategory"_s) && !d.enabled(u"msgProcedure"_s));
    d.click(u"cmdModiy"_s);
    QCOMPARE(desk::focusName(), u"txtName"_s);
    QVERIFY(d.enabled(u"txtDiscount"_s));
    QCOMPARE(d.shownAmong(charges), (QStringList{u"cmdCategory"_s, u"cmdRemove"_s}));
    QVERIFY(d.enabled(u"cmdCategory"_s));
    QVERIFY(!d.enabled(u"cboSalutation"_s));
    d.click(u"cmdCancel"_s);
    QCOMPARE(desk::focusName(), u"txtRegNo"_s);

    d.startNewEntry(); // no add right
    QCOMPARE(d.shownAmong(commands), (QStringList{u"cmdClose"_s, u"cmdModiy"_s}));
    QVERIFY(d.enabled(u"txtRegNo"_s));
    QVERIFY(!d.enabled(u"fraDetail"_s));
    QCOMPARE(d.shownAmong(always), always);
}

void tst_frmOutDoorBrisvane::monthlyBoxAfterTheSerial_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QString>("month"); // the monthly box once the serial is left
    QTest::newRow("a stored visit: emptied") << u"1"_s << QStringList() << QString();
    QTest::newRow("the next serial: emptied") << u"4"_s << QStringList() << QString();
    QTest::newRow("a serial below the next with no visit: told, kept")
        << u"2"_s << QStringList{u"Invalid Yearly Serial No"_s} << u"5"_s;
}

// The desk never shows the monthly serial, and empties its box as the serial box is left, unless
// the serial was told wrong.
void tst_frmOutDoorBrisvane::monthlyBoxAfterTheSerial()
{
    QFETCH(QString, serial);
    QFETCH(QStringList, told);
    QFETCH(QString, month);
    support::Fixture fixture;
    desk::startEdition12(fixture);
    for (const QString &name : {u"FIRST"_s, u"SECOND"_s, u"THIRD"_s})
        desk::saveYearlyVisit(name, {}, u"C2"_s);
    for (const QString &table : {u"OutDoor"_s, u"OutDoorProc"_s, u"OutDoorProcBill"_s})
        db::run(db::connection(), u"DELETE FROM "_s + table + u" WHERE SnoYear = '2'"_s);
    Desk d({}, brisvane());
    d.type(u"txtNewSnoYear"_s, serial);
    d.box(u"txtMonth"_s)->setText(u"5"_s);
    d.enter(u"txtOldYear"_s);
    QCOMPARE(fixture.messages().texts(), told);
    QCOMPARE(d.box(u"txtMonth"_s)->text(), month);
}

void tst_frmOutDoorBrisvane::agePeriodShownIsKept_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("by the patient's number") << u"txtRegNo"_s;
    QTest::newRow("by an earlier serial") << u"txtYear"_s;
}

// A returning patient brought back by his number or an earlier serial is copied from the visit
// he is found by, his age in years; the age period the box shows ("Months") stays, and is saved.
void tst_frmOutDoorBrisvane::agePeriodShownIsKept()
{
    QFETCH(QString, box);
    support::Fixture fixture;
    desk::startEdition12(fixture);
    desk::saveYearlyVisit(u"BABY"_s, {}, u"C2"_s);
    db::run(db::connection(), u"UPDATE OutDoor SET AgePeriod = 'Years', Age = '7'"_s);
    Desk d({}, brisvane());
    if (box == u"txtYear") {
        d.type(u"txtNewSnoYear"_s, {});
        d.enter(u"txtOldYear"_s);
    }
    d.combo(u"cboPeriod"_s)->setCurrentText(u"Months"_s);
    d.type(box, u"1"_s);
    if (box == u"txtRegNo") {
        d.enter(u"txtNewSnoYear"_s);
        d.enter(u"txtOldYear"_s); // a blank serial: a new visit
    }
    d.enter(u"txtName"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"BABY"_s);
    QCOMPARE(d.box(u"txtAge"_s)->text(), u"7"_s);
    QCOMPARE(d.combo(u"cboPeriod"_s)->currentText(), u"Months"_s);
    if (d.lines().isEmpty())
        d.addLine(u"GENERAL"_s, 20, u"C2"_s, 11);
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SnoYear, Age, AgePeriod FROM OutDoor ORDER BY VAL(SnoYear)"_s),
             (QStringList{u"1|7|Years"_s, u"2|7|Months"_s}));
}

// A stored visit's lines come back with their serial column empty and their centre as stored.
void tst_frmOutDoorBrisvane::loadedLinesKeepTheirSerialEmpty()
{
    support::Fixture fixture;
    desk::startEdition12(fixture);
    desk::saveYearlyVisit(u"ASHA"_s, {}, u"C2"_s);
    Desk d({}, brisvane());
    d.showVisit(u"1"_s);
    QCOMPARE(d.lines().size(), 1);
    QCOMPARE(d.grid()->cell(1, kit::LineRole::Serial), QString());
    QCOMPARE(d.grid()->cell(1, kit::LineRole::Centre), QString());
}

// A line whose name is a blank is stored, with kind 0 when it carries none; a line without a
// name is passed over.
void tst_frmOutDoorBrisvane::lineNamedByABlankIsStoredWithKindZero()
{
    support::Fixture fixture;
    desk::startEdition12(fixture);
    Desk d({}, brisvane());
    d.startNewEntry();
    d.fillPatient(u"ASHA"_s, u"LAKE ROAD"_s);
    d.addLine(u"GENERAL"_s, 20, u"C2"_s, 11);
    d.addLine(u" "_s, 5, {}, 0);
    d.addLine({}, 0, {}, 0);
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SlNo, ProcCode, ProcFees, TypeCode FROM OutDoorProcBill"
                        u" ORDER BY SlNo"_s),
             (QStringList{u"1|C2|20|11"_s, u"2||5|0"_s}));
}

void tst_frmOutDoorBrisvane::namesAreStoredAsTheDeskKeepsThem_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("stored"); // name, F/H name, first address line
    QTest::newRow("edition 12: as typed") << 12 << u"asha Devi|ram Lal|lake Road"_s;
    QTest::newRow("edition 10: the names in capitals") << 10 << u"ASHA DEVI|RAM LAL|lake Road"_s;
    QTest::newRow("edition 1: in capitals") << 1 << u"ASHA DEVI|RAM LAL|LAKE ROAD"_s;
}

// The name, the father's or husband's name and the first address line as each desk keeps them:
// the edition-12 desk as typed (a name in the Hindi font keeps its letters), the others in
// capitals.
void tst_frmOutDoorBrisvane::namesAreStoredAsTheDeskKeepsThem()
{
    QFETCH(int, edition);
    QFETCH(QString, stored);
    support::Fixture fixture;
    desk::startEdition12(fixture);
    fixture.setEdition(edition);
    Desk d({}, core::edition(edition).outdoor);
    d.startNewEntry();
    d.type(u"txtFHName"_s, u"ram Lal"_s);
    d.fillPatient(u"asha Devi"_s, u"lake Road"_s);
    d.addLine(u"GENERAL"_s, 20, u"C2"_s, 11);
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(desk::rows(u"SELECT Name, FHName, Add1 FROM OutDoor"_s), QStringList{stored});
}

HOSPITAL_TEST(tst_frmOutDoorBrisvane)
#include "tst_frmOutDoorBrisvane.moc"
