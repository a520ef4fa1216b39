#include <platform/print/printer.h>
#include <reports/frmShowReport.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using reports::frmShowReport;

namespace {

QString reportFile(const support::Fixture &fixture)
{
    const QString path = QDir(fixture.folder()).filePath(u"report.txt"_s);
    QFile file(path);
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
    void escapeClosesThisPreviewOnly();
};

void tst_frmShowReport::printsTheTextInTheOrientationOfItsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("landscape");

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

void tst_frmShowReport::escapeClosesThisPreviewOnly()
{
    support::Fixture fixture;
    QPointer<frmShowReport> first = new frmShowReport;
    QPointer<frmShowReport> second = new frmShowReport;
    first->setAttribute(Qt::WA_DeleteOnClose);
    second->setAttribute(Qt::WA_DeleteOnClose);
    first->show();
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->activateWindow();
    QTest::keyClick(first->findChild<QWidget *>(u"rtReport"_s), Qt::Key_Escape);
    QTRY_VERIFY(first.isNull());
    QVERIFY(!second.isNull());
    delete second;
}

HOSPITAL_TEST(tst_frmShowReport)
#include "tst_frmShowReport.moc"
