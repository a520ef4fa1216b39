/*
 * Checks the receipt and list layouts by building their windows and comparing the result with
 * golden files or expected texts. A test sets the company, edition and other globals, writes lines
 * to the scratch table where it needs them, and only then builds the window, which takes its
 * content from both. Layouts are compared in two ways: by the objects they set in each edition,
 * and by the pages they print. The remaining tests cover titles, an unknown type, the keyboard and
 * the company lines.
 */
#include <core/session/globals.h>
#include <platform/print/printer.h>
#include <platform/reportengine/render.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/scratch.h>
#include <platform/reportengine/viewer.h>
#include <reports/layouts/frmRptReceipt.h>
#include <reports/layouts/frmRptReceiptFinalBill.h>
#include <reports/layouts/frmRptcrptList.h>
#include <reports/layouts/report_texts.h>
#include <support/fixture.h>
#include <support/output/golden.h>
#include <support/output/report_output.h>
#include <support/registry.h>

#include <QDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace {

// The editions whose rows differ in these layouts, and one that has no difference.
const QList<int> editions{1, 5, 8, 15, 101, 3};

// The second phone is left blank, so pages show one number; companyLines() covers the other
// combinations. These values appear in golden files, so a change here means new files.
void setCompany()
{
    auto &g = core::globals();
    g.gstrCName = u"City Hospital"_s;
    g.gstrAddress1 = u"12 Station Road"_s;
    g.gstrAddress2 = u"Civil Lines"_s;
    g.gstrAddress3 = u"Nagpur 440001"_s;
    g.gstrPhone1 = u"0712 255 1234"_s;
    g.gstrPhone2 = u""_s;
}

// The patient and the bill are fixed, and only the three arguments vary, so a difference between
// two golden files of one edition comes from them or from the lines written.
reports::ReceiptMembers receiptMembers(int type, const QString &uhid, bool emergency)
{
    reports::ReceiptMembers m;
    m.intReportType = type;
    // Day first: this is 5 June, as the document name 2026-06-05 in keysPageThroughAndPrint_data()
    // shows.
    m.strDate = u"05/06/2026"_s;
    m.strTime = u"10:45"_s;
    m.strSlNo = u"127"_s;
    m.strRef = u"Dr. A. Mehta"_s;
    m.strName = u"Mr. Ravi Kumar"_s;
    m.strAge = u"34 Years"_s;
    m.strPatientAddress = u"14 Temple Street"_s;
    m.strPatientAdd2 = u"Sitabuldi"_s;
    m.strPatientAdd3 = u"Nagpur"_s;
    m.strUHID = uhid;
    m.blnIsEmergency = emergency;
    return m;
}

// The window built over the rows crptFields holds; fails the test when the build fails.
std::unique_ptr<reports::frmRptReceipt> builtReceipt(const reports::ReceiptMembers &members)
{
    auto window = std::make_unique<reports::frmRptReceipt>(members);
    // The unique_ptr owns the window. With the attribute on, closing it would delete it a second
    // time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // The null pointer is how a failed build is reported, so callers must check the window before
    // they use it.
    if (!window->build())
        return {};
    return window;
}

// Empties the table first, so the report prints exactly these lines and none written earlier. Call
// it before the window is built.
void writeLines(const QSqlDatabase &db, const QList<ScratchLine> &lines)
{
    emptyScratch(db, ScratchTable::Fields);
    appendScratch(db, ScratchTable::Fields, lines);
}

// The order of the texts is the order of the columns: number, item, quantity. Without a quantity
// the third text stays empty.
ScratchLine itemLine(int number, const QString &item, double amount, const QString &qty = {})
{
    return {{QString::number(number), item, qty}, amount};
}

