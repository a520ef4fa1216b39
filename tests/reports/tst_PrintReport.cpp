/*
 * Calls PrintReport by report number and checks what the user is left with: dialogs, messages,
 * files in the home folder, printed output and preview windows. A test creates its Fixture first,
 * then puts scripted dialogs, an engine twin or a calling window in place, and calls PrintReport
 * last. The results are read from the fixture's recorded messages and printer, from the previews
 * and from the report's file. Dialogs and the twin are program-wide settings, so whatever replaces
 * them has to be taken away again.
 */
#include "document_rows.h"
#include "report_fixture.h"

#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/settings/home.h>
#include <reports/catalogue.h>
#include <reports/frmShowReport.h>
#include <reports/output_stage.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace reports;

namespace {

bool fileExists(const QString &name)
{
    return QFile::exists(platform::settings::homeFile(name));
}

} // namespace

class tst_PrintReport : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this after each test function and each data row, also when a check has failed.
    // Previews outlive the PrintReport call that opened them and would be counted by the next
    // test. The twins capture locals of their test by reference, so one left installed would write
    // to variables that no longer exist.
    void cleanup()
    {
        support::closePreviews();
        setEngineTwin({});
    }
    void numbersOutsideTheCatalogueDoNothing_data();
    void numbersOutsideTheCatalogueDoNothing();
    void closedDialogMakesNothing();
    void numberWithoutProcedureEmptiesItsFile_data();
    void numberWithoutProcedureEmptiesItsFile();
    void twoScreenRunsLeaveTwoPreviews();
    void eachRunStartsFromTheDialogDefaults();
    void directModeSkipsTheDialog_data();
    void directModeSkipsTheDialog();
    void hiddenCallerIsShownAgainAlsoOnFailure();
    void engineTwinStandsInWhileReceiptsAreNotRaw_data();
    void engineTwinStandsInWhileReceiptsAreNotRaw();
    void withoutAPrinterTheFileIsNamedAndOfferedOnTheScreen_data();
    void withoutAPrinterTheFileIsNamedAndOfferedOnTheScreen();
};

void tst_PrintReport::numbersOutsideTheCatalogueDoNothing_data()
{
    QTest::addColumn<int>("number");
    for (const int number : {0, 28, 100, 152, 209, 521})
        QTest::newRow(qPrintable(QString::number(number))) << number;
}

// Silence is the expected result: the call ends before a dialog is asked for, and no message tells
// the user about the unknown number.
void tst_PrintReport::numbersOutsideTheCatalogueDoNothing()
{
    QFETCH(int, number);
    support::Fixture fixture;
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    PrintReport(number);
    QCOMPARE(dialogs.shown, 0);
    QVERIFY(fixture.messages().shown.isEmpty());
    QVERIFY(support::previews().isEmpty());
}

void tst_PrintReport::closedDialogMakesNothing()
{
    support::Fixture fixture;
    // There are rows to list, so a missing pl.txt points to the closed dialog and not to an empty
    // list.
    support::addMasterRows(fixture.db());
    support::ScriptedReportDialogs dialogs(Destination::Screen, false);
    PrintReport(5);
    QCOMPARE(dialogs.shown, 1);
    QVERIFY(fixture.messages().shown.isEmpty());
    QVERIFY(!fileExists(u"pl.txt"_s));
    QVERIFY(support::previews().isEmpty());
}

void tst_PrintReport::numberWithoutProcedureEmptiesItsFile_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("rawPrinter");

    QTest::newRow("60 on the screen") << 60 << u"rcd.txt"_s << false;
    QTest::newRow("61 on the raw printer") << 61 << u"rcdu.txt"_s << true;
}

// Until its report is built a number of the catalogue says so, rather than "Nothing to print";
// its file is emptied and the raw port receives nothing.
void tst_PrintReport::numberWithoutProcedureEmptiesItsFile()
{
    QFETCH(int, number);
    QFETCH(QString, file);
    QFETCH(bool, rawPrinter);

    support::Fixture fixture;
    core::globals().gblnReceiptOnDOSPrinter = rawPrinter;
    QFile before(platform::settings::homeFile(file));
    QVERIFY(before.open(QIODevice::WriteOnly));
    // The old text gives the size check its meaning: a run that left the file alone would leave
    // these 14 bytes in it.
    before.write("an earlier run");
    before.close();

    {
        // The block ends the scripted dialogs, which brings the program's own back, before those
        // for the printer are installed. Report 61 thus runs twice, to the screen and to the
        // printer, while 60 runs once.
        support::ScriptedReportDialogs dialogs(Destination::Screen);
        PrintReport(number);
    }
    if (rawPrinter) {
        support::ScriptedReportDialogs dialogs(Destination::Printer);
        PrintReport(number);
    }

    QCOMPARE(fixture.messages().texts().last(), notAvailableText(*findReport(number)));
    QVERIFY(fixture.messages().texts().last().startsWith(u"The report \""_s));
    QCOMPARE(QFile(platform::settings::homeFile(file)).size(), 0);
    QVERIFY(fixture.printer().raw.isEmpty());
    QVERIFY(support::previews().isEmpty());
}

