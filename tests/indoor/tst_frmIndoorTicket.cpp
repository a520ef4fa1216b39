/*
 * Drives the discharge ticket window through its own buttons and checks what reaches the
 * IndoorTicket table, the message box and the report window; the last test calls the print routine
 * directly and reads back the PDF. Each test builds its own support::Fixture first, and the
 * windows, row counts and planned answers all work against it. An answer to the print question has
 * to be planned before cmdOK is clicked, because click() runs the connected handlers before it
 * returns.
 */
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <indoor/ticket/discharge_ticket_print.h>
#include <indoor/ticket/frmIndoorTicket.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/reportengine/report.h>
#include <reports/ReportWindow.h>
#include <support/fixture.h>
#include <support/output/pdf_reading.h>
#include <support/registry.h>
#include <support/rows/wards.h>
#include <support/widgets.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using support::child;

// The discharge ticket: written once, rewritten after, and shown for printing on request.
class tst_frmIndoorTicket : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots in the order declared here; a slot ending in _data is not a test
    // but supplies rows to the slot of the same name.
    void writtenOnceThenRewritten();
    void cancelStoresNothing();
    void failedSaveKeepsTheWindowAndItsText();
    void printedOnRequest();
    void letterHeadIsTheHospitalsOwn_data();
    void letterHeadIsTheHospitalsOwn();
};

namespace {

// The line break, apostrophe and double quotes are deliberate: an apostrophe put unescaped into
// SQL text would end the literal early, and any trimming or conversion would show in the exact
// comparisons.
const QString caseSummary = u"Fever for 3 days.\nPatient's \"chill\" settled."_s;

// The default code 7 is repeated as a literal in the SQL conditions, inserts and admissions below,
// so change them together.
core::OpenFor patient(const QString &code = u"7"_s)
{
    core::OpenFor openFor;
    openFor.patientCode = code;
    return openFor;
}

QPlainTextEdit *box(QWidget &form, const QString &name)
{
    return child<QPlainTextEdit>(form, name);
}

} // namespace

void tst_frmIndoorTicket::writtenOnceThenRewritten()
{
    // Declared before the window so that it is destroyed after it.
    support::Fixture fixture;
    {
        // The inner scope destroys this window before the next one is built, so the second can
        // show the text only by reading it from the table.
        indoor::frmIndoorTicket form(patient());
        QCOMPARE(box(form, u"txtCaseSummary"_s)->toPlainText(), QString());
        box(form, u"txtCaseSummary"_s)->setPlainText(caseSummary);
        box(form, u"txtTreatmentAdvised"_s)->setPlainText(u"Rest"_s);
        fixture.messages().planAnswer(platform::ui::Answer::No);
        child<QPushButton>(form, u"cmdOK"_s)->click();
    }
    QCOMPARE(fixture.messages().lastText(), u"Print Discharge Ticket"_s);
    // A box left untouched is stored as an empty string, not NULL: the condition TreatmentGiven =
    // '' would not match NULL.
    QCOMPARE(
        fixture.count(u"IndoorTicket"_s,
                      u"PatientCode = '7' AND TreatmentGiven = '' AND TreatmentAdvised = 'Rest'"_s),
        1);
    {
        indoor::frmIndoorTicket again(patient());
        QCOMPARE(box(again, u"txtCaseSummary"_s)->toPlainText(), caseSummary); // exactly as typed
        box(again, u"txtTreatmentAdvised"_s)->clear();
        fixture.messages().planAnswer(platform::ui::Answer::No);
        child<QPushButton>(again, u"cmdOK"_s)->click();
    }
    // One row in total and one row with the cleared advice together prove that the second save
    // changed the existing row and did not add another.
    QCOMPARE(fixture.count(u"IndoorTicket"_s), 1);
    QCOMPARE(fixture.count(u"IndoorTicket"_s, u"TreatmentAdvised = ''"_s), 1);
    QCOMPARE(fixture.printer().pagedNames, QStringList()); // No to printing
    QVERIFY(support::topLevels<reports::ReportWindow>().isEmpty());
}

void tst_frmIndoorTicket::cancelStoresNothing()
{
    support::Fixture fixture;
    indoor::frmIndoorTicket form(patient());
    box(form, u"txtCaseSummary"_s)->setPlainText(u"Typed"_s);
    child<QPushButton>(form, u"cmdCancel"_s)->click();
    QCOMPARE(fixture.count(u"IndoorTicket"_s), 0);
}

// A save that fails is told; nothing is offered for printing, and the window stays open with
// what was typed.
void tst_frmIndoorTicket::failedSaveKeepsTheWindowAndItsText()
{
    support::Fixture fixture;
    indoor::frmIndoorTicket form(patient());
    // isVisible() is false for a window that was never shown, so the later check depends on this
    // call.
    form.show();
    box(form, u"txtCaseSummary"_s)->setPlainText(caseSummary);
    // Another workstation wrote the patient's ticket after this window found none.
    platform::db::run(fixture.db(),
                      u"INSERT INTO IndoorTicket (PatientCode, CaseSummary) VALUES ('7', 'X')"_s);
    fixture.messages().planAnswer(platform::ui::Answer::No);
    child<QPushButton>(form, u"cmdOK"_s)->click();
    // Exactly one message means that the print question, which is also recorded as a message, was
    // not asked after the failure.
    QCOMPARE(fixture.messages().texts().size(), 1);
    QVERIFY(fixture.messages().lastText().contains(u"SaveTicketInformation"_s));
    QVERIFY(form.isVisible());
    QCOMPARE(box(form, u"txtCaseSummary"_s)->toPlainText(), caseSummary);
    // The other workstation's row is neither overwritten nor joined by a second one.
    QCOMPARE(fixture.count(u"IndoorTicket"_s, u"CaseSummary = 'X'"_s), 1);
    QCOMPARE(fixture.count(u"IndoorTicket"_s), 1);
}