// Mixes whole amounts, fractions, a long item name and a negative discount. The nine amounts add
// up to 2005.75.
QList<ScratchLine> outdoorLines()
{
    const QList<std::pair<QString, double>> items{
        {u"Consultation Dr. A. Mehta"_s, 300},
        {u"Registration Fee"_s, 50},
        {u"Complete Blood Count"_s, 250},
        {u"Blood Sugar Fasting and Post Prandial"_s, 180.5},
        {u"Lipid Profile"_s, 650},
        {u"X-Ray Chest PA View"_s, 400},
        {u"ECG"_s, 200},
        {u"Dressing"_s, 75.25},
        {u"Discount"_s, -100},
    };
    QList<ScratchLine> lines;
    // Numbers start at 1, while the index starts at 0.
    for (qsizetype i = 0; i < items.size(); ++i)
        lines << itemLine(int(i) + 1, items.at(i).first, items.at(i).second);
    return lines;
}

QList<ScratchLine> indoorBillLines()
{
    QList<ScratchLine> lines;
    const QStringList items{u"Room Charges"_s,
                            u"Nursing Charges"_s,
                            u"Doctors Visit"_s,
                            u"Operative Procedure"_s,
                            u"Haemogram"_s,
                            u"Urine Routine"_s,
                            u"Oxygen Cylinder"_s,
                            u"Others"_s,
                            u"Infusion Pump"_s,
                            u"Monitor"_s};
    // Amounts rise by 150 and quantities cycle through 1, 2 and 3. The tenth line has index 9, so
    // its amount is 1500 and its quantity 9 % 3 + 1 = 1.
    for (qsizetype i = 0; i < items.size(); ++i)
        lines << itemLine(
            int(i) + 1, items.at(i), 150.0 * double(i + 1), QString::number(i % 3 + 1));
    return lines;
}

// Twenty-five lines whose amounts grow by 99.5, up to 2487.5. keysPageThroughAndPrint() writes
// them twice to get a document of several pages.
QList<ScratchLine> finalBillLines()
{
    QList<ScratchLine> lines;
    for (int i = 1; i <= 25; ++i)
        lines << itemLine(i, u"Bill %1 of 05/06/2026, charges of the stay"_s.arg(i), 99.5 * i);
    return lines;
}

// The rows carry texts alone, without an amount. From 10 Weeks on the second date is empty, so the
// chart also covers rows that are only partly filled.
QList<ScratchLine> vaccinationLines()
{
    const QList<QStringList> chart{
        {u"At Birth"_s, u"BCG"_s, u"01/01/2026"_s, u"01/01/2026"_s, u""_s},
        {u"At Birth"_s, u"OPV 0"_s, u"01/01/2026"_s, u"01/01/2026"_s, u""_s},
        {u"6 Weeks"_s, u"DPT 1, IPV 1, Hep B 2"_s, u"12/02/2026"_s, u"14/02/2026"_s, u"Fever"_s},
        {u"10 Weeks"_s, u"DPT 2, IPV 2"_s, u"12/03/2026"_s, u""_s, u""_s},
        {u"14 Weeks"_s, u"DPT 3, IPV 3"_s, u"09/04/2026"_s, u""_s, u""_s},
        {u"9 Months"_s, u"Measles"_s, u"01/10/2026"_s, u""_s, u""_s},
    };
    QList<ScratchLine> lines;
    // Two texts go before the five of the chart: the row number and a marker. If the marker turns
    // up in a page dump, the layout reads the wrong column.
    for (qsizetype i = 0; i < chart.size(); ++i)
        lines << ScratchLine{QStringList{QString::number(i + 1), u"never printed"_s} + chart.at(i)};
    return lines;
}

} // namespace

// The windows are held by smart pointers inside each test, so they go away even when a failed
// check returns early, and no cleanup slot is needed.
class tst_report_layouts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void layoutsTouchTheirObjects_data();
    void layoutsTouchTheirObjects();
    void pagesMatchTheGoldenDump_data();
    void pagesMatchTheGoldenDump();
    void receiptTitles_data();
    void receiptTitles();
    void unknownTypeShowsTheHeadingAlone();
    void keysPageThroughAndPrint_data();
    void keysPageThroughAndPrint();
    void companyLines_data();
    void companyLines();
};

// Qt Test calls this before each test row, so every row starts with the same template folder
// setting, whatever ran before it.
void tst_report_layouts::init()
{
    setTemplateFolder({});
}

