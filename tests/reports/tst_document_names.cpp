/*
 * Checks the names printed documents get and what becomes of them on export. The tests for
 * receipts, registers and lists fill a window's members, call build() and then read documentName()
 * from the window's report. The export test goes through the window's button and reads both the
 * proposed file name and the title inside the PDF. The last test gives texts straight to
 * safeFileName, which needs no fixture.
 */
#include "document_rows.h"

#include <platform/db/connection.h>
#include <platform/reportengine/report.h>
#include <platform/settings/home.h>
#include <platform/ui/messages.h>
#include <reports/documents/engine_receipts.h>
#include <reports/layouts/frmRptReceipt.h>
#include <reports/layouts/frmRptcrptList.h>
#include <reports/registers/RegisterWindow.h>
#include <reports/registers/register_feeders.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace reports;
namespace settings = platform::settings;

// What a printed document is called in its PDF's title and in the file name Export proposes:
// the document and its number and date, or its period.
class tst_document_names : public QObject
{
    Q_OBJECT

private slots:
    void receiptIsNamedForItsDocument_data();
    void receiptIsNamedForItsDocument();
    void registerIsNamedForItsPeriod();
    void indoorBillIsNamedForItsOwnDay();
    void finalBillListWritesItsDaysAsEveryName();
    void exportProposesASafeFileNameAndTitlesThePdf();
    void safeFileName_data();
    void safeFileName();
};

namespace {

// The date goes in as dd/MM/yyyy, the form the receipt prints, and is expected back in the name as
// 2026-12-19. The rows of the first test differ only in type, so the type alone must choose the
// words of the name.
ReceiptMembers receipt(int type, const QString &number)
{
    ReceiptMembers members;
    members.intReportType = type;
    members.strSlNo = number;
    members.strDate = u"19/12/2026"_s;
    return members;
}

} // namespace

void tst_document_names::receiptIsNamedForItsDocument_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("outdoor receipt") << 2 << u"Outdoor Receipt 123 2026-12-19"_s;
    QTest::newRow("indoor bill") << 31 << u"Indoor Bill 123 2026-12-19"_s;
    QTest::newRow("indoor receipt") << 32 << u"Indoor Receipt 123 2026-12-19"_s;
    QTest::newRow("final bill") << 52 << u"Final Bill 123 2026-12-19"_s;
}

// Two documents of one template are told apart.
void tst_document_names::receiptIsNamedForItsDocument()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    support::Fixture fixture;
    frmRptReceipt window(receipt(type, u"123"_s));
    QVERIFY(window.build());
    QCOMPARE(window.report().documentName(), name);
}

void tst_document_names::registerIsNamedForItsPeriod()
{
    support::Fixture fixture;
    // The feeder returns the window's kind, its members and its name apart from each other; the
    // name has to be handed over by setDocumentName before build().
    const FedRegister fed = feedRegister(
        fixture.db(), RegisterFeeder::Outdoor, {QDate(2026, 12, 1), QDate(2026, 12, 31)});
    RegisterWindow window(fed.window, fed.members);
    window.setDocumentName(fed.name);
    QVERIFY(window.build());
    QCOMPARE(window.report().documentName(), u"Outdoor Register 2026-12-01 to 2026-12-31"_s);

    // A period that begins and ends on one day is named by that day once, without "to".
    const FedRegister day =
        feedRegister(fixture.db(), RegisterFeeder::Lab, {QDate(2026, 12, 19), QDate(2026, 12, 19)});
    RegisterWindow labDay(day.window, day.members);
    labDay.setDocumentName(day.name);
    QVERIFY(labDay.build());
    QCOMPARE(labDay.report().documentName(), u"Lab Register 2026-12-19"_s);
}

// The bill prints the day of admission (10/06/2026), and is named for its own day.
void tst_document_names::indoorBillIsNamedForItsOwnDay()
{
    support::Fixture fixture;
    support::addDocumentRows(fixture.db());
    // The printed day in strDate is the 10th while the name must say the 14th, so the bill's own
    // day has to reach the window by another member. A receipt that brings only strDate, as in the
    // first test, is named by that.
    const EngineReceipt bill = indoorBillReceipt(fixture.db(), u"7"_s, u"2026"_s, 1);
    QCOMPARE(bill.members.strDate, u"10/06/2026"_s);
    frmRptReceipt window(bill.members);
    QVERIFY(window.build());
    QCOMPARE(window.report().documentName(), u"Indoor Bill 7 2026-06-14"_s);
}

