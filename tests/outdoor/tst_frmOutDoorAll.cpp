#include "desk_driver.h"
#include "visit_samples.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <indoor/recording_host.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/reportengine/scratch.h>
#include <platform/settings/home.h>
#include <reports/ReportWindow.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/golden.h>
#include <support/registry.h>
#include <support/rows/address_lines.h>
#include <support/rows/age_unit_rows.h>
#include <support/server_link.h>
#include <support/widgets.h>

#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace platform;
using desk::Desk;

// The outdoor desk driven by its control names: entering, saving, finding and showing visits.
class tst_frmOutDoorAll : public QObject
{
    Q_OBJECT

private slots:
    void newVisitIsStoredAsTyped();
    void blnSaveGathersItsMessages_data();
    void blnSaveGathersItsMessages();
    void returningPatientIsCopiedFromTheFirstVisit_data();
    void returningPatientIsCopiedFromTheFirstVisit();
    void loadedLinesHaveNoSerialOrMark_data();
    void loadedLinesHaveNoSerialOrMark();
    void agePeriodShownIsKeptButAtTheGeneralDesk_data();
    void agePeriodShownIsKeptButAtTheGeneralDesk();
    void earlierYearsVisitIsModifiedInItsYear_data();
    void earlierYearsVisitIsModifiedInItsYear();
    void visitDeletedMeanwhileIsRefusedAndKept();
    void storedSalutationIsShownAndKeptAsStored_data();
    void storedSalutationIsShownAndKeptAsStored();
    void storedAgeUnitIsShownAndKeptAsStored_data();
    void storedAgeUnitIsShownAndKeptAsStored();
    void visitIsShownAfterTheServerRestarted();
    void numberEnteredWhileTheServerIsDownSaysSoOnce_data();
    void numberEnteredWhileTheServerIsDownSaysSoOnce();
    void labDeskKeepsTheLabTables();
    void loadingTwiceListsEachEntryOnce();
    void modesFollowTheRights_data();
    void modesFollowTheRights();
    void serialBoxes_data();
    void serialBoxes();
    void navigationRing();
    void movingAwayFromUnsavedEntryAsks();
    void patientBlockTyping();
    void addressListOffersEveryLineAndItsSpelling_data();
    void addressListOffersEveryLineAndItsSpelling();
    void timeIsChecked_data();
    void timeIsChecked();
    void delayedPrintWaitsForItsTime();
    void printsCardAfterClearingInEditionEight();
    void receiptModeIsPickedFromItsList();
    void receiptFollowsTheSwitches_data();
    void receiptFollowsTheSwitches();
    void storedVisitsReceiptDeductsItsRefunds();
    void receiptAfterTheSavePrintsWhatWasSaved();
    void orbelleDesk_data();
    void orbelleDesk();
    void monthlySerialShownIsTheOneSaved_data();
    void monthlySerialShownIsTheOneSaved();
    void referringDoctorKeys();
    void impossibleDateIsRefused();
    void registrationNumberOfAStoredVisit();
    void fitsTheScreen_data();
    void fitsTheScreen();
};

namespace {

const outdoor::SaveStamp clerk{u"0000000000"_s, u"Administrator"_s, u"2026"_s};

void workIn(const QString &year)
{
    core::globals().gstrCurrentYear = year;
}

// A visit saved as the clerk's desk of that year would save it.
outdoor::SaveResult saveVisit(const QString &name, const QString &year = u"2026"_s)
{
    outdoor::SaveStamp stamp = clerk;
    stamp.currentYear = year;
    return outdoor::SaveOutDoorProcedure(
        db::connection(), outdoor::plainTables(), samples::firstVisit(name), stamp);
}

// A desk's row: an edition's desk by its number, or the dental desk, the typed registration
// desk, the lab's cash desk or the consultation desk by name.
const core::OutdoorRules &deskRow(const QString &row)
{
    if (row == u"dental")
        return core::dentalDesk();
    if (row == u"typed")
        return core::typedRegistrationDesk();
    if (row == u"lab")
        return core::labCashDesk();
    if (row == u"consultation")
        return core::consultationDesk();
    return core::edition(row.toInt()).outdoor;
}

// The Ostrevy desk: edition 10's outdoor desk, or the dental desk.
const core::OutdoorRules &ostrevy(bool dental)
{
    return dental ? core::dentalDesk() : core::edition(10).outdoor;
}

} // namespace

void tst_frmOutDoorAll::newVisitIsStoredAsTyped()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    Desk d;
    d.startNewEntry();
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    d.type(u"txtName"_s, u"ravi kumar"_s);
    d.type(u"txtAge"_s, u"3a2"_s);
    d.combo(u"cboSex"_s)->setCurrentIndex(1);
    d.type(u"cboAddress"_s, u"park street"_s);
    d.type(u"cboDisease"_s, u"fever"_s);
    d.type(u"txtRemarks"_s, u"first"_s);
    d.addLine(u"DR. SEN"_s, 200, u"D1"_s, 3);
    d.addLine(u"DRESSING"_s, 50.5, u"P1"_s, 1);
    fixture.messages().planAnswer(ui::Answer::Yes); // Print Bill

    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    // The bill of the visit just saved, printed at once by the report engine.
    QCOMPARE(fixture.printer().pagedNames, QStringList{u"Outdoor Bill 1 2026-06-15"_s});
    QVERIFY(support::topLevels<reports::ReportWindow>().isEmpty());
    QCOMPARE(desk::rows(u"SELECT SnoYear, SnoMonth, PatientCode, OldPatientCode, fYear, Day,"
                        u" Month, Year, TimeHr, timeMin, Salutation, Name, Age, AgePeriod, Sex,"
                        u" Add1, DiseaseCode, RegNo FROM OutDoor"_s),
             QStringList{u"1|1|1|1|2026|15|06|2026|10|30|Mrs.|RAVI KUMAR|32|Years|F|PARK STREET"
                         u"|1|1"_s});
    QCOMPARE(desk::rows(u"SELECT SlNo, ProcCode, ProcFees, TypeCode FROM OutDoorProcBill"
                        u" ORDER BY SlNo"_s),
             (QStringList{u"1|D1|200|3"_s, u"2|P1|50.5|1"_s}));
    QCOMPARE(
        desk::rows(u"SELECT SnoYear, SnoOldYear, BillFees, Discount, Remarks FROM OutDoorProc"_s),
        QStringList{u"1|1|250.5|0|first"_s});
    QCOMPARE(desk::rows(u"SELECT Code, Name FROM Disease"_s), QStringList{u"1|FEVER"_s});
    QCOMPARE(fixture.count(u"Registration"_s), 1);
    // An empty desk in view mode waits for the next serial.
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::View));
    QCOMPARE(d.box(u"txtName"_s)->text(), QString());
    QCOMPARE(d.grid()->Rows(), 1);
    QCOMPARE(desk::focusName(), u"txtNewSnoYear"_s);
}

void tst_frmOutDoorAll::blnSaveGathersItsMessages_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("blankLine"); // a line row without a description
    QTest::addColumn<QString>("message");

    QTest::newRow("all three") << 1 << false
                               << u"Cannot save - \nName cannot be blank\nAddress cannot be blank\n"
                                  u"No Procedure exists\n"_s;
    QTest::newRow("a blank row is no line") << 1 << true
                                            << u"Cannot save - \nName cannot be blank\n"
                                               u"Address cannot be blank\nNo Procedure exists\n"_s;
    QTest::newRow("13: the address may be blank")
        << 13 << false << u"Cannot save - \nName cannot be blank\nNo Procedure exists\n"_s;
}

