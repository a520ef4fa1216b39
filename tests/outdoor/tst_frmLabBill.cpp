#include "desk_driver.h"

#include <core/registry/outdoor_rules.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <outdoor/charge_store.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using desk::Desk;

// The lab edition's cash receipt desk driven by its control names: the visit in the plain
// tables with fees typed in, a returning patient, typed lines among the pick lists, the modes.
class tst_frmLabBill : public QObject
{
    Q_OBJECT

private slots:
    void visitWithTypedFeesIsStored();
    void returningPatientIsCopiedFromTheFirstVisit();
    void typedProcedureSurvivesThePickListsAndReloads();
    void userWithoutRightsTypesOnlyTheSerials();
    void feeBoxKeys_data();
    void feeBoxKeys();
    void procedureKeys_data();
    void procedureKeys();
    void feeBoxOpensAsTheGridTakesTheFocus_data();
    void feeBoxOpensAsTheGridTakesTheFocus();
    void feeBoxTypesIntoTheProcedureSearch_data();
    void feeBoxTypesIntoTheProcedureSearch();
    void keysAloneTakeAVisit();
    void tabFollowsThePatientBlock();
    void lineNamedByABlankIsStored();
    void findsShowTheNumbersANewVisitExpects();
    void lastRegistrationLooksAtEveryYear();
};

namespace {

struct LabDesk : Desk
{
    LabDesk()
        : Desk(opening(), core::labCashDesk())
    {}

    static core::OpenFor opening()
    {
        core::OpenFor openFor;
        openFor.mode = core::OpenMode::Lab; // as the Lab command opens it
        return openFor;
    }
};

void startIn2026(support::Fixture &fixture)
{
    fixture.setEdition(5);
    core::globals().gstrCurrentYear = u"2026"_s;
}

void addRegistration(const QString &code, const QString &number, const QString &name)
{
    db::run(db::connection(),
            u"INSERT INTO Registration (Code, RegistrationNo, Salutation, Name, Age, AgePeriod,"
            u" Sex, FHName, Add1, Add2, Add3) VALUES (?, ?, 'Shri', ?, '40', 'Years', 'f', '',"
            u" 'LAKE ROAD', '', '')"_s,
            {code, number, name});
}

// A new entry of the patient with a DRESSING line of 50.
void startVisit(LabDesk &d, const QString &name)
{
    d.startNewEntry();
    d.fillPatient(name, u"hill road"_s);
    d.addLine(u"DRESSING"_s, 50, u"P1"_s, 1);
}

void saveWithoutPrinting(LabDesk &d, support::Fixture &fixture)
{
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    d.click(u"cmdSave"_s);
}

// A new entry with the lines 100, no fee yet (an investigation's, still to be typed) and 50,
// the grid given the focus: a new entry starts at the first fee.
kit::ChargeGrid *threeLines(LabDesk &d)
{
    d.startNewEntry();
    d.fillPatient(u"ravi"_s, u"park street"_s);
    d.addLine(u"BLOOD SUGAR"_s, 100, u"I1"_s, 4);
    d.addLine(u"HAEMOGRAM"_s, 0, u"I2"_s, 4);
    d.addLine(u"DRESSING"_s, 50, u"P1"_s, 1);
    kit::ChargeGrid *grid = d.grid();
    grid->setAmount(2, {});
    grid->setFocus(Qt::TabFocusReason);
    return grid;
}

// The procedure box of the line opens as the grid takes the focus on its procedure cell, not as
// the cell is entered.
void openProcedureBox(LabDesk &d, int row)
{
    d.grid()->setCurrentCell(row, 1);
    QVERIFY(!d.box(u"txtProcedure"_s)->isVisible());
    d.enter(u"txtRemarks"_s);
    d.grid()->setFocus(Qt::TabFocusReason);
}

} // namespace

