#include "../recording_host.h"
#include "discharging.h"

#include <core/session/globals.h>
#include <indoor/admission/stay_discharge.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;

// The general admission window's discharge: the company switches say whether a balance may stay
// as a due and whether a final-bill number is drawn; the edition whether the incentive is written
// and the final bill offered.
class tst_discharge_as_the_edition_says : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void switchesAndEditionDecide_data();
    void switchesAndEditionDecide();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

void tst_discharge_as_the_edition_says::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
}

void tst_discharge_as_the_edition_says::cleanup()
{
    m_fixture.reset();
}

void tst_discharge_as_the_edition_says::switchesAndEditionDecide_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<double>("received");
    QTest::addColumn<bool>("dueAllowed");   // the company lets a balance stay as a due
    QTest::addColumn<bool>("leaveDue");     // the answer to that question
    QTest::addColumn<bool>("prepareFinal"); // the company draws a final-bill number
    QTest::addColumn<bool>("done");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("incentives");

    const QString leave = u"Discharge Patient without clearing account"_s;
    const QString print = u"Print Final Bill/Receipt"_s;
    QTest::newRow("balance left as a due, final bill numbered")
        << 101 << 200.0 << true << true << true << true << QStringList{leave, print} << 1;
    QTest::newRow("due declined: the receipt is asked for")
        << 101 << 200.0 << true << false << false << false
        << QStringList{leave, u"The patient still owes 100. Take it before the discharge."_s} << 0;
    QTest::newRow("settled, an edition without the incentive")
        << 5 << 600.0 << false << false << true << true << QStringList{} << 0;
}

// Edition 101 charges the stay 300 (one day), edition 5 600 (both days counted).
void tst_discharge_as_the_edition_says::switchesAndEditionDecide()
{
    QFETCH(int, edition);
    QFETCH(double, received);
    QFETCH(bool, dueAllowed);
    QFETCH(bool, leaveDue);
    QFETCH(bool, prepareFinal);
    QFETCH(bool, done);
    QFETCH(QStringList, asked);
    QFETCH(int, incentives);
    m_fixture->setEdition(edition);
    const auto db = m_fixture->db();
    discharging::admitted(db);
    discharging::receive(db, received);
    core::globals().gblnDischargeWithoutClearingAccount = dueAllowed;
    core::globals().gblnPrepareFinalBillOnDischarge = prepareFinal;
    RecordingHost host; // no receipt window to take the balance in
    if (dueAllowed)
        m_fixture->messages().planAnswer(leaveDue ? ui::Answer::Yes : ui::Answer::No);
    m_fixture->messages().planAnswer(ui::Answer::No); // no final bill printed

    const bool written = indoor::dischargeAsTheEditionSays()->discharge(
        discharging::atDischarge(db), indoor::DischargeSave::First, {}, nullptr);

    QCOMPARE(written, done);
    QCOMPARE(discharging::discharged(db), done);
    QCOMPARE(m_fixture->messages().texts(), asked);
    QCOMPARE(m_fixture->count(u"IndoorDueAfterDischarge"_s, u"DueAmount = 100"_s),
             leaveDue ? 1 : 0);
    QCOMPARE(m_fixture->count(u"IndoorFinalBill"_s), done && prepareFinal ? 1 : 0);
    QCOMPARE(m_fixture->count(u"IndoorComm"_s), incentives);
}

HOSPITAL_TEST(tst_discharge_as_the_edition_says)
#include "tst_discharge_as_the_edition_says.moc"