void tst_frmOutDoorAll::blnSaveGathersItsMessages()
{
    QFETCH(int, edition);
    QFETCH(bool, blankLine);
    QFETCH(QString, message);
    support::Fixture fixture;
    workIn(u"2026"_s);
    fixture.setEdition(edition);
    Desk d;
    d.startNewEntry();
    if (blankLine)
        d.grid()->setRows(2);
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{message});
    QCOMPARE(desk::focusName(), u"txtName"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    QCOMPARE(fixture.count(u"OutDoor"_s), 0);
}

void tst_frmOutDoorAll::returningPatientIsCopiedFromTheFirstVisit_data()
{
    QTest::addColumn<bool>("byRegistration"); // else by the later visit's serial
    QTest::newRow("old serial of the later visit") << false;
    QTest::newRow("registration number") << true;
}

void tst_frmOutDoorAll::returningPatientIsCopiedFromTheFirstVisit()
{
    QFETCH(bool, byRegistration);
    support::Fixture fixture;
    workIn(u"2026"_s);
    const auto first = saveVisit(u"ASHA"_s);
    const auto second = outdoor::SaveOutDoorProcedure(
        db::connection(), outdoor::plainTables(), samples::laterVisit(first, u"ASHA"_s), clerk);
    db::run(db::connection(), u"UPDATE OutDoor SET Name = 'ASHA DEVI' WHERE PatientCode = '1'"_s);
    Desk d;
    d.startNewEntry();
    if (byRegistration) {
        d.type(u"txtRegistrationNo"_s, first.registrationNo);
        d.enter(u"cboSalutation"_s);
    } else {
        d.type(u"txtYear"_s, second.numbers.snoYear); // the later visit's serial
        d.enter(u"txtRegistrationNo"_s);
    }

    QCOMPARE(d.box(u"txtName"_s)->text(), u"ASHA DEVI"_s); // from the first visit
    QCOMPARE(d.box(u"txtYear"_s)->text(), u"1"_s);
    QCOMPARE(d.box(u"txtOldPatientCode"_s)->text(), u"1"_s);
    QCOMPARE(d.box(u"txtPatientCode"_s)->text(), u"3"_s);
    QCOMPARE(d.box(u"txtRemarks"_s)->text(), u"first visit"_s); // the typed visit's header
    QCOMPARE(d.grid()->Rows(), 1);
    QVERIFY(!d.enabled(u"fraYearlySlNo"_s));
    d.addLine(u"DR. SEN"_s, 100, u"3"_s, 3);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);

    QCOMPARE(desk::rows(u"SELECT SnoYear, OldPatientCode, Name, RegNo FROM OutDoor"
                        u" WHERE PatientCode = '3'"_s),
             QStringList{u"3|1|ASHA DEVI|"_s + first.numbers.registrationCode});
    QCOMPARE(fixture.count(u"Registration"_s), 1);
}

void tst_frmOutDoorAll::loadedLinesHaveNoSerialOrMark_data()
{
    QTest::addColumn<bool>("typedDesk"); // else edition 7's
    QTest::newRow("edition 7") << false;
    QTest::newRow("the typed registration desk") << true;
}

// At the desks numbered over every year a stored visit's lines come back with their serial and
// amount-edit mark empty, an investigation with the centre it was stored with (its save writes
// the centre back).
void tst_frmOutDoorAll::loadedLinesHaveNoSerialOrMark()
{
    QFETCH(bool, typedDesk);
    support::Fixture fixture;
    workIn(u"2026"_s);
    fixture.setEdition(typedDesk ? 1 : 7);
    outdoor::SaveRules rules;
    rules.registersPatient = false;
    rules.firstVisitSerial = true;
    rules.headerNeedsLines = true;
    rules.financialYear = !typedDesk;
    outdoor::SaveOutDoorProcedure(
        db::connection(), outdoor::allYearsTables(), samples::firstVisit(u"ASHA"_s), clerk, rules);
    Desk d({}, typedDesk ? core::typedRegistrationDesk() : core::edition(7).outdoor);
    d.showVisit(u"1"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"ASHA"_s);
    kit::ChargeGrid *grid = d.grid();
    QCOMPARE(grid->Rows(), 6); // the five stored lines
    for (int row = 1; row < grid->Rows(); ++row) {
        QCOMPARE(grid->cell(row, kit::LineRole::Serial), QString());
        QCOMPARE(grid->cell(row, kit::LineRole::Mark), QString());
    }
    QCOMPARE(grid->cell(3, kit::LineRole::Centre), u"2"_s);
}

void tst_frmOutDoorAll::agePeriodShownIsKeptButAtTheGeneralDesk_data()
{
    QTest::addColumn<QString>("deskRow"); // an edition's desk, or a named row
    QTest::addColumn<QString>("period");  // the age period shown once the patient is found
    QTest::newRow("the general desk: the first visit's") << u"1"_s << u"Years"_s;
    QTest::newRow("edition 10: as the box shows") << u"10"_s << u"Months"_s;
    QTest::newRow("the dental desk") << u"dental"_s << u"Months"_s;
    QTest::newRow("edition 7") << u"7"_s << u"Months"_s;
    QTest::newRow("the typed registration desk") << u"typed"_s << u"Months"_s;
}

// A returning patient typed by an earlier serial is copied from his first visit, stored with the
// age in years; the period the box shows ("Months") stays, except at the general desk.
void tst_frmOutDoorAll::agePeriodShownIsKeptButAtTheGeneralDesk()
{
    QFETCH(QString, deskRow);
    QFETCH(QString, period);
    support::Fixture fixture;
    workIn(u"2026"_s);
    const bool dental = deskRow == u"dental";
    outdoor::SaveOutDoorProcedure(db::connection(),
                                  dental ? outdoor::dentalTables() : outdoor::plainTables(),
                                  samples::firstVisit(u"ASHA"_s),
                                  clerk);
    Desk d({}, ::deskRow(deskRow));
    d.startNewEntry();
    d.combo(u"cboPeriod"_s)->setCurrentText(u"Months"_s);
    d.type(u"txtYear"_s, u"1"_s);
    d.enter(u"txtRemarks"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"ASHA"_s);
    QCOMPARE(d.combo(u"cboPeriod"_s)->currentText(), period);
}

void tst_frmOutDoorAll::earlierYearsVisitIsModifiedInItsYear_data()
{
    QTest::addColumn<bool>("yearChanged"); // else opened for the visit of the year
    QTest::newRow("working in the earlier year") << true;
    QTest::newRow("opened for the earlier year's visit") << false;
}

void tst_frmOutDoorAll::earlierYearsVisitIsModifiedInItsYear()
{
    QFETCH(bool, yearChanged);
    support::Fixture fixture;
    saveVisit(u"EARLIER"_s, u"2025"_s);
    saveVisit(u"LATER"_s, u"2026"_s); // the same serial, 1, in the next year
    workIn(yearChanged ? u"2025"_s : u"2026"_s);
    core::OpenFor openFor;
    if (!yearChanged) {
        openFor.documentNo = u"1"_s;
        openFor.year = u"2025"_s;
    }
    Desk d(openFor);
    if (yearChanged)
        d.showVisit(u"1"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"EARLIER"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::View));
    d.click(u"cmdModiy"_s);
    d.type(u"txtName"_s, u"earlier changed"_s);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);

    QCOMPARE(desk::rows(u"SELECT fYear, SnoYear, Name FROM OutDoor ORDER BY fYear"_s),
             (QStringList{u"2025|1|EARLIER CHANGED"_s, u"2026|1|LATER"_s}));
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s, u"fYear = '2025'"_s), 5);
}

