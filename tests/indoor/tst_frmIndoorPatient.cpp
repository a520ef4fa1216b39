/*
 * Drives the admission window from all the ways into it: a free bed, a registration number, a
 * visit handed over by the desk, and a stored stay looked up by its IPD number. init sets the
 * year, the rights and a small hospital, and each test adds the stays or visits it needs. After a
 * save the tests read the Indoor row, the room and equipment charges and the state of the beds,
 * which have to agree with each other. RecordingHost notes which windows the form asks to have
 * opened afterwards.
 */
#include "recording_host.h"

#include <core/session/globals.h>
#include <indoor/admission/frmIndoorPatient.h>
#include <indoor/rooms/bed_store.h>
#include <kit/data_combo.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/settings/home.h>
#include <platform/ui/flexgrid.h>
#include <reports/ReportWindow.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/golden.h>
#include <support/registry.h>
#include <support/rows/age_unit_rows.h>
#include <support/rows/wards.h>
#include <support/widgets.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;

// The admission window: a new admission from a free bed, the checks of an entry, the look-up of
// a stored stay or an outdoor visit, browsing by IPD number, a modification and the pick fields.
class tst_frmIndoorPatient : public QObject
{
    Q_OBJECT

private slots:
    // The slots that end in _data fill the table for the function of the same name, which then
    // runs once for each row, with a fresh init and cleanup around it.
    void init();
    void cleanup();
    void admitFromAFreeBed();
    void bedTakenMeanwhileIsRefused();
    void entryChecks_data();
    void entryChecks();
    void registrationNumberBringsTheOutdoorPatient();
    void admissionFromAVisitByKeys();
    void unknownRegistrationNumberIsToldAndTypingKept();
    void modifyKeepsYearAndDiscountAndMovesTheStay();
    void modifyKeepingTheBedMarksItOccupied();
    void storedSalutationIsShownAndKeptAsStored_data();
    void storedSalutationIsShownAndKeptAsStored();
    void storedAgeUnitIsShownAndKeptAsStored_data();
    void storedAgeUnitIsShownAndKeptAsStored();
    void browsingByIpdNumber();
    void pickFieldChoosesByTypingAndArrows();
    void printsTheStoredStayAndItsFinalBill();

private:
    // Made anew by init and dropped by cleanup; the database, the messages, the rights and the
    // printer that the tests look at all belong to it.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// The user the tests work as: the rights are granted to this code, and it is later written as the
// admitting user.
const QString admin = u"0000000000"_s;

// Ward 1 with room 1 (300/50/100 a day, two items of automatic equipment) and its beds 1 and 2;
// consultants RAJ and RAVI, the referring doctor ANIL; the user MEENA.
void hospital(const QSqlDatabase &db)
{
    // The order matters to a reader of the rows: ward, then the room in it, then the beds in the
    // room. Other tests refer to these by their codes, so bed 2 is GEN02 in room 1.
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300, 50, 100);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::addBed(db, u"2"_s, u"1"_s, u"GEN02"_s, 2);
    db::run(db,
            u"INSERT INTO Equipment (Code, Name, Amount, DailyCharges) VALUES ('E1', 'OXYGEN', 100,"
            u" 1), ('E2', 'MONITOR', 200, 1)"_s);
    db::run(db,
            u"INSERT INTO AutoEquipmentCharges (RoomTypeCode, EquipmentCode, SlNo) VALUES"
            u" ('1', 'E1', 1), ('1', 'E2', 2)"_s);
    // Consultant is 1 for RAVI and RAJ and 0 for ANIL, which decides who is offered as a
    // consultant. RAJ has the higher code but comes first by name, so the pick field test can tell
    // the two orders apart.
    db::run(db,
            u"INSERT INTO Doctor (Code, Name, Consultant, Comm) VALUES ('1', 'RAVI', 1, 10),"
            u" ('2', 'ANIL', 0, 5), ('3', 'RAJ', 1, 0)"_s);
}

// Line edits need no template argument; combos, buttons, frames and grids are named at the call.
template<typename T = QLineEdit>
T *control(QWidget &form, const QString &name)
{
    return child<T>(form, name);
}

// Fills in what an admission needs apart from the registration number and the bed, so that
// entryChecks can look for exactly those two faults. The name is in small letters on purpose: a
// new admission stores it as ASHA DEVI.
void fillEntry(QWidget &form)
{
    control(form, u"txtName"_s)->setText(u"asha devi"_s);
    control<QComboBox>(form, u"cboSex"_s)->setCurrentIndex(1);
    control<QComboBox>(form, u"cboAddress"_s)->setCurrentText(u"PUNE"_s);
    control(form, u"txtCondition"_s)->setText(u"FEVER"_s);
    control(form, u"txtProvisionalDiagnosis"_s)->setText(u"MALARIA"_s);
}

