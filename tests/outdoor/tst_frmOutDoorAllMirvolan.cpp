#include "desk_driver.h"
#include "visit_samples.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <outdoor/visit_store.h>
#include <platform/db/connection.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using desk::Desk;

// Edition 7's desk: serials over every year, the patient found by an earlier serial and the
// calendar year of its visit, stored visits stepped through.
class tst_frmOutDoorAllMirvolan : public QObject
{
    Q_OBJECT

private slots:
    void previousNeedsASerialAboveOne_data();
    void previousNeedsASerialAboveOne();
    void foundVisitShowsItsOwnMonthlySerial();
    void calendarYearLimitsThePatientSearch_data();
    void calendarYearLimitsThePatientSearch();
    void cancelledPickListPlacesAgain_data();
    void cancelledPickListPlacesAgain();
};

namespace {

// Edition 7 in the financial year 2026, on 10 March 2027.
void startEdition7(support::Fixture &fixture)
{
    fixture.setEdition(7);
    core::globals().gstrCurrentYear = u"2026"_s;
    core::globals().gdtmToday = QDate(2027, 3, 10);
}

outdoor::SaveResult storeVisit(const QString &name, const QDate &date)
{
    outdoor::SaveRules rules;
    rules.registersPatient = false;
    rules.firstVisitSerial = true;
    rules.headerNeedsLines = true;
    rules.linesCarryYear = true;
    const outdoor::SaveStamp stamp{u"0000000000"_s, u"Administrator"_s, u"2026"_s};
    return outdoor::SaveOutDoorProcedure(
        db::connection(), outdoor::allYearsTables(), samples::firstVisit(name, date), stamp, rules);
}

} // namespace

void tst_frmOutDoorAllMirvolan::previousNeedsASerialAboveOne_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::newRow("blank box") << QString() << QString() << QString();
    QTest::newRow("serial 1") << u"1"_s << u"1"_s << QString();
    QTest::newRow("serial 0") << u"0"_s << u"0"_s << QString();
    QTest::newRow("serial 3: the one below") << u"3"_s << u"2"_s << u"RAVI"_s;
}

// "<" steps to the serial below only from a serial above 1; from a blank box or 1 it does nothing.
void tst_frmOutDoorAllMirvolan::previousNeedsASerialAboveOne()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    support::Fixture fixture;
    startEdition7(fixture);
    storeVisit(u"ASHA"_s, QDate(2027, 3, 1));
    storeVisit(u"RAVI"_s, QDate(2027, 3, 2));
    Desk d;
    d.box(u"txtNewSnoYear"_s)->setText(typed);
    d.click(u"cmdPrevious"_s);
    QCOMPARE(d.box(u"txtNewSnoYear"_s)->text(), shown);
    QCOMPARE(d.box(u"txtName"_s)->text(), name);
}

// A stored visit typed by its serial shows its own monthly serial, which its modification keeps.
void tst_frmOutDoorAllMirvolan::foundVisitShowsItsOwnMonthlySerial()
{
    support::Fixture fixture;
    startEdition7(fixture);
    storeVisit(u"ASHA"_s, QDate(2027, 3, 1));
    storeVisit(u"RAVI"_s, QDate(2027, 3, 2));
    Desk d;
    d.showVisit(u"1"_s);
    QCOMPARE(d.box(u"txtName"_s)->text(), u"ASHA"_s);
    QCOMPARE(d.box(u"txtMonth"_s)->text(), u"1"_s);
    d.click(u"cmdModiy"_s);
    fixture.messages().planAnswer(ui::Answer::No); // Print Bill
    d.click(u"cmdSave"_s);
    QCOMPARE(desk::rows(u"SELECT SnoYear, SnoMonth FROM OutDoor ORDER BY VAL(SnoYear)"_s),
             (QStringList{u"1|1"_s, u"2|2"_s}));
}

void tst_frmOutDoorAllMirvolan::calendarYearLimitsThePatientSearch_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("name");
    QTest::newRow("the visit's year") << u"2024"_s << u"ASHA"_s;
    QTest::newRow("another year") << u"2025"_s << QString();
    QTest::newRow("short year: this calendar year") << u"24"_s << QString();
}