void tst_frmOutDoorAll::visitDeletedMeanwhileIsRefusedAndKept()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    saveVisit(u"GONE"_s);
    Desk d;
    d.showVisit(u"1"_s);
    d.click(u"cmdModiy"_s);
    d.type(u"txtName"_s, u"gone again"_s);
    db::run(db::connection(), u"DELETE FROM OutDoor"_s); // another workstation deletes it
    d.click(u"cmdSave"_s);

    QCOMPARE(fixture.messages().texts(), // no Print Bill
             QStringList{u"This visit was deleted at another workstation after it was loaded, so"
                         u" it was not saved. Nothing was written."_s});
    QVERIFY(fixture.printer().printed.isEmpty());
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::Modify));
    QCOMPARE(d.box(u"txtName"_s)->text(), u"GONE AGAIN"_s);
    QCOMPARE(fixture.count(u"OutDoor"_s), 0);
}

// A visit's salutation shows as it is stored, a blank one blank, without changing the sex shown;
// a modification that changes nothing stores both again as they were, and the next new visit
// proposes "Mrs." with a woman's sex from the eight salutations.
void tst_frmOutDoorAll::storedSalutationIsShownAndKeptAsStored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("kept"); // Salutation|Sex after the modification

    QTest::newRow("blank, a man") << QString() << u"Male"_s << QString() << u"|M"_s;
    QTest::newRow("blank, a woman") << QString() << u"Female"_s << QString() << u"|F"_s;
    QTest::newRow("Mr.") << u"Mr."_s << u"Male"_s << u"Mr."_s << u"Mr.|M"_s;
    QTest::newRow("Smt.") << u"Smt."_s << u"Female"_s << u"Smt."_s << u"Smt.|F"_s;
    QTest::newRow("outside the list") << u"Prof."_s << u"Male"_s << u"Prof."_s << u"Prof.|M"_s;
}

void tst_frmOutDoorAll::storedSalutationIsShownAndKeptAsStored()
{
    QFETCH(QString, stored);
    QFETCH(QString, sex);
    QFETCH(QString, shown);
    QFETCH(QString, kept);
    support::Fixture fixture;
    workIn(u"2026"_s);
    outdoor::Visit visit = samples::firstVisit(u"RAVI"_s);
    visit.patient.salutation = stored;
    visit.patient.sex = sex;
    outdoor::SaveOutDoorProcedure(db::connection(), outdoor::plainTables(), visit, clerk);
    Desk d;
    d.showVisit(u"1"_s);
    QCOMPARE(d.combo(u"cboSalutation"_s)->currentText(), shown);
    QCOMPARE(d.combo(u"cboSex"_s)->currentText(), sex);

    d.click(u"cmdModiy"_s);
    fixture.messages().planAnswer(ui::Answer::No); // no Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(desk::rows(u"SELECT Salutation, Sex FROM OutDoor"_s), QStringList{kept});

    d.startNewEntry();
    QCOMPARE(d.combo(u"cboSalutation"_s)->currentText(), u"Mrs."_s);
    QCOMPARE(d.combo(u"cboSex"_s)->currentText(), u"Female"_s);
    QCOMPARE(d.combo(u"cboSalutation"_s)->count(), 8);
}

// A visit's age unit shows as it is stored, whatever the visit shown before it showed ("Months"):
// one of the list's units as that unit, a blank one blank, one the list lacks as an entry of its
// own beside the list's; a modification that changes nothing stores it again as it was, and the
// next new visit proposes "Years" from the three units.
void tst_frmOutDoorAll::storedAgeUnitIsShownAndKeptAsStored_data()
{
    support::addStoredAgeUnitRows();
}

void tst_frmOutDoorAll::storedAgeUnitIsShownAndKeptAsStored()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QStringList, entries);
    support::Fixture fixture;
    workIn(u"2026"_s);
    outdoor::Visit months = samples::firstVisit(u"ASHA"_s);
    months.patient.agePeriod = u"Months"_s;
    outdoor::SaveOutDoorProcedure(db::connection(), outdoor::plainTables(), months, clerk);
    outdoor::Visit visit = samples::firstVisit(u"RAVI"_s);
    visit.patient.agePeriod = stored;
    outdoor::SaveOutDoorProcedure(db::connection(), outdoor::plainTables(), visit, clerk);
    Desk d;
    d.showVisit(u"1"_s);
    QCOMPARE(d.combo(u"cboPeriod"_s)->currentText(), u"Months"_s);
    d.click(u"cmdNext"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"RAVI"_s);
    const QComboBox *unit = d.combo(u"cboPeriod"_s);
    QCOMPARE(unit->currentText(), shown);
    QCOMPARE(support::entriesOf(unit), entries);

    d.click(u"cmdModiy"_s);
    fixture.messages().planAnswer(ui::Answer::No); // no Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(desk::rows(u"SELECT SnoYear, AgePeriod FROM OutDoor ORDER BY SnoYear"_s),
             (QStringList{u"1|Months"_s, u"2|"_s + shown}));

    d.startNewEntry();
    QCOMPARE(unit->currentText(), u"Years"_s);
    QCOMPARE(unit->count(), 3);
}

// A desk left idle while the server restarted finds the connection gone at its first look-up:
// the look-up runs again on a connection opened again and shows the visit, nothing told.
void tst_frmOutDoorAll::visitIsShownAfterTheServerRestarted()
{
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server to restart");
    support::Fixture fixture;
    workIn(u"2026"_s);
    support::ServerLink link(fixture.config());
    db::open(link.config()); // the desk's connection goes through the link
    saveVisit(u"ASHA"_s);
    Desk d;
    link.cut(); // the server restarts while the desk waits
    link.mend();
    d.showVisit(u"1"_s);
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(d.box(u"txtName"_s)->text(), u"ASHA"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::View));
    // The visit read on the connection opened again is modified as read: no refusal.
    d.click(u"cmdModiy"_s);
    d.type(u"txtName"_s, u"asha devi"_s);
    fixture.messages().planAnswer(ui::Answer::No); // no Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(desk::rows(u"SELECT Name FROM OutDoor"_s), QStringList{u"ASHA DEVI"_s});
}

void tst_frmOutDoorAll::numberEnteredWhileTheServerIsDownSaysSoOnce_data()
{
    QTest::addColumn<QString>("deskRow"); // an edition's desk, or a named row
    QTest::addColumn<QString>("box");     // the box typed into, or the command that asks for it
    QTest::addColumn<bool>("keeps");      // whether the box keeps the keys: its check is not made
    const QString serial = u"txtNewSnoYear"_s;
    QTest::newRow("101: the serial, looked up as the old year is entered")
        << u"101"_s << serial << true;
    QTest::newRow("10: the serial, looked up as the old year is left") << u"10"_s << serial << true;
    QTest::newRow("7: the serial, looked up as it is left") << u"7"_s << serial << true;
    QTest::newRow("12: the serial") << u"12"_s << serial << true;
    QTest::newRow("the typed registration desk: the serial") << u"typed"_s << serial << true;
    QTest::newRow("the lab's cash desk: the serial") << u"lab"_s << serial << true;
    QTest::newRow("the consultation desk: the serial") << u"consultation"_s << serial << true;
    QTest::newRow("the consultation desk: the old serial, then the monthly serial expected")
        << u"consultation"_s << u"txtYear"_s << false;
    QTest::newRow("the typed registration desk: the number, then the monthly serial expected")
        << u"typed"_s << u"txtRegNo"_s << false;
    QTest::newRow("12: Go to (R), the number's latest serial, then its visit")
        << u"12"_s << u"cmdGoto"_s << false;
}

