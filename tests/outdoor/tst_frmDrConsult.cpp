#include "desk_driver.h"

#include <app/frmMdiMain.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <outdoor/desk/frmAddItemConsultant.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/reportengine/scratch.h>
#include <reports/layouts/frmRptReceipt.h>
#include <reports/patient/frmRptPatientRecord1.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;
using desk::Desk;

// The outdoor desk configured as the doctor's consultation desk, driven by its control names.
class tst_frmDrConsult : public QObject
{
    Q_OBJECT

private slots:
    void newPatientsVisitIsStored();
    void firstVisitsStartTheirOwnSeries_data();
    void firstVisitsStartTheirOwnSeries();
    void returningPatientPaysByValidity_data();
    void returningPatientPaysByValidity();
    void modifiedReturningVisitStaysInItsSeries();
    void registeredPatientKeepsTheRegistration();
    void cancelReceiptZeroesEveryFee();
    void cancelReceiptNeedsAStoredVisitShown();
    void cancellingTheReceiptByKeysDefaultsToNo();
    void pagingFromUnsavedVisitAsks();
    void salutationSetsTheSex();
    void newVisitByKeysAlone();
    void itemDialogNeedsADoctor();
    void printBillAndLetterShowTheVisit();
};

namespace {

const outdoor::SaveStamp clerk{u"0000000000"_s, u"Administrator"_s, u"2026"_s};

// Edition 1 with its registration fees: 50 in normal hours, 75 morning and evening, 100 at
// night, valid for 7 days; one consultant, Dr. Sen, 200 by day and 300 at night.
void openDesk(support::Fixture &fixture)
{
    fixture.setEdition(1);
    auto &globals = core::globals();
    globals.gstrCurrentYear = u"2026"_s;
    globals.gdblRegFees = Money::whole(50);
    globals.gdblRegFeesMorningEveningFees = Money::whole(75);
    globals.gdblRegFeesNightFees = Money::whole(100);
    globals.gdblRegFeesValidDays = 7;
    desk::addDoctor(u"D1"_s, u"DR. SEN"_s, 200, 300);
}

// A first visit with Dr. Sen and a paid registration fee, stored on the date given.
outdoor::SaveResult storeFirstVisit(const QDate &date, Money discount = {})
{
    outdoor::Visit visit;
    visit.date = date;
    visit.time = QTime(11, 0);
    visit.patient.salutation = u"Mr."_s;
    visit.patient.name = u"ASHOK RAY"_s;
    visit.patient.sex = u"Male"_s;
    visit.patient.add1 = u"LAKE ROAD"_s;
    visit.discount = discount;
    visit.lines = {{u"DR. SEN"_s, Money::whole(200), u"D1"_s, 3, {}},
                   {u"Registration Fees"_s, Money::whole(50), u"0"_s, 7, {}}};
    return outdoor::SaveOutDoorProcedure(
        db::connection(), outdoor::consultationTables(), visit, clerk);
}

// A new visit: the serial as proposed, the old serial left, on to the time.
void startVisit(Desk &d, const QString &oldSerial = {}, const QString &oldYear = {})
{
    d.enter(u"txtNewSnoYear"_s);
    QTest::keyClick(d.box(u"txtNewSnoYear"_s), Qt::Key_Return);
    if (!oldYear.isEmpty())
        d.type(u"txtOldYear"_s, oldYear);
    if (oldSerial.isEmpty())
        d.enter(u"txtYear"_s);
    else
        d.type(u"txtYear"_s, oldSerial);
    d.enter(u"mskTime"_s);
}

} // namespace