// Each layout in the editions that differ, as the objects it sets: reviewed once against the
// layouts' tables. A UHID of blanks changes nothing, so its rows share the file without one.
void tst_report_layouts::layoutsTouchTheirObjects_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("uhid");
    QTest::addColumn<bool>("emergency");
    QTest::addColumn<QString>("golden");

    const QString none;
    const QString blanks = u"   "_s;
    // The leading blanks are deliberate input: a UHID with blanks around it still counts as given,
    // unlike one made of blanks alone.
    const QString given = u"  HC-0042"_s;
    QTest::newRow("2") << 2 << none << false << u"receipt_2.txt"_s;
    QTest::newRow("2 blank UHID") << 2 << blanks << false << u"receipt_2.txt"_s;
    QTest::newRow("2 UHID, emergency") << 2 << given << true << u"receipt_2_uhid.txt"_s;
    QTest::newRow("33 UHID keeps its caption") << 33 << given << false << u"receipt_33_uhid.txt"_s;
    QTest::newRow("31") << 31 << none << false << u"receipt_31.txt"_s;
    // This row differs from the one above in the emergency flag too, yet shares its file, so for
    // type 31 without a UHID the flag must change nothing.
    QTest::newRow("31 blank UHID") << 31 << blanks << true << u"receipt_31.txt"_s;
    QTest::newRow("31 UHID") << 31 << given << false << u"receipt_31_uhid.txt"_s;
    QTest::newRow("52") << 52 << none << false << u"receipt_52.txt"_s;
    QTest::newRow("52 blank UHID") << 52 << blanks << false << u"receipt_52.txt"_s;
    QTest::newRow("52 UHID") << 52 << given << false << u"receipt_52_uhid.txt"_s;
    QTest::newRow("32") << 32 << given << true << u"receipt_32.txt"_s;
    QTest::newRow("152") << 152 << none << false << u"receipt_152.txt"_s;
    QTest::newRow("159") << 159 << none << false << u"receipt_159.txt"_s;
}

void tst_report_layouts::layoutsTouchTheirObjects()
{
    QFETCH(int, type);
    QFETCH(QString, uhid);
    QFETCH(bool, emergency);
    QFETCH(QString, golden);
    support::Fixture fixture;
    setCompany();
    QString dumps;
    // The dumps of all six editions go into one file in the order of the list, so reordering or
    // extending the list changes every golden file of this test.
    for (const int edition : editions) {
        // The edition must be set before the window is built, since the layout picks its objects
        // while building.
        fixture.setEdition(edition);
        const auto window = builtReceipt(receiptMembers(type, uhid, emergency));
        QVERIFY(window);
        Report &report = window->report();
        QCOMPARE(window->windowTitle(), report.object(u"txtReportHeading"_s).text());
        // A known type binds section 1 to the rows; unknownTypeShowsTheHeadingAlone() checks the
        // opposite case.
        QVERIFY(report.isBound(1));
        dumps += u"edition %1\n"_s.arg(edition) + support::touchedDump(report);
    }
    QVERIFY(support::matchesGolden(u"layouts/"_s + golden, dumps.toUtf8()));
}

void tst_report_layouts::pagesMatchTheGoldenDump_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QList<ScratchLine>>("lines");
    QTest::addColumn<QString>("golden");

    // Three rows use edition 3, the one without differences, so their pages show the plain layout.
    // The indoor bill is printed in edition 1 instead.
    QTest::newRow("outdoor receipt, nine lines")
        << 2 << 3 << outdoorLines() << u"receipt_2_outdoor.txt"_s;
    QTest::newRow("indoor bill, ten lines, edition 1")
        << 31 << 1 << indoorBillLines() << u"receipt_31_indoor_bill.txt"_s;
    QTest::newRow("final bill, 25 lines")
        << 52 << 3 << finalBillLines() << u"receipt_52_final_bill.txt"_s;
    QTest::newRow("vaccination chart")
        << 152 << 3 << vaccinationLines() << u"receipt_152_vaccination.txt"_s;
}