void tst_PrintReport::twoScreenRunsLeaveTwoPreviews()
{
    support::Fixture fixture;
    support::addMasterRows(fixture.db());
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    PrintReport(5);
    // The rename between the runs gives each preview a text of its own, DRESSING in the first and
    // BANDAGE in the second. A run that reused or refreshed the earlier window would fail the
    // count or the comparison of the texts.
    platform::db::run(
        fixture.db(), u"UPDATE HProc SET Name = ? WHERE Code = ?"_s, {u"BANDAGE"_s, u"P1"_s});
    PrintReport(5);

    const auto windows = support::previews();
    QCOMPARE(windows.size(), 2);
    // Between two bools != means "exactly one", so the check holds in whichever order previews()
    // lists the windows.
    QVERIFY(windows.at(0)->text().contains(u"DRESSING"_s)
            != windows.at(1)->text().contains(u"DRESSING"_s));
    QCOMPARE(windows.at(0)->pageWidth(), 67);
    QCOMPARE(windows.at(0)->windowTitle(), u"Procedure List"_s);
}

void tst_PrintReport::eachRunStartsFromTheDialogDefaults()
{
    support::Fixture fixture;
    support::addMasterRows(fixture.db());
    support::ScriptedReportDialogs dialogs(Destination::Screen);
    dialogs.consultantsOnly = true;
    PrintReport(4);
    PrintReport(4);
    QCOMPARE(dialogs.requests.size(), 2);
    // The request is recorded as the dialog received it, before its answer. The first run was
    // answered with consultantsOnly, so empty parameters in the second request show that the
    // answer was not carried over.
    QVERIFY(!dialogs.requests.at(1).parameters.has_value());
    QCOMPARE(dialogs.requests.at(1).dateFrom, core::globals().gdtmToday);
    QCOMPARE(dialogs.requests.at(1).number, 4);
}

void tst_PrintReport::directModeSkipsTheDialog_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<QString>("file");

    QTest::newRow("24 direct") << 24 << false << u"dpltd.txt"_s;
    QTest::newRow("45 writes its direct file") << 45 << false << u"red.txt"_s;
    QTest::newRow("3 is not direct-capable") << 3 << true << u"dp.txt"_s;
}

void tst_PrintReport::directModeSkipsTheDialog()
{
    QFETCH(int, number);
    QFETCH(bool, dialogShown);
    QFETCH(QString, file);

    support::Fixture fixture;
    int shown = 0;
    const ReportDialog installed = reportDialog(u"frmRptDailyPatientList"_s);
    // Only this dialog is replaced, by a counter that accepts at once. Its true lets report 3,
    // which still asks, go on to write dp.txt.
    setReportDialog(u"frmRptDailyPatientList"_s,
                    [&shown](const CatalogueEntry &, ReportRequest &, QWidget *) {
                        ++shown;
                        return true;
                    });
    const QDate day(2026, 5, 2);
    // The same one-day period is handed over for each row: 24 and 45 expect no dialog with it, 3
    // expects one all the same.
    PrintReport(number, nullptr, DirectPeriod{day, day});
    // Put back before the checks, because a failing QCOMPARE returns from the function at once and
    // the counter refers to the local `shown`.
    setReportDialog(u"frmRptDailyPatientList"_s, installed);

    QCOMPARE(shown, dialogShown ? 1 : 0);
    QVERIFY(fileExists(file));
}

