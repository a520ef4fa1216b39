#include "recording_host.h"

#include <app/frmMdiMain.h>
#include <core/session/globals.h>
#include <indoor/admission/admission_layout.h>
#include <indoor/admission/frmIndoorPatient.h>
#include <indoor/medicine/frmMedicineDue.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/rows/wards.h>
#include <support/started_program.h>
#include <support/widgets.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;

// The discharge from the admission window: the account settled first (or left as a due), then
// the equipment stopped, the stay and its last stay row closed, the bed freed, and the final-bill
// number and the incentive written once per patient.
class tst_discharge : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void settlement_data();
    void settlement();
    void finalBillAndIncentiveOnce();
    void resavingADischargedStay_data();
    void resavingADischargedStay();
    void stayOfAnEarlierYear();
    void unworkableAccountStopsTheDischarge();
    void settledInTheRealWindows_data();
    void settledInTheRealWindows();
    void refundBeyondTheExcessIsRefusedAloud();
    void cancelledReceiptLeavesTheStayAsItWas();
    void dueLeftIsBookedOnlyWithTheDischarge();
    void partOfTheBalanceTakenAtTheDischargeByKeys();
    void newAdmissionAfterADischargeByKeys();
    void advanceReceiptAfterAdmission();
    void medicineBalanceIsTakenFirst_data();
    void medicineBalanceIsTakenFirst();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

const QString admin = u"0000000000"_s;

// Patient 7, admitted on 14 June at 10:00 in GEN01 at 300 a day, referred by RAVI (10 %), with
// an oxygen supply running at 100 a day. Discharged on the working day, 15 June, at 10:30, he
// owes two days of the bed and a day of the oxygen: 700.
void admitted(const QSqlDatabase &db, const QString &year = u"2026"_s)
{
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    db::run(db, u"INSERT INTO Doctor (Code, Name, Comm) VALUES ('1', 'RAVI', 10)"_s);
    db::run(db,
            u"INSERT INTO Equipment (Code, Name, Amount, DailyCharges) VALUES ('E1', 'OXYGEN', 100,"
            u" 1)"_s);
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(10, 0)), u"ASHA"_s, year);
    db::run(db,
            u"UPDATE Indoor SET RegNo = '12', Sex = 'F', Add1 = 'PUNE', AdmCondition = 'FEVER',"
            u" ProvDiag = 'MALARIA', RefCode = '1' WHERE Code = '7'"_s);
    db::run(
        db,
        u"INSERT INTO EquipmentCharges (PatientCode, SLNo, EquipmentCode, BedCode, Rate,"
        u" DateStart, MonthStart, YearStart, HourStart, MinuteStart, DateEnd, MonthEnd, YearEnd,"
        u" HourEnd, MinuteEnd, UserStopName, UserStopCode, Year) VALUES ('7', 1, 'E1', '1', 100,"
        u" '14', '06', '2026', '10', '00', '', '', '', '', '', '', '', ?)"_s,
        {year});
}

void receive(const QSqlDatabase &db, double amount, const QString &receiptNo = u"1"_s)
{
    db::run(db,
            u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount, DiscountAmount,"
            u" Year) VALUES ('7', ?, ?, 0, '2026')"_s,
            {receiptNo, amount});
}

// The bed map's Discharge on patient 7's bed.
core::OpenFor dischargeFromBed(const QString &year = u"2026"_s)
{
    return wards::dischargeFromBed(u"7"_s, u"1"_s, u"1"_s, year);
}

void saveDischarge(QWidget &form)
{
    child<QLineEdit>(form, u"txtFinalDiagnosis"_s)->setText(u"MALARIA"_s);
    child<QPushButton>(form, u"cmdSave"_s)->click();
}

QString discharged()
{
    auto row = db::run(db::connection(),
                       u"SELECT DateDiscDate || '/' || DateDiscMonth || '/' || DateDiscYear,"
                       u" DiscTimeHr, DiscTimeMin FROM Indoor WHERE Code = '7'"_s);
    row.next();
    return u"%1 %2:%3"_s.arg(db::text(row, 0)).arg(db::integer(row, 1)).arg(db::integer(row, 2));
}

} // namespace