// Joins the 13 selected columns with bars, so one comparison covers the whole stay. The loop bound
// has to match the SELECT. A code without a row gives "none", which cannot be mistaken for a row
// of empty cells.
QString indoorRow(const QString &code)
{
    auto row = db::run(db::connection(),
                       u"SELECT IPDNo, RegNo, Name, Sex, Add1, AdmTimeHr, AdmTimeMin, DiscTimeHr,"
                       u" DateDiscDate || DateDiscMonth || DateDiscYear, Year, Room, Bed, Discount"
                       u" FROM Indoor WHERE Code = ?"_s,
                       {code});
    if (!row.next())
        return u"none"_s;
    QStringList cells;
    for (int column = 0; column < 13; ++column)
        cells << row.value(column).toString();
    return cells.join(u'|');
}

// What the bed map hands over for a direct admission. The ward is fixed at 1, the only one that
// hospital() sets up, so `bed` has to be one of its two beds.
core::OpenFor admitTo(const QString &bed)
{
    core::OpenFor admit;
    admit.direct = true;
    admit.bedCode = bed;
    admit.ward = u"1"_s;
    return admit;
}

// Stay 7 of ASHA (Reg. No. 12, IPD No. 7), complete for a save, with `columns` (assignments
// such as "Salutation = ?") stored as `values`.
void storeStay(const QSqlDatabase &db, const QString &columns, const QVariantList &values)
{
    // The stay is first admitted to bed 1, which gives it its room charge row, and then completed
    // with the fields a save insists on.
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(9, 0)), u"ASHA"_s);
    // `columns` goes into the SQL as it is, right after a comma, so it must not be empty. Its
    // question marks are filled from `values` in the same order.
    db::run(db,
            u"UPDATE Indoor SET RegNo = '12', Add1 = 'PUNE', AdmCondition = 'FEVER',"
            u" ProvDiag = 'MALARIA', "_s
                + columns + u" WHERE Code = '7'"_s,
            values);
}

// The stay looked up by its IPD number in the window, as the focus goes on to the admission date.
void showStay(indoor::frmIndoorPatient &form)
{
    control(form, u"txtIPDNo"_s)->setText(u"7"_s);
    form.dtpAdmDate_GotFocus();
}

// Modify, then Save with nothing changed.
void saveUnchanged(indoor::frmIndoorPatient &form)
{
    // The receipt window is asked for after such a save too, so the callers create a RecordingHost
    // beforehand.
    control<QPushButton>(form, u"cmdModify"_s)->click();
    control<QPushButton>(form, u"cmdSave"_s)->click();
}

} // namespace

// The fixture comes first, because the rights, the user and the hospital are written through it.
// The year 2026 is the one that the stays, the numbers and the browsing count in.
void tst_frmIndoorPatient::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    // The second flag is the right to add: the test of the registration number takes away just
    // that one and can no longer admit.
    m_fixture->grantRights(admin, u"T04"_s, {true, true, true, false});
    core::OtherRights other;
    // These rights open the discharge and final bill buttons. With them granted, a button that is
    // still hidden is hidden because of the state of the stay.
    other.Discharge = other.DischargeTicket = other.ViewFinalBill = other.PrintFinalBill = true;
    m_fixture->grantOtherRights(admin, other);
    m_fixture->addUser(u"5"_s, u"MEENA"_s, u"meena"_s, u"secret"_s);
    hospital(m_fixture->db());
}

// The forms and the host are locals of the test functions, so they are gone before the fixture is.
void tst_frmIndoorPatient::cleanup()
{
    m_fixture.reset();
}

// Follows one admission through everything it writes: the stay, the room charge, the automatic
// equipment, the bed, and last the request for the receipt.
void tst_frmIndoorPatient::admitFromAFreeBed()
{
    // Declared ahead of the form, so it is still there when the form is destroyed. It has to offer
    // the receipt window before Save, which is when the form asks for it.
    RecordingHost host;
    host.offer(u"frmMIndoorReceipt"_s);
    indoor::frmIndoorPatient form(admitTo(u"1"_s));
    form.show();
    QVERIFY(!control<QFrame>(form, u"fraWard"_s)->isEnabled()); // the bed map chose the bed
    QVERIFY(!control<QFrame>(form, u"fraNewSerialNo"_s)->isEnabled());
    control(form, u"txtRegNo"_s)->setText(u"12"_s);
    fillEntry(form);
    // The stay keeps the time as numbers, so 09:05 is read back below as 9 and 5, while the
    // equipment charge keeps the hour as the text 09.
    control(form, u"mskAdmTime"_s)->setText(u"09:05"_s);
    control<QPushButton>(form, u"cmdSave"_s)->click();

    QCOMPARE(m_fixture->messages().texts(), QStringList());
    // The cell after the discharge hour of 0 is the discharge date, empty for a patient who is
    // still in. The 1 before the discount is the bed, the one before that the room.
    QCOMPARE(indoorRow(u"1"_s), u"1|12|ASHA DEVI|F|PUNE|9|5|0||2026|1|1|0"_s);
    // The first charge row opens at the admission time with no end and already counts one day, at
    // the room's 300, 50 and 100.
    QCOMPARE(wards::stayRow(m_fixture->db(), u"1"_s, 1),
             u"1 in 15/06/2026 9:5 out // 0:0 days 1 rate 300 amounts 300/50/100"_s);
    // One open charge for each of the two items of automatic equipment that belong to the room,
    // started with the stay; the empty end date means it is still running.
    QCOMPARE(m_fixture->count(u"EquipmentCharges"_s,
                              u"PatientCode = '1' AND SLNo IN (1, 2) AND DateStart = '15'"
                              u" AND HourStart = '09' AND DateEnd = ''"_s),
             2);
    QVERIFY(wards::bedFull(m_fixture->db(), u"1"_s));
    // The advance receipt for the bed, dated on the admission; then the window closes.
    QCOMPARE(host.forms(), QStringList{u"frmMIndoorReceipt"_s});
    // The receipt gets the bed, the patient and the date, so it can open for this stay without
    // being asked again.
    QCOMPARE(host.opened[0].openFor.bedCode, u"1"_s);
    QCOMPARE(host.opened[0].openFor.patientCode, u"1"_s);
    QCOMPARE(host.opened[0].openFor.date, QDate(2026, 6, 15));
    QVERIFY(!form.isVisible());
}