// Enter in a box of the desk's numbers, or in the dialog of a command that asks for one (Space on
// the command), while the server cannot be reached says so once, in the program's words,
// whatever that key would have run after the first step that found the server gone. A serial
// that could be neither checked nor looked up keeps the keys; once the server is back, Enter
// there goes on as ever.
void tst_frmOutDoorAll::numberEnteredWhileTheServerIsDownSaysSoOnce()
{
    QFETCH(QString, deskRow);
    QFETCH(QString, box);
    QFETCH(bool, keeps);
    if (!support::Fixture::postgres())
        QSKIP("an embedded database has no server to lose");
    support::Fixture fixture;
    workIn(u"2026"_s);
    support::ServerLink link(fixture.config());
    db::open(link.config()); // the desk's connection goes through the link
    Desk d({}, ::deskRow(deskRow));
    d.enter(box); // the boxes before it left while the server is there
    fixture.messages().clear();
    const QString unreachable = u"The database server cannot be reached: it may be stopped or "
                                u"starting again, or the network to it may be down."_s;
    link.cut();
    support::KeyFlow flow;
    if (box.startsWith(u"cmd"))
        flow.press(u"Space"_s, u"txtGoto"_s);
    else
        flow.press(u"Ctrl+A"_s);
    flow.type(u"1"_s).press(u"Return"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList{unreachable});
    if (!keeps)
        return;
    QCOMPARE(desk::focusName(), box);
    QCOMPARE(d.box(box)->text(), u"1"_s);

    link.mend();
    fixture.messages().clear();
    QTest::keyClick(d.box(box), Qt::Key_Return);
    QCOMPARE(fixture.messages().texts(), QStringList());
    QVERIFY(desk::focusName() != box);
}

void tst_frmOutDoorAll::labDeskKeepsTheLabTables()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    db::run(db::connection(), u"INSERT INTO Client (Code, Name) VALUES ('7', 'CITY CLINIC')"_s);
    core::OpenFor lab;
    lab.mode = core::OpenMode::Lab;
    Desk d(lab);
    QCOMPARE(d.form.windowTitle(), u"Lab."_s);
    QVERIFY(d.shown(u"cmdInvestigation"_s));
    for (const char16_t *hidden : {u"cmdConsult", u"cmdProcedure", u"cmdVaccine"})
        QVERIFY(!d.shown(QString::fromUtf16(hidden)));
    QVERIFY(d.shown(u"cboClient"_s));
    QVERIFY(d.shown(u"lblName"_s));
    QCOMPARE(d.form.findChild<QLabel *>(u"lblClient"_s)->text(), u"Client : "_s);

    d.startNewEntry();
    d.type(u"cboClient"_s, u"nobody"_s);
    d.enter(u"txtName"_s);
    QCOMPARE(d.combo(u"cboClient"_s)->currentText(), QString()); // no client is made
    d.type(u"cboClient"_s, u"city clinic"_s);
    d.fillPatient(u"lab patient"_s, u"x"_s);
    d.addLine(u"BLOOD SUGAR"_s, 80, u"21"_s, 4);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);

    QCOMPARE(desk::rows(u"SELECT SnoYear, Name, ClientCode FROM OutDoorInvestigationOnly"_s),
             QStringList{u"1|LAB PATIENT|7"_s});
    QCOMPARE(fixture.count(u"OutDoorProcBillInvestigationOnly"_s), 1);
    QCOMPARE(fixture.count(u"OutDoor"_s), 0);
    QCOMPARE(fixture.count(u"OutDoorProcBill"_s), 0);
}

void tst_frmOutDoorAll::loadingTwiceListsEachEntryOnce()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    saveVisit(u"ONE"_s);
    saveVisit(u"TWO"_s); // the same address
    db::run(db::connection(), u"INSERT INTO Disease (Code, Name) VALUES ('1', 'COLD')"_s);
    core::OpenFor lab;
    lab.mode = core::OpenMode::Lab;
    Desk d(lab);
    d.form.Form_Load();
    QCOMPARE(d.combo(u"cboAddress"_s)->count(), 1);
    QCOMPARE(d.combo(u"cboDisease"_s)->count(), 1);
    QCOMPARE(d.combo(u"cboSex"_s)->count(), 2);
    QCOMPARE(d.combo(u"cboSalutation"_s)->count(), 8);
    QCOMPARE(d.combo(u"cboSalutation"_s)->currentText(), u"Mrs."_s);
}

void tst_frmOutDoorAll::modesFollowTheRights_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("fromSearch");
    QTest::addColumn<QStringList>("viewShown"); // a stored visit on the desk
    QTest::addColumn<QStringList>("newShown");  // a new entry
    QTest::addColumn<bool>("newEditable");

    const QStringList none;
    // clang-format off
    QTest::newRow("add, no edit") << true << false << false
        << QStringList{u"cmdClose"_s, u"cmdPrint"_s, u"cmdRegistrationCard"_s}
        << QStringList{u"cmdSave"_s, u"cmdCancel"_s} << true;
    QTest::newRow("edit, no add") << false << true << false
        << QStringList{u"cmdCancel"_s, u"cmdModiy"_s, u"cmdAdmit"_s, u"cmdPrint"_s, u"cmdRegistrationCard"_s}
        << QStringList{u"cmdClose"_s, u"cmdPrint"_s, u"cmdRegistrationCard"_s} << false;
    QTest::newRow("edit, opened by the search") << false << true << true
        << QStringList{u"cmdClose"_s, u"cmdModiy"_s, u"cmdAdmit"_s, u"cmdPrint"_s, u"cmdRegistrationCard"_s}
        << QStringList{} << false;
    QTest::newRow("no rights") << false << false << false
        << QStringList{u"cmdClose"_s, u"cmdPrint"_s, u"cmdRegistrationCard"_s}
        << QStringList{u"cmdClose"_s, u"cmdPrint"_s, u"cmdRegistrationCard"_s} << false;
    // clang-format on
}

