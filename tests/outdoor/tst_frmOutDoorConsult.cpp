#include "older_rows.h"

#include <core/session/globals.h>
#include <outdoor/older/older_forms.h>
#include <outdoor/older/older_receipt_window.h>
#include <platform/db/query.h>
#include <platform/settings/home.h>
#include <platform/ui/flexgrid.h>
#include <reports/frmShowReport.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/golden.h>
#include <support/registry.h>
#include <support/rows/age_unit_rows.h>
#include <support/widgets.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using core::Money;
using older::box;
using older::rows;
using older::run;
using older::showActive;
using outdoor::OlderReceiptWindow;
using support::child;

// The consultation receipt desk and its modify form, driven by keys: receipts of a new and a
// returning patient, a receipt corrected, printed again and deleted, and the fees a consultant
// brings by the way it is picked.
class tst_frmOutDoorConsult : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newAndReturningPatientByKeys();
    void returningPatientIsSavedWithTheFeesShown_data();
    void returningPatientIsSavedWithTheFeesShown();
    void modifyFormChangesAndDeletesOnlyItsReceipt();
    void storedAgeUnitIsShownAndKeptAsStored_data();
    void storedAgeUnitIsShownAndKeptAsStored();
    void feesOfAPickedConsultant_data();
    void feesOfAPickedConsultant();
    void totalFollowsTheFeeAndDiscountAsTyped();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

const QString admin = u"0000000000"_s;

// Patient 5 of last year, seen by Dr. Roy (fee 200) on the day given; a per-year desk's visit and
// consultation 5 of this year.
void returningPatient(const QDate &lastPaid)
{
    run(u"INSERT INTO OutDoor (SnoYear, SnoMonth, fYear, PatientCode, Salutation, Name, Age,"
        u" AgePeriod, Sex, FHName, Add1, Day, Month, Year) VALUES ('5', '3', '', '50', 'Mrs.',"
        u" 'LATA', '61', 'Years', 'F', 'HARI', 'MAIN ROAD', ?, ?, ?)"_s,
        {lastPaid.toString(u"dd"_s), lastPaid.toString(u"MM"_s), lastPaid.toString(u"yyyy"_s)});
    run(u"INSERT INTO OutDoorConsult (SnoYear, SnoOldYear, SnoMonth, FYear, ConDr, ConFees,"
        u" RegFees, Day, Month, Year) VALUES ('5', '5', '3', '', 'D2', 200, 50, ?, ?, ?)"_s,
        {lastPaid.toString(u"dd"_s), lastPaid.toString(u"MM"_s), lastPaid.toString(u"yyyy"_s)});
    run(u"INSERT INTO OutDoor (SnoYear, fYear, PatientCode, Name) VALUES ('5', '2026', '51',"
        u" 'OTHER DESK')"_s);
}

} // namespace

void tst_frmOutDoorConsult::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    auto &globals = core::globals();
    globals.gstrCurrentYear = u"2026"_s;
    globals.gdblRegFees = Money::whole(50);
    globals.gdblRegFeesMorningEveningFees = Money::whole(75);
    globals.gdblRegFeesNightFees = Money::whole(100);
    globals.gdblRegFeesValidDays = 7;
    globals.gblnChargeRegFeesForOutDoor = false; // these forms charge it all the same
    m_fixture->grantRights(admin, u"T01"_s, {true, true, true, true});
    m_fixture->grantRights(admin, u"T3"_s, {true, true, true, true});
    run(u"INSERT INTO Doctor (Code, Name, Consultant, Fees) VALUES ('D1', 'SEN', 1, 300),"
        u" ('D2', 'ROY', 1, 200), ('D3', 'PAL', 0, 900)"_s);
}

void tst_frmOutDoorConsult::cleanup()
{
    for (auto *preview : support::topLevels<reports::frmShowReport>())
        delete preview;
    m_fixture.reset();
}