void tst_report_layouts::pagesMatchTheGoldenDump()
{
    QFETCH(int, type);
    QFETCH(int, edition);
    QFETCH(QList<ScratchLine>, lines);
    QFETCH(QString, golden);
    support::Fixture fixture;
    setCompany();
    fixture.setEdition(edition);
    // The lines must be in the table before the window is built over them.
    writeLines(fixture.db(), lines);
    const auto window = builtReceipt(receiptMembers(type, u"HC-0042"_s, false));
    QVERIFY(window);
    Report &report = window->report();
    QVERIFY(support::matchesGolden(u"pages/"_s + golden, support::pageDump(report).toUtf8()));
    // Set HOSPITAL_SCREENSHOTS to a folder to keep the first page as a picture.
    const QString screenshots = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    // Reached only when the dump has matched, as a failed QVERIFY returns. The name is changed on
    // a copy of the golden name, so receipt_2_outdoor.txt gives receipt_2_outdoor.png.
    if (!screenshots.isEmpty()) {
        const QString name = QString(golden).replace(u".txt"_s, u".png"_s);
        QVERIFY(renderPage(report, 0, 120).save(QDir(screenshots).filePath(name)));
    }
}

void tst_report_layouts::receiptTitles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("useForLab");
    QTest::addColumn<QString>("title");

    const QString outdoor = u"Outdoor Bill / Cash Receipt"_s;
    // The lab flag and the edition interact: edition 15 changes the title of type 2 but not the
    // lab title of type 33, and without the flag type 33 has the outdoor title even in edition 15.
    QTest::newRow("2 lab") << 2 << 3 << true << u"Receipt"_s;
    QTest::newRow("2 edition 15, lab") << 2 << 15 << true << u"Patient Receipt"_s;
    QTest::newRow("33 lab") << 33 << 3 << true << u"Lab. Receipt"_s;
    QTest::newRow("33 edition 15, lab") << 33 << 15 << true << u"Lab. Receipt"_s;
    QTest::newRow("33 edition 15") << 33 << 15 << false << outdoor;
}

void tst_report_layouts::receiptTitles()
{
    QFETCH(int, type);
    QFETCH(int, edition);
    QFETCH(bool, useForLab);
    QFETCH(QString, title);
    support::Fixture fixture;
    fixture.setEdition(edition);
    // Like the edition, the flag is read while the window is built, so it is set first.
    core::globals().gblnUseForLab = useForLab;
    const auto window = builtReceipt(receiptMembers(type, {}, false));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), title);
    // The title is checked twice, on the window and as printed, because the user sees both.
    QCOMPARE(support::printedText(window->report(), u"txtReportHeading"_s), title);
}

void tst_report_layouts::unknownTypeShowsTheHeadingAlone()
{
    support::Fixture fixture;
    setCompany();
    // With lines in the table, an empty fldCol2 below proves that the layout prints no rows, and
    // not merely that there were none.
    writeLines(fixture.db(), outdoorLines());
    fixture.setEdition(8);
    const auto window = builtReceipt(receiptMembers(0, u"HC-0042"_s, true));
    QVERIFY(window);
    Report &report = window->report();
    // The whole list is compared, including its order, so one more object set for an unknown type
    // fails the test. The UHID, the emergency flag and edition 8 are given to tempt it.
    QCOMPARE(report.touched(), (QStringList{u"txtCompanyName"_s, u"txtAddress"_s, u"pctLogo"_s}));
    QVERIFY(!report.isBound(1));
    QCOMPARE(window->windowTitle(), u"Receipt"_s);
    QCOMPARE(support::printedText(report, u"txtCompanyName"_s), u"City Hospital"_s);
    QCOMPARE(support::printedText(report, u"fldCol2"_s), QString());
}

using WindowMaker = std::function<reports::ReportWindow *()>;

// The rows hold functions and not windows, because Qt Test fills the table before the test body
// runs, when there is neither a fixture nor any lines.
void tst_report_layouts::keysPageThroughAndPrint_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("documentName");

    // The document name joins the title, the serial number and the date written year first. The
    // other two windows are given no number or date and so are named by their title alone.
    QTest::newRow("receipt") << WindowMaker([] {
        return new reports::frmRptReceipt(receiptMembers(52, {}, false));
    }) << u"Final Bill 127 2026-06-05"_s;
    QTest::newRow("half-sheet final bill") << WindowMaker([] {
        reports::FinalBillMembers members;
        members.intReportType = 52;
        return new reports::frmRptReceiptFinalBill(members);
    }) << u"Final Bill"_s;
    QTest::newRow("list") << WindowMaker([] {
        reports::ListMembers members;
        members.intReportType = 159;
        return new reports::frmRptcrptList(members);
    }) << u"Final Bill List"_s;
}