void tst_discharge::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    m_fixture->setEdition(14); // whole days charged, no bed map of its own
    m_fixture->grantRights(admin, u"T04"_s, {true, true, true, false});
    core::OtherRights other;
    other.Discharge = true;
    m_fixture->grantOtherRights(admin, other);
}

void tst_discharge::cleanup()
{
    m_fixture.reset();
}

void tst_discharge::settlement_data()
{
    QTest::addColumn<double>("received");
    QTest::addColumn<bool>("withoutClearing"); // the company lets a balance stay as a due
    QTest::addColumn<bool>("leaveDue");        // the answer to that question
    QTest::addColumn<double>("taken");         // by the receipt window; below 0: it does not open
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("due");

    const QString owes = u"The patient still owes 400. Take it before the discharge."_s;
    QTest::newRow("settled") << 700.0 << false << false << -1.0 << true << QString() << -1.0;
    QTest::newRow("owing, refused") << 300.0 << false << false << -1.0 << false << owes << -1.0;
    QTest::newRow("owing, receipt taken")
        << 300.0 << false << false << 400.0 << true << QString() << -1.0;
    QTest::newRow("owing, receipt window cancelled")
        << 300.0 << false << false << 0.0 << false << owes << -1.0;
    QTest::newRow("owing, left as a due")
        << 300.0 << true << true << -1.0 << true << QString() << 400.0;
    QTest::newRow("owing, due declined") << 300.0 << true << false << -1.0 << false << owes << -1.0;
    QTest::newRow("overpaid, refused")
        << 1000.0 << false << false << -1.0 << false
        << u"300 was received beyond the bill. Refund it before the discharge."_s << -1.0;
}

void tst_discharge::settlement()
{
    QFETCH(double, received);
    QFETCH(bool, withoutClearing);
    QFETCH(bool, leaveDue);
    QFETCH(double, taken);
    QFETCH(bool, done);
    QFETCH(QString, message);
    QFETCH(double, due);
    const auto db = m_fixture->db();
    admitted(db);
    receive(db, received);
    core::globals().gblnDischargeWithoutClearingAccount = withoutClearing;
    RecordingHost host;
    if (taken >= 0)
        host.offer(u"frmMIndoorReceipt"_s, [&db, taken](const core::OpenFor &openFor) {
            QCOMPARE(openFor.amount, core::Money::whole(400));
            if (taken > 0)
                receive(db, taken, u"2"_s);
        });
    if (withoutClearing)
        m_fixture->messages().planAnswer(leaveDue ? ui::Answer::Yes : ui::Answer::No);
    m_fixture->messages().planAnswer(ui::Answer::No); // no final bill printed

    indoor::frmIndoorPatient form(dischargeFromBed());
    form.show();
    QVERIFY(child<QPushButton>(form, u"cmdSave"_s)->isVisible());
    saveDischarge(form);

    QCOMPARE(m_fixture->messages().texts().contains(message), !message.isEmpty());
    QCOMPARE(m_fixture->count(u"IndoorDueAfterDischarge"_s, u"DueAmount = ?"_s, {due}),
             due > 0 ? 1 : 0);
    QCOMPARE(wards::bedFull(db, u"1"_s), !done);
    if (!done) {
        QCOMPARE(discharged(), u"// 0:0"_s);
        // The stay row as the admission left it: the balance was worked out without writing.
        QCOMPARE(wards::stayRow(db, u"7"_s, 1),
                 u"1 in 14/06/2026 10:0 out // 0:0 days 1 rate 300 amounts 300/0/0"_s);
        QCOMPARE(m_fixture->count(u"EquipmentCharges"_s, u"DateEnd = ''"_s), 1);
        QCOMPARE(m_fixture->count(u"IndoorComm"_s), 0);
        QVERIFY(child<QPushButton>(form, u"cmdSave"_s)->isVisible()); // still discharging
        return;
    }
    QCOMPARE(discharged(), u"15/06/2026 10:30"_s);
    QCOMPARE(wards::stayRow(db, u"7"_s, 1),
             u"1 in 14/06/2026 10:0 out 15/06/2026 10:30 days 2 rate 300 amounts 600/0/0 "
             "discharge"_s);
    QCOMPARE(m_fixture->count(u"EquipmentCharges"_s,
                              u"DateEnd = '15' AND MonthEnd = '06' AND YearEnd = '2026'"
                              u" AND UserStopCode = ?"_s,
                              {admin}),
             1);
    QCOMPARE(m_fixture->messages().texts().contains(u"Print Final Bill/Receipt"_s), true);
    QVERIFY(!form.isVisible() || child<QPushButton>(form, u"cmdClose"_s)->isVisible());
}