void tst_frmOutDoorAll::modesFollowTheRights()
{
    QFETCH(bool, add);
    QFETCH(bool, edit);
    QFETCH(bool, fromSearch);
    QFETCH(QStringList, viewShown);
    QFETCH(QStringList, newShown);
    QFETCH(bool, newEditable);
    support::Fixture fixture;
    workIn(u"2026"_s);
    saveVisit(u"SHOWN"_s);
    desk::grant(fixture, add, edit);
    core::OpenFor openFor;
    if (fromSearch) { // the search result opens a desk for the visit it shows
        openFor.direct = true;
        openFor.documentNo = u"1"_s;
    }
    Desk d(openFor);
    const QStringList commands{u"cmdSave"_s,
                               u"cmdCancel"_s,
                               u"cmdClose"_s,
                               u"cmdModiy"_s,
                               u"cmdAdmit"_s,
                               u"cmdPrint"_s,
                               u"cmdRegistrationCard"_s};
    const auto shownNow = [&] {
        QStringList shown;
        for (const QString &command : commands) {
            if (d.shown(command))
                shown << command;
        }
        return shown;
    };

    if (!fromSearch)
        d.showVisit(u"1"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"SHOWN"_s);
    QCOMPARE(shownNow(), viewShown);
    QCOMPARE(d.enabled(u"fraNewSerialNo"_s), !edit); // locked while a visit may be modified
    QVERIFY(!d.enabled(u"fraDetail"_s));
    QVERIFY(!d.enabled(u"fraMonthlySlNo"_s));
    // Esc presses the mode's way out.
    QCOMPARE(d.form.escapeButton()->objectName(),
             edit && !fromSearch ? u"cmdCancel"_s : u"cmdClose"_s);

    if (fromSearch) {
        // Another visit brought to the desk is no longer the search result's.
        d.click(u"cmdFirst"_s);
        QVERIFY(d.shown(u"cmdCancel"_s) && !d.shown(u"cmdClose"_s));
        return;
    }
    if (d.shown(u"cmdCancel"_s))
        d.click(u"cmdCancel"_s);
    d.startNewEntry();
    QCOMPARE(shownNow(), newShown);
    QCOMPARE(d.enabled(u"fraDetail"_s), newEditable);
    QCOMPARE(d.enabled(u"fraProcedure"_s), newEditable);
    QCOMPARE(d.enabled(u"fraRemark"_s), newEditable);
    QVERIFY(d.enabled(u"fraYearlySlNo"_s));
}

void tst_frmOutDoorAll::serialBoxes_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");

    QTest::newRow("blank: a new entry") << QString() << QString() << 3 << QString();
    QTest::newRow("the next serial: a new entry") << u"4"_s << QString() << 3 << QString();
    QTest::newRow("two above: refused")
        << u"5"_s << u"Invalid Yearly Serial No."_s << 1 << QString();
    QTest::newRow("a stored visit, typed 03") << u"03"_s << QString() << 1 << u"THIRD"_s;
    QTest::newRow("a deleted visit") << u"2"_s << u"Invalid Yearly Serial No"_s << 1 << QString();
}

void tst_frmOutDoorAll::serialBoxes()
{
    QFETCH(QString, serial);
    QFETCH(QString, message);
    QFETCH(int, mode);
    QFETCH(QString, name);
    support::Fixture fixture;
    workIn(u"2026"_s);
    saveVisit(u"FIRST"_s);
    saveVisit(u"SECOND"_s);
    saveVisit(u"THIRD"_s);
    db::run(db::connection(), u"DELETE FROM OutDoor WHERE SnoYear = '2'"_s);
    Desk d;
    d.showVisit(serial);
    QCOMPARE(fixture.messages().lastText(), message);
    QCOMPARE(d.form.mode(), mode);
    QCOMPARE(d.box(u"txtName"_s)->text(), name);
    if (!message.isEmpty())
        QCOMPARE(desk::focusName(), u"txtNewSnoYear"_s);
}

void tst_frmOutDoorAll::navigationRing()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    saveVisit(u"ONE"_s);
    saveVisit(u"TWO"_s);
    saveVisit(u"OTHER YEAR"_s, u"2025"_s);
    Desk d;
    const auto step = [&d](const QString &command) {
        d.click(command);
        return d.box(u"txtNewSnoYear"_s)->text() + u':' + d.box(u"txtName"_s)->text();
    };
    QCOMPARE(step(u"cmdPrevious"_s), u"2:TWO"_s); // from a blank box: the last
    QCOMPARE(step(u"cmdPrevious"_s), u"1:ONE"_s);
    QCOMPARE(step(u"cmdPrevious"_s), u"1:ONE"_s); // 1 goes nowhere
    QCOMPARE(step(u"cmdNext"_s), u"2:TWO"_s);
    QCOMPARE(step(u"cmdNext"_s), u":"_s); // the next free serial: an empty desk
    QCOMPARE(step(u"cmdNext"_s), u"1:ONE"_s);
    QCOMPARE(step(u"cmdLast"_s), u"2:TWO"_s);
    QCOMPARE(step(u"cmdFirst"_s), u"1:ONE"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::View));
    QVERIFY(d.shown(u"cmdModiy"_s));
    QCOMPARE(d.lines().size(), 5);
    // Without the masters' rows, each line shows its kind.
    QCOMPARE(d.lines().at(0), u"P|Procedure|150|11|1|"_s);
    QCOMPARE(d.lines().at(2), u"I|Investigation|80.5|21|4|2"_s);
    QCOMPARE(d.box(u"mskTime"_s)->text(), u"09:07"_s);
    QCOMPARE(d.box(u"txtTotalAmount"_s)->text(), u"550"_s);
}

void tst_frmOutDoorAll::movingAwayFromUnsavedEntryAsks()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    saveVisit(u"STORED"_s);
    Desk d;
    d.startNewEntry();
    d.type(u"txtName"_s, u"typed"_s);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdFirst"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(fixture.messages().shown.first().buttons, ui::Buttons::YesNo);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"TYPED"_s); // kept
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));

    fixture.messages().planAnswer(ui::Answer::Yes);
    d.click(u"cmdFirst"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"STORED"_s);
}

void tst_frmOutDoorAll::patientBlockTyping()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    saveVisit(u"EARLIER"_s); // its address is in the list
    Desk d;
    d.startNewEntry();
    d.type(u"txtAge"_s, u"12.5y"_s);
    QCOMPARE(d.box(u"txtAge"_s)->text(), u"12.5"_s);
    d.type(u"cboAddress"_s, u"12, park street "_s);
    d.enter(u"txtAdd2"_s);
    QCOMPARE(d.box(u"txtAdd1"_s)->text(), u"12, Park Street "_s); // the list's entry
    d.type(u"cboAddress"_s, u"new lane"_s);
    d.enter(u"txtAdd2"_s);
    QCOMPARE(d.box(u"txtAdd1"_s)->text(), u"NEW LANE"_s);
    d.type(u"txtFHName"_s, u"ram"_s);
    QCOMPARE(d.box(u"txtFHName"_s)->text(), u"RAM"_s);
}

void tst_frmOutDoorAll::addressListOffersEveryLineAndItsSpelling_data()
{
    QTest::addColumn<int>("more"); // lines of their own beside the samples
    QTest::addColumn<int>("times");
    QTest::newRow("few lines over many visits") << 10 << 30;
    QTest::newRow("a line a visit") << 600 << 1;
}

// The address list offers every first line of the visits but the empty one, once each, in the
// database's order, whether it is read by walking the addresses' index or by reading it whole;
// a line typed that differs from a listed one in case only takes the first such line's
// spelling, another stays as typed. The list's lines do not widen the desk.
void tst_frmOutDoorAll::addressListOffersEveryLineAndItsSpelling()
{
    QFETCH(int, more);
    QFETCH(int, times);
    support::Fixture fixture;
    workIn(u"2026"_s);
    const int least = Desk().form.minimumSizeHint().width();
    support::addAddressRows(db::connection(), u"OutDoor"_s, support::addressLines(more, times));
    const QStringList listed = support::listedLines(db::connection(), u"OutDoor"_s, false);
    Desk d;
    d.startNewEntry();
    const QComboBox *box = d.combo(u"cboAddress"_s);
    QStringList offered;
    for (int i = 0; i < box->count(); ++i)
        offered << box->itemText(i);
    QCOMPARE(offered, listed);
    QCOMPARE(d.form.minimumSizeHint().width(), least);
    for (const QString &typed : support::typedLines()) {
        // Typed by keys, or put into the box where the test's keyboard has not the letters.
        if (std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.unicode() < 128; })) {
            d.type(u"cboAddress"_s, typed); // in capitals
        } else {
            d.enter(u"cboAddress"_s);
            box->lineEdit()->setText(typed);
        }
        const QString shown = box->currentText();
        d.enter(u"txtAdd2"_s);
        QCOMPARE(d.box(u"txtAdd1"_s)->text(), support::matchedLine(listed, shown));
        QCOMPARE(box->currentText(), support::matchedLine(listed, shown));
    }
    QCOMPARE(d.box(u"txtAdd1"_s)->text(), u"NEW LANE"_s);
}

