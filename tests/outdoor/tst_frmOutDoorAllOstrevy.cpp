#include "desk_driver.h"
#include "visit_samples.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <outdoor/charge_store.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/settings/home.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/output/golden.h>
#include <support/registry.h>

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using desk::Desk;

// Edition 10's desk and the dental desk: the tables they keep their visits in, a returning patient
// found by the serial of any earlier visit, their commands by the rights.
class tst_frmOutDoorAllOstrevy : public QObject
{
    Q_OBJECT

private slots:
    void returningPatientIsCopiedFromTheVisitTyped_data();
    void returningPatientIsCopiedFromTheVisitTyped();
    void serialTakenMeanwhileSendsTheFocusBack();
    void newVisitKeepsItsOwnSerial();
    void validityReadsTheHeadersOfEveryYear_data();
    void validityReadsTheHeadersOfEveryYear();
    void doctorTypedUnderTheGridIsALineOnlyOnceAdded();
    void wrongTimeIsToldOnce_data();
    void wrongTimeIsToldOnce();
    void visitIsStoredInItsTables_data();
    void visitIsStoredInItsTables();
    void earlierYearsVisitLeavesThisYearAlone_data();
    void earlierYearsVisitLeavesThisYearAlone();
    void modesAndCommands_data();
    void modesAndCommands();
};

namespace {

const outdoor::SaveStamp clerk{u"0000000000"_s, u"Administrator"_s, u"2026"_s};

const core::OutdoorRules &ostrevy(bool dental)
{
    return dental ? core::dentalDesk() : core::edition(10).outdoor;
}

outdoor::VisitTables ostrevyTables(bool dental)
{
    return dental ? outdoor::dentalTables() : outdoor::cashReceiptTables();
}

void workIn(const QString &year)
{
    core::globals().gstrCurrentYear = year;
}

// A visit saved into the tables in that year.
void saveInto(const outdoor::VisitTables &tables, const QString &name, const QString &year)
{
    outdoor::SaveStamp stamp = clerk;
    stamp.currentYear = year;
    outdoor::SaveOutDoorProcedure(db::connection(), tables, samples::firstVisit(name), stamp);
}

} // namespace

void tst_frmOutDoorAllOstrevy::returningPatientIsCopiedFromTheVisitTyped_data()
{
    QTest::addColumn<bool>("dental");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("laterRemark"); // the later visit's remark; empty: the sample's
    QTest::addColumn<bool>("olderReceipt");   // the later visit's header is an older receipt
    QTest::addColumn<QString>("remark");      // the remark the new visit is given
    const QString later = u"later visit"_s;
    const QString first = u"first visit"_s;
    // clang-format off
    QTest::newRow("edition 10, the later visit") << false << u"2"_s << u"ASHA"_s << later << false << later;
    QTest::newRow("edition 10, the first visit") << false << u"1"_s << u"ASHA DEVI"_s << later << false << first;
    QTest::newRow("dental, the later visit") << true << u"2"_s << u"ASHA"_s << later << false << later;
    QTest::newRow("edition 10") << false << u"2"_s << u"ASHA"_s << QString() << false << first;
    QTest::newRow("dental") << true << u"2"_s << u"ASHA"_s << QString() << false << first;
    QTest::newRow("dental, found by an older receipt")
        << true << u"2"_s << u"ASHA"_s << QString() << true << u"older receipt"_s;
    // clang-format on
}