// The form chose bed 1 while it was free, so only the save itself can notice that the bed has gone
// since.
void tst_frmIndoorPatient::bedTakenMeanwhileIsRefused()
{
    indoor::frmIndoorPatient form(admitTo(u"1"_s));
    form.show();
    control(form, u"txtRegNo"_s)->setText(u"12"_s);
    fillEntry(form);
    // claimBed returns true because the bed was still free, so the window loses the race although
    // it was opened first.
    QVERIFY(indoor::claimBed(m_fixture->db(), u"1"_s)); // another workstation took it
    control<QPushButton>(form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().lastText(),
             u"Bed GEN01 was taken at another workstation meanwhile; nothing was saved. Choose "
             "another bed."_s);
    // All three tables are looked at, since an admission writes to each of them and a refused one
    // may leave no part behind.
    QCOMPARE(m_fixture->count(u"Indoor"_s), 0);
    QCOMPARE(m_fixture->count(u"RoomCharges"_s), 0);
    QCOMPARE(m_fixture->count(u"EquipmentCharges"_s), 0);
    QVERIFY(form.isVisible()); // what was typed stays
    // The name is still in the small letters it was entered in, so the entries were not changed by
    // the save that failed.
    QCOMPARE(control(form, u"txtName"_s)->text(), u"asha devi"_s);
}

// Tells which settings do without a registration number: direct admission, edition 2 and edition
// 5. Editions 0 and 101 demand it. A bed is demanded in every row.
void tst_frmIndoorPatient::entryChecks_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("admitDirect");
    QTest::addColumn<QString>("message");

    // The text about the registration number ends with two line ends, which is why a blank line
    // stands before the next fault.
    const QString both =
        u"Cannot save - \nRegistration No. cannot be blank\n\nBed not selected\n"_s;
    const QString bed = u"Cannot save - \nBed not selected\n"_s;
    QTest::newRow("base edition") << 0 << false << both;
    // The same edition 0 as in the row above; the switch for direct admission alone takes the
    // first fault away.
    QTest::newRow("direct admission") << 0 << true << bed;
    QTest::newRow("edition 2") << 2 << false << bed;
    QTest::newRow("edition 5") << 5 << false << bed;
    QTest::newRow("edition 101") << 101 << false << both;
}

void tst_frmIndoorPatient::entryChecks()
{
    QFETCH(int, edition);
    QFETCH(bool, admitDirect);
    QFETCH(QString, message);
    m_fixture->setEdition(edition);
    // The edition and the switch are set before the form is built, so it works by them from its
    // first moment.
    core::globals().gblnAdmitPatientDirect = admitDirect;
    indoor::frmIndoorPatient form;
    form.show();
    fillEntry(form);
    control(form, u"txtCondition"_s)->setText(u"  "_s); // blanks are no condition
    control<QPushButton>(form, u"cmdSave"_s)->click();
    // The rows leave out the fault that is common to all of them, the blank condition, and it is
    // put in here after the one about the bed. The text is copied first because replace changes
    // the string it is called on.
    QCOMPARE(m_fixture->messages().lastText(),
             QString(message).replace(u"Bed not selected\n"_s,
                                      u"Bed not selected\n\nCondition cannot be blank\n"_s));
    QCOMPARE(m_fixture->count(u"Indoor"_s), 0);
}