// Yes to printing opens the report-engine ticket of the stay, with the texts just saved.
void tst_frmIndoorTicket::printedOnRequest()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    // The report takes its bed from the stay, so ward, room, bed and admission are stored before
    // the ticket is printed.
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(10, 0)));
    fixture.messages().planAnswer(platform::ui::Answer::Yes);
    indoor::frmIndoorTicket form(patient());
    box(form, u"txtCaseSummary"_s)->setPlainText(caseSummary);
    child<QPushButton>(form, u"cmdOK"_s)->click();
    const auto opened = support::topLevels<reports::ReportWindow>();
    QCOMPARE(opened.size(), 1);
    auto &report = opened.first()->report();
    // The edit box separates lines with \n but the report text uses \r\n, so "3 days.\nPatient's"
    // is expected as "3 days.\r\nPatient's". The replacement works on a copy, leaving the constant
    // intact.
    QCOMPARE(report.object(u"txtCaseSummary"_s).text(),
             QString(caseSummary).replace(u"\n"_s, u"\r\n"_s));
    QCOMPARE(report.object(u"txtBed"_s).text(), u"GEN01"_s);
    QCOMPARE(fixture.printer().pagedNames, QStringList()); // printed from the viewer
    // Removed here so that the closing check for no open report window cannot find this one.
    delete opened.first();

    // A stay that is not stored opens nothing and says why.
    fixture.messages().planAnswer(platform::ui::Answer::Yes);
    indoor::frmIndoorTicket nobody(patient(u"99"_s));
    child<QPushButton>(nobody, u"cmdOK"_s)->click();
    QVERIFY(fixture.messages().lastText().contains(u"frmRptDischargeTicket"_s));
    // Retries while processing events, so a window that is destroyed only later in the event loop
    // still passes.
    QTRY_VERIFY(support::topLevels<reports::ReportWindow>().isEmpty());
}

void tst_frmIndoorTicket::letterHeadIsTheHospitalsOwn_data()
{
    // Column names and types must match the QFETCH calls in the test.
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("head"); // the lines above "DISCHARGE TICKET"
    QTest::addColumn<QString>("timing");   // the line at the foot

    QTest::newRow("edition 9") << 9
                               << QStringList{u"Dravmont Children Hospital"_s,
                                              u"Station Road, Dravmont 440 012"_s,
                                              u"Ph.: (0712) 255 0142"_s,
                                              u"email: care@dravmont.example"_s}
                               << u"Out door timing Morning 8 AM to 2 PM, Evening 4 PM to 8 PM"_s;
    const QStringList durvian{u"Durvian Hospital"_s,
                              u"(A Unit of Durvian Medical Services Pvt. Ltd.)"_s,
                              u"Civil Lines, Durvian 462 001"_s,
                              u"Ph.: 0755 255 0186, 0755 255 0187"_s,
                              u"email: care@durvian.example"_s};
    const QString durvianTiming = u"Out door timing Morning 9 AM to 2 PM, Evening 6 PM to 8 PM"_s;
    QTest::newRow("edition 2") << 2 << durvian << durvianTiming;
    QTest::newRow("base edition") << 101 << durvian << durvianTiming;
}

// The letter head is the hospital's own, whatever the company record holds: here an address
// and neither a telephone nor an e-mail address.
void tst_frmIndoorTicket::letterHeadIsTheHospitalsOwn()
{
    QFETCH(int, edition);
    QFETCH(QStringList, head);
    QFETCH(QString, timing);
    support::Fixture fixture;
    fixture.setEdition(edition);
    auto &globals = core::globals();
    // This text appears in none of the expected heads, so if the company record were used the
    // exact list comparison would fail.
    globals.gstrAddress1 = u"9 RECORD LANE"_s;
    globals.gstrAddress2 = globals.gstrAddress3 = QString();
    globals.gstrPhone1 = globals.gstrPhone2 = globals.gstrEmail = QString();
    const auto db = fixture.db();
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(10, 0)));
    platform::db::run(
        db, u"INSERT INTO IndoorTicket (PatientCode, CaseSummary) VALUES ('7', 'Rest')"_s);
    platform::print::RecordingPrinter printer(fixture.folder());
    platform::print::setPrinter(&printer);
    indoor::PrintTicket(u"7"_s);
    // Put back before the first check, because a failing QCOMPARE returns at once and would leave
    // the global printer pointing at a destroyed local.
    platform::print::setPrinter(&fixture.printer());
    QCOMPARE(fixture.messages().texts(), QStringList());
    const QStringList read = support::pdfText(QDir(fixture.folder()).filePath(u"pages1.pdf"_s))
                                 .split(u'\n', Qt::SkipEmptyParts);
    // The title must be a whole line. For edition 9 it is at index 4, so mid(0, 4) gives the four
    // head lines; if it is missing, -1 makes mid return the whole list and the comparison fails.
    const qsizetype title = read.indexOf(u"DISCHARGE TICKET"_s);
    QCOMPARE(read.mid(0, title), head);
    QVERIFY(read.contains(timing));
}

// The .moc include that follows is required because the Q_OBJECT class is defined in a .cpp file.
HOSPITAL_TEST(tst_frmIndoorTicket)
#include "tst_frmIndoorTicket.moc"