// The patient typed by the serial of a visit is copied from that visit of the desk's own tables,
// linked to the patient's first visit by its code; the new visit is saved with that link. An
// older consultation receipt counts as that visit's header at both desks.
void tst_frmOutDoorAllOstrevy::returningPatientIsCopiedFromTheVisitTyped()
{
    QFETCH(bool, dental);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, laterRemark);
    QFETCH(bool, olderReceipt);
    QFETCH(QString, remark);
    support::Fixture fixture;
    workIn(u"2026"_s);
    const outdoor::VisitTables tables = ostrevyTables(dental);
    const auto conn = db::connection();
    const auto first =
        outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"ASHA DEVI"_s), clerk);
    outdoor::Visit later = samples::laterVisit(first, u"ASHA"_s);
    if (!laterRemark.isEmpty())
        later.remarks = laterRemark;
    const auto saved = outdoor::SaveOutDoorProcedure(conn, tables, later, clerk);
    if (olderReceipt) {
        db::run(conn, u"DELETE FROM "_s + tables.header + u" WHERE SnoYear = '2'"_s);
        db::run(conn,
                u"INSERT INTO OutDoorConsult (SnoYear, PatientCode, OldPatientCode, Remarks,"
                u" FYear) VALUES ('2', ?, ?, 'older receipt', '2026')"_s,
                {saved.numbers.patientCode, first.numbers.patientCode});
    }
    Desk d({}, ostrevy(dental));
    d.startNewEntry();
    d.type(u"txtYear"_s, typed);
    d.enter(u"cboSalutation"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), name);
    QCOMPARE(d.box(u"txtOldPatientCode"_s)->text(), first.numbers.patientCode);
    QCOMPARE(d.box(u"txtRemarks"_s)->text(), remark);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    d.addLine(u"SCALING"_s, 150, u"P1"_s, 1);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SnoYear, OldPatientCode, Name FROM "_s + tables.visit
                        + u" WHERE SnoYear = '3'"_s),
             QStringList{u"3|"_s + first.numbers.patientCode + u'|' + name});
    // The new visit's bill keeps its own serial; the first visit's code links the patient.
    QCOMPARE(desk::rows(u"SELECT SnoOldYear, OldPatientCode FROM "_s + tables.header
                        + u" WHERE SnoYear = '3'"_s),
             QStringList{u"3|"_s + first.numbers.patientCode});
}

// By keys: the serial typed for a new visit is taken by another workstation before the old serial
// is left; the old serial names no visit, so the desk says "Invalid Yearly Serial No", opens its
// serial boxes again and the focus goes back to the serial, not on by the Tab; the first visit's
// code box holds the next code.
void tst_frmOutDoorAllOstrevy::serialTakenMeanwhileSendsTheFocusBack()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    const auto conn = db::connection();
    outdoor::SaveOutDoorProcedure(
        conn, outdoor::cashReceiptTables(), samples::firstVisit(u"ASHA"_s), clerk);
    Desk d({}, ostrevy(false));
    d.box(u"txtNewSnoYear"_s)->setFocus();
    support::KeyFlow flow;
    flow.type(u"2"_s)
        .press(u"Tab"_s, u"txtOldYear"_s)
        .press(u"Tab"_s, u"txtYear"_s)
        .check(u"a new entry"_s, [&d] { return d.form.mode() == kit::DocumentWindow::NewEntry; })
        .type(u"01"_s) // "1" is the visit stored as 1, "01" none
        .check(u"another workstation saves"_s,
               [&] {
                   outdoor::SaveOutDoorProcedure(
                       conn, outdoor::cashReceiptTables(), samples::firstVisit(u"RAVI"_s), clerk);
                   return true;
               })
        .press(u"Tab"_s, u"txtNewSnoYear"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList{u"Invalid Yearly Serial No"_s});
    QCOMPARE(d.box(u"txtOldPatientCode"_s)->text(), u"3"_s);
    QVERIFY(d.enabled(u"fraYearlySlNo"_s)); // the serials typed again
}

// At the dental desk (the Ostrevy desk whose Consult button shows): a patient's first visit, a
// consultation with a paid registration fee, 20 days ago, and a revisit typed by its serial 3 days
// ago with a scaling alone. The revisit's bill keeps its own serial as the old one, so that today
// no bill but the first visit's carries the serial typed: the fee validity runs from the first
// visit and the consultation, picked by keys, is charged.
void tst_frmOutDoorAllOstrevy::newVisitKeepsItsOwnSerial()
{
    support::Fixture fixture;
    fixture.setEdition(5);
    auto &globals = core::globals();
    globals.gstrCurrentYear = u"2026"_s;
    desk::chargeRegistration();
    desk::addDoctor(u"3"_s, u"DR. SEN"_s, 300, 500);
    const QDate today(2026, 6, 30);
    outdoor::Visit first = samples::firstVisit(u"ASHA"_s, today.addDays(-20));
    first.lines = {{u"DR. SEN"_s, core::Money::whole(300), u"3"_s, 3, {}},
                   {u"Registration Fees"_s, core::Money::whole(50), u"0"_s, 7, {}}};
    outdoor::SaveOutDoorProcedure(db::connection(), outdoor::dentalTables(), first, clerk);

    globals.gdtmToday = today.addDays(-3);
    Desk d({}, ostrevy(true));
    d.startNewEntry();
    d.type(u"txtYear"_s, u"1"_s);
    d.enter(u"cboSalutation"_s);
    d.addLine(u"SCALING"_s, 40, u"P1"_s, 1);
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SnoYear, SnoOldYear, OldPatientCode FROM DentalOutDoorProc"
                        u" ORDER BY VAL(SnoYear)"_s),
             (QStringList{u"1|1|1"_s, u"2|2|1"_s}));

    globals.gdtmToday = today;
    d.click(u"cmdCancel"_s);
    d.startNewEntry();
    d.type(u"txtYear"_s, u"1"_s);
    d.enter(u"cboSalutation"_s);
    d.box(u"mskTime"_s)->setText(u"10:30"_s);
    d.button(u"cmdConsult"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Space"_s, u"lstProcedure"_s).type(u"D"_s).press(u"Alt+O"_s, u"cmdConsult"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(d.lines(), QStringList{u"D|DR. SEN|300|3|3|"_s});
}

