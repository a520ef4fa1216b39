#include "desk_driver.h"
#include "visit_samples.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using desk::Desk;

// Edition 10's desk: a returning patient found by the serial of any earlier visit.
class tst_frmOutDoorAllOstrevy : public QObject
{
    Q_OBJECT

private slots:
    void returningPatientIsCopiedFromTheVisitTyped_data();
    void returningPatientIsCopiedFromTheVisitTyped();
    void serialTakenMeanwhileSendsTheFocusBack();
    void validityRunsFromTheNewestVisitOfTheChain();
    void wrongTimeIsToldOnce_data();
    void wrongTimeIsToldOnce();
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

} // namespace

void tst_frmOutDoorAllOstrevy::returningPatientIsCopiedFromTheVisitTyped_data()
{
    QTest::addColumn<bool>("dental");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("edition 10, the later visit") << false << u"2"_s << u"ASHA"_s;
    QTest::newRow("edition 10, the first visit") << false << u"1"_s << u"ASHA DEVI"_s;
    QTest::newRow("dental, the later visit") << true << u"2"_s << u"ASHA"_s;
}

// The patient typed by the serial of a visit is copied from that visit, linked to the patient's
// first visit by its code; the new visit is saved with that link.
void tst_frmOutDoorAllOstrevy::returningPatientIsCopiedFromTheVisitTyped()
{
    QFETCH(bool, dental);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    const outdoor::VisitTables tables = ostrevyTables(dental);
    const auto conn = db::connection();
    const auto first =
        outdoor::SaveOutDoorProcedure(conn, tables, samples::firstVisit(u"ASHA DEVI"_s), clerk);
    outdoor::Visit later = samples::laterVisit(first, u"ASHA"_s);
    later.remarks = u"later visit"_s;
    outdoor::SaveOutDoorProcedure(conn, tables, later, clerk);
    Desk d({}, ostrevy(dental));
    d.startNewEntry();
    d.type(u"txtYear"_s, typed);
    d.enter(u"cboSalutation"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), name);
    QCOMPARE(d.box(u"txtOldPatientCode"_s)->text(), first.numbers.patientCode);
    QCOMPARE(d.box(u"txtRemarks"_s)->text(), typed == u"1" ? u"first visit"_s : u"later visit"_s);
    QCOMPARE(d.form.mode(), int(kit::DocumentWindow::NewEntry));
    d.addLine(u"SCALING"_s, 150, u"P1"_s, 1);
    fixture.messages().planAnswer(ui::Answer::No);
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SnoYear, OldPatientCode, Name FROM "_s + tables.visit
                        + u" WHERE SnoYear = '3'"_s),
             QStringList{u"3|"_s + first.numbers.patientCode + u'|' + name});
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
// ago with a scaling alone. The revisit's bill keeps the first visit's serial, so that today the
// fee validity runs from the revisit: a consultation in the normal hours, picked by keys, pays
// no registration fee.
void tst_frmOutDoorAllOstrevy::validityRunsFromTheNewestVisitOfTheChain()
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
    QCOMPARE(desk::rows(u"SELECT SnoYear, SnoOldYear FROM DentalOutDoorProc"
                        u" ORDER BY VAL(SnoYear)"_s),
             (QStringList{u"1|1"_s, u"2|1"_s}));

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
    QCOMPARE(d.lines().filter(u"DR. SEN"_s).size(), 1);
    QCOMPARE(d.lines().filter(u"Registration"_s), QStringList());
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

HOSPITAL_TEST(tst_frmOutDoorAllOstrevy)
#include "tst_frmOutDoorAllOstrevy.moc"
