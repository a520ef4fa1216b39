/*
 * Drives the text report preview through its own widgets: a small report is loaded, the print
 * button or Escape is pressed, and the outcome is read back. Two tests print into the fixture's
 * recording printer, while a third takes that printer away and goes through the real print dialog
 * to a PDF file. The fixture is made first in each test, because the recorders and the folder for
 * the files belong to it.
 */
#include <platform/print/printer.h>
#include <reports/frmShowReport.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using reports::frmShowReport;

namespace {

QString reportFile(const support::Fixture &fixture)
{
    const QString path = QDir(fixture.folder()).filePath(u"report.txt"_s);
    QFile file(path);
    // Opened without the Text flag, so the CRLF line ends reach the disk unchanged on each
    // platform; the print test relies on them to see plain line feeds come out.
    if (file.open(QIODevice::WriteOnly))
        file.write("   Title\r\n-----\r\n  1|ROW\r\n");
    return path;
}

} // namespace

class tst_frmShowReport : public QObject
{
    Q_OBJECT

private slots:
    void printsTheTextInTheOrientationOfItsWidth_data();
    void printsTheTextInTheOrientationOfItsWidth();
    void cancelledPrintDialogPrintsNothing();
    void printToFileNeedsNoPrinter();
    void escapeClosesThisPreviewOnly();
};

void tst_frmShowReport::printsTheTextInTheOrientationOfItsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("landscape");

    // 80 and 81 are the two sides of the limit: 80 columns still print upright, one more turns the
    // page.
    QTest::newRow("80 columns") << 80 << false;
    QTest::newRow("81 columns") << 81 << true;
    QTest::newRow("132 columns") << 132 << true;
}

void tst_frmShowReport::printsTheTextInTheOrientationOfItsWidth()
{
    QFETCH(int, width);
    QFETCH(bool, landscape);

    support::Fixture fixture;
    frmShowReport preview;
    QVERIFY(preview.loadFile(reportFile(fixture)));
    preview.setPageWidth(width);
    preview.findChild<QPushButton *>(u"cmdPrint"_s)->click();

    QCOMPARE(fixture.printer().printed, QStringList{u"   Title\n-----\n  1|ROW\n"_s});
    QCOMPARE(fixture.printer().landscapes, QList<bool>{landscape});
}

void tst_frmShowReport::cancelledPrintDialogPrintsNothing()
{
    support::Fixture fixture;
    fixture.printer().chooseAnswer = false;
    frmShowReport preview;
    QVERIFY(preview.loadFile(reportFile(fixture)));
    preview.findChild<QPushButton *>(u"cmdPrint"_s)->click();
    QVERIFY(fixture.printer().printed.isEmpty());
    QVERIFY(fixture.messages().shown.isEmpty());
}

// "Print to File (PDF)" of the print dialog writes the file, printer or none.
void tst_frmShowReport::printToFileNeedsNoPrinter()
{
    support::Fixture fixture;
    platform::print::setPrinter(nullptr); // the real printing, through the print dialog
    // Runs on an early return from a failed check too, and before the fixture goes, as it is
    // declared after it.
    const auto recording =
        qScopeGuard([&fixture] { platform::print::setPrinter(&fixture.printer()); });
    const QString pdf = QDir(fixture.folder()).filePath(u"report.pdf"_s);
    frmShowReport preview;
    QVERIFY(preview.loadFile(reportFile(fixture)));
    preview.show();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    bool chosen = false;
    // Armed before the key press below, which does not return until the print dialog closes; the
    // timer fires in the dialog's own event loop. Without a dialog, chosen stays false and the
    // test fails.
    QTimer::singleShot(50, &preview, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *printers = dialog->findChild<QComboBox *>(u"printers"_s);
        printers->setCurrentIndex(printers->findText(u"Print to File (PDF)"_s));
        auto *file = dialog->findChild<QLineEdit *>(u"filename"_s);
        file->setFocus();
        file->selectAll();
        QTest::keyClicks(file, pdf);
        QTest::keyClick(file, Qt::Key_Return);
        chosen = true;
    });
    QTest::keyClick(preview.findChild<QPushButton *>(u"cmdPrint"_s), Qt::Key_Space);
    QVERIFY(chosen);
    QCOMPARE(fixture.messages().texts(), QStringList());
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");
}

void tst_frmShowReport::escapeClosesThisPreviewOnly()
{
    support::Fixture fixture;
    // On the heap because closing deletes them; QPointer turns null at that moment, which tells a
    // closed preview from an open one.
    QPointer<frmShowReport> first = new frmShowReport;
    QPointer<frmShowReport> second = new frmShowReport;
    first->setAttribute(Qt::WA_DeleteOnClose);
    second->setAttribute(Qt::WA_DeleteOnClose);
    first->show();
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->activateWindow();
    QTest::keyClick(first->findChild<QWidget *>(u"rtReport"_s), Qt::Key_Escape);
    // Deletion on close is left to the event loop, so it is waited for.
    QTRY_VERIFY(first.isNull());
    QVERIFY(!second.isNull());
    delete second;
}

HOSPITAL_TEST(tst_frmShowReport)
#include "tst_frmShowReport.moc"