void tst_frmOutDoorAllOstrevy::validityReadsTheHeadersOfEveryYear_data()
{
    QTest::addColumn<QString>("doctor"); // the doctor of the first visit's consultation
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("the same doctor: free within the days of the newest bill")
        << u"3"_s << QStringList{u"D|DR. SEN|0|3|3|"_s};
    QTest::newRow("another doctor: charged, with the file charge")
        << u"4"_s << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|20|0|7|"_s};
}

// A patient's first visit is serial 7 of the financial year 2023, on 10 May 2023, with a
// consultation and a paid registration fee; a visit of the financial year 2024, on 14 May 2024,
// carries that serial as its old one. Typed by serial 7 of 2023 on 20 May 2024, the fee
// validity runs from the newest bill that carries the serial in any year: 6 days.
void tst_frmOutDoorAllOstrevy::validityReadsTheHeadersOfEveryYear()
{
    QFETCH(QString, doctor);
    QFETCH(QStringList, lines);
    support::Fixture fixture;
    fixture.setEdition(5);
    auto &globals = core::globals();
    desk::chargeRegistration();
    desk::addDoctor(u"3"_s, u"DR. SEN"_s, 300, 500);
    desk::addDoctor(u"4"_s, u"DR. RAO"_s, 200);
    const auto db = db::connection();
    const auto visit =
        [&db](const QString &serial, const QString &year, const QString &code, const QDate &date) {
            const QVariantList parts{
                date.toString(u"yyyy"_s), date.toString(u"MM"_s), date.toString(u"dd"_s)};
            db::run(db,
                    u"INSERT INTO DentalOutDoor (SnoYear, fYear, PatientCode, OldPatientCode, Name,"
                    u" Year, Month, Day) VALUES (?, ?, ?, '1', 'ASHA', ?, ?, ?)"_s,
                    QVariantList{serial, year, code} + parts);
            db::run(db,
                    u"INSERT INTO DentalOutDoorProc (SnoYear, SnoOldYear, fYear, PatientCode,"
                    u" OldPatientCode, Year, Month, Day) VALUES (?, '7', ?, ?, '1', ?, ?, ?)"_s,
                    QVariantList{serial, year, code} + parts);
        };
    visit(u"7"_s, u"2023"_s, u"1"_s, QDate(2023, 5, 10));
    visit(u"12"_s, u"2024"_s, u"2"_s, QDate(2024, 5, 14));
    for (const auto &[kind, code, fee] : {std::tuple{3, doctor, 300}, std::tuple{7, u"0"_s, 50}})
        db::run(db,
                u"INSERT INTO DentalOutDoorProcBill (SnoYear, fYear, PatientCode, SlNo,"
                u" TypeCode, ProcCode, ProcFees) VALUES ('7', '2023', '1', ?, ?, ?, ?)"_s,
                {kind, kind, code, fee});
    globals.gstrCurrentYear = u"2024"_s;
    globals.gdtmToday = QDate(2024, 5, 20);
    Desk d({}, ostrevy(true));
    d.startNewEntry();
    d.type(u"txtOldYear"_s, u"2023"_s);
    d.type(u"txtYear"_s, u"7"_s);
    d.enter(u"cboSalutation"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"ASHA"_s);
    d.box(u"mskTime"_s)->setText(u"10:30"_s);
    desk::whenPicking({u"DR. SEN"_s});
    d.click(u"cmdConsult"_s);
    QCOMPARE(d.lines(), lines); // edition 5 charges no registration fee within the validity
    const outdoor::EarlierSerial typed{u"7"_s, u"2023"_s};
    QCOMPARE(outdoor::findAllSno(db, outdoor::dentalTables(), typed, doctor),
             std::optional(QDate(2024, 5, 14)));
}

