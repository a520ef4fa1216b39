#include "bills.h"

#include <app/frmMdiMain.h>
#include <core/session/globals.h>
#include <indoor/bill/bill_store.h>
#include <indoor/bill/frmIndoorBill.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/reportengine/scratch.h>
#include <platform/ui/flexgrid.h>
#include <reports/ReportWindow.h>
#include <support/fixture.h>
#include <support/golden.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/report_output.h>
#include <support/widgets.h>

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <kit/data_combo.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/operation_team.h>
#include <kit/pick/frmBillOther.h>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;
using namespace bills;

// The indoor bill window: a bill started from the bed map, saved and printed; a stored bill
// shown, modified and refused; numbering and browsing by the value of the numbers in the year;
// the procedure lines' pick-and-place cycle; saves that meet or fail.
class tst_frmIndoorBill : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void billFromTheBedMapIsSavedAndPrinted();
    void storedBillIsShownAndModified();
    void refusedSaves_data();
    void refusedSaves();
    void discountIsCheckedAtSaveOnly_data();
    void discountIsCheckedAtSaveOnly();
    void amountThatIsNoNumberLeavesTheTotals();
    void modifyOfABillNoLongerStoredWritesNothing();
    void numbersByValueWithinTheYear();
    void procedureCycle_data();
    void procedureCycle();
    void equipmentCycle_data();
    void equipmentCycle();
    void investigationCycle_data();
    void investigationCycle();
    void visitCycle_data();
    void visitCycle();
    void typedVisits_data();
    void typedVisits();
    void typedVisitChangedByDoubleClick();
    void everyLineTypeSavesAndLoadsBackUnchanged();
    void typeButtonsByEdition_data();
    void typeButtonsByEdition();
    void keyboardFlow();
    void concurrentSavesGetTheirOwnNumbers();
    void failedSaveKeepsTheStoredBill();
    void typedFamilies_data();
    void typedFamilies();
    void proposedFirstLine_data();
    void proposedFirstLine();
    void operatingTeamSavedAndLoaded();
    void typedLinesByKeys();
    void typedLinesByTabAndALineNotKept();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

const QString admin = u"0000000000"_s;

core::OpenFor fromBed(const QString &bed)
{
    core::OpenFor openFor;
    openFor.direct = true;
    openFor.bedCode = bed;
    return openFor;
}

// The masters the equipment, investigation and visit lines are priced from: OXYGEN (E1, 100)
// and MONITOR (E2, 250); APEX LAB (D2) beside CITY LAB (D1), BLOOD SUGAR (I2) beside X-RAY (I1),
// X-RAY at 150 in CITY LAB and 120 in APEX LAB, BLOOD SUGAR at 40 in CITY LAB; DR RAO (3, fee
// 150, a consultant) and DR SEN (4, fee 12.5).
void chargeMasters(const QSqlDatabase &db)
{
    db::run(db,
            u"INSERT INTO Equipment (Code, Name, Amount) VALUES ('E1', 'OXYGEN', 100),"
            u" ('E2', 'MONITOR', 250)"_s);
    db::run(db,
            u"INSERT INTO Diagnostic (Code, Name, ShortName) VALUES ('D2', 'APEX LAB', 'AL')"_s);
    db::run(db, u"INSERT INTO Investigation (Code, Name) VALUES ('I2', 'BLOOD SUGAR')"_s);
    db::run(db,
            u"INSERT INTO InvestigationCharges (DiagCode, InvCode, Amount) VALUES"
            u" ('D1', 'I1', 150), ('D2', 'I1', 120), ('D1', 'I2', 40)"_s);
    db::run(db,
            u"INSERT INTO Doctor (Code, Name, Fees, Consultant) VALUES ('3', 'DR RAO', 150, 1),"
            u" ('4', 'DR SEN', 12.5, 0)"_s);
}

// A line of the kind with its rate, quantity and amount as shown.
kit::ChargeGrid::Line shownLine(const QString &name,
                                const QString &code,
                                int kind,
                                const QString &rate,
                                const QString &qty,
                                const QString &amount,
                                const QString &centre = {})
{
    kit::ChargeGrid::Line line(name, core::Money::leadingAmount(amount), code, kind, centre);
    line.rate = rate;
    line.qty = qty;
    return line;
}

// The lines a cycle starts from: a line of the family, a blank row and an other charge.
kit::ChargeGrid *startingLines(QWidget &form, const kit::ChargeGrid::Line &first)
{
    auto *grid = child<kit::ChargeGrid>(form, u"msgBill"_s);
    grid->appendLine(first, 1);
    grid->setRows(grid->Rows() + 1);
    grid->appendLine(shownLine(u"DIET"_s, {}, 6, u"160"_s, u"1"_s, u"160"_s), 3);
    return grid;
}

QString totalOf(const QStringList &lines)
{
    core::Money total;
    for (const QString &line : lines)
        total += core::Money::leadingAmount(line.section(u'|', 6));
    return total.toString();
}

// The visit dialog filled as the clerk fills it: the doctor chosen and left (his fee becomes the
// rate), then the rate and the number of visits typed; OK.
struct TypedVisit
{
    QString code;
    QString name;
    QString rate;
    QString qty;
};

void fillVisit(QDialog *dialog, const TypedVisit &visit)
{
    auto *name = dialog->findChild<QLineEdit *>(u"txtDrName"_s);
    if (!visit.code.isEmpty()) {
        dialog->findChild<QLineEdit *>(u"txtDoctorCode"_s)->setText(visit.code);
        name->setText(visit.name);
        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(name, &leaving);
    }
    if (!visit.rate.isNull())
        dialog->findChild<QLineEdit *>(u"txtRate"_s)->setText(visit.rate);
    dialog->findChild<QLineEdit *>(u"txtQty"_s)->setText(visit.qty);
}

// Accepts the visits one by one as the dialog shows again, then cancels it.
void whenVisiting(QList<TypedVisit> visits)
{
    support::whenDialogShows(u"frmIndoorDrVisitInBill"_s, [visits](QDialog *dialog) {
        if (visits.isEmpty()) {
            dialog->findChild<QPushButton *>(u"cmdCancel"_s)->click();
            return;
        }
        fillVisit(dialog, visits.first());
        whenVisiting(visits.mid(1));
        dialog->findChild<QPushButton *>(u"cmdOk"_s)->click();
    });
}

// The button and the type text of each typed family.
struct TypedKind
{
    int kind;
    const char16_t *button;
    const char16_t *text;
};
const TypedKind typedKinds[] = {{6, u"cmdOthers", u"Others"},
                                {2, u"cmdOperativeProcedure", u"OperativeProcedures"},
                                {7, u"cmdRegistrationCharges", u"Reg Fees"},
                                {8, u"cmdOTCharges", u"OT"},
                                {9, u"cmdRoom", u"Room Charges"}};

} // namespace

Q_DECLARE_METATYPE(TypedVisit)

void tst_frmIndoorBill::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    m_fixture->grantRights(admin, u"T05"_s, {true, true, true, false});
    bills::hospital(m_fixture->db());
}

void tst_frmIndoorBill::cleanup()
{
    m_fixture.reset();
}

