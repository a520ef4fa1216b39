/*
 * Drives the printing behaviour through its two entries, afterSave() and printCommand(), with bill
 * 1 stored and a recording host as the window. The result is read from outside: the message texts
 * the fixture collected and the report windows found at top level.
 */
#include "../bills.h"
#include "recording_bill_host.h"

#include <core/session/globals.h>
#include <indoor/bill/variants/bill_printing.h>
#include <reports/ReportWindow.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;

// The entry bill window, the statement view and the older window print the bill as report 31:
// after a save and by Print, "Print Indoor Bill" asks first; Print needs a bill number.
class tst_printed_as_report : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theQuestionPrintsTheBill_data();
    void theQuestionPrintsTheBill();
    void printNeedsANumber();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

// Runs anew for each data row, so every row starts from a fresh fixture with bill 1 stored.
void tst_printed_as_report::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    bills::hospital(m_fixture->db());
    bills::storeBill(u"1"_s);
}

void tst_printed_as_report::cleanup()
{
    // Deleted while the fixture still exists and before the next row: a window left by a "yes" row
    // would make a later "no" row count 1 instead of 0.
    qDeleteAll(support::topLevels<reports::ReportWindow>());
    m_fixture.reset();
}

void tst_printed_as_report::theQuestionPrintsTheBill_data()
{
    QTest::addColumn<bool>("printCommand"); // else after the save
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("answer"); // empty: the default answer
    QTest::addColumn<bool>("printed");
    QTest::newRow("after the save, yes") << false << 101 << u"yes"_s << true;
    QTest::newRow("after the save, no") << false << 101 << u"no"_s << false;
    QTest::newRow("print, yes") << true << 101 << u"yes"_s << true;
    // No answer is planned for an empty text, so the question's own default decides: no in edition
    // 101, yes in edition 5 below.
    QTest::newRow("default no") << false << 101 << QString() << false;
    QTest::newRow("edition 5: default yes") << false << 5 << QString() << true;
}

void tst_printed_as_report::theQuestionPrintsTheBill()
{
    QFETCH(bool, printCommand);
    QFETCH(int, edition);
    QFETCH(QString, answer);
    QFETCH(bool, printed);
    m_fixture->setEdition(edition);
    RecordingBillHost host;
    host.setText(u"txtBillNo"_s, u"1"_s);
    if (!answer.isEmpty())
        m_fixture->messages().planAnswer(answer == u"yes" ? ui::Answer::Yes : ui::Answer::No);
    const auto printing = indoor::printedAsReport();
    if (printCommand)
        printing->printCommand(host);
    else
        printing->afterSave(host);
    // The question must come exactly once in every row, even when the answer is no.
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Indoor Bill"_s});
    const auto windows = support::topLevels<reports::ReportWindow>();
    QCOMPARE(windows.size(), printed ? 1 : 0);
    if (printed)
        QCOMPARE(windows.first()->windowTitle(), u"Indoor Bill / Cash Receipt"_s);
}

void tst_printed_as_report::printNeedsANumber()
{
    RecordingBillHost host;
    // One space rather than an empty text: it must still count as no number. The request to select
    // a bill is then the only message, so the print question was not reached.
    host.setText(u"txtBillNo"_s, u" "_s);
    indoor::printedAsReport()->printCommand(host);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Select Indoor Bill to print"_s});
    QVERIFY(support::topLevels<reports::ReportWindow>().isEmpty());
}

HOSPITAL_TEST(tst_printed_as_report)
#include "tst_printed_as_report.moc"