// Keys only: a new patient's receipt, then a receipt for last year's patient 5 typed into the
// patient's number, who keeps the one row; the per-year desk's rows stay as they were.
void tst_frmOutDoorConsult::newAndReturningPatientByKeys()
{
    returningPatient(QDate(2025, 12, 30));
    OlderReceiptWindow form(outdoor::olderForm(u"frmOutDoorConsult"_s));
    showActive(form);
    QCOMPARE(support::KeyFlow::focused(), u"txtNewSnoYear"_s);
    QCOMPARE(box(form, u"txtNewSnoYear"_s)->text(), u"6"_s);
    m_fixture->messages().planAnswer(ui::Answer::No); // Print Bill
    m_fixture->messages().planAnswer(ui::Answer::No);
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtYear"_s)
        .check(u"a new entry"_s, [&form] { return form.mode() == OlderReceiptWindow::NewEntry; })
        .press(u"Tab"_s, u"dtpDate"_s)
        .press(u"Tab"_s, u"cboSalutation"_s)
        .press(u"Tab"_s, u"txtName"_s)
        .type(u"ravi kumar"_s)
        .press(u"Tab"_s, u"txtFHName"_s)
        .type(u"r kumar"_s)
        .press(u"Tab"_s, u"txtAge"_s)
        .type(u"42"_s)
        .press(u"Tab, Tab, Tab"_s, u"txtAdd1"_s)
        .type(u"12 Park Street"_s)
        .press(u"Tab, Tab, Tab"_s, u"txtConsultant"_s)
        .type(u"se"_s)
        .press(u"Return"_s, u"txtConsultant"_s)
        .check(u"the consultant and the fees of 10:30"_s,
               [&form] {
                   return box(form, u"txtConCode"_s)->text() == u"D1"
                          && box(form, u"txtConsultantFees"_s)->text() == u"300"
                          && box(form, u"txtRegFees"_s)->text() == u"50"
                          && box(form, u"txtTotalAmount"_s)->text() == u"350";
               })
        .press(u"Alt+S"_s, u"txtNewSnoYear"_s)
        .check(u"cleared on the next number"_s,
               [&form] { return box(form, u"txtNewSnoYear"_s)->text() == u"7"; })
        .press(u"Tab"_s, u"txtYear"_s)
        .type(u"5"_s)
        .press(u"Tab"_s, u"dtpDate"_s)
        .check(u"patient 5 taken up with last year's consultant and the fees again"_s,
               [&form] {
                   return child<QLineEdit>(form, u"txtName"_s)->text() == u"LATA"
                          && box(form, u"txtConsultant"_s)->text() == u"ROY"
                          && box(form, u"txtConsultantFees"_s)->text() == u"200"
                          && box(form, u"txtRegFees"_s)->text() == u"50";
               })
        .press(u"Alt+S"_s, u"txtNewSnoYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(), (QStringList{u"Print Bill"_s, u"Print Bill"_s}));
    QCOMPARE(rows(u"SELECT SnoYear, SnoOldYear, SnoMonth, ConDr, ConFees, RegFees, Year FROM"
                  u" OutDoorConsult WHERE FYear = '' ORDER BY VAL(SnoYear)"_s),
             u"5|5|3|D2|200|50|2025\n6|6|1|D1|300|50|2026\n7|5|2|D2|200|50|2026"_s);
    QCOMPARE(rows(u"SELECT SnoYear, PatientCode, Name, FHName, Age, Sex, Add1, Year, SnoMonth FROM"
                  u" OutDoor WHERE fYear = '' ORDER BY VAL(SnoYear)"_s),
             u"5|50|LATA|HARI|61|F|MAIN ROAD|2026|2\n6|52|RAVI KUMAR|R KUMAR|42|F|12 Park"
             u" Street|2026|1"_s); // the salutation left on "Mrs.", which gave the sex
    QCOMPARE(rows(u"SELECT Name FROM OutDoor WHERE fYear = '2026'"_s), u"OTHER DESK"_s);
}

void tst_frmOutDoorConsult::returningPatientIsSavedWithTheFeesShown_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("regFees");
    QTest::newRow("normal hours: no registration fee") << u"10:30"_s << u"0"_s;
    QTest::newRow("the evening: its fee") << u"21:00"_s << u"75"_s;
}