// Opened as the bed map opens it: a new bill for the bed's patient; two procedures picked,
// saved, printed on Yes, and the window closes.
void tst_frmIndoorBill::billFromTheBedMapIsSavedAndPrinted()
{
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    form.show();
    QCOMPARE(form.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(text(form, u"txtBillNo"_s), u"1"_s);
    QCOMPARE(text(form, u"txtName"_s), u"ASHA"_s);
    QCOMPARE(text(form, u"txtFHName"_s), u"RAM"_s);
    QVERIFY(!child<QWidget>(form, u"Frame2"_s)->isEnabled());
    QVERIFY(!child<QWidget>(form, u"frame3"_s)->isEnabled());

    whenPicking({u"DRESSING"_s, u"INJECTION"_s}, {}, true);
    click(form, u"cmdProcedure"_s);
    QCOMPARE(
        gridLines(form),
        (QStringList{u"1|Procedure||DRESSING|50|1|50"_s, u"2|Procedure||INJECTION|20|1|20"_s}));
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"70"_s);
    child<QLineEdit>(form, u"txtDiscount"_s)->setText(u"10"_s);

    m_fixture->messages().planAnswer(ui::Answer::Yes);
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    QCOMPARE(rows(u"SELECT PatientCode, BillNo, BillDateDay || BillDateMonth || BillDateYear,"
                  u" DiscountAmount, TotalAmount, GrandTotalAmount, UserName, UserCode, Year"
                  u" FROM IndoorBill"_s),
             QStringList{u"7|1|15062026|10|70|60|Administrator|0000000000|2026"_s});
    QCOMPARE(storedLines(u"1"_s),
             (QStringList{u"1||P1|1|50|50|1|DRESSING|Administrator|2026"_s,
                          u"2||P2|1|20|20|1|INJECTION|Administrator|2026"_s}));
    QCOMPARE(m_fixture->count(u"OperationDistribution"_s), 0);
    QVERIFY(!form.isVisible());

    // A new installation prints the bill through the report engine: its two lines, padded to
    // ten, and their total 50 + 20.
    const auto windows = support::topLevels<reports::ReportWindow>();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->windowTitle(), u"Indoor Bill / Cash Receipt"_s);
    const auto printed =
        reportengine::readScratch(m_fixture->db(), reportengine::ScratchTable::Fields);
    QCOMPARE(printed.values.size(), 10);
    QStringList lines;
    for (const QVariantList &row : printed.values.first(2))
        lines << row.at(1).toString() + u'|' + row.at(10).toString();
    QCOMPARE(lines, (QStringList{u"DRESSING|50"_s, u"INJECTION|20"_s}));
    QCOMPARE(support::printedText(windows.first()->report(), u"fldColTotal11"_s), u"70.00"_s);
    delete windows.first();
}

// A stored bill shows its totals as stored, the master's present names and the typed texts;
// modified, it keeps its creator while its lines and team are written anew.
void tst_frmIndoorBill::storedBillIsShownAndModified()
{
    storeBill(u"1"_s);
    indoor::frmIndoorBill form;
    form.show();
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"1"_s);
    form.dtpAdmDate_GotFocus();
    QVERIFY(form.isLoaded());
    QCOMPARE(gridLines(form),
             (QStringList{u"1|Operative Procedure||APPENDIX|1000|1|1000"_s,
                          u"2|Procedure||DRESSING|40|1|40"_s,
                          u"3|Investigation|CITY LAB|X-RAY|150|2|300"_s,
                          u"4|Others||DIET|160|1|160"_s}));
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"1500"_s);
    QCOMPARE(text(form, u"txtGrandTotal"_s), u"1400"_s);
    QCOMPARE(child<kit::DataCombo>(form, u"dbcboBed"_s)->count(), 1); // the patient's bed only
    QCOMPARE(text(form, u"txtBed"_s), u"GEN01"_s);
    QVERIFY(child<QPushButton>(form, u"cmdModify"_s)->isVisibleTo(&form));
    QVERIFY(child<QPushButton>(form, u"cmdCancel"_s)->isVisibleTo(&form));
    QVERIFY(!child<QPushButton>(form, u"cmdClose"_s)->isVisibleTo(&form));

    click(form, u"cmdModify"_s);
    QCOMPARE(form.mode(), int(kit::DocumentWindow::Modify));
    whenPicking({}, {u"DRESSING"_s}, true); // the procedure goes
    click(form, u"cmdProcedure"_s);
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    QCOMPARE(rows(u"SELECT BillNo, TotalAmount, GrandTotalAmount, UserName, UserCode"
                  u" FROM IndoorBill"_s),
             QStringList{u"1|1460|1360|MEENA|5"_s});
    QCOMPARE(storedLines(u"1"_s),
             (QStringList{u"1|||1|1000|1000|2|APPENDIX|Administrator|2026"_s,
                          u"2|D1|I1|2|150|300|4|X-RAY|Administrator|2026"_s,
                          u"3|||1|160|160|6|DIET|Administrator|2026"_s}));
    QCOMPARE(rows(u"SELECT SlNo, DoctorCode, MainDoctor, AssistantDoctor, Amount,"
                  u" OperationAmount FROM OperationDistribution ORDER BY SlNo"_s),
             (QStringList{u"1|3|1|0|700|1000"_s, u"2|4|0|1|300|1000"_s}));
    QCOMPARE(form.mode(), int(kit::DocumentWindow::View));
    QCOMPARE(text(form, u"txtBillNo"_s), u"2"_s);
    QVERIFY(gridLines(form).isEmpty());
}

void tst_frmIndoorBill::refusedSaves_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("withBed");
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    QTest::newRow("three faults, the bed's is the last")
        << u"0"_s << false << false << QString()
        << u"Cannot save - \nTotal Amount cannot be zero\nBill No. cannot be blank\n"
           u"Room/Bed cannot be blank\n"_s
        << u"dbcboBed"_s;
    QTest::newRow("no line") << u"5"_s << true << false << QString()
                             << u"Cannot save - \nTotal Amount cannot be zero\n"_s << u"cmdRoom"_s;
    QTest::newRow("discount above the total")
        << u"5"_s << true << true << u"60"_s
        << u"Cannot save - \nThe discount cannot be more than the total.\n"_s << u"txtDiscount"_s;
}

void tst_frmIndoorBill::refusedSaves()
{
    QFETCH(QString, number);
    QFETCH(bool, withBed);
    QFETCH(bool, withLine);
    QFETCH(QString, discount);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    indoor::frmIndoorBill form;
    form.show();
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(number);
    form.dtpAdmDate_GotFocus();
    QCOMPARE(form.mode(), int(kit::DocumentWindow::NewEntry));
    if (withBed)
        child<kit::DataCombo>(form, u"dbcboBed"_s)->setBoundText(u"1"_s);
    if (withLine) {
        whenPicking({u"DRESSING"_s}, {}, true);
        click(form, u"cmdProcedure"_s);
    }
    child<QLineEdit>(form, u"txtDiscount"_s)->setText(discount);
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().texts(), QStringList{message});
    QCOMPARE(form.focusWidget()->objectName(), focus);
    QCOMPARE(form.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(m_fixture->count(u"IndoorBill"_s), 0);
}

void tst_frmIndoorBill::discountIsCheckedAtSaveOnly_data()
{
    QTest::addColumn<QStringList>("amounts"); // of Others lines
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("grandTotal");
    QTest::addColumn<QString>("refusal"); // at Save; empty: saved
    QTest::newRow("a negative total without discount")
        << QStringList{u"-100"_s} << QString() << u"-100"_s << u"-100"_s << QString();
    QTest::newRow("a discount above the total")
        << QStringList{u"250"_s, u"300.5"_s} << u"600"_s << u"550.5"_s << u"-49.5"_s
        << u"Cannot save - \nThe discount cannot be more than the total.\n"_s;
    QTest::newRow("a discount within the total")
        << QStringList{u"250"_s, u"300.5"_s} << u"100"_s << u"550.5"_s << u"450.5"_s << QString();
}

