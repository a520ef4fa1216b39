#include <core/calc/account_store.h>
#include <core/calc/equipment_store.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/settings/clock.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

using core::Money;

namespace {

void addEquipmentMaster(
    const QSqlDatabase &db, const QString &code, bool hourly, double rate, double extra)
{
    db::run(
        db,
        u"INSERT INTO Equipment (Code, Name, Amount, DailyCharges, HourlyCharges,"
        " FirstTimeExtraCharge, FirstTimeExtraAmount) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
        {code, u"ITEM "_s + code, rate, db::yn(!hourly), db::yn(hourly), db::yn(extra > 0), extra});
}

// A use from `start` to `end` ("" while it runs), both "dd/MM/yyyy hh:mm".
void addUse(const QSqlDatabase &db,
            const QString &patient,
            int slNo,
            const QString &code,
            double rate,
            const QString &start,
            const QString &end)
{
    const auto parts = [](const QString &moment) {
        if (moment.isEmpty())
            return QStringList(5, u""_s);
        return QStringList{moment.mid(0, 2),
                           moment.mid(3, 2),
                           moment.mid(6, 4),
                           moment.mid(11, 2),
                           moment.mid(14, 2)};
    };
    const QStringList a = parts(start);
    const QStringList b = parts(end);
    db::run(db,
            u"INSERT INTO EquipmentCharges (PatientCode, SLNo, EquipmentCode, Rate, DateStart,"
            " MonthStart, YearStart, HourStart, MinuteStart, DateEnd, MonthEnd, YearEnd, HourEnd,"
            " MinuteEnd, Year) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {patient,
             slNo,
             code,
             rate,
             a[0],
             a[1],
             a[2],
             a[3],
             a[4],
             b[0],
             b[1],
             b[2],
             b[3],
             b[4],
             u"2026"_s});
}

// Patient P1, in since 01/06/2026: bills of 1000 and 500.5 (of two years), equipment, a closed
// stay row, receipts, a discount and a refund.
void addStay(const QSqlDatabase &db)
{
    db::run(db,
            u"INSERT INTO Indoor (Code, IPDNo, Name, DateAdmDate, DateAdmMonth, DateAdmYear, Bed,"
            " Year) VALUES ('P1', '1', 'RAM', '01', '06', '2026', '7', '2026')"_s);
    const auto bill = u"INSERT INTO IndoorBill (PatientCode, BillNo, GrandTotalAmount, Year)"
                      " VALUES (?, ?, ?, ?)"_s;
    db::run(db, bill, {u"P1"_s, u"12"_s, 1000.0, u"2026"_s});
    db::run(db, bill, {u"P1"_s, u"3"_s, 500.5, u"2025"_s});
    db::run(db, bill, {u"P2"_s, u"4"_s, 99999.0, u"2026"_s});

    addEquipmentMaster(db, u"E1"_s, false, 100, 50);
    addEquipmentMaster(db, u"E2"_s, true, 10, 0);
    addUse(
        db, u"P1"_s, 1, u"E1"_s, 100, u"01/06/2026 09:00"_s, u"03/06/2026 09:00"_s); // 2 days + 50
    addUse(db, u"P1"_s, 2, u"E2"_s, 10, u"14/06/2026 10:00"_s, u"14/06/2026 13:40"_s); // 4 hours
    addUse(db, u"P1"_s, 3, u"e1"_s, 100, u"10/06/2026 09:00"_s, QString());            // running

    db::run(db,
            u"INSERT INTO RoomCharges (PatientCode, RoomCode, SlNo, DateInDate, DateInMonth,"
            " DateInYear, DateOutDate, DateOutMonth, DateOutYear, RoomAmount, NursingAmount,"
            " DoctorAmount, CalculatedDays) VALUES ('P1', '7', 1, '01', '06', '2026', '05', '06',"
            " '2026', 300, 60, 75, 4)"_s);

    const auto receipt = u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount,"
                         " DiscountAmount, Year) VALUES (?, ?, ?, ?, ?)"_s;
    db::run(db, receipt, {u"P1"_s, u"2"_s, 800.0, 0.0, u"2026"_s});
    db::run(db, receipt, {u"P1"_s, u"5"_s, 0.0, 100.0, u"2026"_s});
    db::run(
        db, receipt, {u"P1"_s, u"9"_s, -40.0, QVariant(QMetaType(QMetaType::Double)), u"2026"_s});
    db::run(db, receipt, {u"P1"_s, u"10"_s, 200.0, 0.0, u"2026"_s});
    const auto refund =
        u"INSERT INTO IndoorRefund (PatientCode, Code, Amount, Year) VALUES (?, ?, ?, ?)"_s;
    db::run(db, refund, {u"P1"_s, u"1"_s, 50.0, u"2025"_s});
    db::run(db, refund, {u"P1"_s, u"4"_s, 30.0, u"2026"_s});
}

} // namespace