void tst_frmDrConsult::newPatientsVisitIsStored()
{
    support::Fixture fixture;
    openDesk(fixture);
    Desk d({}, core::consultationDesk());
    QCOMPARE(d.form.windowTitle(), u"Consult"_s);
    QCOMPARE(d.box(u"txtNewSnoYear"_s)->text(), u"1"_s);
    QCOMPARE(d.box(u"txtPatientCode"_s)->text(), u"1"_s);
    startVisit(d);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(d.box(u"txtMonth"_s)->text(), u"1"_s);
    support::child<QCheckBox>(d.form, u"chkEmergency"_s)->setChecked(true);
    d.fillPatient(u"ravi kumar"_s, u"park street"_s);
    d.type(u"txtPhone"_s, u" 98300 "_s);
    d.addLine(u"DRESSING"_s, 40, u"P1"_s, 0); // typed by name: a pick keeps it
    d.grid()->setCell(1, kit::LineRole::Kind, {});
    d.grid()->setCell(1, kit::LineRole::Letter, {});
    d.enter(u"cmdConsult"_s); // the sole consultant is placed without the list
    QCOMPARE(d.lines(),
             (QStringList{u"|DRESSING|40|P1||"_s,
                          u"D|DR. SEN|200|D1|3|"_s,
                          u"R|Registration Fees|50|0|7|"_s}));
    // The registration fee repeats the serial of the line before it.
    QCOMPARE(d.grid()->cell(3, kit::LineRole::Serial), d.grid()->cell(2, kit::LineRole::Serial));
    QCOMPARE(d.grid()->cell(2, kit::LineRole::Serial), u"3"_s);
    d.enter(u"txtRemarks"_s);
    d.enter(u"cmdConsult"_s); // only the first arrival places the doctors
    QCOMPARE(d.lines().size(), 3);
    QCOMPARE(d.box(u"txtTotalAmount"_s)->text(), u"290"_s);
    d.saveScreenshot(u"consultation-desk.png"_s);

    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    // The visit keeps the address and the phone as typed; the registration trims the phone.
    QCOMPARE(
        desk::rows(u"SELECT SnoYear, SnoMonth, PatientCode, OldPatientCode, FYear, Day,"
                   u" Month, Year, TimeHr, timeMin, Name, Sex, Add1, PhoneNo, IsEmergency,"
                   u" RegNo FROM OutDoorC"_s),
        QStringList{
            u"1|1|1|1|2026|15|06|2026|10|30|RAVI KUMAR|F|park street| 98300 |1|1"_s}); // "Mrs."
                                                                                       // left
    QCOMPARE(desk::rows(u"SELECT SnoYear, SnoOldYear, SnoMonth, PatientCode, BillFees, Discount,"
                        u" Printed, FeesUserCode FROM OutDoorProcC"_s),
             QStringList{u"1|1|1|1|290|0|0|0000000000"_s});
    QCOMPARE(desk::rows(u"SELECT SlNo, ProcCode, ProcFees, TypeCode, ShowedToDoctor"
                        u" FROM OutDoorProcBillC ORDER BY SlNo"_s),
             (QStringList{u"1|P1|40|0|0"_s, u"2|D1|200|3|0"_s, u"3|0|50|7|0"_s}));
    QCOMPARE(desk::rows(u"SELECT Code, RegistrationNo, Name, Add1, PhoneNo, IsEmergency, fYear"
                        u" FROM Registration"_s),
             QStringList{u"1|1|RAVI KUMAR|park street|98300|1|2026"_s});
    // A fresh desk for the next visit.
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::View));
    QCOMPARE(d.box(u"txtNewSnoYear"_s)->text(), u"2"_s);
    QCOMPARE(d.box(u"txtPatientCode"_s)->text(), u"2"_s);
    QCOMPARE(desk::focusName(), u"txtNewSnoYear"_s);
}

void tst_frmDrConsult::firstVisitsStartTheirOwnSeries_data()
{
    QTest::addColumn<bool>("twoDesks"); // else another workstation saves a visit meanwhile
    QTest::newRow("two desks") << true;
    QTest::newRow("another workstation") << false;
}