// The list's heading shows its days as dd/MM/yyyy; its name writes them yyyy-MM-dd.
void tst_document_names::finalBillListWritesItsDaysAsEveryName()
{
    support::Fixture fixture;
    ListMembers members;
    members.intReportType = 159;
    members.strHeading = u"Final Bill List (01/06/2026 - 30/06/2026)"_s;
    // The name takes neither the heading's brackets nor its slashes, so the days are given here as
    // dates too.
    members.periodFrom = QDate(2026, 6, 1);
    members.periodTo = QDate(2026, 6, 30);
    frmRptcrptList window(members);
    QVERIFY(window.build());
    QCOMPARE(window.report().documentName(), u"Final Bill List 2026-06-01 to 2026-06-30"_s);
}

// A number typed with characters no file name takes is proposed without them, in the home
// folder; the PDF's title keeps the document's name as it is.
void tst_document_names::exportProposesASafeFileNameAndTitlesThePdf()
{
    support::Fixture fixture;
    frmRptReceipt window(receipt(31, u"12/A:7"_s));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"bill.pdf"_s);
    // The answer to the file dialog must be in place before the click, because the click has run
    // the whole export by the time it returns.
    fixture.messages().planFile(pdf);
    window.findChild<QToolButton *>(u"exportPdf"_s)->click();
    // The slash and the colon of 12/A:7 each become a dash in the proposal. The PDF itself goes to
    // the planned path, so nothing is written to the home folder under the proposed name.
    QCOMPARE(
        fixture.messages().suggestions,
        QStringList{
            QDir(platform::settings::home()).filePath(u"Indoor Bill 12-A-7 2026-12-19.pdf"_s)});
    // The size of a file that does not exist is 0, so this also covers an export that wrote
    // nothing.
    QVERIFY(QFileInfo(pdf).size() > 0);

    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    // The proposal and the file have been checked by now; without the tool only the check of the
    // title is skipped.
    if (pdfinfo.isEmpty())
        QSKIP("pdfinfo is not installed (scripts/deps installs poppler-utils)");
    QProcess info;
    info.start(pdfinfo, {pdf});
    QVERIFY(info.waitForFinished(20000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // The title is one line among others in the tool's output, so the pattern needs ^ and $ to
    // match at each line.
    QVERIFY2(text.contains(QRegularExpression(u"^Title: +Indoor Bill 12/A:7 2026-12-19$"_s,
                                              QRegularExpression::MultilineOption)),
             qPrintable(text));
}

void tst_document_names::safeFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("a title with a slash")
        << u"Indoor Bill / Cash Receipt"_s << u"Indoor Bill - Cash Receipt"_s;
    // Each refused character becomes one dash and none is dropped: eight in, eight out.
    QTest::newRow("characters a file system refuses")
        << u"a:b*c?d\"e<f>g|h\\i"_s << u"a-b-c-d-e-f-g-h-i"_s;
    // The slashes become dashes and the dots at the very start go, while the pair in the middle
    // stays: "..-..-etc-passwd" ends as "-..-etc-passwd".
    QTest::newRow("a path") << u"../../etc/passwd"_s << u"-..-etc-passwd"_s;
    QTest::newRow("control characters") << u"line\none\ttwo"_s << u"line-one-two"_s;
    // The comparison ignores case, and the underscore goes in front because a suffix does not free
    // a device name, as the next row shows.
    QTest::newRow("a device name of Windows") << u"con"_s << u"_con"_s;
    QTest::newRow("a device name with a suffix") << u"LPT1.txt"_s << u"_LPT1.txt"_s;
    // Blanks and dots are taken from both ends in whatever order they are mixed. When that leaves
    // nothing, as in the next row, the name falls back to "Report".
    QTest::newRow("trailing dots and blanks") << u"  Bill 5. . "_s << u"Bill 5"_s;
    QTest::newRow("nothing left") << u" .. "_s << u"Report"_s;
    QTest::newRow("Indian script kept") << u"रमेश 5"_s << u"रमेश 5"_s;
    // A name is cut to 120 characters.
    QTest::newRow("too long") << QString(200, u'x') << QString(120, u'x');
}

void tst_document_names::safeFileName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(settings::safeFileName(text), name);
}

HOSPITAL_TEST(tst_document_names)
#include "tst_document_names.moc"