// Leaving the discount is never refused and shows the totals it makes; Save refuses a discount
// above the total, and a bill whose total is negative passes.
void tst_frmIndoorBill::discountIsCheckedAtSaveOnly()
{
    QFETCH(QStringList, amounts);
    QFETCH(QString, discount);
    QFETCH(QString, total);
    QFETCH(QString, grandTotal);
    QFETCH(QString, refusal);
    indoor::frmIndoorBill form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"5"_s);
    form.dtpAdmDate_GotFocus();
    child<kit::DataCombo>(form, u"dbcboBed"_s)->setBoundText(u"1"_s);
    auto *grid = child<kit::ChargeGrid>(form, u"msgBill"_s);
    grid->setRows(0);
    int serial = 0;
    for (const QString &amount : std::as_const(amounts))
        grid->appendLine(shownLine(u"ADJUSTMENT"_s, {}, 6, amount, u"1"_s, amount), ++serial);
    auto *box = child<QLineEdit>(form, u"txtDiscount"_s);
    box->setFocus();
    QTest::keyClicks(box, discount);
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    QCOMPARE(text(form, u"txtTotalAmount"_s), total);
    QCOMPARE(text(form, u"txtGrandTotal"_s), grandTotal);
    m_fixture->messages().planAnswer(ui::Answer::No); // no print
    click(form, u"cmdSave"_s);
    if (refusal.isEmpty()) {
        QCOMPARE(rows(u"SELECT BillNo, TotalAmount, GrandTotalAmount FROM IndoorBill"_s),
                 QStringList{u"5|"_s + total + u'|' + grandTotal});
    } else {
        QCOMPARE(m_fixture->messages().texts(), QStringList{refusal});
        QCOMPARE(m_fixture->count(u"IndoorBill"_s), 0);
    }
}

// An amount cell that is no number (no window writes one today) stops the sum with the error
// box, and the totals shown stay as they were.
void tst_frmIndoorBill::amountThatIsNoNumberLeavesTheTotals()
{
    indoor::frmIndoorBill form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"5"_s);
    form.dtpAdmDate_GotFocus();
    auto *grid =
        startingLines(form, shownLine(u"DRESSING"_s, u"P1"_s, 1, u"40"_s, u"1"_s, u"40"_s));
    auto *box = child<QLineEdit>(form, u"txtDiscount"_s);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"200"_s);
    grid->setCell(0, kit::LineRole::Amount, u"4O"_s);
    box->setFocus();
    QTest::keyClicks(box, u"10"_s);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"Error No.: 13\nError: Type mismatch\nin module:calculateTotal"_s});
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"200"_s);
    QCOMPARE(text(form, u"txtGrandTotal"_s), u"200"_s);
}

// A bill removed or renumbered at another workstation after it was shown: its save is refused
// with a message, and no line or doctor row is written under no bill.
void tst_frmIndoorBill::modifyOfABillNoLongerStoredWritesNothing()
{
    storeBill(u"1"_s);
    indoor::frmIndoorBill form;
    form.show();
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"1"_s);
    form.dtpAdmDate_GotFocus();
    click(form, u"cmdModify"_s);
    db::run(db::connection(), u"UPDATE IndoorBill SET Year = '2025'"_s); // the year corrected
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"This bill is no longer stored as it was loaded: another workstation "
                         u"changed or removed it. It was not saved; nothing was written."_s});
    QCOMPARE(m_fixture->count(u"IndoorBillDetail"_s, u"Year = '2026'"_s), 4);
    QCOMPARE(m_fixture->count(u"IndoorBill"_s), 1);
    QCOMPARE(form.mode(), int(kit::DocumentWindow::Modify));
}

// Only the bills of the current year count, ordered by the value of their numbers.
void tst_frmIndoorBill::numbersByValueWithinTheYear()
{
    storeBill(u"9"_s);
    storeBill(u"10"_s);
    storeBill(u"11"_s, u"2025"_s);
    indoor::frmIndoorBill form;
    form.show();
    QCOMPARE(text(form, u"txtBillNo"_s), u"11"_s);
    click(form, u"cmdLast"_s);
    QCOMPARE(text(form, u"txtBillNo"_s), u"10"_s);
    QVERIFY(form.isLoaded());
    click(form, u"cmdFirst"_s);
    QCOMPARE(text(form, u"txtBillNo"_s), u"9"_s);
    click(form, u"cmdNext"_s);
    QCOMPARE(text(form, u"txtBillNo"_s), u"10"_s);
    click(form, u"cmdNext"_s); // past the last: the next free number, an empty window
    QCOMPARE(text(form, u"txtBillNo"_s), u"11"_s);
    QVERIFY(!form.isLoaded());
    QVERIFY(child<QPushButton>(form, u"cmdClose"_s)->isVisibleTo(&form));
    QVERIFY(!child<QPushButton>(form, u"cmdModify"_s)->isVisibleTo(&form));
    // Bill 11 of the year before is not found: a new bill may be started under its number.
    form.dtpAdmDate_GotFocus();
    QVERIFY(!form.isLoaded());
    QCOMPARE(form.mode(), int(kit::DocumentWindow::NewEntry));
    QVERIFY(gridLines(form).isEmpty());
}

void tst_frmIndoorBill::procedureCycle_data()
{
    QTest::addColumn<QStringList>("tick");
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");

    const QString dressing = u"1|Procedure||DRESSING|40|1|40"_s;
    QTest::newRow("cancel keeps the lines, drops blank rows and renumbers")
        << QStringList{u"INJECTION"_s} << QStringList{} << false
        << QStringList{dressing, u"2|Others||DIET|160|1|160"_s};
    QTest::newRow("nothing chosen removes the procedures")
        << QStringList{} << QStringList{u"DRESSING"_s} << true
        << QStringList{u"1|Others||DIET|160|1|160"_s};
    QTest::newRow("a kept line keeps its rate, a new one comes at the end")
        << QStringList{u"INJECTION"_s} << QStringList{} << true
        << QStringList{
               dressing, u"2|Others||DIET|160|1|160"_s, u"3|Procedure||INJECTION|20|1|20"_s};
}

// The lines a cycle starts from: a procedure placed with a lower-case code at an old fee, a
// blank row and an other charge.
void tst_frmIndoorBill::procedureCycle()
{
    QFETCH(QStringList, tick);
    QFETCH(QStringList, untick);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    auto *grid = child<kit::ChargeGrid>(form, u"msgBill"_s);
    kit::ChargeGrid::Line procedure(u"DRESSING"_s, core::Money::whole(40), u"p1"_s, 1);
    procedure.rate = u"40"_s;
    procedure.qty = u"1"_s;
    grid->appendLine(procedure, 2);
    grid->setRows(grid->Rows() + 1);
    kit::ChargeGrid::Line diet(u"DIET"_s, core::Money::whole(160), {}, 6);
    diet.rate = u"160"_s;
    diet.qty = u"1"_s;
    grid->appendLine(diet, 4);
    bool ticked = false;
    support::whenDialogShows(u"frmBillProcedure"_s, [&](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(u"lstProcedure"_s);
        ticked = list->findItems(u"DRESSING"_s, Qt::MatchExactly).first()->isSelected();
        tickAndClose(dialog, tick, untick, ok);
    });
    click(form, u"cmdProcedure"_s);
    QVERIFY(ticked); // the code is matched whatever its letter case
    QCOMPARE(gridLines(form), lines);
    core::Money total;
    for (const QString &line : lines)
        total += core::Money::leadingAmount(line.section(u'|', 6));
    QCOMPARE(text(form, u"txtTotalAmount"_s), total.toString());
}