// Each desk shows patient code 1 for its new patient. Whoever saves first, every first visit is
// filed under its own code, never in the series of the visit saved before it.
void tst_frmDrConsult::firstVisitsStartTheirOwnSeries()
{
    QFETCH(bool, twoDesks);
    support::Fixture fixture;
    openDesk(fixture);
    const auto activate = [](Desk &d) {
        QApplication::setActiveWindow(&d.form);
        QVERIFY(QTest::qWaitForWindowActive(&d.form));
    };
    const auto enterVisit = [&](Desk &d, const QString &name) {
        activate(d);
        QCOMPARE(d.box(u"txtOldPatientCode"_s)->text(), u"1"_s);
        startVisit(d);
        d.fillPatient(name, u"park street"_s);
        d.addLine(u"DRESSING"_s, 40, u"P1"_s, 0);
    };
    const auto save = [&](Desk &d) {
        activate(d);
        fixture.messages().planAnswer(ui::Answer::No); // Print Bill
        d.click(u"cmdSave"_s);
    };
    Desk a({}, core::consultationDesk());
    if (twoDesks) {
        Desk b({}, core::consultationDesk());
        enterVisit(a, u"asha"_s);
        enterVisit(b, u"mina"_s);
        save(a);
        save(b);
    } else {
        enterVisit(a, u"mina"_s);
        storeFirstVisit(QDate(2026, 6, 12)); // ASHOK RAY, saved elsewhere as patient 1
        save(a);
    }
    const QString first = twoDesks ? u"ASHA"_s : u"ASHOK RAY"_s;
    QCOMPARE(desk::rows(u"SELECT PatientCode, OldPatientCode, Name FROM OutDoorC"
                        u" ORDER BY PatientCode"_s),
             (QStringList{u"1|1|"_s + first, u"2|2|MINA"_s}));
    QCOMPARE(desk::rows(u"SELECT PatientCode, OldPatientCode, SnoYear, SnoOldYear FROM OutDoorProcC"
                        u" ORDER BY PatientCode"_s),
             (QStringList{u"1|1|1|1"_s, u"2|2|2|2"_s}));
}

void tst_frmDrConsult::returningPatientPaysByValidity_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("10:00 within validity: free registration")
        << u"10:00"_s << QStringList{u"D|DR. SEN|200|D1|3|"_s};
    QTest::newRow("02:00: the night fees")
        << u"02:00"_s << QStringList{u"D|DR. SEN|300|D1|3|"_s, u"R|Registration Fees|100|0|7|"_s};
}

void tst_frmDrConsult::returningPatientPaysByValidity()
{
    QFETCH(QString, time);
    QFETCH(QStringList, lines);
    support::Fixture fixture;
    openDesk(fixture);
    const auto first = storeFirstVisit(QDate(2026, 6, 12));
    db::run(db::connection(), u"UPDATE OutDoorC SET AgePeriod = 'Years'"_s);
    Desk d({}, core::consultationDesk());
    d.combo(u"cboPeriod"_s)->setCurrentText(u"Months"_s);
    startVisit(d, u"1"_s, u"2026"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"ASHOK RAY"_s); // from the first visit
    QCOMPARE(d.combo(u"cboPeriod"_s)->currentText(), u"Months"_s); // as the box showed it
    QCOMPARE(d.box(u"txtOldPatientCode"_s)->text(), first.numbers.patientCode);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    d.box(u"mskTime"_s)->setText(time);
    d.enter(u"cmdConsult"_s);
    QCOMPARE(d.lines(), lines);

    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SnoYear, SnoOldYear, PatientCode, OldPatientCode FROM OutDoorProcC"
                        u" ORDER BY VAL(SnoYear)"_s),
             (QStringList{u"1|1|1|1"_s, u"2|1|2|1"_s}));
    QCOMPARE(fixture.count(u"Registration"_s), 1);
    QCOMPARE(desk::rows(u"SELECT RegNo FROM OutDoorC WHERE PatientCode = '2'"_s),
             QStringList{first.numbers.registrationCode});
}

