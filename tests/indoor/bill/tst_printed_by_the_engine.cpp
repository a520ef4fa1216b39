/*
 * Drives the object returned by indoor::printedByTheEngine() with a recording host in place of the
 * bill window, and counts the frmRptReceipt windows that result. The current year is 2026 while
 * the only stored bill is number 1 of 2025, so a lookup by the current year would find nothing and
 * the host's year has to be used. One test goes through the question asked after a save; the other
 * calls the print command and expects no question.
 */
#include "../bills.h"
#include "recording_bill_host.h"

#include <core/session/globals.h>
#include <indoor/bill/variants/bill_printing.h>
#include <reports/layouts/frmRptReceipt.h>
#include <support/fixture.h>
#include <support/output/report_output.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;

// The bill without admission prints the stored bill of its number and year by the report engine:
// after a save when "Print Indoor Bill" is answered Yes (No by default), and by Print at once
// when a number and a name are given.
class tst_printed_by_the_engine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void afterTheSave_data();
    void afterTheSave();
    void printCommand_data();
    void printCommand();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

void tst_printed_by_the_engine::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    bills::hospital(m_fixture->db());
    bills::storeBill(u"1"_s, u"2025"_s); // a bill of an earlier year prints as its own
}

void tst_printed_by_the_engine::cleanup()
{
    // The report windows outlive the test function. Left open, they would be counted again by the
    // next data row.
    qDeleteAll(support::topLevels<reports::frmRptReceipt>());
    m_fixture.reset();
}

void tst_printed_by_the_engine::afterTheSave_data()
{
    QTest::addColumn<QString>("answer"); // empty: the default answer
    QTest::addColumn<bool>("printed");
    QTest::newRow("yes") << u"yes"_s << true;
    QTest::newRow("no") << u"no"_s << false;
    QTest::newRow("default no, where the edition says yes") << QString() << false;
}

void tst_printed_by_the_engine::afterTheSave()
{
    QFETCH(QString, answer);
    QFETCH(bool, printed);
    m_fixture->setEdition(5);
    RecordingBillHost host;
    host.setText(u"txtBillNo"_s, u"1"_s);
    host.year = u"2025"_s;
    // With no answer planned the question falls back on its own default, which the third row
    // expects to be No under edition 5.
    if (!answer.isEmpty())
        m_fixture->messages().planAnswer(answer == u"yes" ? ui::Answer::Yes : ui::Answer::No);
    indoor::printedByTheEngine()->afterSave(host);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    const auto windows = support::topLevels<reports::frmRptReceipt>();
    QCOMPARE(windows.size(), printed ? 1 : 0);
    // DIET is the last line storeBill writes, so finding it shows that the stored lines reached
    // the page.
    if (printed)
        QVERIFY(support::pageDump(windows.first()->report()).contains(u"DIET"_s));
}

void tst_printed_by_the_engine::printCommand_data()
{
    QTest::addColumn<QString>("billNo");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("printed");
    QTest::newRow("number and name") << u"1"_s << u"ASHA"_s << 1;
    // A name of a single space has to count as no name.
    QTest::newRow("no name") << u"1"_s << u" "_s << 0;
    QTest::newRow("no number") << QString() << u"ASHA"_s << 0;
}

void tst_printed_by_the_engine::printCommand()
{
    QFETCH(QString, billNo);
    QFETCH(QString, name);
    QFETCH(int, printed);
    RecordingBillHost host;
    host.setText(u"txtBillNo"_s, billNo);
    host.setText(u"txtName"_s, name);
    host.year = u"2025"_s;
    indoor::printedByTheEngine()->printCommand(host);
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    QCOMPARE(support::topLevels<reports::frmRptReceipt>().size(), printed);
}

HOSPITAL_TEST(tst_printed_by_the_engine)
#include "tst_printed_by_the_engine.moc"