void tst_frmOutDoorAll::timeIsChecked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("25:61") << u"2561"_s << true;
    QTest::newRow("prompt only") << QString() << true;
    QTest::newRow("09:05") << u"0905"_s << false;
}

void tst_frmOutDoorAll::timeIsChecked()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    support::Fixture fixture;
    workIn(u"2026"_s);
    Desk d;
    d.startNewEntry();
    QLineEdit *time = d.box(u"mskTime"_s);
    d.enter(u"mskTime"_s);
    time->clear();
    time->setCursorPosition(0);
    QTest::keyClicks(time, typed);
    d.enter(u"txtRemarks"_s);
    QCOMPARE(fixture.messages().lastText(), refused ? u"Invalid Time"_s : QString());
    QCOMPARE(desk::focusName(), refused ? u"mskTime"_s : u"txtRemarks"_s);
}

void tst_frmOutDoorAll::delayedPrintWaitsForItsTime()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    saveVisit(u"PRINTED"_s);
    saveVisit(u"SHOWN LATER"_s);
    db::run(db::connection(), u"UPDATE OutDoorProcBill SET ProcFees = 999 WHERE SnoYear = '2'"_s);
    Desk d;
    d.click(u"cmdPrint"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{u"Select Patient for bill"_s});

    d.showVisit(u"1"_s);
    fixture.messages().clear();
    fixture.messages().planAnswer(ui::Answer::Yes);
    d.click(u"cmdPrint"_s);
    auto *timer = d.form.findChild<QTimer *>(u"timerPrint"_s);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    QVERIFY(fixture.printer().printed.isEmpty()); // nothing before its time
    d.click(u"cmdNext"_s); // the desk moves on to another visit before the time is up
    QCOMPARE(d.box(u"txtName"_s)->text(), u"SHOWN LATER"_s);
    timer->setInterval(0); // and the time is up
    QTRY_VERIFY(!timer->isActive());
    QCOMPARE(fixture.printer().pagedNames, QStringList{u"Outdoor Bill 1 2026-06-15"_s});
    // The visit the clerk asked for, not the one on the desk.
    const QStringList printed = desk::receiptRows();
    QVERIFY(!printed.isEmpty());
    QVERIFY(!printed.join(u' ').contains(u"|999"_s));
}

void tst_frmOutDoorAll::printsCardAfterClearingInEditionEight()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    fixture.setEdition(8);
    Desk d;
    d.startNewEntry();
    d.fillPatient(u"card"_s, u"lane"_s);
    d.addLine(u"DRESSING"_s, 50, u"1"_s, 1);
    fixture.messages().planAnswer(ui::Answer::Yes);
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(fixture.messages().shown.first().text, u"Print Bill"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), QString()); // asked once the desk was cleared
    QCOMPARE(fixture.count(u"OutDoor"_s), 1);
    // Yes: the card of the visit just saved, printed at once.
    QCOMPARE(fixture.printer().pagedNames, QStringList{u"Registration Card 1 2026-06-15"_s});
    QVERIFY(support::topLevels<reports::ReportWindow>().isEmpty());
    // The Reg. Card button prints the card of the visit the desk shows.
    d.showVisit(u"1"_s);
    d.click(u"cmdRegistrationCard"_s);
    QCOMPARE(
        fixture.printer().pagedNames,
        (QStringList{u"Registration Card 1 2026-06-15"_s, u"Registration Card 1 2026-06-15"_s}));
    QVERIFY(support::topLevels<reports::ReportWindow>().isEmpty());
}

void tst_frmOutDoorAll::receiptModeIsPickedFromItsList()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    db::run(db::connection(), u"INSERT INTO Bank (Code, Name) VALUES ('2', 'Cheque')"_s);
    Desk d;
    d.startNewEntry();
    d.enter(u"txtReceiptByName"_s);
    support::whenPickListShows([](QDialog *list) {
        QCOMPARE(list->findChild<QLineEdit *>(u"txtFind"_s)->text(), u"C"_s);
        QTest::keyClick(list->findChild<QLineEdit *>(u"txtFind"_s), Qt::Key_H);
        QTest::keyClick(list->findChild<QLineEdit *>(u"txtFind"_s), Qt::Key_Return);
    });
    QTest::keyClick(d.box(u"txtReceiptByName"_s), Qt::Key_C); // the key opens the list
    QCOMPARE(d.box(u"txtReceiptByName"_s)->text(), u"Cheque"_s);
    QCOMPARE(d.box(u"txtReceiptByCode"_s)->text(), u"2"_s);

    support::whenPickListShows([](QDialog *list) { list->reject(); });
    QTest::keyClick(d.box(u"txtReceiptByName"_s), Qt::Key_Backspace);
    QCOMPARE(d.box(u"txtReceiptByName"_s)->text(), QString()); // nothing chosen: both empty
    QCOMPARE(d.box(u"txtReceiptByCode"_s)->text(), QString());
}

void tst_frmOutDoorAll::receiptFollowsTheSwitches_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<bool>("lab");
    QTest::addColumn<QStringList>("paged");
    QTest::addColumn<QString>("window"); // the receipt window left open
    QTest::addColumn<bool>("textBill");  // on the raw printer
    const QStringList none;
    QTest::newRow("bill") << 1 << false << false << QStringList{u"Outdoor Bill 1 2026-06-15"_s}
                          << QString() << false;
    QTest::newRow("receipt, edition 5")
        << 5 << false << false << QStringList{u"Outdoor Receipt 1 2026-06-15"_s} << QString()
        << false;
    QTest::newRow("raw printer") << 1 << true << false << none << QString() << true;
    QTest::newRow("lab mode") << 1 << false << true << none << u"Outdoor Bill / Cash Receipt"_s
                              << false;
}

// Save, Yes to "Print Bill": the report-engine receipt of the desk's lines, printed at once and
// leaving no window; in lab mode the lab bill's receipt window; on the raw printer the text bill.
void tst_frmOutDoorAll::receiptFollowsTheSwitches()
{
    QFETCH(int, edition);
    QFETCH(bool, raw);
    QFETCH(bool, lab);
    QFETCH(QStringList, paged);
    QFETCH(QString, window);
    QFETCH(bool, textBill);
    support::Fixture fixture;
    workIn(u"2026"_s);
    fixture.setEdition(edition);
    core::globals().gblnReceiptOnDOSPrinter = raw;
    core::OpenFor openFor;
    if (lab)
        openFor.mode = core::OpenMode::Lab;
    Desk d(openFor);
    d.startNewEntry();
    d.fillPatient(u"ravi"_s, u"lane"_s);
    d.type(u"txtAge"_s, u"2.5"_s);
    d.addLine(u"DR. SEN"_s, 200, u"D1"_s, 3);
    d.addLine(u"TYPED BY NAME"_s, 40, QString(), 0);
    d.addLine(u"DRESSING"_s, 50.5, u"P1"_s, 1);
    fixture.messages().planAnswer(ui::Answer::Yes); // Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.printer().pagedNames, paged);
    QCOMPARE(!fixture.printer().raw.isEmpty(), textBill);
    QStringList open;
    for (const reports::ReportWindow *shown : support::topLevels<reports::ReportWindow>())
        open << shown->windowTitle();
    QCOMPARE(open, window.isEmpty() ? QStringList() : QStringList{window});
    if (!paged.isEmpty())
        QCOMPARE(desk::receiptRows(),
                 (QStringList{
                     u"1|Con.: Dr.DR. SEN|200"_s, u"2|TYPED BY NAME|40"_s, u"3|DRESSING|50.5"_s}));
    for (QWidget *shown : support::topLevels<reports::ReportWindow>())
        delete shown;
}