void tst_frmLabBill::visitWithTypedFeesIsStored()
{
    support::Fixture fixture;
    startIn2026(fixture);
    desk::addCentre(u"C1"_s, u"CITY LAB"_s);
    desk::addInvestigation(u"I1"_s, u"BLOOD SUGAR"_s);
    desk::addInvestigation(u"I2"_s, u"HAEMOGRAM"_s);
    desk::addRate(u"C1"_s, u"I1"_s, 90); // the lab types its own fee
    addRegistration(u"7"_s, u"R7"_s, u"MEERA DAS"_s);
    LabDesk d;
    QCOMPARE(d.form.windowTitle(), u"Cash Receipt"_s);
    QCOMPARE(core::formName(&d.form), u"frmLabBill"_s);
    QCOMPARE(d.box(u"txtNewSnoYear"_s)->text(), u"1"_s); // the next free serial
    QVERIFY(!d.shown(u"cmdConsult"_s) && !d.shown(u"cmdProcedure"_s));

    d.showVisit(u"1"_s); // not stored: a new entry
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    QVERIFY(d.shown(u"cmdClose"_s) && d.shown(u"cmdSave"_s) && !d.enabled(u"fraDiscount"_s));
    d.type(u"txtRegistrationNo"_s, u" R7 "_s);
    d.enter(u"txtOldYear"_s); // the registration fills the empty name
    QCOMPARE(d.box(u"txtName"_s)->text(), u"MEERA DAS"_s);
    QCOMPARE(d.combo(u"cboSex"_s)->currentText(), u"Male"_s); // only "F" is female
    desk::whenPickingInvestigations({{1, u"BLOOD SUGAR"_s}, {1, u"HAEMOGRAM"_s}});
    d.click(u"cmdInvestigation"_s);
    QCOMPARE(d.lines(), (QStringList{u"I|BLOOD SUGAR||I1|4|C1"_s, u"I|HAEMOGRAM||I2|4|C1"_s}));
    // Tab from the button into the grid opens the first line's fee; Enter goes down the fees.
    QApplication::setActiveWindow(&d.form); // back from the pick list
    d.enter(u"cmdInvestigation"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(desk::focusName(), u"txtAmount"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"120"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(d.grid()->Row(), 2);
    QTest::keyClicks(QApplication::focusWidget(), u"80.5"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(d.box(u"txtTotal"_s)->text(), u"200.5"_s);
    d.saveScreenshot(u"lab-desk.png"_s);
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    d.click(u"cmdSave"_s);

    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(fixture.count(u"Registration"_s), 1); // linked, never written
    QCOMPARE(fixture.count(u"OutDoorInvestigationOnly"_s), 0);
    QCOMPARE(desk::rows(u"SELECT SnoYear, PatientCode, OldPatientCode, Year, fYear, Name,"
                        u" Salutation, Sex, Add1, RegNo, RefDr FROM OutDoor"_s),
             QStringList{u"1|1|1|2026|2026|MEERA DAS|Shri|M|LAKE ROAD|7|"_s});
    QCOMPARE(desk::rows(u"SELECT SlNo, ProcCode, ProcFees, TypeCode, ShowedToDoctor"
                        u" FROM OutDoorProcBill ORDER BY SlNo"_s),
             (QStringList{u"1|I1|120|4|0"_s, u"2|I2|80.5|4|0"_s}));
    QCOMPARE(desk::rows(u"SELECT SnoYear, SnoOldYear, BillFees, Discount, Printed FROM"
                        u" OutDoorProc"_s),
             QStringList{u"1|1|200.5|0|0"_s});
    // Cleared for the next visit, whose serial is shown.
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::View));
    QCOMPARE(d.box(u"txtNewSnoYear"_s)->text(), u"2"_s);
    QCOMPARE(d.box(u"txtYear"_s)->text(), u"2"_s);
}

void tst_frmLabBill::returningPatientIsCopiedFromTheFirstVisit()
{
    support::Fixture fixture;
    startIn2026(fixture);
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50);
    LabDesk d;
    startVisit(d, u"asha rao"_s);
    saveWithoutPrinting(d, fixture);

    // The next visit starts from the first visit's serial; the age period stays as shown.
    d.showVisit(u"2"_s);
    auto *period = d.form.findChild<QComboBox *>(u"cboPeriod"_s);
    period->setCurrentText(u"Months"_s);
    d.type(u"txtYear"_s, u"1"_s);
    d.enter(u"dtpDate"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(d.box(u"txtName"_s)->text(), u"ASHA RAO"_s);
    QCOMPARE(period->currentText(), u"Months"_s);
    QCOMPARE(d.box(u"txtOldPatientCode"_s)->text(), u"1"_s);
    QCOMPARE(d.grid()->Rows(), 1);
    d.addLine(u"DRESSING"_s, 60, u"P1"_s, 1);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SnoYear, PatientCode, OldPatientCode, Name FROM OutDoor"
                        u" ORDER BY SnoYear"_s),
             (QStringList{u"1|1|1|ASHA RAO"_s, u"2|2|1|ASHA RAO"_s}));
    QCOMPARE(desk::rows(u"SELECT SnoYear, SnoOldYear, BillFees FROM OutDoorProc"
                        u" ORDER BY SnoYear"_s),
             (QStringList{u"1|1|50"_s, u"2|1|60"_s}));
    // "01" is not the visit numbered 1; the not-found check reads the old serial's box.
    d.showVisit(u"01"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(d.box(u"txtName"_s)->text(), QString());
}