void tst_frmIndoorPatient::registrationNumberBringsTheOutdoorPatient()
{
    const auto db = m_fixture->db();
    db::run(
        db,
        u"INSERT INTO OutDoor (SnoYear, fYear, PatientCode, Name, Age, Sex, Salutation,"
        u" AgePeriod, Add1, RefDr) VALUES ('12', '2026', 'P77', 'RAM', '40', 'M', 'Mr.', 'Years',"
        u" 'AKOLA', '2')"_s);
    // The consultant comes from the visit's procedure row, the referring doctor from the visit
    // itself. The two rows have different SnoYear values, 12 and 3, and share the patient code
    // P77, which ties them together.
    db::run(db,
            u"INSERT INTO OutDoorProc (SnoYear, PatientCode, ConDr) VALUES ('3', 'P77', '1')"_s);
    indoor::frmIndoorPatient form;
    form.show();
    // The number alone is set. Every field compared below must come from the look-up that the
    // focus handler starts.
    control(form, u"txtRegNo"_s)->setText(u"12"_s);
    form.dtpAdmDate_GotFocus();
    QCOMPARE(control(form, u"txtName"_s)->text(), u"RAM"_s);
    QCOMPARE(control<QComboBox>(form, u"cboSalutation"_s)->currentText(), u"Mr."_s);
    QCOMPARE(control<QComboBox>(form, u"cboAddress"_s)->currentText(), u"AKOLA"_s);
    // The codes are shown as names: RefDr 2 is ANIL and ConDr 1 is RAVI, while the consultant's
    // code stays beside the name for the save.
    QCOMPARE(control(form, u"txtRef"_s)->text(), u"ANIL"_s);
    QCOMPARE(control(form, u"txtConsultant"_s)->text(), u"RAVI"_s);
    QCOMPARE(control(form, u"txtConCode"_s)->text(), u"1"_s);
    QVERIFY(control<QPushButton>(form, u"cmdSave"_s)->isVisible()); // a new admission
    QVERIFY(!control<QFrame>(form, u"fraDate"_s)->isEnabled());

    // Without the right to add, the look-up does not start an admission.
    m_fixture->grantRights(admin, u"T04"_s, {true, false, true, false});
    // A second window is opened after the rights were changed, with the same number, so the
    // missing right is the only difference between the two.
    indoor::frmIndoorPatient viewer;
    viewer.show();
    control(viewer, u"txtRegNo"_s)->setText(u"12"_s);
    viewer.dtpAdmDate_GotFocus();
    QCOMPARE(m_fixture->messages().lastText(), u"You have no right to admit patients."_s);
    QVERIFY(!control<QPushButton>(viewer, u"cmdSave"_s)->isVisible());
}

// The desk's Admit hands a stored visit over: the patient shows at once, Tab never leaves the
// window and never empties it, and the admission is saved by the keys alone.
void tst_frmIndoorPatient::admissionFromAVisitByKeys()
{
    RecordingHost host;
    host.offer(u"frmIndoorReceipt"_s);
    outdoor::Visit visit;
    visit.date = QDate(2026, 6, 15);
    visit.patient.salutation = u"Mrs."_s;
    visit.patient.name = u"ASHA DEVI"_s;
    visit.patient.agePeriod = u"Years"_s;
    visit.patient.age = u"34"_s;
    visit.patient.sex = u"Female"_s;
    visit.patient.add1 = u"PUNE"_s;
    visit.refDr = u"2"_s;
    visit.lines = {{u"RAVI"_s, core::Money::leadingAmount(u"200"_s), u"1"_s, 3, {}}};
    // Saving gives the visit its numbers. They are not fixed in the test but taken from the
    // result, both for the hand-over and for the check at the end.
    const auto saved = outdoor::SaveOutDoorProcedure(
        m_fixture->db(), outdoor::plainTables(), visit, {admin, u"Administrator"_s, u"2026"_s});
    // The visit is named by its number, its year and its patient code; the window reads the
    // patient's details from the stored visit.
    core::OpenFor handOver;
    handOver.mode = core::OpenMode::Outdoor;
    handOver.documentNo = saved.numbers.snoYear;
    handOver.year = saved.numbers.fYear;
    handOver.patientCode = saved.numbers.patientCode;

    indoor::frmIndoorPatient form(handOver);
    form.show();
    // The flow below works with real keys and focus moves, which need an active window.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(control(form, u"txtName"_s)->text(), u"ASHA DEVI"_s); // before any key
    QCOMPARE(support::KeyFlow::focused(), u"txtRegNo"_s);
    // Each press names the key and the widget that must have the focus afterwards, so the chain
    // also fixes the Tab order. Reaching dtpAdmDate is the point where a number is looked up; the
    // check right after it would catch a look-up that empties the window. Down chooses a ward and
    // then a bed without moving the focus, and the bed list is reached only after the ward is
    // chosen.
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"dtpAdmDate"_s) // the IPD number is passed over
        .press(u"Tab"_s, u"mskAdmTime"_s)
        .check(u"the patient kept"_s,
               [&form] { return control(form, u"txtName"_s)->text() == u"ASHA DEVI"_s; })
        .press(u"Tab"_s, u"cboSalutation"_s)
        .press(u"Tab"_s, u"txtName"_s)
        .press(u"Tab"_s, u"txtFHName"_s)
        .press(u"Tab"_s, u"txtAge"_s)
        .press(u"Tab"_s, u"cboPeriod"_s)
        .press(u"Tab"_s, u"cboSex"_s)
        .press(u"Tab"_s, u"cboAddress"_s)
        .press(u"Tab"_s, u"txtAdd2"_s)
        .press(u"Tab"_s, u"txtAdd3"_s)
        .press(u"Tab"_s, u"txtPin"_s)
        .press(u"Tab"_s, u"txtPhone"_s)
        .press(u"Tab"_s, u"cboDisease"_s)
        .press(u"Tab"_s, u"txtConsultant"_s)
        .press(u"Tab"_s, u"txtRef"_s)
        .press(u"Tab"_s, u"dbcboWard"_s)
        .press(u"Down"_s, u"dbcboWard"_s)
        .press(u"Tab"_s, u"dbcboBed"_s)
        .press(u"Down"_s, u"dbcboBed"_s)
        .press(u"Tab"_s, u"txtCondition"_s)
        .type(u"fever"_s)
        .press(u"Tab"_s, u"txtProvisionalDiagnosis"_s)
        .type(u"malaria"_s)
        .press(u"Alt+S"_s, u"txtYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    // The stay is stored under the patient code of the visit, not under a new one, and takes the
    // visit's number as its registration number.
    auto row = db::run(db::connection(),
                       u"SELECT RegNo, Name, Add1, Bed, AdmCondition FROM Indoor"
                       u" WHERE Code = ?"_s,
                       {saved.numbers.patientCode});
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toString(), saved.numbers.snoYear);
    QCOMPARE(row.value(1).toString(), u"ASHA DEVI"_s);
    QCOMPARE(row.value(2).toString(), u"PUNE"_s);
    QCOMPARE(row.value(3).toString(), u"1"_s);
    QCOMPARE(row.value(4).toString(), u"fever"_s); // as typed
}