void tst_discharge::finalBillAndIncentiveOnce()
{
    const auto db = m_fixture->db();
    admitted(db);
    receive(db, 700);
    db::run(
        db,
        u"INSERT INTO IndoorFinalBill (BillNo, PatientCode, Year) VALUES ('41', '3', '2025')"_s);
    db::run(db, u"INSERT INTO IndoorComm (PatientCode, SLNo, Year) VALUES ('3', 9, '2025')"_s);
    core::globals().gblnPrepareFinalBillOnDischarge = true;
    {
        indoor::frmIndoorPatient form(dischargeFromBed());
        saveDischarge(form);
    }
    QCOMPARE(m_fixture->count(u"IndoorFinalBill"_s,
                              u"PatientCode = '7' AND BillNo = '42' AND BillDateDay = '15'"
                              u" AND BillDateMonth = '06' AND Year = '2026'"_s),
             1);
    // The referring doctor's 10 % of the receipts.
    QCOMPARE(m_fixture->count(u"IndoorComm"_s,
                              u"PatientCode = '7' AND DoctorCode = '1' AND IPDNo = '7'"
                              u" AND BillAmount = 700 AND PAmount = 70 AND CAmount = 70"
                              u" AND SLNo = 10 AND DateDay = '15'"_s),
             1);

    // Saving the discharged stay again writes neither row a second time and leaves the bed.
    wards::admit(db, u"8"_s, u"1"_s, QDateTime(QDate(2026, 6, 15), QTime(11, 0)));
    indoor::frmIndoorPatient again;
    again.show();
    child<QLineEdit>(again, u"txtIPDNo"_s)->setText(u"7"_s);
    again.dtpAdmDate_GotFocus();
    QVERIFY(again.m_blnDischarged);
    child<QPushButton>(again, u"cmdModify"_s)->click();
    child<QDateEdit>(again, u"dtpDiscDate"_s)->setDate(QDate(2026, 6, 16));
    child<QPushButton>(again, u"cmdSave"_s)->click();
    QCOMPARE(discharged(), u"16/06/2026 10:30"_s);
    QCOMPARE(m_fixture->count(u"IndoorFinalBill"_s, u"PatientCode = '7'"_s), 1);
    QCOMPARE(m_fixture->count(u"IndoorComm"_s, u"PatientCode = '7'"_s), 1);
    QVERIFY(wards::bedFull(db, u"1"_s)); // patient 8 lies in it now
}

void tst_discharge::resavingADischargedStay_data()
{
    QTest::addColumn<bool>("owing");           // 400 left on the account after the discharge
    QTest::addColumn<bool>("withoutClearing"); // the company lets a balance stay as a due
    QTest::addColumn<QString>("receipt");      // what the receipt window does: save, cancel
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("asked");

    const QString print = u"Print Final Bill/Receipt"_s;
    QTest::newRow("nothing owed") << false << false << QString() << true << QStringList{print};
    QTest::newRow("owing, left as a due")
        << true << true << QString() << true
        << QStringList{u"Discharge Patient without clearing account"_s, print};
    const QString owes = u"The patient owes 400, to be received before the discharge: Save takes "
                         u"it all, Modify a part of it."_s;
    QTest::newRow("owing, received")
        << true << false << u"save"_s << true << QStringList{owes, u"Print Receipt"_s, print};
    QTest::newRow("owing, receipt window cancelled")
        << true << false << u"cancel"_s << false
        << QStringList{owes, u"The patient still owes 400. Take it before the discharge."_s};
}