void tst_frmDrConsult::modifiedReturningVisitStaysInItsSeries()
{
    support::Fixture fixture;
    openDesk(fixture);
    const auto first = storeFirstVisit(QDate(2026, 6, 12));
    outdoor::Visit later;
    later.date = QDate(2026, 6, 14);
    later.patient.name = u"ASHOK RAY"_s;
    later.patient.add1 = u"LAKE ROAD"_s;
    later.registrationCode = first.numbers.registrationCode;
    later.oldPatientCode = first.numbers.patientCode;
    later.oldSnoYear = first.numbers.snoYear;
    later.lines = {{u"DR. SEN"_s, Money::whole(200), u"D1"_s, 3, {}}};
    outdoor::SaveRules series;
    series.firstVisitSerial = true;
    outdoor::SaveOutDoorProcedure(
        db::connection(), outdoor::consultationTables(), later, clerk, series);

    Desk d({}, core::consultationDesk());
    d.type(u"txtNewSnoYear"_s, u"2"_s);
    d.enter(u"txtOldYear"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::View));
    QCOMPARE(d.box(u"txtYear"_s)->text(), u"1"_s); // the series' first serial
    d.click(u"cmdModiy"_s);
    d.type(u"txtRemarks"_s, u"changed"_s);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SnoYear, SnoOldYear, OldPatientCode, Remarks FROM OutDoorProcC"
                        u" ORDER BY VAL(SnoYear)"_s),
             (QStringList{u"1|1|1|"_s, u"2|1|1|changed"_s}));
}

void tst_frmDrConsult::registeredPatientKeepsTheRegistration()
{
    support::Fixture fixture;
    openDesk(fixture);
    db::run(db::connection(),
            u"INSERT INTO Registration (Code, RegistrationNo, Name) VALUES ('7', '70', 'MINA')"_s);
    Desk d({}, core::consultationDesk());
    d.type(u"txtRegistrationNo"_s, u"070"_s); // matched as text: not found
    d.enter(u"txtNewSnoYear"_s);
    QCOMPARE(d.box(u"txtRegistrationCode"_s)->text(), QString());
    d.type(u"txtRegistrationNo"_s, u" 70 "_s); // no consultation yet: the code is kept
    d.enter(u"txtNewSnoYear"_s);
    QCOMPARE(d.box(u"txtRegistrationCode"_s)->text(), u"7"_s);
    startVisit(d);
    d.fillPatient(u"mina"_s, u"hill road"_s);
    d.enter(u"cmdConsult"_s);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.count(u"Registration"_s), 1);
    QCOMPARE(desk::rows(u"SELECT RegNo FROM OutDoorC"_s), QStringList{u"7"_s});
}

void tst_frmDrConsult::cancelReceiptZeroesEveryFee()
{
    support::Fixture fixture;
    openDesk(fixture);
    storeFirstVisit(QDate(2026, 6, 12), Money::whole(10));
    Desk d({}, core::consultationDesk());
    d.type(u"txtNewSnoYear"_s, u"1"_s);
    d.enter(u"txtOldYear"_s);
    QVERIFY(d.shown(u"cmdCancelReceipt"_s));
    fixture.messages().planAnswer(ui::Answer::Yes);
    d.click(u"cmdCancelReceipt"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{u"Are you sure to cancel the receipt"_s});
    QCOMPARE(desk::rows(u"SELECT ProcFees FROM OutDoorProcBillC"_s), (QStringList{u"0"_s, u"0"_s}));
    QCOMPARE(desk::rows(u"SELECT BillFees, Discount FROM OutDoorProcC"_s), QStringList{u"0|10"_s});
    QCOMPARE(d.box(u"txtTotal"_s)->text(), u"0"_s);
    QCOMPARE(d.box(u"txtTotalAmount"_s)->text(), u"-10"_s);
    QCOMPARE(d.lines().size(), 2); // the lines stay
}

// With no stored visit shown, the patient code box holds the code the next visit expects:
// Cancel Receipt (pressed though hidden) zeroes no fee, also when another workstation has just
// saved a visit under that code.
void tst_frmDrConsult::cancelReceiptNeedsAStoredVisitShown()
{
    support::Fixture fixture;
    openDesk(fixture);
    storeFirstVisit(QDate(2026, 6, 12));
    Desk d({}, core::consultationDesk());
    QCOMPARE(d.box(u"txtPatientCode"_s)->text(), u"2"_s);
    storeFirstVisit(QDate(2026, 6, 13)); // saved elsewhere as patient 2
    fixture.messages().planAnswer(ui::Answer::Yes);
    d.click(u"cmdCancelReceipt"_s);
    QCOMPARE(desk::rows(u"SELECT PatientCode, BillFees FROM OutDoorProcC ORDER BY PatientCode"_s),
             (QStringList{u"1|250"_s, u"2|250"_s}));
    QCOMPARE(fixture.count(u"OutDoorProcBillC"_s, u"ProcFees = 0"_s), 0);
}