// A number that names no visit opens an empty admission, says so, and keeps what is typed.
void tst_frmIndoorPatient::unknownRegistrationNumberIsToldAndTypingKept()
{
    indoor::frmIndoorPatient form;
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    control(form, u"txtRegNo"_s)->setFocus();
    support::KeyFlow flow;
    // The number is left twice with the same text, 99. The second time the patient's name has been
    // typed, and a look-up that started over would wipe it. The date is disabled once the number
    // has been looked up, so the later Tabs pass over it.
    flow.type(u"99"_s, u"txtRegNo"_s)
        .press(u"Tab"_s, u"mskAdmTime"_s) // the date looked the number up and is settled
        .check(u"a new admission"_s,
               [&form] { return control<QPushButton>(form, u"cmdSave"_s)->isVisible(); })
        .press(u"Tab, Tab"_s, u"txtName"_s)
        .type(u"ram"_s)
        .press(u"Shift+Tab, Shift+Tab, Shift+Tab"_s, u"txtIPDNo"_s) // the date is settled
        .press(u"Shift+Tab"_s, u"txtRegNo"_s)
        .press(u"Tab, Tab"_s, u"mskAdmTime"_s)
        .check(u"the typing kept"_s,
               [&form] { return control(form, u"txtName"_s)->text() == u"ram"_s; });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    // The whole list is compared: going back over the same unknown number must not bring the
    // message a second time.
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"Reg. No. 99 names no outdoor visit of 2026."_s});
}

// A change must not reset what the clerk did not touch, such as the year, the discount of 25 and
// the admitting user, while a new bed has to move the charge and the marks on both beds.
void tst_frmIndoorPatient::modifyKeepsYearAndDiscountAndMovesTheStay()
{
    const auto db = m_fixture->db();
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(9, 0)), u"ASHA"_s);
    db::run(db,
            u"UPDATE Indoor SET RegNo = '12', Sex = 'F', Add1 = 'PUNE', AdmCondition = 'FEVER',"
            u" ProvDiag = 'MALARIA', Discount = 25, AdmBy = '5' WHERE Code = '7'"_s);
    // No window is offered to this host; the request for the receipt is recorded all the same and
    // is checked after the save.
    RecordingHost host;
    indoor::frmIndoorPatient form;
    form.show();
    control(form, u"txtIPDNo"_s)->setText(u"7"_s);
    form.dtpAdmDate_GotFocus();
    QCOMPARE(control(form, u"txtName"_s)->text(), u"ASHA"_s);
    QCOMPARE(control(form, u"txtAdmittedBy"_s)->text(), u"MEENA"_s);
    QCOMPARE(control(form, u"txtAdmCode"_s)->text(), u"5"_s);
    // These need a loaded stay and the rights given in init. The final bill stays hidden, as this
    // patient has no discharge date yet; the last test gives one and presses that button.
    for (const auto &name : {u"cmdModify"_s, u"cmdDischarge"_s, u"cmdTicket"_s, u"cmdPrint"_s})
        QVERIFY2(control<QPushButton>(form, name)->isVisible(), qPrintable(name));
    QVERIFY(!control<QPushButton>(form, u"cmdFinalBill"_s)->isVisible());
    // The stay's own bed is offered beside the free one.
    QCOMPARE(control<kit::DataCombo>(form, u"dbcboBed"_s)->count(), 2);

    control<QPushButton>(form, u"cmdModify"_s)->click();
    control(form, u"txtName"_s)->setText(u"Asha k"_s);
    control<kit::DataCombo>(form, u"dbcboBed"_s)->setBoundText(u"2"_s);
    control<QPushButton>(form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    // The bed is now 2 in the same room 1, and the discount is still 25. The name keeps its small
    // letters here, whereas a new admission stores its name in capitals.
    QCOMPARE(indoorRow(u"7"_s), u"7|12|Asha k|F|PUNE|9|0|0||2026|1|2|25"_s);
    QCOMPARE(m_fixture->count(u"Indoor"_s, u"AdmBy = '5'"_s), 1); // kept as loaded
    // The two marks belong together: if the old bed stayed full it could not be given to anyone,
    // and if the new one stayed free it could be given twice.
    QVERIFY(!wards::bedFull(db, u"1"_s));
    QVERIFY(wards::bedFull(db, u"2"_s));
    // It is still charge row 1, with the admission time of 14 June: the bed is replaced in the
    // row, so the patient is not charged for two stays.
    QCOMPARE(wards::stayRow(db, u"7"_s, 1),
             u"2 in 14/06/2026 9:0 out // 0:0 days 1 rate 300 amounts 300/50/100"_s);
    QCOMPARE(host.forms(), QStringList{u"frmMIndoorReceipt"_s});

    // Another admitting user chosen in a change is written.
    control(form, u"txtIPDNo"_s)->setText(u"7"_s);
    form.dtpAdmDate_GotFocus();
    control<QPushButton>(form, u"cmdModify"_s)->click();
    control(form, u"txtAdmCode"_s)->setText(admin);
    control<QPushButton>(form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->count(u"Indoor"_s, u"AdmBy = ?"_s, {admin}), 1);
}