// Modify on a discharged stay saves its discharge again with the values shown: the account is
// settled as at the discharge (the receipt window taking it from the patient, not from his former
// bed's new occupant), the stay rewritten, its bed and stay rows left as they are, the incentive
// not written twice, and the final bill offered.
void tst_discharge::resavingADischargedStay()
{
    QFETCH(bool, owing);
    QFETCH(bool, withoutClearing);
    QFETCH(QString, receipt);
    QFETCH(bool, saved);
    QFETCH(QStringList, asked);
    const auto db = m_fixture->db();
    admitted(db);
    receive(db, 700);
    {
        indoor::frmIndoorPatient form(dischargeFromBed());
        saveDischarge(form);
    }
    QCOMPARE(discharged(), u"15/06/2026 10:30"_s);
    const QString stayRow = wards::stayRow(db, u"7"_s, 1);
    wards::admit(db, u"8"_s, u"1"_s, QDateTime(QDate(2026, 6, 15), QTime(11, 0)), u"NEXT"_s);
    if (owing) // the receipt was corrected after the discharge
        db::run(db, u"UPDATE IndoorReceipt SET ReceiptAmount = 300"_s);
    core::globals().gblnDischargeWithoutClearingAccount = withoutClearing;
    m_fixture->grantRights(admin, u"T07"_s, {true, true, true, false});
    m_fixture->messages().clear();
    RecordingHost host;
    QString receivedFrom;
    host.offerReal(u"frmMIndoorReceipt"_s, [&](QWidget *window) {
        receivedFrom = child<QLineEdit>(*window, u"txtName"_s)->text();
        m_fixture->messages().planAnswer(ui::Answer::No); // no receipt printed
        child<QPushButton>(*window, receipt == u"save" ? u"cmdSave"_s : u"cmdCancel"_s)->click();
    });
    if (withoutClearing)
        m_fixture->messages().planAnswer(ui::Answer::Yes); // the balance left as a due
    m_fixture->messages().planAnswer(ui::Answer::No);      // no final bill printed

    indoor::frmIndoorPatient form;
    form.show();
    child<QLineEdit>(form, u"txtIPDNo"_s)->setText(u"7"_s);
    form.dtpAdmDate_GotFocus();
    QVERIFY(form.m_blnDischarged);
    child<QPushButton>(form, u"cmdModify"_s)->click();
    child<QDateEdit>(form, u"dtpDiscDate"_s)->setDate(QDate(2026, 6, 16));
    child<QLineEdit>(form, u"txtFinalDiagnosis"_s)->setText(u"TYPHOID"_s);
    child<QPushButton>(form, u"cmdSave"_s)->click();

    QCOMPARE(m_fixture->messages().texts(), asked);
    QCOMPARE(host.forms(), receipt.isEmpty() ? QStringList() : QStringList{u"frmMIndoorReceipt"_s});
    if (!receipt.isEmpty())
        QCOMPARE(receivedFrom, u"ASHA"_s);
    QCOMPARE(m_fixture->count(u"IndoorReceipt"_s, u"PatientCode = '7' AND ReceiptAmount = 400"_s),
             receipt == u"save" ? 1 : 0);
    QCOMPARE(
        m_fixture->count(u"IndoorDueAfterDischarge"_s, u"PatientCode = '7' AND DueAmount = 400"_s),
        withoutClearing ? 1 : 0);
    QCOMPARE(discharged(), saved ? u"16/06/2026 10:30"_s : u"15/06/2026 10:30"_s);
    QCOMPARE(m_fixture->count(u"Indoor"_s, u"Code = '7' AND FinalDiag = 'TYPHOID'"_s),
             saved ? 1 : 0);
    QVERIFY(child<QPushButton>(form, u"cmdSave"_s)->isVisible() != saved);
    QCOMPARE(wards::stayRow(db, u"7"_s, 1), stayRow);
    QVERIFY(wards::bedFull(db, u"1"_s)); // patient 8's
    QCOMPARE(m_fixture->count(u"Indoor"_s, u"Code = '8' AND Bed = '1' AND DateDiscDate = ''"_s), 1);
    QCOMPARE(m_fixture->count(u"IndoorComm"_s, u"PatientCode = '7'"_s), 1);
}