// In the main window, by keys: Cancel Receipt has a letter of its own, so Alt+C and Enter only
// clear the desk; Alt+N asks, and Enter alone answers No: the receipt keeps its fees.
void tst_frmDrConsult::cancellingTheReceiptByKeysDefaultsToNo()
{
    support::Fixture fixture;
    openDesk(fixture);
    storeFirstVisit(QDate(2026, 6, 12));
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> desk = main.open(u"frmDrConsult"_s);
    QVERIFY(desk);
    QTest::qWait(10); // the desk opens maximized, which the offscreen screen takes as leaving
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto *serial = desk->findChild<QLineEdit *>(u"txtNewSnoYear"_s);
    serial->setFocus();
    serial->selectAll();
    support::KeyFlow flow;
    flow.type(u"1"_s)
        .press(u"Return"_s)
        .check(
            u"the visit shown"_s,
            [&desk] { return desk->findChild<QPushButton *>(u"cmdCancelReceipt"_s)->isEnabled(); })
        .press(u"Alt+N"_s)
        .check(u"asked, and answered No"_s,
               [&fixture] {
                   return fixture.messages().texts()
                          == QStringList{u"Are you sure to cancel the receipt"_s};
               })
        .press(u"Alt+C"_s, u"txtNewSnoYear"_s)
        .check(u"the desk cleared"_s, [&desk] {
            return !desk->findChild<QPushButton *>(u"cmdCancelReceipt"_s)->isVisible();
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList{u"Are you sure to cancel the receipt"_s});
    QCOMPARE(desk::rows(u"SELECT ProcFees FROM OutDoorProcBillC"_s),
             (QStringList{u"200"_s, u"50"_s}));
}

void tst_frmDrConsult::pagingFromUnsavedVisitAsks()
{
    support::Fixture fixture;
    openDesk(fixture);
    storeFirstVisit(QDate(2026, 6, 12));
    Desk d({}, core::consultationDesk());
    startVisit(d);
    d.type(u"txtName"_s, u"typed"_s);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdFirst"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"TYPED"_s);
    fixture.messages().planAnswer(ui::Answer::Yes);
    d.click(u"cmdFirst"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"ASHOK RAY"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::View));
}

void tst_frmDrConsult::salutationSetsTheSex()
{
    support::Fixture fixture;
    openDesk(fixture);
    Desk d({}, core::consultationDesk());
    startVisit(d);
    QCOMPARE(d.combo(u"cboSex"_s)->currentText(), u"Female"_s); // "Mrs." with its sex at first
    const QList<std::pair<QString, QString>> cases{{u"Mrs."_s, u"Female"_s},
                                                   {u"Dr."_s, u"Female"_s},
                                                   {u"Master."_s, u"Male"_s},
                                                   {u"Smt."_s, u"Male"_s},
                                                   {u"Miss."_s, u"Female"_s}};
    for (const auto &[salutation, sex] : cases) {
        d.enter(u"cboSalutation"_s);
        d.combo(u"cboSalutation"_s)->setCurrentText(salutation);
        d.enter(u"txtName"_s);
        QCOMPARE(d.combo(u"cboSex"_s)->currentText(), sex);
    }
}