void tst_PrintReport::hiddenCallerIsShownAgainAlsoOnFailure()
{
    support::Fixture fixture;
    QWidget caller;
    caller.show();
    bool hiddenMeanwhile = false;
    setEngineTwin([&](int, QWidget *form) {
        // Visibility is noted before the throw, as the form is shown again by the time PrintReport
        // returns. The flag also proves that the twin ran; without it the test would pass for a
        // caller that was not hidden at all.
        hiddenMeanwhile = !form->isVisible();
        throw std::runtime_error("the template is missing");
    });

    PrintReport(31, &caller);

    QVERIFY(hiddenMeanwhile);
    QVERIFY(caller.isVisible());
    // The exception does not leave PrintReport: it becomes a message that ends with the
    // procedure's name.
    QVERIFY(fixture.messages().lastText().endsWith(u"in module:PrintReport"_s));
}

void tst_PrintReport::engineTwinStandsInWhileReceiptsAreNotRaw_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("receiptsRaw");
    QTest::addColumn<bool>("twin");

    // The twin needs a report that has one and receipts that are not raw. Report 1 runs it while
    // the flag is false and goes without it when the flag is true; report 2 goes without it even
    // at false.
    QTest::newRow("1, receipts not raw") << 1 << false << true;
    QTest::newRow("52, receipts not raw") << 52 << false << true;
    QTest::newRow("1, receipts raw") << 1 << true << false;
    QTest::newRow("2 has no twin") << 2 << false << false;
}

void tst_PrintReport::engineTwinStandsInWhileReceiptsAreNotRaw()
{
    QFETCH(int, number);
    QFETCH(bool, receiptsRaw);
    QFETCH(bool, twin);

    support::Fixture fixture;
    core::globals().gblnReceiptOnDOSPrinter = receiptsRaw;
    QList<int> twinRuns;
    setEngineTwin([&twinRuns](int reportNumber, QWidget *) { twinRuns.append(reportNumber); });
    support::DocumentWindow caller;
    caller.fields.key = u"999"_s; // no such document

    PrintReport(number, &caller);

    // Each path leaves its own trace: with the twin, report 1 gives {1} here and no message;
    // without it the list stays empty and the unknown key leads to "Nothing to print".
    QCOMPARE(twinRuns, twin ? QList<int>{number} : QList<int>{});
    // Without the twin the fixed-pitch document runs.
    QCOMPARE(fixture.messages().texts(), twin ? QStringList() : QStringList{u"Nothing to print"_s});
}

void tst_PrintReport::withoutAPrinterTheFileIsNamedAndOfferedOnTheScreen_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("shown"); // the answer to the offer
    QTest::newRow("a list, shown") << 5 << true;
    QTest::newRow("a list, not shown") << 5 << false;
    QTest::newRow("the outdoor bill after its save, shown") << 2 << true;
}

void tst_PrintReport::withoutAPrinterTheFileIsNamedAndOfferedOnTheScreen()
{
    QFETCH(int, number);
    QFETCH(bool, shown);

    support::Fixture fixture;
    support::addDocumentRows(fixture.db());
    core::globals().gstrCurrentYear = u"2026"_s;
    fixture.printer().printerInstalled = false;
    // The answer is planned ahead because the question comes up inside the PrintReport call.
    fixture.messages().planAnswer(shown ? platform::ui::Answer::Yes : platform::ui::Answer::No);
    support::ScriptedReportDialogs dialogs(Destination::Printer);
    support::DocumentWindow caller;
    caller.fields.key = u"15"_s;
    caller.fields.date = QDate(2026, 6, 15);

    PrintReport(number, &caller);

    const QString file = platform::settings::homeFile(findReport(number)->fileName);
    // One message carries both the missing printer and the offer, so an additional error message
    // would fail the test.
    QCOMPARE(fixture.messages().shown.size(), 1);
    const auto &told = fixture.messages().shown.first();
    QCOMPARE(told.buttons, platform::ui::Buttons::YesNo);
    QVERIFY2(told.text.startsWith(u"No printer is set up"_s), qPrintable(told.text));
    QVERIFY2(told.text.contains(QDir::toNativeSeparators(file)), qPrintable(told.text));
    QVERIFY(fixture.printer().printed.isEmpty());
    // The file has its content whichever answer was given; the answer decides about the preview
    // alone.
    QVERIFY(QFile(file).size() > 0);
#ifndef Q_OS_WIN
    // The report holds patient data: its owner's alone.
    QCOMPARE(QFileInfo(file).permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                    | QFileDevice::WriteOther),
             QFileDevice::Permissions());
#endif
    QCOMPARE(support::previews().size(), shown ? 1 : 0);
}

HOSPITAL_TEST(tst_PrintReport)
#include "tst_PrintReport.moc"