void tst_discharge::stayOfAnEarlierYear()
{
    const auto db = m_fixture->db();
    admitted(db, u"2025"_s);
    receive(db, 700);
    // A stay of the current year under the same IPD number, in another bed.
    wards::addBed(db, u"2"_s, u"1"_s, u"GEN02"_s, 2);
    wards::admit(db, u"20"_s, u"2"_s, QDateTime(QDate(2026, 6, 15), QTime(9, 0)), u"OTHER"_s);
    db::run(db, u"UPDATE Indoor SET IPDNo = '7' WHERE Code = '20'"_s);
    core::globals().gstrCurrentYear = u"2026"_s;

    indoor::frmIndoorPatient form(dischargeFromBed(u"2025"_s));
    QCOMPARE(child<QLineEdit>(form, u"txtName"_s)->text(), u"ASHA"_s);
    saveDischarge(form);
    QCOMPARE(discharged(), u"15/06/2026 10:30"_s);
    QCOMPARE(m_fixture->count(u"Indoor"_s, u"Code = '7' AND Year = '2025'"_s), 1);
    QCOMPARE(m_fixture->count(u"Indoor"_s, u"Code = '20' AND DateDiscDate = ''"_s), 1);
    QVERIFY(!wards::bedFull(db, u"1"_s));
    QVERIFY(wards::bedFull(db, u"2"_s));
}

void tst_discharge::unworkableAccountStopsTheDischarge()
{
    const auto db = m_fixture->db();
    admitted(db);
    // A bill without an amount: the balance cannot be worked out.
    db::run(db, u"INSERT INTO IndoorBill (PatientCode, BillNo, Year) VALUES ('7', '1', '2026')"_s);
    db::run(db, u"UPDATE IndoorBill SET GrandTotalAmount = NULL"_s);
    indoor::frmIndoorPatient form(dischargeFromBed());
    saveDischarge(form);
    QVERIFY(m_fixture->messages().lastText().startsWith(
        u"The patient's account cannot be worked out: "_s));
    QCOMPARE(discharged(), u"// 0:0"_s);
    QVERIFY(wards::bedFull(db, u"1"_s));
}

// The windows that settle the account at the discharge: the receipt of the balance due (its
// amount fixed) and the refund of an excess (the amount paid beyond the bill, within the
// proposal: a key past it is dropped).
void tst_discharge::settledInTheRealWindows_data()
{
    QTest::addColumn<double>("received");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("amount"); // what the window offers
    QTest::addColumn<QString>("written");
    QTest::newRow("balance due") << 300.0 << u"frmMIndoorReceipt"_s << u"400"_s
                                 << u"IndoorReceipt:ReceiptAmount = 400 AND ReceiptNo = '2'"_s;
    QTest::newRow("excess") << 1000.0 << u"frmMRefund"_s << u"300"_s
                            << u"IndoorRefund:Amount = 300 AND Code = '1'"_s;
}

void tst_discharge::settledInTheRealWindows()
{
    QFETCH(double, received);
    QFETCH(QString, form);
    QFETCH(QString, amount);
    QFETCH(QString, written);
    const auto db = m_fixture->db();
    admitted(db);
    receive(db, received);
    for (const QString &code : {u"T07"_s, u"T11"_s})
        m_fixture->grantRights(admin, code, {true, true, true, false});
    RecordingHost host;
    QString offered;
    bool locked = false;
    host.offerReal(form, [&](QWidget *window) {
        const bool receipt = form == u"frmMIndoorReceipt"_s;
        auto *box = child<QLineEdit>(*window, receipt ? u"txtFields(6)"_s : u"txtRefund"_s);
        offered = box->text();
        if (receipt) {
            locked = !child<QFrame>(*window, u"fraReceiptAmount"_s)->isEnabled();
        } else {
            box->setFocus();
            box->setCursorPosition(box->text().size());
            QTest::keyClick(box, Qt::Key_5); // 3005 is beyond what was paid in excess
            locked = box->text() == amount;
        }
        m_fixture->messages().planAnswer(ui::Answer::No); // no receipt printed
        child<QPushButton>(*window, u"cmdSave"_s)->click();
    });
    m_fixture->messages().planAnswer(ui::Answer::No); // no final bill printed
    indoor::frmIndoorPatient patient(dischargeFromBed());
    saveDischarge(patient);
    QCOMPARE(host.forms(), QStringList{form});
    QCOMPARE(offered, amount);
    QVERIFY(locked);
    const QStringList table = written.split(u':');
    QCOMPARE(m_fixture->count(table[0], table[1]), 1);
    QCOMPARE(discharged(), u"15/06/2026 10:30"_s);
}