void tst_frmLabBill::typedProcedureSurvivesThePickListsAndReloads()
{
    support::Fixture fixture;
    startIn2026(fixture);
    desk::addCentre(u"C1"_s, u"CITY LAB"_s);
    desk::addInvestigation(u"I1"_s, u"BLOOD SUGAR"_s);
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50, false);
    LabDesk d;
    d.startNewEntry();
    d.fillPatient(u"ravi"_s, u"park street"_s);
    kit::ChargeGrid *grid = d.grid();
    grid->setRows(3); // a line typed by name and an empty one
    grid->setFocus(Qt::TabFocusReason);
    openProcedureBox(d, 1);
    QTest::keyClicks(d.box(u"txtProcedure"_s), u"dre"_s);
    QTest::keyClick(d.box(u"txtProcedure"_s), Qt::Key_Return);
    QCOMPARE(d.lines().value(0), u"|DRESSING|50|P1||"_s);

    for (const bool ok : {false, true}) { // Cancel tidies as OK does
        desk::whenPickingInvestigations({{1, u"BLOOD SUGAR"_s}}, ok);
        d.click(u"cmdInvestigation"_s);
        QApplication::setActiveWindow(&d.form);
    }
    QCOMPARE(d.lines(), (QStringList{u"|DRESSING|50|P1||"_s, u"I|BLOOD SUGAR||I1|4|C1"_s}));
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SlNo, ProcCode, TypeCode FROM OutDoorProcBill ORDER BY SlNo"_s),
             (QStringList{u"1|P1|0"_s, u"2|I1|4"_s}));

    d.showVisit(u"1"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::View));
    QCOMPARE(d.lines().value(0), u"P|DRESSING|50|P1|0|"_s);
}