void tst_frmIndoorBill::equipmentCycle_data()
{
    QTest::addColumn<QStringList>("tick");
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("offered"); // empty: the quantity dialog does not open
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("lines");

    const QString diet = u"2|Others||DIET|160|1|160"_s;
    QTest::newRow("cancel asks the quantities of the bill's lines")
        << QStringList{u"MONITOR"_s} << QStringList{} << false << QStringList{u"OXYGEN=2"_s}
        << QStringList{u"3"_s} << QStringList{u"1|Equipment||OXYGEN|80|3|240"_s, diet};
    QTest::newRow("nothing chosen removes the equipment, no quantities asked")
        << QStringList{} << QStringList{u"OXYGEN"_s} << true << QStringList{} << QStringList{}
        << QStringList{u"1|Others||DIET|160|1|160"_s};
    QTest::newRow("a kept line keeps its rate, a new one takes the master's; 1.5 and 0")
        << QStringList{u"MONITOR"_s} << QStringList{} << true
        << QStringList{u"MONITOR=1"_s, u"OXYGEN=2"_s} << QStringList{u"0"_s, u"1.5"_s}
        << QStringList{
               u"1|Equipment||OXYGEN|80|1.5|120"_s, diet, u"3|Equipment||MONITOR|250|0|0"_s};
    QTest::newRow("an emptied quantity is 0")
        << QStringList{} << QStringList{} << true << QStringList{u"OXYGEN=2"_s}
        << QStringList{u""_s} << QStringList{u"1|Equipment||OXYGEN|80|0|0"_s, diet};
}