// A document of several pages, read and printed with the keyboard alone.
void tst_report_layouts::keysPageThroughAndPrint()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, documentName);
    support::Fixture fixture;
    setCompany();
    // Fifty lines, enough for at least two pages in each of the three layouts; with a single page
    // the paging keys would have nothing to show.
    QList<ScratchLine> lines = finalBillLines();
    lines += finalBillLines();
    writeLines(fixture.db(), lines);
    const std::unique_ptr<reports::ReportWindow> window(make());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    // Shortcuts reach only an active window, so keys sent earlier could be lost.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *viewer = window->findChild<ReportViewer *>(u"CRViewer91"_s);
    const int pages = viewer->pageCount();
    QVERIFY(pages >= 2);
    // A button's shortcut clicks it a moment later, as a click shows.
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    // Pages count from 0, so one step down from the first page gives 1.
    QTRY_COMPARE(viewer->currentPage(), 1);
    QTest::keyClick(window.get(), Qt::Key_PageUp);
    QTRY_COMPARE(viewer->currentPage(), 0);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
    // One entry in the list means one print job, and it must hold all pages, not just the page in
    // view. The name is compared after this wait, when the job has arrived.
    QTRY_COMPARE(fixture.printer().pagedCounts, QList<int>{pages});
    QCOMPARE(fixture.printer().pagedNames, QStringList{documentName});
}

void tst_report_layouts::companyLines_data()
{
    QTest::addColumn<QStringList>("company"); // address 1 to 3, phone 1 and 2
    QTest::addColumn<QString>("addressLine");
    QTest::addColumn<QString>("addressAndPhone");

    // The parts are not trimmed: the blank before Civil Lines follows the joining comma and blank,
    // which makes two.
    QTest::newRow("all given") << QStringList{u"12 Station Road"_s,
                                              u" Civil Lines"_s,
                                              u"Nagpur "_s,
                                              u"255 1234"_s,
                                              u"255 9876"_s}
                               << u"12 Station Road,  Civil Lines"_s
                               << u"Nagpur   Ph. :255 1234, 255 9876"_s;
    // A second line of blanks counts as empty and brings no comma, while the blank at the end of
    // the first line stays.
    QTest::newRow("second line blank")
        << QStringList{u"12 Station Road "_s, u"   "_s, u""_s, u""_s, u""_s}
        << u"12 Station Road "_s << u""_s;
    // The label belongs to the first phone, so the second alone follows the address after a comma
    // and without it.
    QTest::newRow("only the second phone")
        << QStringList{u"12 Station Road"_s, u""_s, u"Nagpur"_s, u" "_s, u"255 9876"_s}
        << u"12 Station Road"_s << u"Nagpur, 255 9876"_s;
    // A third address line of blanks is dropped: the two blanks in the result belong to the label,
    // as they do in the first row.
    QTest::newRow("phones without address")
        << QStringList{u""_s, u"Civil Lines"_s, u"  "_s, u"255 1234"_s, u""_s} << u", Civil Lines"_s
        << u"  Ph. :255 1234"_s;
}

void tst_report_layouts::companyLines()
{
    QFETCH(QStringList, company);
    QFETCH(QString, addressLine);
    QFETCH(QString, addressAndPhone);
    support::Fixture fixture;
    // All five values are overwritten by the row, so setCompany() is not needed. No window is
    // built either, as both functions read the globals directly.
    auto &g = core::globals();
    g.gstrAddress1 = company.at(0);
    g.gstrAddress2 = company.at(1);
    g.gstrAddress3 = company.at(2);
    g.gstrPhone1 = company.at(3);
    g.gstrPhone2 = company.at(4);
    QCOMPARE(reports::companyAddressLine(), addressLine);
    QCOMPARE(reports::addressAndPhoneLine(), addressAndPhone);
}

HOSPITAL_TEST(tst_report_layouts)
#include "tst_report_layouts.moc"