// The receipt of a visit the desk shows again deducts every refund of the visit, a row each.
void tst_frmOutDoorAll::storedVisitsReceiptDeductsItsRefunds()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    const outdoor::SaveResult saved = saveVisit(u"REFUNDED"_s);
    for (const auto &[slNo, amount] : {std::pair{1, 20}, std::pair{2, 5}})
        db::run(db::connection(),
                u"INSERT INTO OutDoorRefund (SlNo, OPDNo, FYear, Amount, PatientCode)"
                " VALUES (?, '1', '2026', ?, ?)"_s,
                {QString::number(slNo), amount, saved.numbers.patientCode});
    Desk d;
    d.showVisit(u"1"_s);
    d.type(u"txtPrintInterval"_s, u"0"_s);
    fixture.messages().planAnswer(ui::Answer::Yes);
    d.click(u"cmdPrint"_s);
    QCOMPARE(fixture.printer().pagedNames, QStringList{u"Outdoor Bill 1 2026-06-15"_s});
    const QStringList rows = desk::receiptRows();
    QVERIFY(rows.size() >= 2);
    QCOMPARE(rows.mid(rows.size() - 2), (QStringList{u"  |Discount|-20"_s, u"  |Discount|-5"_s}));
}

// By keys: Enter on the grid's last line adds the empty line the next charge would take; the
// visit is saved by Alt+S without it, and the receipt printed then shows what was saved, no empty
// line.
void tst_frmOutDoorAll::receiptAfterTheSavePrintsWhatWasSaved()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    Desk d;
    d.activate();
    d.startNewEntry();
    d.fillPatient(u"ravi"_s, u"lane"_s);
    d.addLine(u"DR. SEN"_s, 200, u"D1"_s, 3);
    kit::ChargeGrid *grid = d.grid();
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentCell(1, grid->col(kit::LineRole::Amount));
    fixture.messages().planAnswer(ui::Answer::Yes); // Print Bill
    support::KeyFlow flow;
    flow.press(u"Return"_s)
        .check(u"an empty line below"_s, [grid] { return grid->Rows() == 3; })
        .press(u"Alt+S"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(desk::rows(u"SELECT SlNo, ProcCode, ProcFees FROM OutDoorProcBill"_s),
             QStringList{u"1|D1|200"_s});
    QCOMPARE(desk::receiptRows(), QStringList{u"1|Con.: Dr.DR. SEN|200"_s});
    for (QWidget *shown : support::topLevels<reports::ReportWindow>())
        delete shown;
}

void tst_frmOutDoorAll::orbelleDesk_data()
{
    QTest::addColumn<bool>("openedAsLab");
    QTest::addColumn<QStringList>("chargeButtons");
    QTest::newRow("Out Door") << false << QStringList{u"cmdConsult"_s};
    QTest::newRow("Lab: no charge button, the plain tables") << true << QStringList{};
}

void tst_frmOutDoorAll::orbelleDesk()
{
    QFETCH(bool, openedAsLab);
    QFETCH(QStringList, chargeButtons);
    support::Fixture fixture;
    workIn(u"2026"_s);
    fixture.setEdition(15);
    core::OpenFor openFor;
    openFor.mode = openedAsLab ? core::OpenMode::Lab : core::OpenMode::Plain;
    Desk d(openFor);
    QCOMPARE(d.form.windowTitle(), u"Out Patient"_s);
    QStringList shown;
    for (const char16_t *name :
         {u"cmdConsult", u"cmdProcedure", u"cmdInvestigation", u"cmdVaccine", u"cmdAdmit"}) {
        if (d.shown(QString::fromUtf16(name)))
            shown << QString::fromUtf16(name);
    }
    QCOMPARE(shown, chargeButtons);
    QVERIFY(d.shown(u"cmdPrescription"_s));
    QVERIFY(d.shown(u"cmdQuestionairry"_s));
    QVERIFY(d.shown(u"lblRegNoCC"_s));
    QVERIFY(!d.form.isLab());
}

void tst_frmOutDoorAll::monthlySerialShownIsTheOneSaved_data()
{
    QTest::addColumn<QString>("date");    // typed once the patient is taken; empty: today's
    QTest::addColumn<QString>("monthly"); // shown, then stored
    QTest::addColumn<QString>("next");    // shown for the next returning patient, today
    QTest::newRow("on the working date") << QString() << u"3"_s << u"4"_s;
    QTest::newRow("dated in the month before") << u"20052026"_s << u"2"_s << u"3"_s;
}

// Edition 15's desk with visits of two years and two months: a returning patient typed with the
// year before is shown the monthly serial his save stores, counted in the month of the date the
// visit is saved with within the working year, however the date was reached; the next returning
// patient's box follows the visits saved.
void tst_frmOutDoorAll::monthlySerialShownIsTheOneSaved()
{
    QFETCH(QString, date);
    QFETCH(QString, monthly);
    QFETCH(QString, next);
    support::Fixture fixture;
    fixture.setEdition(15);
    const auto saveOn = [](const QString &name, const QString &year, const QDate &day) {
        outdoor::SaveStamp stamp = clerk;
        stamp.currentYear = year;
        outdoor::SaveOutDoorProcedure(
            db::connection(), outdoor::plainTables(), samples::firstVisit(name, day), stamp);
    };
    saveOn(u"ASHA"_s, u"2025"_s, QDate(2025, 6, 10)); // serial 1 of 2025
    for (const QString &name : {u"B"_s, u"C"_s, u"D"_s})
        saveOn(name, u"2025"_s, QDate(2025, 6, 11)); // June 2025: monthly 1 to 4
    saveOn(u"E"_s, u"2025"_s, QDate(2025, 5, 2));
    saveOn(u"RAVI"_s, u"2026"_s, QDate(2026, 5, 20)); // serial 1 of 2026, May's only visit
    saveOn(u"G"_s, u"2026"_s, QDate(2026, 6, 14));    // June 2026: monthly 1 and 2
    saveOn(u"H"_s, u"2026"_s, QDate(2026, 6, 14));
    workIn(u"2026"_s);
    Desk d;
    const auto returning = [&d](const QString &year, const QString &typedDate) {
        d.box(u"txtNewSnoYear"_s)->setFocus();
        support::KeyFlow flow;
        flow.press(u"Tab"_s, u"txtOldYear"_s);
        if (!year.isEmpty())
            flow.type(year);
        flow.press(u"Tab"_s, u"txtYear"_s).type(u"1"_s).press(u"Tab"_s, u"dtpDate"_s);
        if (!typedDate.isEmpty())
            flow.type(typedDate);
        flow.press(u"Tab"_s, u"mskTime"_s);
        return flow;
    };
    auto first = returning(u"2025"_s, date);
    QVERIFY2(first.run(), qPrintable(first.failure()));
    QCOMPARE(d.box(u"txtName"_s)->text(), u"ASHA"_s);
    QCOMPARE(d.box(u"txtMonth"_s)->text(), monthly);
    d.addLine(u"DR. SEN"_s, 100, u"3"_s, 3);
    fixture.messages().planAnswer(ui::Answer::No); // no Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SnoMonth, Name FROM OutDoor WHERE PatientCode = '9'"_s),
             QStringList{monthly + u"|ASHA"_s});

    auto second = returning({}, {});
    QVERIFY2(second.run(), qPrintable(second.failure()));
    QCOMPARE(d.box(u"txtName"_s)->text(), u"RAVI"_s);
    QCOMPARE(d.box(u"txtMonth"_s)->text(), next);
}