// A stay's salutation shows as it is stored, a blank one blank, and a modification that changes
// nothing stores it again as it was, beside the sex it was stored with.
void tst_frmIndoorPatient::storedSalutationIsShownAndKeptAsStored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("kept"); // Salutation|Sex after the modification

    // The two blank rows differ in the sex alone: an empty salutation must neither be filled in
    // from the sex nor change it.
    QTest::newRow("blank, a man") << QString() << u"M"_s << QString() << u"|M"_s;
    QTest::newRow("blank, a woman") << QString() << u"F"_s << QString() << u"|F"_s;
    QTest::newRow("Mr.") << u"Mr."_s << u"M"_s << u"Mr."_s << u"Mr.|M"_s;
    QTest::newRow("Shri, past the first six") << u"Shri"_s << u"M"_s << u"Shri"_s << u"Shri|M"_s;
    // The stored text is matched to the list without regard to case. The entry shown is the list's
    // own Smt., and that spelling is what the save writes back.
    QTest::newRow("small letters") << u"smt."_s << u"F"_s << u"Smt."_s << u"Smt.|F"_s;
    // A salutation that the list lacks is still shown and kept, not replaced by the nearest entry
    // or by none.
    QTest::newRow("outside the list") << u"Prof."_s << u"M"_s << u"Prof."_s << u"Prof.|M"_s;
}

void tst_frmIndoorPatient::storedSalutationIsShownAndKeptAsStored()
{
    QFETCH(QString, stored);
    QFETCH(QString, sex);
    QFETCH(QString, shown);
    QFETCH(QString, kept);
    const auto db = m_fixture->db();
    // The two question marks take the salutation and the sex in this order.
    storeStay(db, u"Salutation = ?, Sex = ?"_s, {stored, sex});
    RecordingHost host;
    indoor::frmIndoorPatient form;
    form.show();
    showStay(form);
    QCOMPARE(control<QComboBox>(form, u"cboSalutation"_s)->currentText(), shown);
    // The stay holds one letter, the combo shows the word, and F is the one that gives Female.
    QCOMPARE(control<QComboBox>(form, u"cboSex"_s)->currentText(),
             sex == u"F" ? u"Female"_s : u"Male"_s);

    saveUnchanged(form);
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    auto row = db::run(db, u"SELECT Salutation, Sex FROM Indoor WHERE Code = '7'"_s);
    QVERIFY(row.next());
    // Read from the table and not from the window, so that the check covers what the save wrote.
    QCOMPARE(row.value(0).toString() + u'|' + row.value(1).toString(), kept);
}

// A stay's age unit shows as it is stored: one of the list's units as that unit, a blank one
// blank, and one the list lacks as an entry of its own beside the list's; a modification that
// changes nothing stores it again as it was.
void tst_frmIndoorPatient::storedAgeUnitIsShownAndKeptAsStored_data()
{
    // The rows come from the shared support code. They have to supply the columns stored, shown
    // and entries, which the test fetches by these names.
    support::addStoredAgeUnitRows();
}