// The bill holds OXYGEN (code in small letters) at an old rate of 80, twice; a blank row; DIET.
void tst_frmIndoorBill::equipmentCycle()
{
    QFETCH(QStringList, tick);
    QFETCH(QStringList, untick);
    QFETCH(bool, ok);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, given);
    QFETCH(QStringList, lines);
    chargeMasters(m_fixture->db());
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    startingLines(form, shownLine(u"OXYGEN"_s, u"e1"_s, 5, u"80"_s, u"2"_s, u"160"_s));
    bool ticked = false;
    QStringList asked;
    support::whenDialogShows(u"frmBillProcedure"_s, [&](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(u"lstProcedure"_s);
        ticked = list->findItems(u"OXYGEN"_s, Qt::MatchExactly).first()->isSelected();
        if (offered.isEmpty())
            return tickAndClose(dialog, tick, untick, ok);
        support::whenDialogShows(u"frmEquipmentQty"_s, [&](QDialog *quantities) {
            auto *grid = quantities->findChild<ui::FlexGrid *>(u"msgName"_s);
            for (int row = 0; row < grid->Rows(); ++row) {
                asked << grid->TextMatrix(row, 0) + u'=' + grid->TextMatrix(row, 1);
                grid->setTextMatrix(row, 1, given.value(row));
            }
            quantities->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
        tickAndClose(dialog, tick, untick, ok);
    });
    click(form, u"cmdEquipment"_s);
    QVERIFY(ticked);
    QCOMPARE(asked, offered);
    QCOMPARE(gridLines(form), lines);
    QCOMPARE(text(form, u"txtTotalAmount"_s), totalOf(lines));
}

void tst_frmIndoorBill::investigationCycle_data()
{
    QTest::addColumn<QString>("centre");   // of the bill's X-RAY line
    QTest::addColumn<QStringList>("tick"); // list number and item, "1:X-RAY"
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");

    const QString diet = u"2|Others||DIET|160|1|160"_s;
    const QString kept = u"1|Investigation|CITY LAB|X-RAY|150|2|300"_s;
    // The lists: 1 APEX LAB, 2 CITY LAB; in each, BLOOD SUGAR then X-RAY.
    QTest::newRow("one investigation at two centres, each at its own rate")
        << u"D1"_s << QStringList{u"1:X-RAY"_s} << QStringList{} << true
        << QStringList{kept, diet, u"3|Investigation|APEX LAB|X-RAY|120|1|120"_s};
    QTest::newRow("moving to another centre removes the line and appends one")
        << u"D1"_s << QStringList{u"1:X-RAY"_s} << QStringList{u"2:X-RAY"_s} << true
        << QStringList{u"1|Others||DIET|160|1|160"_s,
                       u"2|Investigation|APEX LAB|X-RAY|120|1|120"_s};
    QTest::newRow("cancel prices the lines afresh and keeps their quantity")
        << u"D1"_s << QStringList{u"2:BLOOD SUGAR"_s} << QStringList{} << false
        << QStringList{kept, diet};
    QTest::newRow("a lost centre: not ticked; cancel keeps the line without a name")
        << u"D9"_s << QStringList{} << QStringList{} << false
        << QStringList{u"1|Investigation||X-RAY|0|2|0"_s, diet};
    QTest::newRow("a lost centre: OK removes the line")
        << u"D9"_s << QStringList{} << QStringList{} << true
        << QStringList{u"1|Others||DIET|160|1|160"_s};
}

// The bill holds X-RAY at the centre given, at an old rate of 100, twice, under an old centre
// name; a blank row; DIET.
void tst_frmIndoorBill::investigationCycle()
{
    QFETCH(QString, centre);
    QFETCH(QStringList, tick);
    QFETCH(QStringList, untick);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    chargeMasters(m_fixture->db());
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    kit::ChargeGrid::Line xray =
        shownLine(u"X-RAY"_s, u"I1"_s, 4, u"100"_s, u"2"_s, u"200"_s, centre);
    xray.centreName = u"OLD NAME"_s;
    startingLines(form, xray);
    QStringList held;
    support::whenDialogShows(u"frmBillInvestigation"_s, [&](QDialog *dialog) {
        for (int list = 1; list <= 2; ++list) {
            auto *box = dialog->findChild<QListWidget *>(u"lstProcedure(%1)"_s.arg(list));
            for (const auto *item : box->selectedItems())
                held << u"%1:%2"_s.arg(list).arg(item->text());
        }
        for (const QString &choice : tick + untick) {
            auto *box = dialog->findChild<QListWidget *>(
                u"lstProcedure(%1)"_s.arg(choice.section(u':', 0, 0)));
            box->findItems(choice.section(u':', 1), Qt::MatchExactly)
                .first()
                ->setSelected(tick.contains(choice));
        }
        dialog->findChild<QPushButton *>(ok ? u"cmdOK"_s : u"cmdCancel"_s)->click();
    });
    click(form, u"cmdInvestigation"_s);
    QCOMPARE(held, centre == u"D9" ? QStringList{} : QStringList{u"2:X-RAY"_s});
    QCOMPARE(gridLines(form), lines);
    QCOMPARE(text(form, u"txtTotalAmount"_s), totalOf(lines));

    // Without a diagnostic centre there is nothing to pick from: the bill stays as it is.
    db::run(m_fixture->db(), u"DELETE FROM Diagnostic"_s);
    const QStringList before = gridLines(form);
    click(form, u"cmdInvestigation"_s);
    QCOMPARE(
        m_fixture->messages().texts(),
        QStringList{
            u"Diagnostic Center not present. Set up a diagnostic centre under Master, Diagnostic"
            u" Center, and the charges of its investigations under Master, Investigation Charges."_s});
    QCOMPARE(gridLines(form), before);
}

void tst_frmIndoorBill::visitCycle_data()
{
    QTest::addColumn<QStringList>("tick");
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");

    const QString rao = u"1|Dr. Visit||DR RAO|100|5|500"_s;
    const QString diet = u"2|Others||DIET|160|1|160"_s;
    QTest::newRow("a kept visit keeps its quantity, a new doctor comes at his fee")
        << QStringList{u"DR SEN"_s} << QStringList{} << true
        << QStringList{rao, diet, u"3|Dr. Visit||DR SEN|12.5|1|12.5"_s};
    QTest::newRow("cancel keeps the visits")
        << QStringList{u"DR SEN"_s} << QStringList{} << false << QStringList{rao, diet};
    QTest::newRow("nothing chosen removes the visits")
        << QStringList{} << QStringList{u"DR RAO"_s} << true
        << QStringList{u"1|Others||DIET|160|1|160"_s};
}

// Outside the editions that type visits: the bill holds five visits of DR RAO at 100 (a stored
// bill's line); every doctor is offered in the list "Procedure Bill". A later cycle changes
// nothing.
void tst_frmIndoorBill::visitCycle()
{
    QFETCH(QStringList, tick);
    QFETCH(QStringList, untick);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    chargeMasters(m_fixture->db());
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    startingLines(form, shownLine(u"DR RAO"_s, u"3"_s, 3, u"100"_s, u"5"_s, u"500"_s));
    QString caption;
    QStringList offered;
    support::whenDialogShows(u"frmBillProcedure"_s, [&](QDialog *dialog) {
        caption = dialog->windowTitle();
        auto *list = dialog->findChild<QListWidget *>(u"lstProcedure"_s);
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text() + (list->item(i)->isSelected() ? u"*"_s : QString());
        tickAndClose(dialog, tick, untick, ok);
    });
    click(form, u"cmdDrVisit"_s);
    QCOMPARE(caption, u"Procedure Bill"_s);
    QCOMPARE(offered, (QStringList{u"DR RAO*"_s, u"DR SEN"_s}));
    QCOMPARE(gridLines(form), lines);
    QCOMPARE(text(form, u"txtTotalAmount"_s), totalOf(lines));
    whenPicking({}, {}, true);
    click(form, u"cmdDrVisit"_s);
    QCOMPARE(gridLines(form), lines);
}

void tst_frmIndoorBill::typedVisits_data()
{
    QTest::addColumn<QList<TypedVisit>>("visits");
    QTest::addColumn<QStringList>("added");

    QTest::newRow("cancel at once changes nothing, not even the numbers")
        << QList<TypedVisit>{} << QStringList{};
    QTest::newRow("150 x 3 and 12.5 x 3 in whole units; a doctor billed twice")
        << QList<TypedVisit>{{u"3"_s, u"DR RAO"_s, {}, u"3"_s},
                             {u"4"_s, u"DR SEN"_s, {}, u"3"_s},
                             {u"3"_s, u"DR RAO"_s, u"200"_s, u"1"_s}}
        << QStringList{u"3|Dr. Visit||DR RAO|150|3|450"_s,
                       u"4|Dr. Visit||DR SEN|12.5|3|38"_s,
                       u"5|Dr. Visit||DR RAO|200|1|200"_s};
    QTest::newRow("without a doctor, still a line")
        << QList<TypedVisit>{{{}, {}, u"50"_s, u"2"_s}} << QStringList{u"3|Dr. Visit|||50|2|100"_s};
}

// Edition 7: the visit dialog shows again after each OK, until Cancel. The bill holds DIET
// numbered 7 and a blank row before.
void tst_frmIndoorBill::typedVisits()
{
    QFETCH(QList<TypedVisit>, visits);
    QFETCH(QStringList, added);
    m_fixture->setEdition(7);
    chargeMasters(m_fixture->db());
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    auto *grid = child<kit::ChargeGrid>(form, u"msgBill"_s);
    grid->setRows(grid->Rows() + 1);
    grid->appendLine(shownLine(u"DIET"_s, {}, 6, u"160"_s, u"1"_s, u"160"_s), 7);
    const QStringList before = gridLines(form);
    const QString totalBefore = text(form, u"txtTotalAmount"_s);
    whenVisiting(visits);
    click(form, u"cmdDrVisit"_s);
    if (added.isEmpty()) {
        QCOMPARE(gridLines(form), before);
        QCOMPARE(text(form, u"txtTotalAmount"_s), totalBefore);
        return;
    }
    const QStringList lines = QStringList{u"1||||||"_s, u"2|Others||DIET|160|1|160"_s} + added;
    QCOMPARE(gridLines(form), lines);
    QCOMPARE(text(form, u"txtTotalAmount"_s), totalOf(lines));
}

// Edition 7: a double click on a visit line opens it in the visit dialog; the quantity changed
// alone keeps the line's rate though the doctor's fee is another. Other lines, and other editions,
// do not open it.
void tst_frmIndoorBill::typedVisitChangedByDoubleClick()
{
    chargeMasters(m_fixture->db());
    QStringList shown; // outlives the scripts left waiting for a dialog that does not show
    for (const int edition : {7, 1}) {
        shown.clear();
        m_fixture->setEdition(edition);
        indoor::frmIndoorBill form(fromBed(u"1"_s));
        auto *grid =
            startingLines(form, shownLine(u"DR RAO"_s, u"3"_s, 3, u"100"_s, u"5"_s, u"500"_s));
        const auto changeVisit = [&] {
            support::whenDialogShows(
                u"frmIndoorDrVisitInBill"_s,
                [&](QDialog *dialog) {
                    for (const char16_t *box :
                         {u"txtDrName", u"txtRate", u"txtQty", u"txtDoctorCode"})
                        shown << dialog->findChild<QLineEdit *>(QString::fromUtf16(box))->text();
                    dialog->findChild<QLineEdit *>(u"txtQty"_s)->setText(u"4"_s);
                    dialog->findChild<QPushButton *>(u"cmdOk"_s)->click();
                },
                5);
        };
        changeVisit();
        grid->setCurrentCell(2, 3); // DIET
        emit grid->cellDoubleClicked(2, 3);
        QTest::qWait(200);
        QVERIFY(shown.isEmpty());
        changeVisit();
        grid->setCurrentCell(0, 3);
        emit grid->cellDoubleClicked(0, 3);
        if (edition != 7) {
            QTest::qWait(200);
            QVERIFY(shown.isEmpty());
            QCOMPARE(gridLines(form).first(), u"1|Dr. Visit||DR RAO|100|5|500"_s);
            continue;
        }
        QCOMPARE(shown, (QStringList{u"DR RAO"_s, u"100"_s, u"5"_s, u"3"_s}));
        QCOMPARE(gridLines(form).first(), u"1|Dr. Visit||DR RAO|100|4|400"_s);
        QCOMPARE(text(form, u"txtTotalAmount"_s), u"560"_s);
    }
}

// A stored bill is shown, lines of every type placed or typed anew (registration lines, typed only
// where the bill takes charges only, are stored ones), saved, shown and saved again: the same rows
// both times.
void tst_frmIndoorBill::everyLineTypeSavesAndLoadsBackUnchanged()
{
    chargeMasters(m_fixture->db());
    storeBill(u"1"_s);
    const QString line = u"INSERT INTO IndoorBillDetail (BillNo, SlNo, DiagCode, InvCode, Qty,"
                         u" Rate, Amount, TypeCode, Description, UserName, UserCode, Year)"
                         u" VALUES ('1', ?, '', '', 1, ?, ?, ?, ?, 'MEENA', '5', '2026')"_s;
    db::run(m_fixture->db(), line, {6, 50, 50, 7, u"REGISTRATION FEES"_s});
    const auto open = [](indoor::frmIndoorBill &form) {
        form.show();
        child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"1"_s);
        form.dtpAdmDate_GotFocus();
        click(form, u"cmdModify"_s);
    };
    const QString stored = u"SELECT SlNo, DiagCode, InvCode, Qty, Rate, Amount, TypeCode,"
                           u" Description FROM IndoorBillDetail ORDER BY SlNo"_s;
    const QString team = u"SELECT SlNo, DoctorCode, MainDoctor, AssistantDoctor, Amount,"
                         u" OperationAmount FROM OperationDistribution ORDER BY SlNo"_s;
    {
        indoor::frmIndoorBill form;
        open(form);
        support::whenDialogShows(u"frmBillProcedure"_s, [](QDialog *dialog) {
            dialog->findChild<QListWidget *>(u"lstProcedure"_s)->item(1)->setSelected(true);
            support::whenDialogShows(u"frmEquipmentQty"_s, [](QDialog *quantities) {
                quantities->findChild<ui::FlexGrid *>(u"msgName"_s)->setTextMatrix(0, 1, u"1.5"_s);
                quantities->findChild<QPushButton *>(u"cmdOK"_s)->click();
            });
            dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
        click(form, u"cmdEquipment"_s); // OXYGEN, 1.5
        whenPicking({u"DR SEN"_s}, {}, true);
        click(form, u"cmdDrVisit"_s);
        support::whenDialogShows(u"frmBillInvestigation"_s, [](QDialog *dialog) {
            dialog->findChild<QListWidget *>(u"lstProcedure(2)"_s)->item(0)->setSelected(true);
            dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
        click(form, u"cmdInvestigation"_s); // BLOOD SUGAR at CITY LAB
        for (const auto &[button, typed] :
             {std::pair{u"cmdOperativeProcedure"_s, QStringList{u"APPENDIX|1000"_s}},
              std::pair{u"cmdOthers"_s, QStringList{u"DIET|160"_s, u"LAUNDRY|40"_s}},
              std::pair{u"cmdOTCharges"_s, QStringList{u"OT CHARGE|900"_s}},
              std::pair{u"cmdRoom"_s, QStringList{u"BED CHARGES|300"_s}}}) {
            whenEditing(typed, true);
            click(form, button);
        }
        click(form, u"cmdSave"_s);
    }
    const QStringList lines = rows(stored);
    QCOMPARE(lines,
             (QStringList{u"1|||1|1000|1000|2|APPENDIX"_s,
                          u"2||P1|1|40|40|1|DRESSING"_s,
                          u"3|D1|I1|2|150|300|4|X-RAY"_s,
                          u"4|||1|160|160|6|DIET"_s,
                          u"5|||1|50|50|7|REGISTRATION FEES"_s,
                          u"6||E1|1.5|100|150|5|OXYGEN"_s,
                          u"7||4|1|12.5|12.5|3|DR SEN"_s,
                          u"8|D1|I2|1|40|40|4|BLOOD SUGAR"_s,
                          u"9|||1|40|40|6|LAUNDRY"_s,
                          u"10|||1|900|900|8|OT CHARGE"_s,
                          u"11|||1|300|300|9|BED CHARGES"_s}));
    const QStringList doctors = rows(team);
    QCOMPARE(doctors.size(), 2);
    {
        indoor::frmIndoorBill form;
        open(form);
        click(form, u"cmdSave"_s);
    }
    QCOMPARE(rows(stored), lines);
    QCOMPARE(rows(team), doctors);
    QCOMPARE(rows(u"SELECT TotalAmount FROM IndoorBill"_s), QStringList{u"2992.5"_s});
}

void tst_frmIndoorBill::typeButtonsByEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("edition 5") << 5
                               << QStringList{
                                      u"&Registration"_s, u"Room"_s, u"&OT Charges"_s, u"Others"_s};
    QTest::newRow("other editions") << 7
                                    << QStringList{u"Op. Proc."_s,
                                                   u"Procedure"_s,
                                                   u"Room"_s,
                                                   u"Dr.'s Visit"_s,
                                                   u"&OT Charges"_s,
                                                   u"Investigation"_s,
                                                   u"Equipment"_s,
                                                   u"Others"_s};
}

void tst_frmIndoorBill::typeButtonsByEdition()
{
    QFETCH(int, edition);
    QFETCH(QStringList, buttons);
    m_fixture->setEdition(edition);
    indoor::frmIndoorBill form;
    form.show();
    QStringList shown;
    const auto all = child<QWidget>(form, u"fraBillDetail"_s)->findChildren<QPushButton *>();
    for (const QPushButton *button : all) {
        if (button->isVisibleTo(&form) && button->objectName() != u"cmdRemove")
            shown << button->text();
    }
    QCOMPARE(shown.join(u", "_s), buttons.join(u", "_s));
}

// Keys only: the number is passed with Tab, which starts the bill; the bed by the arrows; the
// procedure button by Tab and Space; Save by its letter.
void tst_frmIndoorBill::keyboardFlow()
{
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> opened = main.open(u"frmIndoorBill"_s, {});
    QVERIFY(opened);
    auto &form = *qobject_cast<indoor::frmIndoorBill *>(opened.data());
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    };
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtBillNo"_s);
    press(Qt::Key_Tab);
    QCOMPARE(form.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(QApplication::focusWidget()->objectName(), u"dbcboBed"_s);
    press(Qt::Key_Down);
    QCOMPARE(text(form, u"txtName"_s), u"ASHA"_s);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"cmdOperativeProcedure"_s);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"cmdProcedure"_s);
    whenPicking({u"INJECTION"_s}, {}, true);
    press(Qt::Key_Space);
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"20"_s);
    main.activateWindow(); // back from the pick list
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(QApplication::focusWidget()->objectName(), u"cmdProcedure"_s);
    press(Qt::Key_S, Qt::AltModifier);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    QCOMPARE(storedLines(u"1"_s), QStringList{u"1||P2|1|20|20|1|INJECTION|Administrator|2026"_s});
    QCOMPARE(QApplication::focusWidget()->objectName(), u"txtBillNo"_s);
    QCOMPARE(text(form, u"txtBillNo"_s), u"2"_s);
}