// 5000 typed over the proposed refund of 300: each key that would go beyond the excess is refused
// with a message and the refund saved is the 50 the box shows; the discharge that cannot go on
// says why.
void tst_discharge::refundBeyondTheExcessIsRefusedAloud()
{
    const auto db = m_fixture->db();
    admitted(db);
    receive(db, 1000.0);
    m_fixture->grantRights(admin, u"T11"_s, {true, true, true, false});
    RecordingHost host;
    QString shown;
    QStringList told;
    host.offerReal(u"frmMRefund"_s, [&](QWidget *window) {
        auto *box = child<QLineEdit>(*window, u"txtRefund"_s);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, u"5000"_s);
        shown = box->text();
        told = m_fixture->messages().texts();
        child<QPushButton>(*window, u"cmdSave"_s)->click();
    });
    m_fixture->messages().planAnswer(ui::Answer::No); // no final bill printed
    indoor::frmIndoorPatient patient(dischargeFromBed());
    saveDischarge(patient);
    QCOMPARE(shown, u"50"_s);
    QCOMPARE(told, QStringList(2, u"The refund cannot be more than 300."_s)); // each key refused
    QCOMPARE(m_fixture->count(u"IndoorRefund"_s, u"Amount = 50"_s), 1);
    QCOMPARE(m_fixture->messages().texts().constLast(),
             u"250 was received beyond the bill. Refund it before the discharge."_s);
    QVERIFY(wards::bedFull(db, u"1"_s));
    QCOMPARE(discharged(), u"// 0:0"_s);
}

// The receipt window the discharge opens shows the account at the discharge, as the discharge
// works it out; cancelled, it leaves the database as it was before the discharge began.
void tst_discharge::cancelledReceiptLeavesTheStayAsItWas()
{
    const auto db = m_fixture->db();
    admitted(db);
    receive(db, 300);
    m_fixture->grantRights(admin, u"T07"_s, {true, true, true, false});
    const QString before = wards::stayRow(db, u"7"_s, 1);
    RecordingHost host;
    QString balance;
    host.offerReal(u"frmMIndoorReceipt"_s, [&](QWidget *window) {
        balance = child<QLineEdit>(*window, u"txtOutStandingAmount"_s)->text();
        child<QPushButton>(*window, u"cmdCancel"_s)->click();
    });
    indoor::frmIndoorPatient form(dischargeFromBed());
    saveDischarge(form);
    QCOMPARE(host.forms(), QStringList{u"frmMIndoorReceipt"_s});
    QCOMPARE(balance, u"400"_s); // owed, as the bed map and the discharge show it
    QCOMPARE(wards::stayRow(db, u"7"_s, 1), before);
    QCOMPARE(m_fixture->count(u"IndoorReceipt"_s), 1);
    QCOMPARE(discharged(), u"// 0:0"_s);
    QVERIFY(wards::bedFull(db, u"1"_s));
}

// A balance left as a due where the company allows it is booked with the discharge: a discharge
// then refused for unpaid medicines books no due.
void tst_discharge::dueLeftIsBookedOnlyWithTheDischarge()
{
    const auto db = m_fixture->db();
    admitted(db);
    receive(db, 300);
    db::run(db,
            u"INSERT INTO MedicinePending (Code, PatientCode, Amount, Day, Month, Year, FYear)"
            u" VALUES ('1', '7', 250, '14', '06', '2026', '2026')"_s);
    core::globals().gblnDischargeWithoutClearingAccount = true;
    m_fixture->messages().planAnswer(ui::Answer::Yes); // the balance left as a due
    indoor::frmIndoorPatient form(dischargeFromBed());
    saveDischarge(form);
    QVERIFY(m_fixture->messages().texts().contains(
        u"The patient still owes 250 for medicines. Take it before the discharge."_s));
    QCOMPARE(m_fixture->count(u"IndoorDueAfterDischarge"_s), 0);
    QCOMPARE(discharged(), u"// 0:0"_s);
    QVERIFY(wards::bedFull(db, u"1"_s));
}