// Keys only: last year's patient 5, who paid 3 days ago, typed into the patient's number; the
// consultant's fee comes again and the registration fee by the hour. Alt+S from the date box
// saves the fees the boxes show.
void tst_frmOutDoorConsult::returningPatientIsSavedWithTheFeesShown()
{
    QFETCH(QString, time);
    QFETCH(QString, regFees);
    returningPatient(core::globals().gdtmToday.addDays(-3));
    OlderReceiptWindow form(outdoor::olderForm(u"frmOutDoorConsult"_s));
    showActive(form);
    box(form, u"mskTime"_s)->setText(time);
    m_fixture->messages().planAnswer(ui::Answer::No); // Print Bill
    const QString total = (Money::whole(200) + Money::leadingAmount(regFees)).toString();
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtYear"_s)
        .type(u"5"_s)
        .press(u"Tab"_s, u"dtpDate"_s)
        .check(u"the consultant's fee again, the registration fee of the hour"_s,
               [&] {
                   return box(form, u"txtConsultantFees"_s)->text() == u"200"
                          && box(form, u"txtRegFees"_s)->text() == regFees
                          && box(form, u"txtTotalAmount"_s)->text() == total;
               })
        .press(u"Alt+S"_s, u"txtNewSnoYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(rows(u"SELECT SnoYear, SnoOldYear, ConDr, ConFees, RegFees FROM OutDoorConsult"
                  u" WHERE SnoYear = '6'"_s),
             u"6|5|D2|200|"_s + regFees);
}

// Keys only: the modify form opens on the newest number, loads it as the date is reached,
// saves the correction and prints it, then deletes it; a per-year desk's consultation of that
// number stays, and so does the patient's row.
void tst_frmOutDoorConsult::modifyFormChangesAndDeletesOnlyItsReceipt()
{
    returningPatient(QDate(2026, 6, 1));
    run(u"INSERT INTO OutDoorConsult (SnoYear, SnoOldYear, FYear, ConFees) VALUES ('5', '5',"
        u" '2026', 999)"_s);
    OlderReceiptWindow form(outdoor::olderForm(u"frmOutDoorConsultMod"_s));
    showActive(form);
    QCOMPARE(support::KeyFlow::focused(), u"txtYear"_s);
    QCOMPARE(box(form, u"txtYear"_s)->text(), u"5"_s);
    m_fixture->messages().planAnswer(ui::Answer::Yes); // Print Bill
    m_fixture->messages().planAnswer(ui::Answer::Yes); // Are you sure, Delete
    support::KeyFlow flow;
    flow.press(u"Return"_s, u"dtpDate"_s)
        .check(u"receipt 5 loaded for a change"_s,
               [&form] {
                   return form.mode() == OlderReceiptWindow::Modify
                          && box(form, u"txtConsultantFees"_s)->text() == u"200"
                          && child<QLineEdit>(form, u"txtName"_s)->text() == u"LATA";
               })
        .press(u"Tab"_s, u"cboSalutation"_s)
        .press(u"Tab"_s, u"txtName"_s)
        .type(u"lata rao"_s)
        .press(u"Alt+S"_s, u"txtYear"_s)
        .press(u"Return"_s, u"dtpDate"_s)
        .check(u"loaded again"_s,
               [&form] { return child<QLineEdit>(form, u"txtName"_s)->text() == u"LATA RAO"; })
        .press(u"Alt+D"_s, u"txtYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(),
             (QStringList{u"Print Bill"_s, u"Are you sure, Delete"_s}));
    const QString printed =
        QString::fromUtf8(support::fileBytes(platform::settings::homeFile(u"ODBill.txt"_s)));
    QVERIFY2(printed.contains(u"LATA RAO"_s) && printed.contains(u"250"_s), qPrintable(printed));
    QCOMPARE(rows(u"SELECT SnoYear, FYear, ConFees FROM OutDoorConsult"_s), u"5|2026|999"_s);
    QCOMPARE(rows(u"SELECT Name FROM OutDoor WHERE fYear = ''"_s), u"LATA RAO"_s);
}