// The main path with the keys alone: the serial, the patient from top to bottom, the remark,
// the Consult button placing its doctor by itself, and Save.
void tst_frmDrConsult::newVisitByKeysAlone()
{
    support::Fixture fixture;
    openDesk(fixture);
    Desk d({}, core::consultationDesk());
    d.enter(u"txtNewSnoYear"_s);
    const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), pressed, modifiers);
    };
    const auto tabTo = [&](const QString &name) {
        key(Qt::Key_Tab);
        QCOMPARE(desk::focusName(), name);
    };
    key(Qt::Key_Return);
    QCOMPARE(desk::focusName(), u"txtOldYear"_s);
    tabTo(u"txtYear"_s);
    tabTo(u"chkEmergency"_s);
    key(Qt::Key_Space);
    tabTo(u"mskTime"_s); // the date is fixed in this edition
    tabTo(u"cboSalutation"_s);
    key(Qt::Key_Down); // "Mr."
    tabTo(u"txtName"_s);
    QCOMPARE(d.combo(u"cboSex"_s)->currentText(), u"Male"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"ravi"_s);
    for (const char16_t *name : {u"txtAge", u"cboPeriod", u"cboSex", u"txtFHName"})
        tabTo(QString::fromUtf16(name));
    key(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), u"park street"_s);
    for (const char16_t *name : {u"txtAdd2", u"txtAdd3", u"txtPhone", u"txtRef", u"txtRemarks"})
        tabTo(QString::fromUtf16(name));
    tabTo(u"cmdConsult"_s);
    QCOMPARE(d.lines(), (QStringList{u"D|DR. SEN|200|D1|3|"_s, u"R|Registration Fees|50|0|7|"_s}));
    fixture.messages().planAnswer(ui::Answer::No);
    d.enter(u"cmdSave"_s);
    key(Qt::Key_Space);
    QCOMPARE(desk::rows(u"SELECT Salutation, Name, Sex, Add1, IsEmergency FROM OutDoorC"_s),
             QStringList{u"Mr.|RAVI|M|park street|1"_s});
    QCOMPARE(fixture.count(u"OutDoorProcBillC"_s), 2);
}

// The consultant item dialog hands back a doctor and a fee typed in digits; OK without a
// doctor is refused, Cancel hides it unticked.
void tst_frmDrConsult::itemDialogNeedsADoctor()
{
    support::Fixture fixture;
    outdoor::frmAddItemConsultant dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *fees = support::child<QLineEdit>(dialog, u"txtFees"_s);
    fees->setFocus();
    QTest::keyClicks(fees, u"2a5.-0"_s);
    QCOMPARE(dialog.fees(), u"25.0"_s);
    support::child<QPushButton>(dialog, u"cmdOk"_s)->click();
    QCOMPARE(fixture.messages().texts(), QStringList{u"Select the doctor."_s});
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.ok());
    support::child<QPushButton>(dialog, u"cmdCancel"_s)->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.ok());
}

// Print Bill shows the consultation receipt of the stored visit; Print Letter the record card
// as the desk shows it, left open for the user to print.
void tst_frmDrConsult::printBillAndLetterShowTheVisit()
{
    support::Fixture fixture;
    openDesk(fixture);
    Desk d({}, core::consultationDesk());
    startVisit(d);
    d.combo(u"cboSalutation"_s)->setCurrentText(u"Mrs."_s);
    d.fillPatient(u"asha"_s, u"park street"_s);
    d.type(u"txtFHName"_s, u"raj"_s);
    d.enter(u"cmdConsult"_s);
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    d.click(u"cmdSave"_s);
    d.showVisit(u"1"_s);
    d.click(u"cmdPrint"_s);
    auto receipts = support::topLevels<reports::frmRptReceipt>();
    QCOMPARE(receipts.size(), 1);
    const auto rows = platform::reportengine::readScratch(
        db::connection(), platform::reportengine::ScratchTable::Fields);
    QCOMPARE(rows.values.size(), 9); // the doctor, the registration fee and seven blank rows
    QCOMPARE(rows.values.first().at(1).toString(), u"Con.: Dr.DR. SEN"_s);
    d.click(u"cmdPrintLetter"_s);
    const auto letters = support::topLevels<reports::frmRptPatientRecord1>();
    QCOMPARE(letters.size(), 1);
    QCOMPARE(letters.first()->members().strName, u"Mrs. ASHA  W/O  RAJ"_s);
    QVERIFY(fixture.printer().pagedNames.isEmpty()); // the user prints from the windows
    delete receipts.first();
    delete letters.first();
}

HOSPITAL_TEST(tst_frmDrConsult)
#include "tst_frmDrConsult.moc"
