/*
 * Discharges a stay with only part of its charges received, then checks the database, the messages
 * and the windows opened. Qt Test runs init before the test, so the edition and switches are set
 * first; the stay and its receipt must be stored before atDischarge reads the stay back.
 */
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

// The edition-12 window's discharge settles nothing: what is owed stays owed, no window opens and
// no due is booked; the incentive is written and the final bill offered.
class tst_discharge_without_settling : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void owingIsDischargedAsItIs();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

void tst_discharge_without_settling::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    m_fixture->setEdition(12);
    // Both switches are on so that the zero counts of dues and final bills below show that this
    // discharge leaves them aside.
    core::globals().gblnDischargeWithoutClearingAccount = true;
    core::globals().gblnPrepareFinalBillOnDischarge = true;
}

void tst_discharge_without_settling::cleanup()
{
    m_fixture.reset();
}

void tst_discharge_without_settling::owingIsDischargedAsItIs()
{
    const auto db = m_fixture->db();
    discharging::admitted(db);
    discharging::receive(db, 150);
    RecordingHost host;
    m_fixture->messages().planAnswer(ui::Answer::No); // no final bill printed

    QVERIFY(indoor::dischargeWithoutSettling()->discharge(
        discharging::atDischarge(db), indoor::DischargeSave::First, {}, nullptr));

    QCOMPARE(host.forms(), QStringList());
    // The whole list is compared, so a question about leaving a due would fail here too.
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Print Final Bill/Receipt"_s});
    QVERIFY(discharging::discharged(db));
    QVERIFY(!wards::bedFull(db, u"1"_s));
    QCOMPARE(m_fixture->count(u"IndoorDueAfterDischarge"_s), 0);
    QCOMPARE(m_fixture->count(u"IndoorFinalBill"_s), 0);
    // The incentive's base is the 150 received, not the 300 of a bed day.
    QCOMPARE(m_fixture->count(u"IndoorComm"_s, u"PatientCode = '7' AND BillAmount = 150"_s), 1);
}

HOSPITAL_TEST(tst_discharge_without_settling)
#include "tst_discharge_without_settling.moc"