// Keys only, from the bed map's Discharge in the main window: the receipt window says what is owed
// and why it opens; Modify opens its amount, and a part of the balance is taken; the discharge then
// says what is still owed and is not saved.
void tst_discharge::partOfTheBalanceTakenAtTheDischargeByKeys()
{
    const auto db = m_fixture->db();
    admitted(db);
    receive(db, 300);
    m_fixture->grantRights(admin, u"T07"_s, {true, true, true, false});
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.run(u"mnuDirectDischarge"_s, dischargeFromBed());
    auto *form =
        qobject_cast<indoor::frmIndoorPatient *>(main.mdiArea()->activeSubWindow()->widget());
    QVERIFY(form);
    QCOMPARE(form->mode(), indoor::dischargeMode);
    m_fixture->messages().planAnswer(ui::Answer::No); // no receipt printed
    support::KeyFlow flow;
    flow.press(u"Alt+S"_s, u"cmdModify"_s)
        .check(u"the balance due, locked"_s,
               [] {
                   auto *amount = QApplication::focusWidget()->window()->findChild<QLineEdit *>(
                       u"txtFields(6)"_s);
                   return amount->text() == u"400"_s && !amount->isEnabled();
               })
        .press(u"Space"_s, u"txtFields(6)"_s)
        .type(u"250"_s)
        .press(u"Alt+S"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(),
             (QStringList{u"The patient owes 400, to be received before the discharge: Save takes "
                          u"it all, Modify a part of it."_s,
                          u"Print Receipt"_s,
                          u"The patient still owes 150. Take it before the discharge."_s}));
    QCOMPARE(m_fixture->count(u"IndoorReceipt"_s, u"ReceiptAmount = 250 AND ReceiptNo = '2'"_s), 1);
    QCOMPARE(discharged(), u"// 0:0"_s);
    QVERIFY(wards::bedFull(db, u"1"_s));
    QCOMPARE(form->mode(), indoor::dischargeMode);
    main.mdiArea()->closeAllSubWindows();
}

