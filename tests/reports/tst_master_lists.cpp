/*
 * Runs the master list reports through PrintReport and checks what is delivered: the file and the
 * preview, the raw printer bytes, a message, or a PDF. Each test builds its own Fixture, prepares
 * or empties its tables, and sets up the scripted dialogs before calling PrintReport, because
 * their destination and answers steer the run. The checks then read the fixture's message and
 * printer recordings, the open previews and the files written.
 */
#include "report_fixture.h"

#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/settings/home.h>
#include <reports/frmShowReport.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/registry.h>

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace reports;
namespace db = platform::db;

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row added there.
class tst_master_lists : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row too, so the checks that count previews see only the
    // windows of their own run.
    void cleanup() { support::closePreviews(); }
    void listMatchesGolden_data();
    void listMatchesGolden();
    void rawRunSendsTheExactBytes();
    void nothingToPrint_data();
    void nothingToPrint();
    void failureIsReportedOnceAndDeliversNothing_data();
    void failureIsReportedOnceAndDeliversNothing();
    void printsToPdfOffscreen();
};

void tst_master_lists::listMatchesGolden_data()
{
    // QFETCH finds a column by this name and type, so a change here has to be made in the test
    // function as well.
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("consultants");
    QTest::addColumn<bool>("selfRate");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("figure"); // worked out by hand from the master rows

    // Four doctors by name; two of them consultants.
    QTest::newRow("4 doctors") << 4 << false << false << u"dpl.txt"_s << u"4  |DEEPA NAIR"_s;
    // Shares dpl.txt with the row above; the golden copies stay apart because they are named after
    // the row, not the file.
    QTest::newRow("4 consultants")
        << 4 << true << false << u"dpl.txt"_s << u"2  |CHARLES ALEXANDER"_s;
    QTest::newRow("5 procedures") << 5 << false << false << u"pl.txt"_s << u"    2|DRESSING"_s;
    // The built-in user is left out.
    QTest::newRow("6 users") << 6 << false << false << u"ul.txt"_s << u"2  |MEERA IYER"_s;
    QTest::newRow("30 vaccinations") << 30 << false << false << u"vl.txt"_s << u"    2|POLIO"_s;
    // No amount prints as 0.00.
    QTest::newRow("37 equipment") << 37 << false << false << u"rel.txt"_s
                                  << u"    2|VENTILATOR                                        |"
                                     u"      0.00|"_s;
    QTest::newRow("38 investigations")
        << 38 << false << false << u"ril.txt"_s << u"    3|X-RAY CHEST"_s;
    QTest::newRow("39 diagnostic centres")
        << 39 << false << false << u"rdcl.txt"_s << u"    3|NORTH CLINIC"_s;
    // Blood sugar has no rate at APEX SCANS and 85.50 at CITY LAB, printed whole; the third
    // centre is not ticked.
    QTest::newRow("40 rates") << 40 << false << false << u"rdcrl.txt"_s
                              << u"|          |        86|\r\n"_s;
    // The own rate takes a column before the centres: 80, then blank for APEX SCANS, then 86 for
    // CITY LAB.
    QTest::newRow("40 rates with own rate")
        << 40 << false << true << u"rdcrl.txt"_s << u"|        80|          |        86|"_s;
    // Donation and canteen are income heads, electricity and canteen expense heads.
    QTest::newRow("70 income heads")
        << 70 << false << false << u"rili.txt"_s << u"    2|DONATION"_s;
    QTest::newRow("71 expense heads")
        << 71 << false << false << u"rele.txt"_s << u"    2|ELECTRICITY"_s;
}

// The file that the preview shows, against the golden copy of the row's name.
void tst_master_lists::listMatchesGolden()
{
    QFETCH(int, number);
    QFETCH(bool, consultants);
    QFETCH(bool, selfRate);
    QFETCH(QString, file);
    QFETCH(QString, figure);

    support::Fixture fixture;
    support::addMasterRows(fixture.db());
    support::setCompany();
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.consultantsOnly = consultants;
    dialogs.printSelfRate = selfRate;

    PrintReport(number);

    // Compared first, so that a report that stopped with a message fails showing that message's
    // text.
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(dialogs.shown, 1);
    const auto windows = support::previews();
    // A failed QCOMPARE leaves the function, so first() below is never called on an empty list.
    QCOMPARE(windows.size(), 1);
    const QByteArray text = support::fileBytes(platform::settings::homeFile(file));
    // The row's name gives the golden file's name: "4 doctors" becomes 4_doctors.txt. Renaming a
    // row means renaming its golden copy.
    const QString golden =
        QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + u".txt"_s;
    QVERIFY(support::matchesGolden(golden, text));
    // Checked apart from the golden copy, so a wrong figure is caught even if the golden copy
    // holds it too.
    QVERIFY2(text.contains(figure.toUtf8()), qPrintable(figure));
    // The file ends its lines with CR LF and the preview's text with LF alone, so the endings are
    // made equal before comparing.
    QCOMPARE(windows.first()->text(), QString::fromUtf8(text).replace(u"\r\n"_s, u"\n"_s));
}

