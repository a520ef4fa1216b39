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

// The discharge of the direct-entry window and of the search's copy: the bill, the medicine dues
// and the excess are settled in turn whatever the company switches say, the incentive is written
// at every discharge on its base, and the final bill is offered.
class tst_discharge_settling_in_turn : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void settlesInTurnAndWritesTheIncentive_data();
    void settlesInTurnAndWritesTheIncentive();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

void tst_discharge_settling_in_turn::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    m_fixture->setEdition(7); // the incentive not on the full receipts
    // Switches the discharge does not read: no due is left, no final-bill number drawn.
    core::globals().gblnDischargeWithoutClearingAccount = true;
    core::globals().gblnPrepareFinalBillOnDischarge = true;
}

void tst_discharge_settling_in_turn::cleanup()
{
    m_fixture.reset();
}

void tst_discharge_settling_in_turn::settlesInTurnAndWritesTheIncentive_data()
{
    QTest::addColumn<bool>("lessVisits");
    QTest::addColumn<double>("received");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<double>("incentiveBase");

    QTest::newRow("owing: the receipt first")
        << false << 500.0 << QStringList{u"frmMIndoorReceipt 100"_s} << 600.0;
    QTest::newRow("paid beyond: the refund")
        << false << 650.0 << QStringList{u"frmMRefund 50"_s} << 600.0;
    QTest::newRow("less the doctor's visits") << true << 600.0 << QStringList{} << 400.0;
}

// Charges of 800: two days of 300 and a bill with a doctor's visit of 200 (paid for by the
// discount beside the receipts).
void tst_discharge_settling_in_turn::settlesInTurnAndWritesTheIncentive()
{
    QFETCH(bool, lessVisits);
    QFETCH(double, received);
    QFETCH(QStringList, windows);
    QFETCH(double, incentiveBase);
    const auto db = m_fixture->db();
    discharging::admitted(db);
    discharging::receive(db, received, 200);
    db::run(db,
            u"INSERT INTO IndoorBill (PatientCode, BillNo, GrandTotalAmount, Year) VALUES"
            u" ('7', '3', 200, '2026')"_s);
    db::run(db,
            u"INSERT INTO IndoorBillDetail (BillNo, SlNo, InvCode, Amount, TypeCode, Year) VALUES"
            u" ('3', 1, '1', 200, 3, '2026')"_s);
    RecordingHost host;
    const auto settle = [&db](const core::OpenFor &openFor) {
        if (openFor.amount.toDouble() == 100)
            discharging::receive(db, 100);
        else
            db::run(db,
                    u"INSERT INTO IndoorRefund (Code, PatientCode, Amount, Year) VALUES ('1',"
                    u" '7', ?, '2026')"_s,
                    {openFor.amount.toDouble()});
    };
    host.offer(u"frmMIndoorReceipt"_s, settle);
    host.offer(u"frmMRefund"_s, settle);
    m_fixture->messages().planAnswer(ui::Answer::No); // no final bill printed

    QVERIFY(
        indoor::dischargeSettlingInTurn(lessVisits ? indoor::IncentiveBase::LessVisits
                                                   : indoor::IncentiveBase::EveryLine)
            ->discharge(discharging::atDischarge(db), indoor::DischargeSave::First, {}, nullptr));

    QStringList opened;
    for (const auto &window : std::as_const(host.opened))
        opened << window.form + u' ' + window.openFor.amount.toString();
    QCOMPARE(opened, windows);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Final Bill/Receipt"_s});
    QVERIFY(discharging::discharged(db));
    QCOMPARE(m_fixture->count(u"IndoorDueAfterDischarge"_s), 0);
    QCOMPARE(m_fixture->count(u"IndoorFinalBill"_s), 0);
    QCOMPARE(m_fixture->count(u"IndoorComm"_s,
                              u"PatientCode = '7' AND BillAmount = ? AND PAmount = ?"_s,
                              {incentiveBase, incentiveBase / 10}),
             1);
}

HOSPITAL_TEST(tst_discharge_settling_in_turn)
#include "tst_discharge_settling_in_turn.moc"