// Two workstations proposed the same number: each bill gets its own number and keeps its own
// lines; the second is told the number it got.
void tst_frmIndoorBill::concurrentSavesGetTheirOwnNumbers()
{
    const auto second = m_fixture->openSecond(u"second"_s);
    const indoor::BillSaver saver{u"Administrator"_s, admin, u"2026"_s};
    const auto billOf = [](const QString &description, int amount) {
        indoor::IndoorBill bill;
        bill.patientCode = u"7"_s;
        bill.billNo = u"1"_s;
        bill.date = QDate(2026, 6, 15);
        bill.total = bill.grandTotal = core::Money::whole(amount);
        bill.lines.append(
            {1, {}, {}, 1, core::Money::whole(amount), core::Money::whole(amount), 6, description});
        return bill;
    };
    QCOMPARE(indoor::expectedBillNo(m_fixture->db(), u"2026"_s), u"1"_s);
    QCOMPARE(indoor::expectedBillNo(second, u"2026"_s), u"1"_s);
    QCOMPARE(indoor::saveIndoorBill(m_fixture->db(), billOf(u"FIRST"_s, 10), {}, saver), u"1"_s);
    QCOMPARE(indoor::saveIndoorBill(second, billOf(u"SECOND"_s, 20), {}, saver), u"2"_s);
    QCOMPARE(rows(u"SELECT BillNo, TotalAmount FROM IndoorBill ORDER BY BillNo"_s),
             (QStringList{u"1|10"_s, u"2|20"_s}));
    QCOMPARE(storedLines(u"1"_s), QStringList{u"1|||1|10|10|6|FIRST|Administrator|2026"_s});
    QCOMPARE(storedLines(u"2"_s), QStringList{u"1|||1|20|20|6|SECOND|Administrator|2026"_s});
}