// No T01 row: the serials can be typed, a new entry opens without Save and the patient stays
// locked; a stored visit shows without Modify and Print.
void tst_frmLabBill::userWithoutRightsTypesOnlyTheSerials()
{
    support::Fixture fixture;
    startIn2026(fixture);
    fixture.addUser(u"5"_s, u"CLERK"_s, u"clerk"_s, u"secret"_s);
    fixture.loginAs(u"5"_s, u"CLERK"_s);
    LabDesk d;
    d.showVisit(u"1"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    QVERIFY(d.enabled(u"fraYearlySlNo"_s) && d.enabled(u"fraNewSerialNo"_s));
    QVERIFY(!d.enabled(u"fraDetail"_s) && !d.enabled(u"fraProcedure"_s));
    QVERIFY(!d.shown(u"cmdSave"_s) && !d.shown(u"cmdModiy"_s) && !d.shown(u"cmdPrint"_s));
    QVERIFY(d.shown(u"cmdClose"_s));
    QCOMPARE(d.form.escapeButton()->objectName(), u"cmdClose"_s);
}

void tst_frmLabBill::feeBoxKeys_data()
{
    QTest::addColumn<int>("from"); // the line whose fee box is open
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");   // as a key sequence writes it
    QTest::addColumn<QString>("focus"); // then
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shows"); // the fee box, when it has the focus
    QTest::addColumn<QString>("fees");
    QTest::addColumn<QString>("total");

    const QString amount = u"txtAmount"_s;
    // Lines: 100, no fee yet, 50. The total counts a fee being typed as its box holds it.
    QTest::newRow("Enter takes the leading number, down a line")
        << 2 << u"12a"_s << u"Return"_s << amount << 3 << u"50"_s << u"100|12|50"_s << u"162"_s;
    QTest::newRow("Down, a text without a number is 0")
        << 2 << u"abc"_s << u"Down"_s << amount << 3 << u"50"_s << u"100|0|50"_s << u"150"_s;
    QTest::newRow("Up") << 2 << u"7"_s << u"Up"_s << amount << 1 << u"100"_s << u"100|7|50"_s
                        << u"157"_s;
    QTest::newRow("Shift+Enter goes up") << 2 << u"7.5"_s << u"Shift+Return"_s << amount << 1
                                         << u"100"_s << u"100|7.5|50"_s << u"157.5"_s;
    QTest::newRow("Ctrl+Left goes up")
        << 3 << u"60"_s << u"Ctrl+Left"_s << amount << 2 << QString() << u"100||60"_s << u"160"_s;
    QTest::newRow("Enter on the last line stays there")
        << 3 << u"60"_s << u"Return"_s << amount << 3 << u"60"_s << u"100||60"_s << u"160"_s;
    QTest::newRow("at most ten characters")
        << 3 << u"12345678901"_s << u"Return"_s << amount << 3 << u"1234567890"_s
        << u"100||1234567890"_s << u"1234567990"_s;
    QTest::newRow("Down on the last line keeps the typing")
        << 3 << u"60"_s << u"Down"_s << amount << 3 << u"60"_s << u"100||50"_s << u"160"_s;
    QTest::newRow("Shift+Enter on the first line keeps the typing")
        << 1 << u"5"_s << u"Shift+Return"_s << amount << 1 << u"5"_s << u"100||50"_s << u"55"_s;
    QTest::newRow("Escape puts the fee back") << 1 << u"5"_s << u"Esc"_s << u"msgProcedure"_s << 1
                                              << QString() << u"100||50"_s << u"150"_s;
}

// The fee box walks the fees a line at a time and takes any text, read by its leading number.
void tst_frmLabBill::feeBoxKeys()
{
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(QString, focus);
    QFETCH(int, row);
    QFETCH(QString, shows);
    QFETCH(QString, fees);
    QFETCH(QString, total);
    support::Fixture fixture;
    startIn2026(fixture);
    LabDesk d;
    kit::ChargeGrid *grid = threeLines(d);
    QCOMPARE(desk::focusName(), u"txtAmount"_s);
    QCOMPARE(grid->Row(), 1);
    grid->setCurrentCell(from, 2);

    QTest::keyClicks(QApplication::focusWidget(), typed);
    if (typed == u"12a")
        QCOMPARE(d.box(u"txtAmount"_s)->text(), u"12A"_s); // letters in capitals
    const QKeyCombination pressed = QKeySequence(key)[0];
    QTest::keyClick(QApplication::focusWidget(), pressed.key(), pressed.keyboardModifiers());
    QCOMPARE(desk::focusName(), focus);
    QCOMPARE(grid->Row(), row);
    QCOMPARE(grid->Col(), 2);
    if (focus == u"txtAmount")
        QCOMPARE(d.box(u"txtAmount"_s)->text(), shows);
    QStringList cells;
    for (int line = 1; line < grid->Rows(); ++line)
        cells << grid->TextMatrix(line, 2);
    QCOMPARE(cells.join(u'|'), fees);
    QCOMPARE(d.box(u"txtTotal"_s)->text(), total);
}

void tst_frmLabBill::procedureKeys_data()
{
    QTest::addColumn<int>("from"); // the line whose procedure box is open
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keys");  // as a key sequence writes them
    QTest::addColumn<QString>("focus"); // then
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("fees");

    const QString procedure = u"txtProcedure"_s;
    const QString grid = u"msgProcedure"_s;
    const QString names = u"BLOOD SUGAR|HAEMOGRAM|DRESSING"_s;
    const QString fees = u"100||50"_s;
    // Lines: 100, no fee yet, 50. Esc first leaves the grid itself with the focus; a procedure
    // cell entered on the grid opens no box.
    QTest::newRow("grid: Shift+Enter goes up to the procedure")
        << 2 << QString() << u"Esc, Shift+Return"_s << grid << 1 << 1 << names << fees;
    QTest::newRow("grid: Ctrl+Left on the first line stays")
        << 1 << QString() << u"Esc, Ctrl+Left"_s << grid << 1 << 1 << names << fees;
    QTest::newRow("grid: Shift+Enter from the fee goes to its procedure")
        << 2 << QString() << u"Return, Esc, Shift+Return"_s << grid << 2 << 1 << names << fees;
    QTest::newRow("grid: Enter from the procedure opens the fee box")
        << 2 << QString() << u"Esc, Return"_s << u"txtAmount"_s << 2 << 2 << names << fees;
    QTest::newRow("box: Shift+Enter goes to the fee above")
        << 2 << QString() << u"Shift+Return"_s << u"txtAmount"_s << 1 << 2 << names << fees;
    QTest::newRow("box: Shift+Enter on the first line stays open")
        << 1 << QString() << u"Shift+Return"_s << procedure << 1 << 1 << names << fees;
    QTest::newRow("box: Down moves the line and closes the box")
        << 1 << QString() << u"Down"_s << grid << 2 << 1 << names << fees;
    QTest::newRow("box: Up moves the line and closes the box")
        << 3 << QString() << u"Up"_s << grid << 2 << 1 << names << fees;
    QTest::newRow("box: Up on the first line stays open")
        << 1 << QString() << u"Up"_s << procedure << 1 << 1 << names << fees;
    QTest::newRow("box: Down on the last line stays open")
        << 3 << QString() << u"Down"_s << procedure << 3 << 1 << names << fees;
    QTest::newRow("box: Down takes the typed procedure and its fee")
        << 2 << u"ecg"_s << u"Esc, Down"_s << grid << 3 << 1 << u"BLOOD SUGAR|ECG|DRESSING"_s
        << u"100|200|50"_s;
}

// The procedure box and the grid's own keys in the procedure column.
void tst_frmLabBill::procedureKeys()
{
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, names);
    QFETCH(QString, fees);
    support::Fixture fixture;
    startIn2026(fixture);
    desk::addProcedure(u"P2"_s, u"ECG"_s, 200, false);
    LabDesk d;
    kit::ChargeGrid *grid = threeLines(d);
    openProcedureBox(d, from);
    QCOMPARE(desk::focusName(), u"txtProcedure"_s);

    QTest::keyClicks(QApplication::focusWidget(), typed);
    const QKeySequence sequence(keys);
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keyClick(
            QApplication::focusWidget(), sequence[i].key(), sequence[i].keyboardModifiers());
    QCOMPARE(desk::focusName(), focus);
    QCOMPARE(grid->Row(), row);
    QCOMPARE(grid->Col(), col);
    QStringList cells[2];
    for (int line = 1; line < grid->Rows(); ++line) {
        cells[0] << grid->TextMatrix(line, 1);
        cells[1] << grid->TextMatrix(line, 2);
    }
    QCOMPARE(cells[0].join(u'|'), names);
    QCOMPARE(cells[1].join(u'|'), fees);
}