// By keys at edition 10's desk: a doctor's name and fee typed under the grid are no line until
// "..." adds them, so a save refuses the visit without a line; "..." adds the line (and the
// doctor the master lacks), and the grid and the total show it before it is saved as shown.
void tst_frmOutDoorAllOstrevy::doctorTypedUnderTheGridIsALineOnlyOnceAdded()
{
    support::Fixture fixture;
    workIn(u"2026"_s);
    fixture.setEdition(10);
    Desk d({}, ostrevy(false));
    d.activate();
    d.startNewEntry();
    d.fillPatient(u"ravi"_s, u"lake road"_s);
    d.box(u"txtRef"_s)->setFocus();
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    const auto noLine = [&d] {
        return d.lines().isEmpty() && d.box(u"txtTotal"_s)->text().isEmpty();
    };
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"cmdVaccine"_s)
        .press(u"Tab"_s, u"cmdAddItem"_s)
        .press(u"Tab"_s, u"cmdRemove"_s)
        .press(u"Tab"_s, u"msgProcedure"_s)
        .press(u"Tab"_s, u"chkShowHelp"_s)
        .press(u"Tab"_s, u"txtItemName"_s)
        .type(u"an"_s)
        .press(u"Tab"_s, u"txtFees"_s)
        .type(u"200"_s)
        .check(u"no line yet"_s, noLine)
        .press(u"Alt+S"_s)
        .check(u"refused, the typing kept"_s,
               [&] {
                   return fixture.messages().texts()
                              == QStringList{u"Cannot save - \nNo Procedure exists\n"_s}
                          && noLine() && d.box(u"txtItemName"_s)->text() == u"an"
                          && d.box(u"txtFees"_s)->text() == u"200";
               })
        .press(u"Tab"_s, u"chkShowHelp"_s) // from the grid, where the refusal put the focus
        .press(u"Tab, Tab, Tab"_s, u"cmdAddDrInList"_s)
        .press(u"Space"_s, u"txtItemName"_s)
        .check(u"the line and the total shown"_s,
               [&d] {
                   return d.lines() == QStringList{u"D|an|200|1|3|"_s}
                          && d.box(u"txtTotal"_s)->text() == u"200";
               })
        .press(u"Alt+S"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts().last(), u"Print Bill"_s);
    QCOMPARE(desk::rows(u"SELECT Code, Name FROM Doctor"_s), QStringList{u"1|an"_s});
    QCOMPARE(desk::rows(u"SELECT SlNo, ProcCode, ProcFees, TypeCode FROM OutDoorProcBill"_s),
             QStringList{u"1|1|200|3"_s});
    QCOMPARE(desk::rows(u"SELECT BillFees FROM OutDoorProc"_s), QStringList{u"200"_s});
}

void tst_frmOutDoorAllOstrevy::wrongTimeIsToldOnce_data()
{
    QTest::addColumn<QString>("mending"); // keys typed after the message; empty: none
    QTest::addColumn<QString>("time");    // the time box at the end
    QTest::newRow("Tab again: the time as it was") << QString() << u"09:07"_s;
    QTest::newRow("mended") << u"Home, 1, 0, 1, 5"_s << u"10:17"_s;
}