// A save the database refuses part-way leaves the stored bill as it was and the window as the
// clerk left it: told, not printed, not cleared.
void tst_frmIndoorBill::failedSaveKeepsTheStoredBill()
{
    storeBill(u"1"_s);
    const QStringList before = storedLines(u"1"_s);
    indoor::frmIndoorBill form;
    form.show();
    child<QLineEdit>(form, u"txtBillNo"_s)->setText(u"1"_s);
    form.dtpAdmDate_GotFocus();
    click(form, u"cmdModify"_s);
    // The team's share is written last, after the header and the lines; it is more than an
    // amount column keeps.
    child<ui::FlexGrid>(form, u"msgDoctor"_s)->setTextMatrix(0, 6, u"100000000000"_s);
    click(form, u"cmdSave"_s);
    QCOMPARE(m_fixture->messages().shown.size(), 1);
    QVERIFY(!m_fixture->messages().texts().contains(u"Print Indoor Bill"_s));
    QCOMPARE(storedLines(u"1"_s), before);
    QCOMPARE(rows(u"SELECT TotalAmount, UserName FROM IndoorBill"_s), QStringList{u"1500|MEENA"_s});
    QCOMPARE(m_fixture->count(u"OperationDistribution"_s), 2);
    QCOMPARE(form.mode(), int(kit::DocumentWindow::Modify));
    QCOMPARE(gridLines(form).size(), 4);
}

void tst_frmIndoorBill::typedFamilies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");

    const QString dressing = u"2|Procedure||DRESSING|40|1|40"_s;
    for (const TypedKind &family : typedKinds) {
        const QString type = QString::fromUtf16(family.text);
        const auto line = [&](int serial, const QString &name, const QString &amount) {
            return u"%1|%2||%3|%4|1|%4"_s.arg(serial).arg(type, name, amount);
        };
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(type), name)
                   << family.kind << QString::fromUtf16(family.button);
        };
        row("B deleted") << QStringList{u"A|100"_s, u"C|300"_s} << true
                         << QStringList{
                                line(1, u"A"_s, u"100"_s), dressing, line(3, u"C"_s, u"300"_s)};
        row("more lines are appended")
            << QStringList{u"A|100"_s, u"B|200"_s, u"C|300"_s, u"D|400"_s} << true
            << QStringList{line(1, u"A"_s, u"100"_s),
                           dressing,
                           line(3, u"B"_s, u"200"_s),
                           line(4, u"C"_s, u"300"_s),
                           line(5, u"D"_s, u"400"_s)};
        row("all deleted") << QStringList{} << true
                           << QStringList{u"1|Procedure||DRESSING|40|1|40"_s};
        row("Cancel places the lines as read") << QStringList{u"X|1"_s} << false
                                               << QStringList{line(1, u"A"_s, u"100"_s),
                                                              dressing,
                                                              line(3, u"B"_s, u"200"_s),
                                                              line(4, u"C"_s, u"300"_s)};
        row("amounts kept by their rounding, a blank line dropped")
            << QStringList{u"C|0.6"_s, u"D|1.5"_s, u"E|-100"_s, u"F|2147483648"_s, u"|"_s} << true
            << QStringList{line(1, u"C"_s, u"0.6"_s),
                           dressing,
                           line(3, u"D"_s, u"1.5"_s),
                           line(4, u"E"_s, u"-100"_s),
                           line(5, u"F"_s, u"2147483648"_s)};
        row("raw text is read by its leading number")
            << QStringList{u" A |250abc"_s, u"B|1.2.3"_s} << true
            << QStringList{line(1, u" A "_s, u"250"_s), dressing, line(3, u"B"_s, u"1.2"_s)};
    }
}

// A bill of three lines A, B and C of the kind (typed without a rate) round a procedure, after
// the blank row a new bill starts with; the editor shows them, and what it returns is placed.
void tst_frmIndoorBill::typedFamilies()
{
    QFETCH(int, kind);
    QFETCH(QString, button);
    QFETCH(QStringList, typed);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    if (kind == 7)
        m_fixture->setEdition(5);
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    auto *grid = child<kit::ChargeGrid>(form, u"msgBill"_s);
    grid->setRows(1);
    grid->appendLine({u"A"_s, core::Money::whole(100), {}, kind}, 2);
    kit::ChargeGrid::Line procedure(u"DRESSING"_s, core::Money::whole(40), u"P1"_s, 1);
    procedure.rate = u"40"_s;
    procedure.qty = u"1"_s;
    grid->appendLine(procedure, 3);
    grid->appendLine({u"B"_s, core::Money::whole(200), {}, kind}, 4);
    grid->appendLine({u"C"_s, core::Money::whole(300), {}, kind}, 5);
    QStringList shown;
    whenEditing(typed, ok, nullptr, &shown);
    click(form, button);
    QCOMPARE(shown, (QStringList{u"A|100"_s, u"B|200"_s, u"C|300"_s, u"|"_s}));
    QCOMPARE(gridLines(form), lines);
    core::Money total;
    for (const QString &line : lines)
        total += core::Money::leadingAmount(line.section(u'|', 6));
    QCOMPARE(text(form, u"txtTotalAmount"_s), total.toString());
}

void tst_frmIndoorBill::proposedFirstLine_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("OT") << u"cmdOTCharges"_s << u"OT Charges"_s << u"OT Charge"_s << u"2500"_s
                        << QStringList{u"1|OT||OT Charge|2500|1|2500"_s};
    QTest::newRow("OT without an amount")
        << u"cmdOTCharges"_s << u"OT Charges"_s << u"OT Charge"_s << QString() << QStringList{};
    QTest::newRow("room") << u"cmdRoom"_s << u"Room Charges"_s << u"Bed Charges"_s << u"900"_s
                          << QStringList{u"1|Room Charges||Bed Charges|900|1|900"_s};
    QTest::newRow("registration") << u"cmdRegistrationCharges"_s << u"Reg"_s
                                  << u"Registration Fees"_s << u"50"_s
                                  << QStringList{u"1|Reg Fees||Registration Fees|50|1|50"_s};
    QTest::newRow("others propose nothing")
        << u"cmdOthers"_s << u"Other Bill"_s << QString() << u"70"_s << QStringList{};
    QTest::newRow("nor do operations")
        << u"cmdOperativeProcedure"_s << u"Other Bill"_s << QString() << u"70"_s << QStringList{};
}

// A new bill: the editor of a kind without lines proposes its first line, without an amount.
void tst_frmIndoorBill::proposedFirstLine()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, proposed);
    QFETCH(QString, amount);
    QFETCH(QStringList, lines);
    m_fixture->setEdition(5);
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    QString shownCaption;
    QStringList shown;
    support::whenDialogShows(u"frmBillOther"_s, [&](QDialog *dialog) {
        auto *editor = qobject_cast<kit::frmBillOther *>(dialog);
        shownCaption = editor->windowTitle();
        for (const kit::TypedLine &line : editor->typedLines())
            shown << line.description + u'|' + line.amount;
        // Typed as a clerk types: into the amount of the first line, then OK.
        editor->lineGrid()->setCurrentCell(1, 1);
        QTest::keyClicks(child<QLineEdit>(*editor, u"txtAmount"_s), amount);
        child<QPushButton>(*editor, u"cmdOK"_s)->click();
    });
    click(form, button);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shown, QStringList{proposed + u'|'});
    QCOMPARE(gridLines(form), lines);
    QCOMPARE(text(form, u"txtTotalAmount"_s), lines.isEmpty() ? u"0"_s : amount);
}