// On the raw port every line of the wide doctor list is condensed, the name block emphasised,
// and the last page is fed to its end.
void tst_master_lists::rawRunSendsTheExactBytes()
{
    support::Fixture fixture;
    support::addMasterRows(fixture.db());
    support::setCompany();
    core::globals().gblnReportsOnDOSPrinter = true;
    support::ScriptedReportDialogs dialogs(Destination::Printer);

    PrintReport(4);

    QCOMPARE(fixture.messages().texts(), QStringList());
    QVERIFY(support::previews().isEmpty());
    // The raw bytes are the only delivery: the same run must not also arrive as an ordinary print
    // job.
    QVERIFY(fixture.printer().printed.isEmpty());
    QVERIFY(support::matchesGolden(u"4_doctors_raw.prn"_s, fixture.printer().raw));
}

void tst_master_lists::nothingToPrint_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<bool>("selfRate");

    QTest::newRow("no equipment") << 37 << u"DELETE FROM Equipment"_s << false;
    QTest::newRow("no income head") << 70 << u"UPDATE IncomeExpense SET Income = 0"_s << false;
    // Asking for the own rate is not enough to print the list when no centre is ticked.
    QTest::newRow("rates: no centre ticked, own rate asked")
        << 40 << u"UPDATE Diagnostic SET Tag = 0"_s << true;
    QTest::newRow("rates: no rate stored") << 40 << u"DELETE FROM InvestigationCharges"_s << true;
    QTest::newRow("rates: no investigation") << 40 << u"DELETE FROM Investigation"_s << false;
}

void tst_master_lists::nothingToPrint()
{
    QFETCH(int, number);
    QFETCH(QString, emptied);
    QFETCH(bool, selfRate);

    support::Fixture fixture;
    support::addMasterRows(fixture.db());
    // Runs after the master rows are in, so just the rows the list depends on are missing and the
    // other masters stay filled.
    db::run(fixture.db(), emptied);
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.printSelfRate = selfRate;

    PrintReport(number);

    QCOMPARE(fixture.messages().texts(), QStringList{u"Nothing to print"_s});
    QVERIFY(support::previews().isEmpty());
}

// Each row drops one table and names the procedure that the error message must end with.
void tst_master_lists::failureIsReportedOnceAndDeliversNothing_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("procedure");

    QTest::newRow("untrapped list") << 39 << u"Diagnostic"_s << u"sendReportTo"_s;
    QTest::newRow("list with its own name") << 30 << u"Vaccination"_s << u"ReportVaccinationList"_s;
}

void tst_master_lists::failureIsReportedOnceAndDeliversNothing()
{
    QFETCH(int, number);
    QFETCH(QString, table);
    QFETCH(QString, procedure);

    support::Fixture fixture;
    // With its table gone the report's query fails. The name is joined into the statement because
    // SQL cannot bind a table name as a parameter.
    db::run(fixture.db(), u"DROP TABLE "_s + table);
    // Sent to the printer, so that the empty print record at the end shows that a failed report
    // delivers nothing.
    support::ScriptedReportDialogs dialogs(Destination::Printer);

    PrintReport(number);

    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(fixture.messages().shown.first().icon, platform::ui::Icon::Critical);
    QVERIFY(fixture.messages().lastText().endsWith(u"in module:"_s + procedure));
    QVERIFY(fixture.printer().printed.isEmpty());
}

// Prints two lists in one run through a printer that writes PDF files, and checks the orientation
// and document name of each job in the order printed.
void tst_master_lists::printsToPdfOffscreen()
{
    support::Fixture fixture;
    support::addMasterRows(fixture.db());
    support::setCompany();
    platform::print::RecordingPrinter pdfPrinter(fixture.folder());
    platform::print::setPrinter(&pdfPrinter);
    support::ScriptedReportDialogs dialogs(Destination::Printer);

    PrintReport(4);
    PrintReport(5);

    // Put back before the first check: a failing QCOMPARE returns at once and would leave the
    // printer pointer on the local pdfPrinter after its destruction.
    platform::print::setPrinter(&fixture.printer());
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(pdfPrinter.landscapes, (QList<bool>{true, false})); // 132 and 67 columns
    QCOMPARE(pdfPrinter.documentNames, (QStringList{u"Doctor's List"_s, u"Procedure List"_s}));
    // The first job's file, which is the doctor list, since report 4 is printed before report 5.
    const QString pdfPath = QDir(fixture.folder()).filePath(u"print1.pdf"_s);
    QVERIFY(support::fileBytes(pdfPath).startsWith("%PDF"));
    // For the documentation's picture of a printed page.
    if (const QString keep = qEnvironmentVariable("HOSPITAL_SCREENSHOTS"); !keep.isEmpty())
        QFile::copy(pdfPath, QDir(keep).filePath(u"report-doctor-list.pdf"_s));
    // Looks for a doctor's name in the recorded text of the first job, as the check above proves
    // only that the file starts like a PDF.
    QVERIFY(pdfPrinter.printed.first().contains(u"ANAND RAO"_s));
}

HOSPITAL_TEST(tst_master_lists)
#include "tst_master_lists.moc"