// 31/02/2026 typed into the date stays as typed: leaving the box and saving are refused with a
// message, the focus stays in the box, nothing is stored; a date that exists is taken.
void tst_frmOutDoorAll::impossibleDateIsRefused()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    Desk d;
    d.startNewEntry();
    d.fillPatient(u"ASHA"_s, u"PARK STREET"_s);
    d.addLine(u"DRESSING"_s, 50, u"P1"_s, 1);
    d.enter(u"dtpDate"_s);
    const QString refusal = u"31/02/2026 is not a date. Enter a date that exists."_s;
    support::KeyFlow flow;
    flow.type(u"31022026"_s, u"dtpDate"_s)
        .press(u"Tab"_s, u"dtpDate"_s)
        .check(u"leaving refused"_s,
               [&] { return fixture.messages().texts() == QStringList{refusal}; })
        .press(u"Alt+S"_s, u"dtpDate"_s)
        .check(u"saving refused"_s,
               [&] { return fixture.messages().texts() == QStringList(2, refusal); })
        .press(u"Home"_s)
        .type(u"28"_s, u"dtpDate"_s)
        .check(u"a date that exists"_s, [&d] {
            return d.form.findChild<QDateEdit *>(u"dtpDate"_s)->date() == QDate(2026, 2, 28);
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.count(u"OutDoor"_s), 0);
}

// Enter in the referring doctor's box chooses from the shown list and hides it; with the list
// hidden it does nothing, and the focus stays.
void tst_frmOutDoorAll::referringDoctorKeys()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    desk::addDoctor(u"3"_s, u"RAVI"_s, 300);
    desk::addDoctor(u"4"_s, u"RAJ"_s, 100);
    Desk d;
    d.startNewEntry();
    d.enter(u"txtRef"_s);
    auto *list = d.control(u"msgHelpRef"_s);
    support::KeyFlow flow;
    flow.type(u"ra"_s, u"txtRef"_s)
        .check(u"the list shown"_s, [list] { return list->isVisible(); })
        .press(u"Down"_s, u"txtRef"_s)
        .press(u"Return"_s, u"txtRef"_s)
        .check(u"the list hidden"_s, [list] { return !list->isVisible(); })
        .press(u"Return"_s, u"txtRef"_s)
        .press(u"Return"_s, u"txtRef"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(d.box(u"txtRef"_s)->text(), u"RAVI"_s);
    QCOMPARE(d.box(u"txtRefCode"_s)->text(), u"3"_s);
}

// A stored visit keeps its registration number: it is typed for a new visit only (where it
// brings the registered patient); in a shown visit Enter presses Modify, as anywhere there.
void tst_frmOutDoorAll::registrationNumberOfAStoredVisit()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    const auto first = saveVisit(u"ASHA DEVI"_s);
    saveVisit(u"RAM LAL"_s);
    Desk d;
    d.showVisit(u"2"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::View));
    const QString own = d.box(u"txtRegistrationNo"_s)->text();
    d.enter(u"txtRegistrationNo"_s);
    support::KeyFlow flow;
    flow.type(u"1"_s, u"txtRegistrationNo"_s)
        .press(u"Tab"_s)
        .check(u"the visit kept"_s,
               [&d, own] {
                   return d.box(u"txtRegistrationNo"_s)->text() == own
                          && d.box(u"txtName"_s)->text() == u"RAM LAL"_s;
               })
        .press(u"Shift+Tab"_s, u"txtRegistrationNo"_s)
        .press(u"Return"_s, u"cboSalutation"_s)
        .check(u"modify"_s, [&d] { return d.form.mode() == kit::DocumentWindow::Modify; })
        .press(u"Alt+C"_s, u"txtNewSnoYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));

    d.startNewEntry();
    d.enter(u"txtRegistrationNo"_s);
    support::KeyFlow registered;
    registered.type(first.registrationNo, u"txtRegistrationNo"_s)
        .press(u"Tab"_s, u"cboSalutation"_s)
        .check(u"the registered patient brought"_s,
               [&d] { return d.box(u"txtName"_s)->text() == u"ASHA DEVI"_s; });
    QVERIFY2(registered.run(), qPrintable(registered.failure()));
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
}

void tst_frmOutDoorAll::fitsTheScreen_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("mode");
    QTest::newRow("lab desk") << 1 << u"lab"_s;
    QTest::newRow("orbelle") << 15 << QString();
    QTest::newRow("edition-10 desk") << 10 << u"ostrevy"_s;
    QTest::newRow("dental desk") << 5 << u"dental"_s;
    QTest::newRow("lab cash desk") << 1 << u"cash"_s;
    QTest::newRow("consultation desk") << 1 << u"consultation"_s;
    QTest::newRow("edition-12 desk") << 12 << QString();
    QTest::newRow("edition-7 desk") << 7 << QString();
    QTest::newRow("typed registration desk") << 1 << u"typed"_s;
}

// The lab desk (a row more), the edition with the prescription commands and the desks with
// commands of their own fit what a 1366x768 screen leaves a window, without scrolling.
void tst_frmOutDoorAll::fitsTheScreen()
{
    QFETCH(int, edition);
    QFETCH(QString, mode);
    support::Fixture fixture;
    fixture.setEdition(edition);
    workIn(u"2026"_s);
    core::OpenFor openFor;
    if (mode == u"lab")
        openFor.mode = core::OpenMode::Lab;
    const bool ostrevyDesk = mode == u"ostrevy" || mode == u"dental";
    const core::OutdoorRules rules = ostrevyDesk               ? ostrevy(mode == u"dental")
                                     : mode == u"cash"         ? core::labCashDesk()
                                     : mode == u"consultation" ? core::consultationDesk()
                                     : mode == u"typed"        ? core::typedRegistrationDesk()
                                                               : core::currentEdition().outdoor;
    Desk d(openFor, rules);
    d.startNewEntry();
    const QSize least = d.form.minimumSizeHint().expandedTo(d.form.minimumSize());
    QVERIFY2(least.width() <= 1230 && least.height() <= 620,
             qPrintable(u"%1x%2"_s.arg(least.width()).arg(least.height())));
    QVERIFY(d.form.width() <= 1230 && d.form.height() <= 620);
    // The amounts under the lines show eight digits, also in the least room the window takes.
    d.form.resize(least);
    d.form.show();
    for (const QString &name : {u"txtTotal"_s, u"txtDiscount"_s, u"txtTotalAmount"_s}) {
        const QLineEdit *amount = d.box(name);
        if (amount->isVisible())
            QVERIFY2(amount->width() >= amount->fontMetrics().horizontalAdvance(u"00000000"_s),
                     qPrintable(name + u" %1 wide"_s.arg(amount->width())));
    }
}

HOSPITAL_TEST(tst_frmOutDoorAll)
#include "tst_frmOutDoorAll.moc"