// Edition 7: the operating team set through the editor's Doctors comes back with OK, is saved
// (main doctors first, the operation amount the sum of the operative procedures, an empty
// assistant's share as 600) and shown again as saved; the editor's Cancel leaves it alone.
void tst_frmIndoorBill::operatingTeamSavedAndLoaded()
{
    m_fixture->setEdition(7);
    const auto db = m_fixture->db();
    db::run(db,
            u"INSERT INTO Doctor (Code, Name, Consultant, Comm) VALUES ('A', 'ANIL', 1, 0),"
            u" ('B', 'BINA', 1, 0), ('C', 'CHANDRA', 1, 0), ('R', 'REFERRER', 0, 10)"_s);
    db::run(db, u"UPDATE Indoor SET RefCode = 'R' WHERE Code = '7'"_s);
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    form.show();
    const auto pick = [](const QStringList &names, std::function<void()> then) {
        support::whenDialogShows(u"frmBillProcedure"_s, [=](QDialog *list) {
            auto *items = list->findChild<QListWidget *>(u"lstProcedure"_s);
            for (const QString &name : names)
                items->findItems(name, Qt::MatchExactly).first()->setSelected(true);
            then();
            list->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
    };
    const auto confirmTeam = [](std::function<void()> then) {
        support::whenDialogShows(u"frmOperationAssistantDoctor"_s, [=](QDialog *dialog) {
            then();
            dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
    };
    bool doctorsShown = false;
    support::whenDialogShows(u"frmBillOther"_s, [&](QDialog *dialog) {
        auto *editor = qobject_cast<kit::frmBillOther *>(dialog);
        auto *doctors = child<QPushButton>(*editor, u"cmdDoctors"_s);
        doctorsShown = doctors->isVisible();
        ui::FlexGrid *grid = editor->lineGrid();
        grid->setRows(3);
        for (const auto &[row, description, amount] :
             {std::tuple{1, u"APPENDIX"_s, u"6000"_s}, std::tuple{2, u"SUTURES"_s, u"4000"_s}}) {
            grid->setTextMatrix(row, 0, description);
            grid->setTextMatrix(row, 1, amount);
        }
        child<QLineEdit>(*editor, u"txtDescription"_s)->setText(u"APPENDIX"_s);
        // Assistants first: BINA, with no amount; then ANIL and CHANDRA as main doctors.
        pick({u"BINA"_s}, [=] {
            confirmTeam([=] { pick({u"ANIL"_s, u"CHANDRA"_s}, [=] { confirmTeam([] {}); }); });
        });
        doctors->click();
        child<QPushButton>(*editor, u"cmdOK"_s)->click();
    });
    click(form, u"cmdOperativeProcedure"_s);
    QVERIFY(doctorsShown);
    QCOMPARE(gridLines(form),
             (QStringList{u"1|OperativeProcedures||APPENDIX|6000|1|6000"_s,
                          u"2|OperativeProcedures||SUTURES|4000|1|4000"_s}));
    // (10000 - 0 - 10 per cent) / (2 + 1)
    const auto teamOf = [&form](const QString &name) {
        auto *grid = child<ui::FlexGrid>(form, name);
        QStringList found;
        for (int row = 0; row < grid->Rows(); ++row)
            found << grid->TextMatrix(row, kit::team::assistantColumn) + u'|'
                         + grid->TextMatrix(row, kit::team::mainColumn) + u'|'
                         + grid->TextMatrix(row, kit::team::shareColumn) + u'|'
                         + grid->TextMatrix(row, kit::team::doctorColumn);
        return found;
    };
    QCOMPARE(teamOf(u"msgDoctor"_s), (QStringList{u"False|True|3000|A"_s, u"False|True|3000|C"_s}));
    QCOMPARE(teamOf(u"msgAsstDoctor"_s), QStringList{u"True|False||B"_s});

    m_fixture->messages().planAnswer(ui::Answer::No);
    click(form, u"cmdSave"_s);
    QCOMPARE(rows(u"SELECT SlNo, DoctorCode, MainDoctor, AssistantDoctor, Amount,"
                  u" OperationAmount, PatientCode FROM OperationDistribution ORDER BY SlNo"_s),
             (QStringList{
                 u"1|A|1|0|3000|10000|7"_s, u"2|C|1|0|3000|10000|7"_s, u"3|B|0|1|600|10000|7"_s}));

    indoor::frmIndoorBill shown;
    shown.show();
    child<QLineEdit>(shown, u"txtBillNo"_s)->setText(u"1"_s);
    shown.dtpAdmDate_GotFocus();
    click(shown, u"cmdModify"_s);
    const auto teamShown = [&shown](const QString &name) {
        auto *grid = child<ui::FlexGrid>(shown, name);
        QStringList found;
        for (int row = 0; row < grid->Rows(); ++row)
            found << grid->TextMatrix(row, kit::team::shareColumn) + u'|'
                         + grid->TextMatrix(row, kit::team::doctorColumn);
        return found;
    };
    QCOMPARE(teamShown(u"msgDoctor"_s), (QStringList{u"3000|A"_s, u"3000|C"_s}));
    QCOMPARE(teamShown(u"msgAsstDoctor"_s), QStringList{u"600|B"_s});
    // The editor gets a copy; emptied there and cancelled, the bill's team stays.
    int copied = 0;
    support::whenDialogShows(u"frmBillOther"_s, [&](QDialog *dialog) {
        auto *editor = qobject_cast<kit::frmBillOther *>(dialog);
        copied = editor->doctorGrid()->Rows() + editor->assistantGrid()->Rows();
        editor->doctorGrid()->setRows(0);
        child<QPushButton>(*editor, u"cmdCancel"_s)->click();
    });
    click(shown, u"cmdOperativeProcedure"_s);
    QCOMPARE(copied, 3);
    QCOMPARE(teamShown(u"msgDoctor"_s), (QStringList{u"3000|A"_s, u"3000|C"_s}));
}

// Keys only, in the main window: Others by Space opens the editor typing on its first line;
// the description, its amount and OK by its letter, which the bill's "&OT Charges" beneath the
// editor does not take; the line stands in the bill.
void tst_frmIndoorBill::typedLinesByKeys()
{
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> opened = main.open(u"frmIndoorBill"_s, fromBed(u"1"_s));
    QVERIFY(opened);
    auto &form = *qobject_cast<indoor::frmIndoorBill *>(opened.data());
    child<QPushButton>(form, u"cmdOthers"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Space"_s, u"txtDescription"_s)
        .type(u"DIET"_s)
        .press(u"Return"_s, u"txtAmount"_s)
        .type(u"160.50"_s)
        .press(u"Return"_s, u"txtDescription"_s)
        .press(u"Alt+O"_s, u"cmdOthers"_s)
        .check(u"the line placed"_s, [&form] {
            return gridLines(form) == QStringList{u"1|Others||DIET|160.5|1|160.5"_s};
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"160.5"_s);
}

// Keys only, in the main window: Tab goes from a line's description to its amount and from the
// amount to OK; OK on a line without an amount says so and stays on that amount, and the amount
// typed then is kept.
void tst_frmIndoorBill::typedLinesByTabAndALineNotKept()
{
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> opened = main.open(u"frmIndoorBill"_s, fromBed(u"1"_s));
    QVERIFY(opened);
    auto &form = *qobject_cast<indoor::frmIndoorBill *>(opened.data());
    child<QPushButton>(form, u"cmdOthers"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Space"_s, u"txtDescription"_s)
        .type(u"DIET"_s)
        .press(u"Tab"_s, u"txtAmount"_s)
        .type(u"160"_s)
        .press(u"Return"_s, u"txtDescription"_s)
        .type(u"LAUNDRY"_s)
        .press(u"Alt+O"_s, u"txtAmount"_s)
        .check(u"the editor kept"_s, [] { return QApplication::activeModalWidget() != nullptr; })
        .type(u"40"_s)
        .press(u"Tab"_s, u"cmdOK"_s)
        .press(u"Space"_s, u"cmdOthers"_s)
        .check(u"both lines placed"_s, [&form] {
            return gridLines(form)
                   == QStringList{u"1|Others||DIET|160|1|160"_s, u"2|Others||LAUNDRY|40|1|40"_s};
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"Line 2 (LAUNDRY) has no amount: type its amount, or delete the line "
                         u"with Delete Row."_s});
    QCOMPARE(text(form, u"txtTotalAmount"_s), u"200"_s);
}

HOSPITAL_TEST(tst_frmIndoorBill)
#include "tst_frmIndoorBill.moc"