void tst_frmIndoorPatient::storedAgeUnitIsShownAndKeptAsStored()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QStringList, entries);
    const auto db = m_fixture->db();
    storeStay(db, u"Age = '3', AgePeriod = ?"_s, {stored});
    RecordingHost host;
    indoor::frmIndoorPatient form;
    form.show();
    showStay(form);
    const auto *unit = control<QComboBox>(form, u"cboPeriod"_s);
    QCOMPARE(unit->currentText(), shown);
    // Checks the whole list, so a unit that the list lacks has to come as one more entry and not
    // in the place of another.
    QCOMPARE(support::entriesOf(unit), entries);

    saveUnchanged(form);
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    auto row = db::run(db, u"SELECT Age, AgePeriod FROM Indoor WHERE Code = '7'"_s);
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toString(), u"3"_s);
    // What was shown is what must be stored again, and the age of 3 beside it has to stay as it
    // was.
    QCOMPARE(row.value(1).toString(), shown);
}

// A bed marked free while its patient lies in it is his again after a change that keeps it, so
// that the advance receipt that follows finds him in it.
void tst_frmIndoorPatient::modifyKeepingTheBedMarksItOccupied()
{
    const auto db = m_fixture->db();
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(9, 0)), u"ASHA"_s);
    db::run(db,
            u"UPDATE Indoor SET RegNo = '12', Sex = 'F', Add1 = 'PUNE', AdmCondition = 'FEVER',"
            u" ProvDiag = 'MALARIA' WHERE Code = '7'"_s);
    // Admitting the patient marked the bed full; this takes the mark away while the stay goes on,
    // which gives the contradiction the test is about.
    indoor::setBedFull(db, u"1"_s, false);
    m_fixture->grantRights(admin, u"T07"_s, {true, true, true, false});
    RecordingHost host;
    // A text that is no bed code, so a failure tells a receipt that was not opened from one that
    // opened without a bed.
    QString receiptBed = u"not opened"_s;
    // Here the real receipt window is built, and the callback reads which bed it settled on. That
    // is bed 1 only if the save marked the bed as occupied before it asked for the receipt.
    host.offerReal(u"frmMIndoorReceipt"_s, [&receiptBed](QWidget *receipt) {
        receiptBed = child<kit::DataCombo>(*receipt, u"dbcboBed"_s)->boundText();
    });
    indoor::frmIndoorPatient form;
    form.show();
    control(form, u"txtIPDNo"_s)->setText(u"7"_s);
    form.dtpAdmDate_GotFocus();
    control<QPushButton>(form, u"cmdModify"_s)->click();
    control(form, u"txtName"_s)->setText(u"ASHA K"_s);
    control<QPushButton>(form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    QCOMPARE(indoorRow(u"7"_s), u"7|12|ASHA K|F|PUNE|9|0|0||2026|1|1|0"_s);
    QVERIFY(wards::bedFull(db, u"1"_s));
    // Keeping the bed must not touch the other one.
    QVERIFY(!wards::bedFull(db, u"2"_s));
    QCOMPARE(receiptBed, u"1"_s);
}

void tst_frmIndoorPatient::browsingByIpdNumber()
{
    const auto db = m_fixture->db();
    const QDateTime admitted(QDate(2026, 6, 1), QTime(9, 0));
    // Stored in the order 9, 10, 2, so neither the order of entry nor the order of the texts,
    // which would be 10, 2, 9, gives the 2, 9, 10 expected below.
    for (const auto &code : {u"9"_s, u"10"_s, u"2"_s})
        wards::admit(db, code, u"1"_s, admitted, u"PATIENT "_s + code);
    wards::admit(db, u"30"_s, u"2"_s, admitted, u"LAST YEAR"_s, u"2025"_s);
    // With number 40 this stay of 2025 would be the last one if the year were not looked at, and
    // the next free number would be 41 and not 11.
    db::run(db, u"UPDATE Indoor SET IPDNo = '40' WHERE Code = '30'"_s);
    indoor::frmIndoorPatient form;
    form.show();
    const auto ipd = [&form] { return control(form, u"txtIPDNo"_s)->text(); };
    control<QPushButton>(form, u"cmdFirst"_s)->click();
    QCOMPARE(ipd(), u"2"_s);
    control<QPushButton>(form, u"cmdPrevious"_s)->click(); // nothing before: the first again
    QCOMPARE(ipd(), u"2"_s);
    control<QPushButton>(form, u"cmdNext"_s)->click();
    QCOMPARE(ipd(), u"9"_s);
    control<QPushButton>(form, u"cmdNext"_s)->click();
    QCOMPARE(ipd(), u"10"_s);
    QCOMPARE(control(form, u"txtName"_s)->text(), u"PATIENT 10"_s);
    // Last stays on 10, the highest number of the year by its value.
    control<QPushButton>(form, u"cmdLast"_s)->click();
    QCOMPARE(ipd(), u"10"_s);
    // Past the last: an empty screen with the year's next number, in browse mode.
    control<QPushButton>(form, u"cmdNext"_s)->click();
    QCOMPARE(ipd(), u"11"_s);
    QCOMPARE(control(form, u"txtName"_s)->text(), QString());
    QVERIFY(control<QPushButton>(form, u"cmdClose"_s)->isVisible());
}