// A returning patient is found by the earlier serial only in the calendar year typed (this one,
// when fewer than four characters are typed); a serial of no visit of that year starts a new
// patient on the serial proposed.
void tst_frmOutDoorAllMirvolan::calendarYearLimitsThePatientSearch()
{
    QFETCH(QString, year);
    QFETCH(QString, name);
    support::Fixture fixture;
    startEdition7(fixture);
    storeVisit(u"ASHA"_s, QDate(2024, 5, 1));
    Desk d;
    d.box(u"txtNewSnoYear"_s)->setFocus();
    support::KeyFlow flow;
    flow.press(u"Tab"_s, u"txtOldYear"_s)
        .press(u"Ctrl+A"_s)
        .type(year)
        .press(u"Tab"_s, u"txtYear"_s)
        .type(u"1"_s)
        .press(u"Tab"_s, u"mskTime"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(d.box(u"txtName"_s)->text(), name);
    QCOMPARE(d.form.mode(), kit::DocumentWindow::NewEntry);
    QCOMPARE(fixture.messages().texts(), QStringList());
}

void tst_frmOutDoorAllMirvolan::cancelledPickListPlacesAgain_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("start"); // description|amount|code|kind; an empty row follows
    QTest::addColumn<bool>("centre");       // a diagnostic centre exists
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("told");
    const QString doctor = u"DR. SEN|300|3|3"_s;
    const QString dressing = u"DRESSING|50|P1|1"_s;
    const QString registration = u"Registration Fees|70|0|7"_s;
    // clang-format off
    QTest::newRow("procedures, an empty row alone")
        << u"cmdProcedure"_s << QStringList() << true << QStringList() << QStringList();
    QTest::newRow("doctors, an empty row alone")
        << u"cmdConsult"_s << QStringList() << true << QStringList() << QStringList();
    QTest::newRow("procedures, a doctor's line: it stays, the empty row goes")
        << u"cmdProcedure"_s << QStringList{doctor} << true
        << QStringList{u"D|DR. SEN|300|3|3|"_s} << QStringList();
    QTest::newRow("doctors, a doctor's line: the registration fee worked out again")
        << u"cmdConsult"_s << QStringList{doctor} << true
        << QStringList{u"D|DR. SEN|300|3|3|"_s, u"R|Registration Fees|20|0|7|"_s}
        << QStringList();
    QTest::newRow("doctors, no doctor's line: the registration fee goes")
        << u"cmdConsult"_s << QStringList{dressing, registration} << true
        << QStringList{u"P|DRESSING|50|P1|1|"_s} << QStringList();
    QTest::newRow("investigations: a line keeps its investigation at its own amount")
        << u"cmdInvestigation"_s << QStringList{u"CBC|120|I1|4"_s} << true
        << QStringList{u"I|CBC|999|I1|4|"_s} << QStringList();
    QTest::newRow("investigations without a centre: told, nothing changes")
        << u"cmdInvestigation"_s << QStringList{dressing, registration} << false
        << QStringList{u"P|DRESSING|50|P1|1|"_s, u"R|Registration Fees|70|0|7|"_s, u"P||0||0|"_s}
        << QStringList{u"Diagnostic Center not present. Set up a diagnostic centre under Master,"
                       u" Diagnostic Center, and the charges of its investigations under Master,"
                       u" Investigation Charges."_s};
    // clang-format on
}

// Cancel in a pick list places the family's lines again as the grid holds them: the empty row
// the grid's keys added goes, the doctors' registration fee is worked out again (and goes with
// the last doctor's line), an investigation takes its own amount again. Without a diagnostic
// centre the investigations' list does not open and the grid stays as it is.
void tst_frmOutDoorAllMirvolan::cancelledPickListPlacesAgain()
{
    QFETCH(QString, button);
    QFETCH(QStringList, start);
    QFETCH(bool, centre);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, told);
    support::Fixture fixture;
    startEdition7(fixture);
    core::globals().gdblFileChargeAmount = core::Money::whole(20);
    desk::addDoctor(u"3"_s, u"DR. SEN"_s, 300, 500);
    desk::addProcedure(u"P1"_s, u"DRESSING"_s, 50);
    desk::addInvestigation(u"I1"_s, u"CBC"_s);
    if (centre)
        desk::addCentre(u"D1"_s, u"CITY LAB"_s);
    Desk d;
    d.startNewEntry();
    d.type(u"mskTime"_s, u"1030"_s);
    for (const QString &line : std::as_const(start)) {
        const QStringList cells = line.split(u'|');
        d.addLine(cells.at(0), cells.at(1).toDouble(), cells.at(2), cells.at(3).toInt());
    }
    d.grid()->appendLine({}, d.grid()->ReNumberSerial() + 1); // an empty row, as Down adds
    if (centre)
        desk::whenPickingInvestigations({{1, u"CBC"_s}}, false);
    desk::whenPicking({u"DR. SEN"_s, u"DRESSING"_s}, {}, false);
    d.click(button);
    QCOMPARE(d.lines(), lines);
    QCOMPARE(fixture.messages().texts(), told);
}

HOSPITAL_TEST(tst_frmOutDoorAllMirvolan)
#include "tst_frmOutDoorAllMirvolan.moc"