// The modify form shows a receipt's patient with the age unit stored, as the desks do (after a
// receipt in "Months"): one of the list's units as that unit, a blank one blank, one the list
// lacks as an entry of its own; saved unchanged, the patient keeps it.
void tst_frmOutDoorConsult::storedAgeUnitIsShownAndKeptAsStored_data()
{
    support::addStoredAgeUnitRows();
}

void tst_frmOutDoorConsult::storedAgeUnitIsShownAndKeptAsStored()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QStringList, entries);
    returningPatient(QDate(2026, 6, 1));
    run(u"UPDATE OutDoor SET AgePeriod = 'Months' WHERE SnoYear = '5' AND fYear = ''"_s);
    run(u"INSERT INTO OutDoor (SnoYear, fYear, PatientCode, Name, Age, AgePeriod, Sex, Add1, Day,"
        u" Month, Year) VALUES ('6', '', '60', 'RAVI', '3', ?, 'M', 'LAKE ROAD', '02', '06',"
        u" '2026')"_s,
        {stored});
    run(u"INSERT INTO OutDoorConsult (SnoYear, SnoOldYear, FYear, ConDr, ConFees, RegFees, Day,"
        u" Month, Year) VALUES ('6', '6', '', 'D2', 200, 50, '02', '06', '2026')"_s);
    OlderReceiptWindow form(outdoor::olderForm(u"frmOutDoorConsultMod"_s));
    showActive(form);
    const auto *unit = child<QComboBox>(form, u"cboPeriod"_s);
    const auto nameAndUnit = [&form, unit](const QString &name, const QString &period) {
        return [&form, unit, name, period] {
            return child<QLineEdit>(form, u"txtName"_s)->text() == name
                   && unit->currentText() == period;
        };
    };
    m_fixture->messages().planAnswer(ui::Answer::No); // Print Bill
    support::KeyFlow flow;
    flow.type(u"5"_s, u"txtYear"_s)
        .press(u"Return"_s, u"dtpDate"_s)
        .check(u"receipt 5 shown in Months"_s, nameAndUnit(u"LATA"_s, u"Months"_s))
        .press(u"Alt+C"_s, u"txtYear"_s)
        .type(u"6"_s)
        .press(u"Return"_s, u"dtpDate"_s)
        .check(u"receipt 6 shown with its unit"_s, nameAndUnit(u"RAVI"_s, shown))
        .check(u"the list's entries"_s, [&] { return support::entriesOf(unit) == entries; })
        .press(u"Alt+S"_s, u"txtYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(rows(u"SELECT SnoYear, AgePeriod FROM OutDoor WHERE fYear = '' ORDER BY SnoYear"_s),
             u"5|Months\n6|"_s + shown);
}

void tst_frmOutDoorConsult::feesOfAPickedConsultant_data()
{
    QTest::addColumn<QString>("way");     // Enter, click or Tab
    QTest::addColumn<QString>("typed");   // the consultant's first letters
    QTest::addColumn<int>("daysAgo");     // the last paid visit
    QTest::addColumn<QString>("regFees"); // proposed
    QTest::addColumn<QString>("conFees");

    // clang-format off
    QTest::newRow("same, 6 days, Enter") << u"Enter"_s << u"ro"_s << 6 << u"0"_s << u"200"_s;
    QTest::newRow("same, 6 days, click") << u"click"_s << u"ro"_s << 6 << u"0"_s << u"200"_s;
    QTest::newRow("same, 6 days, leaving") << u"Tab"_s << u"ro"_s << 6 << u"0"_s << QString();
    QTest::newRow("same, 7 days, leaving") << u"Tab"_s << u"ro"_s << 7 << u"50"_s << u"200"_s;
    QTest::newRow("another, 6 days, Enter") << u"Enter"_s << u"se"_s << 6 << u"0"_s << u"300"_s;
    QTest::newRow("another, 6 days, click") << u"click"_s << u"se"_s << 6 << u"50"_s << u"300"_s;
    QTest::newRow("another, 6 days, leaving") << u"Tab"_s << u"se"_s << 6 << u"50"_s << u"300"_s;
    // clang-format on
}