class tst_account_store : public QObject
{
    Q_OBJECT

private slots:
    void accountOfAStay();
    void variationsByOption();
    void balanceAfterDischargeNeedsStoppedEquipment();
    void admissionDischargeDate();
    void autoEquipmentIsNumberedAfterExistingUses();
    void equipmentMeetsItsMasterInAnyCase();
};

void tst_account_store::accountOfAStay()
{
    support::Fixture fixture;
    addStay(fixture.db());
    const auto account = core::getPatientBillAmount(fixture.db(), u"P1"_s);
    QVERIFY(account);
    // 1500.5 bills + 250 + 40 + 500 equipment (running up to today, 15/06) + 435 stay rows
    QCOMPARE(account->charges.toString(), u"2725.5"_s);
    QCOMPARE(account->receipts, Money::whole(1000));
    QCOMPARE(account->discounts, Money::whole(100));
    QCOMPARE(account->refunds, Money::whole(80));
    QCOMPARE(account->balance().toString(), u"1705.5"_s);

    QCOMPARE(account->billLines.size(), 2);
    QCOMPARE(account->billLines[0].billNo, u"3"_s);
    QCOMPARE(account->equipmentLines.size(), 3);
    QCOMPARE(account->equipmentLines[1].equipmentCode, u"e1"_s);
    QCOMPARE(account->equipmentLines[1].name, u"ITEM E1"_s); // its master, whatever the case
    QCOMPARE(account->equipmentLines[1].period, u"10/06/2026 TO 15/06/2026"_s);
    QCOMPARE(account->equipmentLines[2].name, u"ITEM E2"_s);

    const auto nobody = core::getPatientBillAmount(fixture.db(), u"P9"_s);
    QVERIFY(nobody);
    QCOMPARE(nobody->balance(), Money());
}

void tst_account_store::variationsByOption()
{
    support::Fixture fixture;
    addStay(fixture.db());
    const QDateTime now = clock::now();

    core::AccountOptions statement; // beside stored receipt 10, equipment up to 12/06
    statement.receiptsNumberedBelow = 10;
    statement.equipmentUpTo = QDate(2026, 6, 12);
    auto account = core::patientAccount(fixture.db(), u"P1"_s, statement, now.date(), now);
    QCOMPARE(account->receipts, Money::whole(800));
    QCOMPARE(account->charges.toString(), u"2425.5"_s);

    core::AccountOptions proposal; // earlier refunds of this year, before refund 4
    proposal.refundsNumberedBelow = 4;
    proposal.refundsOfYear = u"2026"_s;
    QCOMPARE(core::patientAccount(fixture.db(), u"P1"_s, proposal, now.date(), now)->refunds,
             Money());
    proposal.refundsNumberedBelow = 5;
    QCOMPARE(core::patientAccount(fixture.db(), u"P1"_s, proposal, now.date(), now)->refunds,
             Money::whole(30));

    // The receipt statements bring the open stay row up to the moment first.
    db::run(fixture.db(),
            u"INSERT INTO RoomCharges (PatientCode, RoomCode, SlNo, DateInDate, DateInMonth,"
            " DateInYear, TimeInHr, TimeInMin, RoomRate, NursingRate, DoctorRate, CalculatedDays,"
            " RoomAmount, NursingAmount, DoctorAmount) VALUES ('P1', '8', 2, '05', '06', '2026',"
            " 12, 0, 100, 0, 0, 1, 100, 0, 0)"_s);
    core::globals().gintCoCode = 2;
    core::AccountOptions receipt;
    receipt.equipmentUpTo = now.date();
    receipt.recomputeOpenStayAt = now;
    account = core::patientAccount(fixture.db(), u"P1"_s, receipt, now.date(), now);
    QCOMPARE(account->stay.room, Money::whole(300 + 1000)); // 10 days from 05/06
}

void tst_account_store::balanceAfterDischargeNeedsStoppedEquipment()
{
    support::Fixture fixture;
    addStay(fixture.db());
    QString problem;
    QVERIFY(!core::dblGetBalanceAmountAfterDischarge(fixture.db(), u"P1"_s, &problem));
    QCOMPARE(problem, u"Equipment e1 (use 3) has not been stopped."_s);

    db::run(fixture.db(),
            u"UPDATE EquipmentCharges SET DateEnd = '12', MonthEnd = '06', YearEnd = '2026',"
            " HourEnd = '09', MinuteEnd = '00' WHERE SLNo = 3"_s);
    QCOMPARE(core::dblGetBalanceAmountAfterDischarge(fixture.db(), u"P1"_s)->toString(),
             u"1405.5"_s);
    QCOMPARE(core::dblGetBalanceAmountAfterDischarge(fixture.db(), u"  "_s), Money());
    QCOMPARE(core::dblGetBalanceAmountAfterDischarge(fixture.db(), u"P9"_s), Money());

    db::run(fixture.db(), u"UPDATE IndoorBill SET GrandTotalAmount = NULL WHERE BillNo = '3'"_s);
    QVERIFY(!core::dblGetBalanceAmountAfterDischarge(fixture.db(), u"P1"_s, &problem));
    QCOMPARE(problem, u"Bill 3 has no amount."_s);
}