void tst_frmIndoorPatient::pickFieldChoosesByTypingAndArrows()
{
    indoor::frmIndoorPatient form(admitTo(u"1"_s));
    form.show();
    auto *name = control(form, u"txtConsultant"_s);
    auto *code = control(form, u"txtConCode"_s);
    auto *list = control<ui::FlexGrid>(form, u"msgHelpCon"_s);
    // RAVI and RAJ; ANIL is left out because he is no consultant.
    QCOMPARE(list->Rows(), 2); // consultants only
    name->setFocus();
    // One letter opens the list, is turned into a capital and moves to the first name that begins
    // with it. RAJ comes before RAVI, so the list is in the order of the names.
    QTest::keyClicks(name, u"r"_s);
    QVERIFY(list->isVisible());
    QCOMPARE(name->text(), u"R"_s);
    QCOMPARE(list->TextMatrix(list->Row(), 0), u"RAJ"_s);
    QCOMPARE(code->text(), QString()); // typing never fills the code
    // The box now holds RAV, which RAJ no longer fits, so the mark moves on to RAVI.
    QTest::keyClicks(name, u"av"_s);
    QCOMPARE(list->TextMatrix(list->Row(), 0), u"RAVI"_s);
    // Return takes the marked name: only now is the code filled in, and the list closes.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(name->text(), u"RAVI"_s);
    QCOMPARE(code->text(), u"1"_s);
    QVERIFY(!list->isVisible());
    // The arrows walk the hidden list and fill both boxes.
    QTest::keyClick(name, Qt::Key_Up);
    QCOMPARE(name->text(), u"RAJ"_s);
    QCOMPARE(code->text(), u"3"_s);
    // The name is selected as a whole, so the next letter typed replaces it and begins a new
    // search.
    QCOMPARE(name->selectedText(), u"RAJ"_s);
    // Emptying the name has to empty the code as well; otherwise the save would store a doctor
    // whom the window no longer shows.
    name->clear();
    QCOMPARE(code->text(), QString());

    // The users' lists leave the built-in user out.
    const auto *users = control<ui::FlexGrid>(form, u"msgHelpAdm"_s);
    QStringList listed;
    // Column 1 of the list holds the user's code.
    for (int row = 0; row < users->Rows(); ++row)
        listed << users->TextMatrix(row, 1);
    QVERIFY(listed.contains(u"5"_s));
    QVERIFY(!listed.contains(admin));
}

// Print and Print Final Bill print the stored stay the window shows, read by its key.
void tst_frmIndoorPatient::printsTheStoredStayAndItsFinalBill()
{
    const auto db = m_fixture->db();
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 10), QTime(9, 0)), u"ASHA"_s);
    // The stay runs from 10 June, 9:00, to 14 June, 11:00. The discharge date and time are what
    // makes a final bill possible.
    db::run(db,
            u"UPDATE Indoor SET RegNo = '12', Sex = 'F', Add1 = 'PUNE', AdmCondition = 'FEVER',"
            u" Consultant = '3', DateDiscDate = '14', DateDiscMonth = '06', DateDiscYear = '2026',"
            u" DiscTimeHr = 11, DiscTimeMin = 0 WHERE Code = '7'"_s);
    indoor::frmIndoorPatient form;
    form.show();
    control(form, u"txtIPDNo"_s)->setText(u"7"_s);
    form.dtpAdmDate_GotFocus();
    QCOMPARE(control(form, u"txtName"_s)->text(), u"ASHA"_s);

    control<QPushButton>(form, u"cmdPrint"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    // The print goes to the file ipd.txt in the home folder, and its bytes are compared with the
    // stored sample.
    QVERIFY(support::matchesGolden(u"documents/10_admission_window.txt"_s,
                                   support::fileBytes(settings::homeFile(u"ipd.txt"_s))));

    // A new installation makes the final bill by the report engine.
    m_fixture->messages().planAnswer(ui::Answer::Yes);
    control<QPushButton>(form, u"cmdFinalBill"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Final Bill/Receipt"_s});
    const auto windows = support::topLevels<reports::ReportWindow>();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first()->windowTitle(), u"Final Bill"_s);
    // It would otherwise still be found at the end of this test, where no report window may be
    // open.
    delete windows.first();
    QVERIFY(form.isVisible()); // shown again after the print

    // With receipts on the dot-matrix printer, the text final bill goes to it.
    core::globals().gblnReceiptOnDOSPrinter = true;
    // The first question is cleared from the record, so the comparison below sees just the one
    // that belongs to the second print.
    m_fixture->messages().clear();
    m_fixture->messages().planAnswer(ui::Answer::Yes);
    control<QPushButton>(form, u"cmdFinalBill"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Final Bill/Receipt"_s});
    // Compares the raw bytes sent to the printer. The check after it makes sure that the text bill
    // took the place of the report and did not come in addition to it.
    QVERIFY(
        support::matchesGolden(u"documents/52_admission_window.prn"_s, m_fixture->printer().raw));
    QVERIFY(support::topLevels<reports::ReportWindow>().isEmpty());
}

HOSPITAL_TEST(tst_frmIndoorPatient)
#include "tst_frmIndoorPatient.moc"