// Keys only, on the program as it starts: a discharge from the bed map that takes the balance in
// the receipt window leaves the keys with the admission window, which begins the next admission
// from its registration number at once.
void tst_discharge::newAdmissionAfterADischargeByKeys()
{
    const auto db = m_fixture->db();
    admitted(db);
    receive(db, 300);
    m_fixture->grantRights(admin, u"T07"_s, {true, true, true, false});
    db::run(db,
            u"INSERT INTO OutDoor (SnoYear, fYear, PatientCode, Name, Age, Sex, Salutation,"
            u" AgePeriod, Add1) VALUES ('13', '2026', 'P77', 'RAM', '40', 'M', 'Mr.', 'Years',"
            u" 'AKOLA')"_s);
    support::StartedProgram program(*m_fixture, 14);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    main.run(u"mnuDirectDischarge"_s, dischargeFromBed());
    auto *form =
        qobject_cast<indoor::frmIndoorPatient *>(main.mdiArea()->activeSubWindow()->widget());
    QVERIFY(form);
    m_fixture->messages().planAnswer(ui::Answer::No); // no receipt printed
    m_fixture->messages().planAnswer(ui::Answer::No); // no final bill printed
    support::KeyFlow flow;
    flow.press(u"Alt+S"_s, u"cmdModify"_s) // the receipt window for the balance
        .press(u"Alt+S"_s, u"txtYear"_s)   // taken: the discharge is saved
        .check(u"discharged"_s, [] { return discharged() == u"15/06/2026 10:30"; })
        .press(u"Tab"_s, u"txtRegNo"_s)
        .type(u"13"_s)
        .press(u"Tab"_s, u"mskAdmTime"_s)
        .check(u"a new admission of RAM"_s, [form] {
            return form->mode() == kit::DocumentWindow::NewEntry
                   && child<QLineEdit>(*form, u"txtName"_s)->text() == u"RAM";
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

// Saving an admission takes the advance in the receipt window, for the new patient's bed and
// dated on the admission.
void tst_discharge::advanceReceiptAfterAdmission()
{
    const auto db = m_fixture->db();
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    m_fixture->grantRights(admin, u"T07"_s, {true, true, true, false});
    RecordingHost host;
    QString name;
    host.offerReal(u"frmMIndoorReceipt"_s, [&](QWidget *window) {
        name = child<QLineEdit>(*window, u"txtName"_s)->text();
        QTest::keyClicks(child<QLineEdit>(*window, u"txtFields(6)"_s), u"2000"_s);
        m_fixture->messages().planAnswer(ui::Answer::No);
        child<QPushButton>(*window, u"cmdSave"_s)->click();
    });
    core::OpenFor admit;
    admit.direct = true;
    admit.bedCode = u"1"_s;
    admit.ward = u"1"_s;
    indoor::frmIndoorPatient form(admit);
    form.show();
    child<QLineEdit>(form, u"txtRegNo"_s)->setText(u"12"_s);
    child<QLineEdit>(form, u"txtName"_s)->setText(u"asha devi"_s);
    child<QComboBox>(form, u"cboSex"_s)->setCurrentIndex(1);
    child<QComboBox>(form, u"cboAddress"_s)->setCurrentText(u"PUNE"_s);
    child<QLineEdit>(form, u"txtCondition"_s)->setText(u"FEVER"_s);
    child<QLineEdit>(form, u"txtProvisionalDiagnosis"_s)->setText(u"MALARIA"_s);
    child<QPushButton>(form, u"cmdSave"_s)->click();
    QCOMPARE(name, u"ASHA DEVI"_s);
    QCOMPARE(m_fixture->count(u"IndoorReceipt"_s,
                              u"PatientCode = '1' AND ReceiptNo = '1' AND ReceiptAmount = 2000"
                              u" AND ReceiptDateDay = '15' AND Year = '2026'"
                              u" AND TransactionType = '1'"_s),
             1);
}

void tst_discharge::medicineBalanceIsTakenFirst_data()
{
    QTest::addColumn<bool>("save"); // the receipt window saved, else cancelled
    QTest::addColumn<bool>("mayReceive");
    QTest::newRow("received") << true << true;
    QTest::newRow("cancelled") << false << true;
    QTest::newRow("no right to receive") << true << false;
}

// A medicine balance opens the receipt copy with the amount fixed; the discharge goes on once
// it is received, and not when the window is cancelled.
void tst_discharge::medicineBalanceIsTakenFirst()
{
    QFETCH(bool, save);
    QFETCH(bool, mayReceive);
    const auto db = m_fixture->db();
    admitted(db);
    receive(db, 700);
    db::run(db,
            u"INSERT INTO MedicinePending (Code, PatientCode, Amount, Day, Month, Year, FYear)"
            u" VALUES ('1', '7', 250, '14', '06', '2026', '2026')"_s);
    m_fixture->grantRights(admin, u"T09"_s, {true, mayReceive, false, false});
    RecordingHost host;
    host.offer(u"frmMMedicineRecieve"_s, [save](const core::OpenFor &openFor) {
        indoor::frmMedicineDue window(indoor::MedicineBook::Receipt, true, openFor);
        window.show();
        QCOMPARE(child<QLineEdit>(window, u"txtFields(6)"_s)->text(), u"250"_s);
        QVERIFY(!child<QFrame>(window, u"fraReceiptAmount"_s)->isEnabled());
        child<QPushButton>(window, save ? u"cmdSave"_s : u"cmdCancel"_s)->click();
        QVERIFY(!window.isVisible());
    });
    m_fixture->messages().planAnswer(ui::Answer::No); // no final bill printed

    indoor::frmIndoorPatient form(dischargeFromBed());
    saveDischarge(form);
    const bool taken = save && mayReceive;
    QCOMPARE(m_fixture->count(u"MedicineDueReceipt"_s, u"PatientCode = '7' AND Amount = 250"_s),
             taken ? 1 : 0);
    QCOMPARE(wards::bedFull(db, u"1"_s), !taken);
    QCOMPARE(host.forms().contains(u"frmMMedicineRecieve"_s), mayReceive);
    QCOMPARE(m_fixture->messages().texts().contains(
                 u"The patient still owes 250 for medicines, and you have no right to take "
                 u"medicine receipts."_s),
             !mayReceive);
}

HOSPITAL_TEST(tst_discharge)
#include "tst_discharge.moc"