void tst_account_store::admissionDischargeDate()
{
    support::Fixture fixture;
    addStay(fixture.db());
    QCOMPARE(core::getAdmissionDischargeDate(fixture.db(), u"P1"_s, QDate(2026, 6, 15)),
             u"01/06/2026 To 15/06/2026"_s);
    db::run(
        fixture.db(),
        u"UPDATE Indoor SET DateDiscDate = '14', DateDiscMonth = '06', DateDiscYear = '2026'"_s);
    QCOMPARE(core::getAdmissionDischargeDate(fixture.db(), u"P1"_s, QDate(2026, 6, 15)),
             u"01/06/2026 To 14/06/2026"_s);
    QCOMPARE(core::getAdmissionDischargeDate(fixture.db(), u"P9"_s, QDate(2026, 6, 15)), QString());
}

void tst_account_store::autoEquipmentIsNumberedAfterExistingUses()
{
    support::Fixture fixture;
    addStay(fixture.db());
    db::run(fixture.db(), u"INSERT INTO Bed (Code, RoomCode, BedNo) VALUES ('7', '3', 1)"_s);
    const auto automatic = u"INSERT INTO AutoEquipmentCharges (RoomTypeCode, EquipmentCode, SlNo)"
                           " VALUES (?, ?, ?)"_s;
    db::run(fixture.db(), automatic, {u"3"_s, u"E1"_s, 2});
    db::run(fixture.db(), automatic, {u"3"_s, u"E2"_s, 1});
    db::run(fixture.db(), automatic, {u"3"_s, u"EX"_s, 3});
    db::run(fixture.db(), automatic, {u"4"_s, u"E1"_s, 1});

    const core::AutoEquipmentStart start{u"07"_s,
                                         u"P1"_s,
                                         QDateTime(QDate(2026, 6, 15), QTime(8, 5)),
                                         u"U1"_s,
                                         u"CLERK"_s,
                                         u"2026"_s};
    const auto result = core::addAutoEquipmentCharges(fixture.db(), start);
    QCOMPARE(result.started, 2);
    QCOMPARE(result.missingEquipment, QStringList{u"EX"_s});
    auto rows =
        db::run(fixture.db(),
                u"SELECT SLNo, EquipmentCode, BedCode, Rate, DateStart, MonthStart,"
                " YearStart, HourStart, MinuteStart, YearEnd, Year, Usercode"
                " FROM EquipmentCharges WHERE PatientCode = 'P1' AND SLNo > 3 ORDER BY SLNo"_s);
    QStringList stored;
    while (rows.next()) {
        QStringList row;
        for (int i = 0; i < 12; ++i)
            row << rows.value(i).toString();
        stored << row.join(u' ');
    }
    QCOMPARE(stored,
             (QStringList{u"4 E2 07 10 15 06 2026 08 05  2026 U1"_s,
                          u"5 E1 07 100 15 06 2026 08 05  2026 U1"_s}));

    const core::AutoEquipmentStart nowhere{
        u"99"_s, u"P1"_s, start.admitted, u"U1"_s, u"CLERK"_s, u"2026"_s};
    QCOMPARE(core::addAutoEquipmentCharges(fixture.db(), nowhere).started, 0);
}

// "O2" and "o2" are one item: both uses show its name and take its hourly terms; only the first
// use carries the first-time charge. 2 hours at 10, plus 25 the first time.
void tst_account_store::equipmentMeetsItsMasterInAnyCase()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    db::run(db,
            u"INSERT INTO Indoor (Code, IPDNo, Name, DateAdmDate, DateAdmMonth, DateAdmYear,"
            " Year) VALUES ('P5', '5', 'SITA', '14', '06', '2026', '2026')"_s);
    db::run(db,
            u"INSERT INTO Equipment (Code, Name, Amount, DailyCharges, HourlyCharges,"
            " FirstTimeExtraCharge, FirstTimeExtraAmount) VALUES ('O2', 'OXYGEN', 10, 0, 1, 1,"
            " 25)"_s);
    addUse(db, u"P5"_s, 1, u"O2"_s, 10, u"14/06/2026 08:00"_s, u"14/06/2026 10:00"_s);
    addUse(db, u"P5"_s, 2, u"o2"_s, 10, u"14/06/2026 12:00"_s, u"14/06/2026 14:00"_s);
    const auto account = core::getPatientBillAmount(db, u"P5"_s);
    QVERIFY(account);
    QStringList lines;
    for (const auto &line : account->equipmentLines)
        lines << line.equipmentCode + u'|' + line.name + u'|' + line.rent.toString();
    QCOMPARE(lines, (QStringList{u"O2|OXYGEN|45"_s, u"o2|OXYGEN|20"_s}));
}

HOSPITAL_TEST(tst_account_store)
#include "tst_account_store.moc"