// By keys, on a stored visit whose time box stays open: a digit typed into the time makes it no
// time; leaving says "Invalid Time" once and keeps the focus for mending; leaving again goes,
// the time as it was (or as mended), and nothing is told again (so another window of the main
// window can be reached too).
void tst_frmOutDoorAllOstrevy::wrongTimeIsToldOnce()
{
    QFETCH(QString, mending);
    QFETCH(QString, time);
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    outdoor::SaveOutDoorProcedure(
        db::connection(), outdoor::cashReceiptTables(), samples::firstVisit(u"ASHA"_s), clerk);
    Desk d({}, ostrevy(false));
    d.showVisit(u"1"_s);
    QCOMPARE(d.box(u"mskTime"_s)->text(), u"09:07"_s);
    d.box(u"mskTime"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Home"_s, u"mskTime"_s)
        .type(u"3"_s) // "309:07"
        .press(u"Delete, Delete"_s)
        .press(u"Tab"_s, u"mskTime"_s)
        .check(u"told once"_s,
               [&fixture] { return fixture.messages().texts() == QStringList{u"Invalid Time"_s}; });
    if (!mending.isEmpty())
        flow.press(mending);
    flow.press(u"Tab"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList{u"Invalid Time"_s});
    QCOMPARE(d.box(u"mskTime"_s)->text(), time);
}

void tst_frmOutDoorAllOstrevy::visitIsStoredInItsTables_data()
{
    QTest::addColumn<bool>("dental");
    QTest::addColumn<bool>("raw");          // receipts go to the raw printer
    QTest::addColumn<QString>("numbers");   // SnoYear|SnoMonth|PatientCode|OldPatientCode
    QTest::addColumn<QString>("golden");    // the text bill printed; empty: the engine receipt
    QTest::addColumn<QStringList>("lines"); // SlNo|ProcCode|ProcFees|TypeCode

    // The plain desk's visit 1 and an older receipt numbered 5 (monthly 3) stand before it.
    const QStringList typedFirst{u"1|P1|150|0"_s, u"2|4|200|3"_s, u"3|9|30|10"_s};
    QTest::newRow("10: over the older receipts, the engine receipt")
        << false << false << u"6|4|2|2"_s << QString() << typedFirst;
    QTest::newRow("10: the text bill on the raw printer")
        << false << true << u"6|4|2|2"_s << u"ostrevy_desk_bill.prn"_s << typedFirst;
    QTest::newRow("dental: numbered apart, the dental receipt")
        << true << false << u"1|1|1|1"_s << u"dental_desk_bill.txt"_s
        << QStringList{u"1|P1|150|0"_s, u"2|9|30|10"_s, u"3|4|200|3"_s};
}

// The edition-10 desk keeps its visits in the outdoor tables, numbered over the older receipts
// and the headers of the year; the dental desk in the dental tables, numbered among themselves.
// Neither registers the patient; an empty disease, consultant and bill number are one blank.
void tst_frmOutDoorAllOstrevy::visitIsStoredInItsTables()
{
    QFETCH(bool, dental);
    QFETCH(bool, raw);
    QFETCH(QString, numbers);
    QFETCH(QString, golden);
    QFETCH(QStringList, lines);
    support::Fixture fixture;
    workIn(u"2026"_s);
    fixture.setEdition(dental ? 5 : 10); // the Dental command is edition 5's
    core::globals().gstrCName = u"OSTREVY NURSING HOME"_s;
    saveInto(outdoor::plainTables(), u"PLAIN"_s, u"2026"_s);
    db::run(db::connection(),
            u"INSERT INTO OutDoorConsult (SnoYear, SnoOldYear, SnoMonth, Month, Year, Day, FYear,"
            u" PatientCode) VALUES ('5', '5', '3', '06', '2026', '10', '2026', 'C5')"_s);
    desk::addProcedure(u"P1"_s, u"SCALING"_s, 150, false);
    desk::addDoctor(u"4"_s, u"DR. RAO"_s, 200);
    desk::addVaccine(u"9"_s, u"TETANUS"_s, 30);
    core::globals().gblnReceiptOnDOSPrinter = raw;
    Desk d({}, ostrevy(dental));
    QCOMPARE(d.form.windowTitle(), dental ? u"Dental Care"_s : u"Out Door Ostrevy"_s);
    d.startNewEntry();
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    d.type(u"txtAge"_s, u"34"_s);
    d.combo(u"cboSex"_s)->setCurrentIndex(1);
    d.fillPatient(u"meena"_s, u"lake road"_s);
    d.addLine(u"SCALING"_s, 150, u"P1"_s, 0); // typed by name
    if (!dental) { // as its pick list placed it, and the vaccine from its own
        d.addLine(u"DR. RAO"_s, 200, u"4"_s, 3);
        desk::whenPicking({u"TETANUS"_s});
        d.click(u"cmdVaccine"_s);
    } else { // a vaccine as a stored visit has it, the consultant from its pick list
        d.addLine(u"TETANUS"_s, 30, u"9"_s, 10);
        desk::whenPicking({u"DR. RAO"_s});
        d.click(u"cmdConsult"_s);
    }
    if (!raw)
        d.saveScreenshot(dental ? u"dental-desk.png"_s : u"outdoor-desk-edition-10.png"_s);
    fixture.messages().planAnswer(ui::Answer::Yes); // Print Bill
    d.click(u"cmdSave"_s);

    const outdoor::VisitTables tables = ostrevyTables(dental);
    QCOMPARE(desk::rows(u"SELECT SnoYear, SnoMonth, PatientCode, OldPatientCode, Name, Add1,"
                        u" DiseaseCode, RegNo FROM "_s
                        + tables.visit + u" WHERE Name = 'MEENA'"_s),
             QStringList{numbers + u"|MEENA|lake road| |"_s}); // the address as typed
    const QString serial = numbers.section(u'|', 0, 0);
    QCOMPARE(desk::rows(u"SELECT SnoOldYear, ConDr, BillNo, BillFees FROM "_s + tables.header
                            + u" WHERE SnoYear = ? AND fYear = '2026'"_s,
                        {serial}),
             QStringList{serial + u"| | |380"_s});
    QCOMPARE(desk::rows(u"SELECT SlNo, ProcCode, ProcFees, TypeCode FROM "_s + tables.lines
                            + u" WHERE SnoYear = ? AND fYear = '2026' ORDER BY SlNo"_s,
                        {serial}),
             lines);
    QCOMPARE(fixture.count(u"Registration"_s), 1); // the plain visit's alone

    if (golden.isEmpty()) {
        QCOMPARE(fixture.printer().pagedNames.size(), 1);
        QVERIFY(fixture.printer().raw.isEmpty());
        const QStringList printed = desk::receiptRows();
        QVERIFY(printed.contains(u"2|Con.: Dr.DR. RAO|200"_s));
        QVERIFY(printed.contains(u"3|TETANUS|30"_s));
        return;
    }
    const QByteArray bill =
        raw ? fixture.printer().raw
            : support::fileBytes(platform::settings::homeFile(u"ODPDenBill.txt"_s));
    QVERIFY(bill.contains("380.00")); // 150 + 200 + 30
    QVERIFY(support::matchesGolden(golden, bill));
}

void tst_frmOutDoorAllOstrevy::earlierYearsVisitLeavesThisYearAlone_data()
{
    QTest::addColumn<bool>("dental");
    QTest::newRow("edition 10") << false;
    QTest::newRow("dental") << true;
}

// A visit of last year loaded through the year box comes whole from its year; modified, it is
// saved in its year and no row of this year changes.
void tst_frmOutDoorAllOstrevy::earlierYearsVisitLeavesThisYearAlone()
{
    QFETCH(bool, dental);
    support::Fixture fixture;
    workIn(u"2026"_s);
    const outdoor::VisitTables tables = ostrevyTables(dental);
    saveInto(tables, u"EARLIER"_s, u"2025"_s);
    saveInto(tables, u"LATER"_s, u"2026"_s); // the same serial, 1, this year
    db::run(db::connection(),
            u"UPDATE "_s + tables.lines + u" SET ProcFees = 999 WHERE fYear = '2025'"_s);
    const auto thisYear = [&tables] {
        return desk::rows(u"SELECT Name, SnoYear, PatientCode, UserCode FROM "_s + tables.visit
                          + u" WHERE fYear = '2026'"_s)
               + desk::rows(u"SELECT SnoYear, BillFees, Printed FROM "_s + tables.header
                            + u" WHERE fYear = '2026'"_s)
               + desk::rows(u"SELECT SlNo, ProcCode, ProcFees FROM "_s + tables.lines
                            + u" WHERE fYear = '2026' ORDER BY SlNo"_s);
    };
    const QStringList before = thisYear();
    Desk d({}, ostrevy(dental));
    d.type(u"txtNewSnoYear"_s, u"1"_s);
    QTest::keyClick(d.box(u"txtNewSnoYear"_s), Qt::Key_Return);
    d.type(u"txtOldYear"_s, u"2025"_s);
    QTest::keyClick(d.box(u"txtOldYear"_s), Qt::Key_Return); // leaving it shows the visit
    QCOMPARE(d.box(u"txtName"_s)->text(), u"EARLIER"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::View));
    QVERIFY(d.lines().first().contains(u"|999|"_s)); // its own lines
    d.click(u"cmdModiy"_s);
    d.type(u"txtName"_s, u"earlier changed"_s);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);

    QCOMPARE(desk::rows(u"SELECT Name FROM "_s + tables.visit + u" WHERE fYear = '2025'"_s),
             QStringList{u"EARLIER CHANGED"_s});
    QCOMPARE(fixture.count(tables.lines, u"fYear = '2025' AND ProcFees = 999"_s), 5);
    QCOMPARE(thisYear(), before);
}