void tst_frmLabBill::feeBoxOpensAsTheGridTakesTheFocus_data()
{
    QTest::addColumn<QString>("mark");  // the line's amount-edit mark
    QTest::addColumn<bool>("byButton"); // the grid is entered from the Investigation button
    QTest::addColumn<QString>("focus"); // then
    QTest::newRow("a fee the clerk may type") << u"N"_s << false << u"txtAmount"_s;
    QTest::newRow("a picked line's fee") << u"0"_s << false << u"msgProcedure"_s;
    QTest::newRow("from the Investigation button, any fee") << u"0"_s << true << u"txtAmount"_s;
}

// The grid taking the focus on a fee opens its box only on a fee the clerk may type ("N"), or
// when it is entered from the Investigation button, whose lines' fees are typed next; entering
// a fee cell on the grid opens it on every line.
void tst_frmLabBill::feeBoxOpensAsTheGridTakesTheFocus()
{
    QFETCH(QString, mark);
    QFETCH(bool, byButton);
    QFETCH(QString, focus);
    support::Fixture fixture;
    startIn2026(fixture);
    LabDesk d;
    kit::ChargeGrid *grid = threeLines(d);
    d.enter(u"txtRemarks"_s);
    grid->setCurrentCell(2, 2);
    grid->setCell(2, kit::LineRole::Mark, mark);
    support::KeyFlow flow;
    if (byButton) {
        flow.press(u"Tab"_s, u"cmdInvestigation"_s).press(u"Tab"_s, focus);
    } else { // back from the command after the grid
        d.button(u"cmdSave"_s)->setFocus(Qt::OtherFocusReason);
        flow.press(u"Shift+Tab"_s, focus);
    }
    if (focus == u"msgProcedure")
        flow.press(u"Down"_s, u"txtAmount"_s); // the next fee entered
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_frmLabBill::feeBoxTypesIntoTheProcedureSearch_data()
{
    QTest::addColumn<QStringList>("feeKeys"); // pressed in the first line's fee box
    QTest::addColumn<int>("line");            // whose procedure box is typed into next
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // the procedure the line takes
    QTest::newRow("Backspace takes letters off the search")
        << QStringList{u"Backspace, Backspace"_s} << 1 << u"i"_s << u"BLOOD URIC ACID"_s;
    QTest::newRow("a fee typed goes on the search, and comes off it")
        << QStringList{u"1, 5, 0"_s,
                       u"Backspace, Backspace, Backspace, Backspace"_s,
                       u"Backspace"_s}
        << 1 << u"i"_s << u"BLOOD URIC ACID"_s;
    QTest::newRow("another line starts afresh")
        << QStringList{u"1, 5, 0"_s} << 2 << u"r"_s << u"RBC COUNT"_s;
}

// The procedure box keeps its search text on its line, and the fee box's keys type into it: "BL",
// Enter takes BLOOD UREA and opens the fee box; what is typed there goes on the search, which the
// procedure box goes on from when it opens on the same line again. On another line the typing
// starts afresh.
void tst_frmLabBill::feeBoxTypesIntoTheProcedureSearch()
{
    QFETCH(QStringList, feeKeys);
    QFETCH(int, line);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    support::Fixture fixture;
    startIn2026(fixture);
    desk::addProcedure(u"P2"_s, u"BLOOD UREA"_s, 120, false);
    desk::addProcedure(u"P3"_s, u"BLOOD URIC ACID"_s, 150, false);
    desk::addProcedure(u"P4"_s, u"RBC COUNT"_s, 90, false);
    LabDesk d;
    kit::ChargeGrid *grid = threeLines(d);
    openProcedureBox(d, 1);
    support::KeyFlow flow;
    flow.type(u"bl"_s).press(u"Return"_s, u"txtAmount"_s).check(u"the procedure taken"_s, [grid] {
        return grid->TextMatrix(1, 1) == u"BLOOD UREA";
    });
    for (const QString &keys : std::as_const(feeKeys))
        flow.press(keys);
    flow.press(u"Esc"_s, u"msgProcedure"_s);
    if (line == 1)
        flow.press(u"Shift+Return"_s, u"msgProcedure"_s); // the procedure cell: no box
    else
        flow.press(u"Shift+Return, Down"_s, u"msgProcedure"_s);
    flow.press(u"Shift+Tab"_s, u"cmdInvestigation"_s)
        .press(u"Tab"_s, u"txtProcedure"_s)
        .type(typed)
        .press(u"Return"_s, u"txtAmount"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(grid->TextMatrix(line, 1), name);
}

// Tab from the serial through the patient to the grid, a procedure typed by name, its fee, a
// next line begun, then Save by its letter: no mouse.
void tst_frmLabBill::keysAloneTakeAVisit()
{
    support::Fixture fixture;
    startIn2026(fixture);
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50, false);
    LabDesk d;
    d.enter(u"txtNewSnoYear"_s);
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // Tab moves on, out of the date box too at once.
    const auto tab = [&] {
        press(Qt::Key_Tab);
        return desk::focusName();
    };
    QCOMPARE(tab(), u"txtRegistrationNo"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    for (const QString &name : {u"txtOldYear"_s,
                                u"txtYear"_s,
                                u"dtpDate"_s,
                                u"mskTime"_s,
                                u"cboSalutation"_s,
                                u"txtName"_s})
        QCOMPARE(tab(), name);
    QTest::keyClicks(QApplication::focusWidget(), u"kala"_s);
    for (const QString &name :
         {u"txtAge"_s, u"cboPeriod"_s, u"cboSex"_s, u"txtFHName"_s, u"cboAddress"_s})
        QCOMPARE(tab(), name);
    QTest::keyClicks(QApplication::focusWidget(), u"lake road"_s);
    for (const QString &name :
         {u"txtAdd2"_s, u"txtAdd3"_s, u"txtRef"_s, u"txtRemarks"_s, u"cmdInvestigation"_s})
        QCOMPARE(tab(), name);
    d.grid()->setRows(2);            // the empty line a new visit starts with
    QCOMPARE(tab(), u"txtAmount"_s); // a new entry starts at the first fee
    press(Qt::Key_Escape);
    press(Qt::Key_Return, Qt::ShiftModifier); // the grid's own Shift+Enter: one cell back
    QCOMPARE(desk::focusName(), u"msgProcedure"_s); // a procedure cell entered opens no box
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(tab(), u"txtProcedure"_s); // the grid entered on the procedure cell opens it
    QTest::keyClicks(QApplication::focusWidget(), u"dres"_s);
    press(Qt::Key_Return);
    QCOMPARE(desk::focusName(), u"txtAmount"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"75"_s);
    press(Qt::Key_Return); // taken into the line; the box stays on the last line
    QCOMPARE(desk::focusName(), u"txtAmount"_s);
    QCOMPARE(d.box(u"txtTotal"_s)->text(), u"75"_s);
    press(Qt::Key_Escape); // out of the box: the grid's Enter starts the next line
    press(Qt::Key_Return);
    QCOMPARE(desk::focusName(), u"msgProcedure"_s);
    QCOMPARE(d.grid()->Row(), 2);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(tab(), u"txtProcedure"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"dres"_s);
    press(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), u"60"_s);
    fixture.messages().planAnswer(ui::Answer::No);
    press(Qt::Key_S, Qt::AltModifier); // Save takes the fee still in its box
    QTRY_COMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(desk::rows(u"SELECT v.Name, v.Add1, b.ProcCode, b.ProcFees, b.TypeCode FROM OutDoor v"
                        u" JOIN OutDoorProcBill b ON b.SnoYear = v.SnoYear ORDER BY b.SlNo"_s),
             (QStringList{u"KALA|lake road|P1|75|0"_s, u"KALA|lake road|P1|60|0"_s}));
}

// By keys, the patient block is walked from the top down as it stands: the F/H name under the
// age and the sex, where Tab reaches it, so that what is typed there is the F/H name saved.
void tst_frmLabBill::tabFollowsThePatientBlock()
{
    support::Fixture fixture;
    startIn2026(fixture);
    LabDesk d;
    d.activate();
    d.startNewEntry();
    d.box(u"mskTime"_s)->setFocus();
    QList<QWidget *> walked;
    const auto at = [&walked](const QString &name) {
        return [&walked, name] {
            walked << QApplication::focusWidget();
            return desk::focusName() == name;
        };
    };
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"cboSalutation"_s)
        .press(u"Tab"_s, u"txtName"_s)
        .check(u"the name"_s, at(u"txtName"_s))
        .type(u"kala"_s)
        .press(u"Tab"_s, u"txtAge"_s)
        .check(u"the age"_s, at(u"txtAge"_s))
        .type(u"30"_s)
        .press(u"Tab"_s, u"cboPeriod"_s)
        .press(u"Tab"_s, u"cboSex"_s)
        .check(u"the sex"_s, at(u"cboSex"_s))
        .press(u"Tab"_s, u"txtFHName"_s)
        .check(u"the F/H name"_s, at(u"txtFHName"_s))
        .type(u"ram"_s)
        .press(u"Tab"_s, u"cboAddress"_s)
        .check(u"the address"_s, at(u"cboAddress"_s))
        .type(u"lake road"_s)
        .press(u"Tab"_s, u"txtAdd2"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    for (qsizetype i = 1; i < walked.size(); ++i) { // down the block, or on along a line
        const QPoint before = walked.at(i - 1)->mapTo(&d.form, QPoint(0, 0));
        const QPoint next = walked.at(i)->mapTo(&d.form, QPoint(0, 0));
        QVERIFY2(next.y() > before.y() || (next.y() == before.y() && next.x() > before.x()),
                 qPrintable(walked.at(i)->objectName() + u" stands before the box Tab left"_s));
    }
    d.addLine(u"DRESSING"_s, 50, u"P1"_s, 1);
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    support::KeyFlow save;
    save.press(u"Alt+S"_s);
    QVERIFY2(save.run(), qPrintable(save.failure()));
    QTRY_COMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(desk::rows(u"SELECT Name, Age, FHName, Add1 FROM OutDoor"_s),
             QStringList{u"KALA|30|RAM|lake road"_s});
}

// A line whose name is a blank is no empty line: it is stored with its fee, 0, and type 0.
void tst_frmLabBill::lineNamedByABlankIsStored()
{
    support::Fixture fixture;
    startIn2026(fixture);
    LabDesk d;
    startVisit(d, u"ravi"_s);
    d.addLine(u" "_s, 0, QString(), 0);
    saveWithoutPrinting(d, fixture);
    QCOMPARE(desk::rows(u"SELECT SlNo, ProcCode, ProcFees, TypeCode FROM OutDoorProcBill"
                        u" ORDER BY SlNo"_s),
             (QStringList{u"1|P1|50|1"_s, u"2||0|0"_s}));
}

// The hidden boxes after each find hold what a new visit expects: the next monthly serial and
// the next patient code, and for a first visit the next code as its series' code.
void tst_frmLabBill::findsShowTheNumbersANewVisitExpects()
{
    support::Fixture fixture;
    startIn2026(fixture);
    LabDesk d;
    startVisit(d, u"asha"_s);
    saveWithoutPrinting(d, fixture); // serial 1, monthly serial 1, patient 1

    d.showVisit(u"2"_s); // not stored: a new entry
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(d.box(u"txtMonth"_s)->text(), u"2"_s);
    d.type(u"txtYear"_s, u"1"_s); // the returning patient
    d.enter(u"dtpDate"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"ASHA"_s);
    QCOMPARE(d.box(u"txtMonth"_s)->text(), u"2"_s);
    QCOMPARE(d.box(u"txtPatientCode"_s)->text(), u"2"_s);
    QCOMPARE(d.box(u"txtOldPatientCode"_s)->text(), u"1"_s);

    LabDesk other;
    other.showVisit(u"2"_s);
    other.type(u"txtYear"_s, u"9"_s); // no such earlier visit: a first visit
    other.enter(u"dtpDate"_s);
    QCOMPARE(other.box(u"txtName"_s)->text(), QString());
    QCOMPARE(other.box(u"txtMonth"_s)->text(), u"2"_s);
    QCOMPARE(other.box(u"txtPatientCode"_s)->text(), u"2"_s);
    QCOMPARE(other.box(u"txtOldPatientCode"_s)->text(), u"2"_s);
}

// The last registration with a doctor is looked for among the patient's visits of every
// financial year: the newest visit of the series (serial 5 of 2026) gives the date, the first
// visit's lines (serial 3 of 2025) the fee and the doctor.
void tst_frmLabBill::lastRegistrationLooksAtEveryYear()
{
    support::Fixture fixture;
    const auto db = db::connection();
    const auto header = [&db](const QString &serial, const QString &year, const QDate &date) {
        db::run(db,
                u"INSERT INTO OutDoorProc (SnoYear, SnoOldYear, fYear, PatientCode,"
                u" OldPatientCode, Year, Month, Day) VALUES (?, '3', ?, ?, '1', ?, ?, ?)"_s,
                {serial,
                 year,
                 serial + year,
                 date.toString(u"yyyy"_s),
                 date.toString(u"MM"_s),
                 date.toString(u"dd"_s)});
    };
    header(u"3"_s, u"2025"_s, QDate(2026, 3, 20));
    header(u"5"_s, u"2026"_s, QDate(2026, 4, 5));
    for (const auto &[type, code, fee] : {std::tuple{7, u"0"_s, 50}, std::tuple{3, u"D1"_s, 200}})
        db::run(db,
                u"INSERT INTO OutDoorProcBill (SnoYear, fYear, PatientCode, SlNo, TypeCode,"
                u" ProcCode, ProcFees) VALUES ('3', '2025', '1', ?, ?, ?, ?)"_s,
                {type, type, code, fee});
    const outdoor::VisitTables tables = outdoor::cashReceiptTables();
    const outdoor::EarlierSerial typed{u"3"_s, u"2025"_s};
    QCOMPARE(outdoor::findAllSno(db, tables, typed, u"d1"_s), std::optional(QDate(2026, 4, 5)));
    QCOMPARE(outdoor::findAllSno(db, tables, typed, u"D2"_s), std::nullopt);
}

HOSPITAL_TEST(tst_frmLabBill)
#include "tst_frmLabBill.moc"
