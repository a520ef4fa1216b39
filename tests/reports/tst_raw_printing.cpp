#include "report_fixture.h"

#include <core/session/globals.h>
#include <platform/print/character_table.h>
#include <platform/print/printer.h>
#include <platform/print/raw_port.h>
#include <reports/output_stage.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/output/cups_server.h>
#include <support/output/golden.h>
#include <support/registry.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace reports;
namespace print = platform::print;

// Reports sent raw to the dot-matrix printer through the port this workstation sets: a printer
// queue of the printing system, a file, a device; the character table each job selects.
class tst_raw_printing : public QObject
{
    Q_OBJECT

private slots:
    void queueTakesTheReportAsIs();
    void fileCollectsTheJobsForItsOwnerAlone();
    void portThatTakesNothingIsNamed_data();
    void portThatTakesNothingIsNamed();
    void charactersAreWrittenInThePrintersTable();
};

namespace {

// The doctor list, printed raw: the port takes what the printer service is handed.
void printDoctorList()
{
    support::ScriptedReportDialogs dialogs(Destination::Printer);
    PrintReport(4);
}

void prepare(support::Fixture &fixture)
{
    support::addMasterRows(fixture.db());
    support::setCompany();
    core::globals().gblnReportsOnDOSPrinter = true;
}

QString deviceUnavailable(const QString &port, const QString &reason)
{
    return u"Error No.: 68\nError: Device unavailable: the dot-matrix printer's port %1 could not "
           u"take the report (%2), so nothing was printed. The port is set under File > Setting."
           u"\nin module:sendReportTo"_s.arg(port, reason);
}

} // namespace

// The bytes the queue hands its printer are those the report made, the character table's
// selection first, as one job under the report's file name.
void tst_raw_printing::queueTakesTheReportAsIs()
{
    if (const QString why = support::CupsServer::missing(); !why.isEmpty())
        QSKIP(qPrintable(why));
    support::CupsServer cups(u"DotMatrix"_s);
    QVERIFY2(cups.start(), qPrintable(cups.failure()));
    support::Fixture fixture;
    prepare(fixture);
    printDoctorList();
    const QByteArray made = fixture.printer().raw;
    QCOMPARE(fixture.printer().rawJobNames, QStringList{u"dpl.txt"_s});
    QVERIFY(made.startsWith(print::rawJobStart()));
    QVERIFY(made.contains("ANAND RAO"));

    print::QtPrinter real;
    print::setPrinter(&real);
    print::setRawPortPath(u"cups:DotMatrix"_s);
    printDoctorList();
    QVERIFY2(fixture.messages().texts().isEmpty(),
             qPrintable(fixture.messages().lastText() + u"\n"_s + cups.errorLog()));
    QTRY_COMPARE_WITH_TIMEOUT(cups.jobs().size(), 1, 20000);
    QCOMPARE(cups.jobs().first(), made);

    // A queue the printing system does not have is named; nothing is sent.
    print::setRawPortPath(u"cups:Nowhere"_s);
    printDoctorList();
    QCOMPARE(fixture.messages().texts().size(), 1);
    QVERIFY2(fixture.messages().lastText().startsWith(
                 u"Error No.: 68\nError: Device unavailable: the dot-matrix printer's port "
                 u"cups:Nowhere could not take the report ("_s),
             qPrintable(fixture.messages().lastText()));
    print::setPrinter(nullptr);
}

void tst_raw_printing::fileCollectsTheJobsForItsOwnerAlone()
{
    support::Fixture fixture;
    prepare(fixture);
    printDoctorList();
    const QByteArray job = fixture.printer().raw;

    print::QtPrinter real;
    print::setPrinter(&real);
    QTemporaryDir dir;
    const QString port = dir.filePath(u"dot-matrix.prn"_s);
    print::setRawPortPath(port);
    printDoctorList();
    printDoctorList();
    print::setPrinter(nullptr);
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(support::fileBytes(port), job + job);
    QCOMPARE(QFile::permissions(port)
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

void tst_raw_printing::portThatTakesNothingIsNamed_data()
{
    QTest::addColumn<QString>("port"); // under the temporary folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such device") << u"usb/lp0"_s << u"No such file or directory"_s;
    QTest::newRow("a folder") << QString()
                              << u"The port %1 is a folder: enter a device or a file"_s;
}

// The common error box names the port and why it took nothing; the report is not printed
// elsewhere as if it had been.
void tst_raw_printing::portThatTakesNothingIsNamed()
{
    QFETCH(QString, port);
    QFETCH(QString, reason);
    support::Fixture fixture;
    prepare(fixture);
    print::QtPrinter real;
    print::setPrinter(&real);
    QTemporaryDir dir;
    const QString path = QDir::toNativeSeparators(dir.filePath(port));
    print::setRawPortPath(path);
    printDoctorList();
    print::setPrinter(nullptr);
    QCOMPARE(
        fixture.messages().texts(),
        QStringList{deviceUnavailable(path, reason.contains(u"%1"_s) ? reason.arg(path) : reason)});
    QVERIFY(fixture.printer().printed.isEmpty());
}

// Letters of the table print as themselves, the others as their closest letters, and what has
// no form at all is told after the job.
void tst_raw_printing::charactersAreWrittenInThePrintersTable()
{
    support::Fixture fixture;
    prepare(fixture);
    support::insertRows(
        fixture.db(), u"Doctor"_s, {u"Code"_s, u"Name"_s}, {{u"D5"_s, u"JOSÉ – रमेश 王"_s}});
    printDoctorList();
    const QByteArray raw = fixture.printer().raw;
    QVERIFY2(raw.contains("JOS\x90 - Ramesh ?"), raw.constData());
    QCOMPARE(fixture.messages().texts(), QStringList{unprintableText(u"王"_s)});
    QCOMPARE(unprintableText(u"王€"_s),
             u"The dot-matrix printer has no form for these characters, which were printed as "
             u"\"?\": 王 €"_s);
}

HOSPITAL_TEST(tst_raw_printing)
#include "tst_raw_printing.moc"