// At the desk, for returning patient 5 at 10:30: within the validity the registration fee is
// waived, and the consultant's fee too when the same consultant is picked by leaving the box.
void tst_frmOutDoorConsult::feesOfAPickedConsultant()
{
    QFETCH(QString, way);
    QFETCH(QString, typed);
    QFETCH(int, daysAgo);
    QFETCH(QString, regFees);
    QFETCH(QString, conFees);
    returningPatient(QDate(2026, 6, 15).addDays(-daysAgo));
    OlderReceiptWindow form(outdoor::olderForm(u"frmOutDoorConsult"_s));
    showActive(form);
    box(form, u"txtNewSnoYear"_s)->setFocus();
    QTest::keyClick(&form, Qt::Key_Tab);
    QTest::keyClicks(box(form, u"txtYear"_s), u"5"_s);
    QTest::keyClick(box(form, u"txtYear"_s), Qt::Key_Tab);
    QLineEdit *consultant = box(form, u"txtConsultant"_s);
    QCOMPARE(consultant->text(), u"ROY"_s);
    consultant->setFocus(); // the date confirmed: the fees of the same consultant are waived
    QCOMPARE(box(form, u"txtConsultantFees"_s)->text(), daysAgo < 7 ? QString() : u"200"_s);
    consultant->selectAll();
    QTest::keyClicks(consultant, typed);
    if (way == u"Enter") {
        QTest::keyClick(consultant, Qt::Key_Return);
    } else if (way == u"click") {
        auto *list = child<platform::ui::FlexGrid>(form, u"msgHelpCon"_s);
        QVERIFY(list->isVisible());
        const QRect cell = list->visualItemRect(list->item(list->currentRow(), 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    } else {
        QTest::keyClick(consultant, Qt::Key_Tab);
    }
    QCOMPARE(box(form, u"txtConCode"_s)->text(), typed == u"ro" ? u"D2"_s : u"D1"_s);
    QCOMPARE(box(form, u"txtRegFees"_s)->text(), regFees);
    QCOMPARE(box(form, u"txtConsultantFees"_s)->text(), conFees);
    const Money total = Money::leadingAmount(regFees) + Money::leadingAmount(conFees);
    QCOMPARE(box(form, u"txtTotalAmount"_s)->text(), total.toString());
}

// Keys only: last year's receipt 5 modified at the desk, its consultant's fee and then a
// discount typed, Save pressed by its letter in the discount box: the total followed each
// character, and the receipt stores what it showed.
void tst_frmOutDoorConsult::totalFollowsTheFeeAndDiscountAsTyped()
{
    returningPatient(QDate(2025, 12, 30));
    run(u"UPDATE OutDoorConsult SET TimeHr = '10', timeMin = '30'"_s);
    OlderReceiptWindow form(outdoor::olderForm(u"frmOutDoorConsult"_s));
    showActive(form);
    child<QPushButton>(form, u"cmdLast"_s)->click();
    child<QPushButton>(form, u"cmdModiy"_s)->click();
    m_fixture->messages().planAnswer(ui::Answer::No); // Print Bill
    const auto total = [&form](const QString &shown) {
        return [&form, shown] { return box(form, u"txtTotalAmount"_s)->text() == shown; };
    };
    support::KeyFlow flow;
    flow.pressUntil(u"Tab"_s, u"txtConsultantFees"_s, 30)
        .type(u"2"_s)
        .check(u"the total 2"_s, total(u"2"_s))
        .type(u"50"_s)
        .check(u"the total 250"_s, total(u"250"_s))
        .pressUntil(u"Tab"_s, u"txtDiscount"_s)
        .type(u"3"_s)
        .check(u"the total 247"_s, total(u"247"_s))
        .type(u"0"_s)
        .check(u"the total 220"_s, total(u"220"_s))
        .press(u"Alt+S"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(rows(u"SELECT ConFees, RegFees, Discount FROM OutDoorConsult WHERE FYear = ''"_s),
             u"250|0|30"_s);
}

HOSPITAL_TEST(tst_frmOutDoorConsult)
#include "tst_frmOutDoorConsult.moc"