void tst_frmOutDoorAllOstrevy::modesAndCommands_data()
{
    QTest::addColumn<bool>("dental");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("chargeButtons");
    QTest::addColumn<QStringList>("withVisit"); // on a visit the user may modify
    QTest::addColumn<bool>("dateInView");

    QTest::newRow("edition 10")
        << false << u"Out Door Ostrevy"_s << QStringList{u"cmdVaccine"_s, u"cmdRemove"_s}
        << QStringList{u"cmdCancel"_s, u"cmdModiy"_s, u"cmdAdmit"_s, u"cmdPrescription"_s} << false;
    QTest::newRow("dental") << true << u"Dental Care"_s
                            << QStringList{u"cmdConsult"_s, u"cmdProcedure"_s, u"cmdRemove"_s}
                            << QStringList{u"cmdCancel"_s, u"cmdModiy"_s} << true;
}

// The desk's commands by its row and the user's rights: a shown visit offers Modify with the
// row's commands; the date is open in modify (and, at the dental desk, always); a new entry the
// user may not add offers Modify, but its save is refused.
void tst_frmOutDoorAllOstrevy::modesAndCommands()
{
    QFETCH(bool, dental);
    QFETCH(QString, title);
    QFETCH(QStringList, chargeButtons);
    QFETCH(QStringList, withVisit);
    QFETCH(bool, dateInView);
    support::Fixture fixture;
    workIn(u"2026"_s);
    const outdoor::VisitTables tables = ostrevyTables(dental);
    saveInto(tables, u"SHOWN"_s, u"2026"_s);
    desk::grant(fixture, false, true);
    Desk d({}, ostrevy(dental));
    const QStringList commands{u"cmdSave"_s,
                               u"cmdCancel"_s,
                               u"cmdClose"_s,
                               u"cmdModiy"_s,
                               u"cmdAdmit"_s,
                               u"cmdPrescription"_s,
                               u"cmdPrint"_s,
                               u"cmdRegistrationCard"_s};
    QCOMPARE(d.form.windowTitle(), title);
    QCOMPARE(d.shownAmong({u"cmdConsult"_s,
                           u"cmdProcedure"_s,
                           u"cmdInvestigation"_s,
                           u"cmdVaccine"_s,
                           u"cmdRemove"_s}),
             chargeButtons);
    QCOMPARE(d.shown(u"chkPrescription"_s), !dental);
    QCOMPARE(d.shownAmong({u"txtRegistrationNo"_s,
                           u"txtPhone"_s,
                           u"txtNationality"_s,
                           u"txtReceiptByName"_s,
                           u"txtPrintInterval"_s,
                           u"fraDiscount"_s,
                           u"fraTotal"_s}),
             QStringList());

    d.showVisit(u"1"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"SHOWN"_s);
    QCOMPARE(d.shownAmong(commands), withVisit);
    QCOMPARE(d.enabled(u"dtpDate"_s), dateInView);
    QVERIFY(d.enabled(u"mskTime"_s));
    d.click(u"cmdModiy"_s);
    QVERIFY(d.enabled(u"dtpDate"_s));
    QCOMPARE(d.shownAmong(chargeButtons), chargeButtons); // in every mode
    d.click(u"cmdCancel"_s);

    d.startNewEntry();
    QCOMPARE(d.shownAmong(commands), (QStringList{u"cmdClose"_s, u"cmdModiy"_s}));
    QVERIFY(!d.enabled(u"fraDetail"_s));
    QCOMPARE(d.enabled(u"dtpDate"_s), dateInView);
    d.click(u"cmdModiy"_s);
    QVERIFY(d.enabled(u"fraDetail"_s));
    d.fillPatient(u"not added"_s, u"lane"_s);
    d.addLine(u"SCALING"_s, 150, u"P1"_s, 1);
    d.click(u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{u"You have no right to save here."_s});
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::Modify));
    QCOMPARE(fixture.count(tables.visit), 1);
}

HOSPITAL_TEST(tst_frmOutDoorAllOstrevy)
#include "tst_frmOutDoorAllOstrevy.moc"
