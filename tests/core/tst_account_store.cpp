/*
 * Checks the patient account: charges from bills, equipment and stay rows, set against receipts,
 * discounts and refunds. addStay stores one patient, P1, whose figures are worked out by hand, and
 * the tests change one option or one row at a time and follow the difference through the totals.
 * addMoreStays adds patients with awkward data for the last test, which compares accounts read
 * together with accounts read singly, using accountText to turn each into comparable text. The
 * expected amounts depend on the fixture rows and on a current day of 15/06/2026, so changing
 * either means working the sums again.
 */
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

// An item is charged either daily or hourly, never both, and the first-time flag is set only when
// the extra amount is above zero.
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
    // Cuts the moment by fixed positions, so day, month and hour need their leading zeros:
    // "01/06/2026 09:00" gives 01, 06, 2026, 09, 00.
    const auto parts = [](const QString &moment) {
        // Five blank parts rather than an empty list, because the insert below reads b[0] to b[4]
        // for a running use too.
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
    // Bed '7' is the bed that the automatic equipment test later places in a room. No discharge
    // date is stored, so P1 counts as still admitted.
    db::run(db,
            u"INSERT INTO Indoor (Code, IPDNo, Name, DateAdmDate, DateAdmMonth, DateAdmYear, Bed,"
            " Year) VALUES ('P1', '1', 'RAM', '01', '06', '2026', '7', '2026')"_s);
    const auto bill = u"INSERT INTO IndoorBill (PatientCode, BillNo, GrandTotalAmount, Year)"
                      " VALUES (?, ?, ?, ?)"_s;
    db::run(db, bill, {u"P1"_s, u"12"_s, 1000.0, u"2026"_s});
    db::run(db, bill, {u"P1"_s, u"3"_s, 500.5, u"2025"_s});
    // Another patient's bill, large enough to spoil the total of P1 plainly if it were ever added
    // in.
    db::run(db, bill, {u"P2"_s, u"4"_s, 99999.0, u"2026"_s});

    addEquipmentMaster(db, u"E1"_s, false, 100, 50);
    addEquipmentMaster(db, u"E2"_s, true, 10, 0);
    addUse(
        db, u"P1"_s, 1, u"E1"_s, 100, u"01/06/2026 09:00"_s, u"03/06/2026 09:00"_s); // 2 days + 50
    // 3 hours 40 minutes count as 4 full hours at 10, which makes 40.
    addUse(db, u"P1"_s, 2, u"E2"_s, 10, u"14/06/2026 10:00"_s, u"14/06/2026 13:40"_s); // 4 hours
    // The code is in lower case on purpose and must still meet master E1. The item was used
    // before, so the extra 50 is not charged again: up to 15/06 this is 5 days at 100, or 500.
    addUse(db, u"P1"_s, 3, u"e1"_s, 100, u"10/06/2026 09:00"_s, QString());            // running

    // A closed row is charged with its stored amounts, 300 + 60 + 75 = 435.
    db::run(db,
            u"INSERT INTO RoomCharges (PatientCode, RoomCode, SlNo, DateInDate, DateInMonth,"
            " DateInYear, DateOutDate, DateOutMonth, DateOutYear, RoomAmount, NursingAmount,"
            " DoctorAmount, CalculatedDays) VALUES ('P1', '7', 1, '01', '06', '2026', '05', '06',"
            " '2026', 300, 60, 75, 4)"_s);

    const auto receipt = u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount,"
                         " DiscountAmount, Year) VALUES (?, ?, ?, ?, ?)"_s;
    db::run(db, receipt, {u"P1"_s, u"2"_s, 800.0, 0.0, u"2026"_s});
    db::run(db, receipt, {u"P1"_s, u"5"_s, 0.0, 100.0, u"2026"_s});
    // A negative receipt with a null discount. It adds nothing: the receipts come to 800 + 200 =
    // 1000, not 960.
    db::run(
        db, receipt, {u"P1"_s, u"9"_s, -40.0, QVariant(QMetaType(QMetaType::Double)), u"2026"_s});
    db::run(db, receipt, {u"P1"_s, u"10"_s, 200.0, 0.0, u"2026"_s});
    const auto refund =
        u"INSERT INTO IndoorRefund (PatientCode, Code, Amount, Year) VALUES (?, ?, ?, ?)"_s;
    // The refunds are of two years, so that an option limiting them to one year has something to
    // leave out.
    db::run(db, refund, {u"P1"_s, u"1"_s, 50.0, u"2025"_s});
    db::run(db, refund, {u"P1"_s, u"4"_s, 30.0, u"2026"_s});
}

// Beside P1 and P2 of addStay: P5 with uses of one item whose code differs in case, the first
// carrying the first-time charge; p1, a code differing from P1 in case alone, with a receipt;
// P3, discharged on 14/06 at 10:30 with a use still running, a refund and receipts of two years;
// P4 with a bill of no amount; P6 in a stay row still open; P9 with nothing at all.
void addMoreStays(const QSqlDatabase &db)
{
    const auto stay = u"INSERT INTO Indoor (Code, IPDNo, Name, DateAdmDate, DateAdmMonth,"
                      " DateAdmYear, DateDiscDate, DateDiscMonth, DateDiscYear, DiscTimeHr,"
                      " DiscTimeMin, Year) VALUES (?, ?, 'X', ?, '06', '2026', ?, ?, ?, ?, ?,"
                      " '2026')"_s;
    const QVariant none;
    int ipdNo = 10;
    // P2 has had only a bill so far and gets its admission here. The numbers run from 11 and stay
    // clear of P1's 1 and P3's 3.
    for (const QString &code : {u"P2"_s, u"P4"_s, u"P5"_s, u"P6"_s, u"P9"_s, u"p1"_s}) {
        db::run(
            db,
            stay,
            {code, QString::number(++ipdNo), u"02"_s, QString(), QString(), QString(), none, none});
    }
    db::run(db, stay, {u"P3"_s, u"3"_s, u"08"_s, u"14"_s, u"06"_s, u"2026"_s, 10, 30});

    addEquipmentMaster(db, u"O2"_s, true, 10, 25);
    // Use 2 is inserted before use 1, so the order of insertion cannot decide which use bears the
    // first-time charge.
    addUse(db, u"P5"_s, 2, u"o2"_s, 10, u"14/06/2026 12:00"_s, u"14/06/2026 14:00"_s);
    addUse(db, u"P5"_s, 1, u"O2"_s, 10, u"14/06/2026 08:00"_s, u"14/06/2026 10:00"_s);
    addUse(db, u"P3"_s, 1, u"E2"_s, 10, u"14/06/2026 06:00"_s, QString());
    addUse(db, u"P3"_s, 2, u"e2"_s, 10, u"13/06/2026 06:00"_s, u"13/06/2026 08:00"_s);

    const auto receipt = u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount,"
                         " DiscountAmount, Year) VALUES (?, ?, ?, ?, ?)"_s;
    db::run(db, receipt, {u"p1"_s, u"3"_s, 70.0, 5.0, u"2026"_s});
    // Numbers 10, 11 and 4 lie on both sides of the limit of 10 used by one set of options, and
    // receipt 4 of 2026 is the very one that set leaves out.
    db::run(db, receipt, {u"P3"_s, u"10"_s, 300.0, 0.0, u"2025"_s});
    db::run(db, receipt, {u"P3"_s, u"11"_s, 90.0, 10.0, u"2026"_s});
    db::run(db, receipt, {u"P3"_s, u"4"_s, 60.0, 0.0, u"2026"_s});
    db::run(db,
            u"INSERT INTO IndoorRefund (PatientCode, Code, Amount, Year) VALUES ('P3', '2', 20,"
            " '2026')"_s);
    // A null amount is not taken as zero: it leaves P4 without an account and with a problem that
    // names the bill.
    db::run(db,
            u"INSERT INTO IndoorBill (PatientCode, BillNo, GrandTotalAmount, Year)"
            " VALUES ('P4', '8', NULL, '2026')"_s);
    const auto room = u"INSERT INTO RoomCharges (PatientCode, RoomCode, SlNo, DateInDate,"
                      " DateInMonth, DateInYear, DateOutDate, DateOutMonth, DateOutYear, TimeInHr,"
                      " TimeInMin, RoomRate, NursingRate, DoctorRate, RoomAmount, NursingAmount,"
                      " DoctorAmount, CalculatedDays) VALUES (?, '9', ?, ?, '06', '2026', ?, ?, ?,"
                      " 9, 0, 100, 20, 10, ?, ?, ?, 1)"_s;
    // The stored amounts are those of 6 days, from 08/06 to 14/06, at rates of 100, 20 and 10.
    db::run(db, room, {u"P3"_s, 1, u"08"_s, u"14"_s, u"06"_s, u"2026"_s, 600, 120, 60});
    // The discharge parts are blank, which keeps this row open; its stored amounts cover one day
    // only.
    db::run(db, room, {u"P6"_s, 1, u"02"_s, QString(), QString(), QString(), 100, 20, 10});
}

// Every line and total of an account, or its problem.
QString accountText(const std::optional<core::PatientAccount> &account, const QString &problem)
{
    // The problem is printed only when there is no account, so a problem reported beside an
    // account would not show in the comparison.
    if (!account)
        return u"none: "_s + problem;
    QStringList text;
    for (const auto &bill : account->billLines) {
        // The amount is read without a check. That holds because a bill with no amount yields a
        // problem instead of an account, so such a line does not get this far.
        text << u"bill %1 %2 %3 %4"_s.arg(
            bill.billNo, bill.grandTotalAmount->toString(), bill.date, bill.year);
    }
    for (const auto &line : account->equipmentLines) {
        text << u"use %1 %2 %3 %4 %5"_s.arg(line.equipmentCode,
                                            line.name,
                                            QString::number(line.slNo),
                                            line.period,
                                            line.rent.toString());
    }
    text << u"stay %1 %2 %3"_s.arg(account->stay.room.toString(),
                                   account->stay.nursing.toString(),
                                   account->stay.doctor.toString());
    for (const auto &refund : account->refundLines)
        text << u"refund %1 %2 %3"_s.arg(refund.code, refund.amount->toString(), refund.year);
    for (const auto &receipt : account->receiptLines) {
        text << u"receipt %1 %2 %3 %4"_s.arg(receipt.receiptNo,
                                             receipt.receiptAmount.toString(),
                                             receipt.discountAmount.toString(),
                                             receipt.year);
    }
    // The totals are printed beside the lines, so two accounts with equal lines but different sums
    // still differ.
    text << u"totals %1 %2 %3 %4 %5"_s.arg(account->charges.toString(),
                                           account->receipts.toString(),
                                           account->discounts.toString(),
                                           account->refunds.toString(),
                                           account->balance().toString());
    return text.join(u'\n');
}

} // namespace

// Lets the options serve as a column of test data. The macro specialises a Qt template, so it must
// stand at global scope, outside the unnamed namespace, and ahead of the tests that use the type.
Q_DECLARE_METATYPE(core::AccountOptions)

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
    void manyPatientsAsEachAlone_data();
    void manyPatientsAsEachAlone();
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
    // Receipts and discounts lower the balance and refunds raise it: 2725.5 - 1000 - 100 + 80 =
    // 1705.5.
    QCOMPARE(account->balance().toString(), u"1705.5"_s);

    QCOMPARE(account->billLines.size(), 2);
    // Bill 3 of 2025 comes ahead of bill 12 of 2026, although it was stored later and "12" sorts
    // before "3" as text.
    QCOMPARE(account->billLines[0].billNo, u"3"_s);
    QCOMPARE(account->equipmentLines.size(), 3);
    // Use 3 is listed ahead of use 2, so the lines do not follow the use numbers. The code is
    // shown as the use stored it, and only the name comes from the master.
    QCOMPARE(account->equipmentLines[1].equipmentCode, u"e1"_s);
    QCOMPARE(account->equipmentLines[1].name, u"ITEM E1"_s); // its master, whatever the case
    QCOMPARE(account->equipmentLines[1].period, u"10/06/2026 TO 15/06/2026"_s);
    QCOMPARE(account->equipmentLines[2].name, u"ITEM E2"_s);

    // A patient with no rows at all gets an account of zero, not a missing account.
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
    // Receipt 10 itself is left out, and with it 200 of the 1000. Numbers are compared as numbers,
    // since "2" is not below "10" as text.
    QCOMPARE(account->receipts, Money::whole(800));
    // The date cuts off only the running use, which falls from 5 days to 2, so 300 less than
    // 2725.5. The stopped use of 14/06 lies after the date and still counts with its full 40.
    QCOMPARE(account->charges.toString(), u"2425.5"_s);

    core::AccountOptions proposal; // earlier refunds of this year, before refund 4
    proposal.refundsNumberedBelow = 4;
    proposal.refundsOfYear = u"2026"_s;
    // Nothing is left: refund 1 belongs to 2025, and refund 4 is not below 4.
    QCOMPARE(core::patientAccount(fixture.db(), u"P1"_s, proposal, now.date(), now)->refunds,
             Money());
    // With the limit at 5, refund 4 of 2026 comes in with its 30, while the 50 of 2025 stays out
    // because of the year.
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
    // The closed row keeps its 300. The open one is charged afresh at 100 a day; its stored amount
    // of 100 would have given 400 in all.
    QCOMPARE(account->stay.room, Money::whole(300 + 1000)); // 10 days from 05/06
}

void tst_account_store::balanceAfterDischargeNeedsStoppedEquipment()
{
    support::Fixture fixture;
    addStay(fixture.db());
    QString problem;
    // A running use has no final charge, so there is no balance, and the problem names the item
    // and its use number.
    QVERIFY(!core::dblGetBalanceAmountAfterDischarge(fixture.db(), u"P1"_s, &problem));
    QCOMPARE(problem, u"Equipment e1 (use 3) has not been stopped."_s);

    // Stopping use 3 on 12/06 at 09:00 makes it exactly 2 days, or 200 in place of 500.
    db::run(fixture.db(),
            u"UPDATE EquipmentCharges SET DateEnd = '12', MonthEnd = '06', YearEnd = '2026',"
            " HourEnd = '09', MinuteEnd = '00' WHERE SLNo = 3"_s);
    // 300 less than the balance of 1705.5 with the use running up to 15/06. The pointer for the
    // problem may be left out.
    QCOMPARE(core::dblGetBalanceAmountAfterDischarge(fixture.db(), u"P1"_s)->toString(),
             u"1405.5"_s);
    // A blank code is answered with a zero balance rather than a problem, and so is a patient with
    // no rows.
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
    // Without a discharge date, the day passed in closes the period.
    QCOMPARE(core::getAdmissionDischargeDate(fixture.db(), u"P1"_s, QDate(2026, 6, 15)),
             u"01/06/2026 To 15/06/2026"_s);
    // There is no WHERE clause, which is harmless here because P1 is the only admission that
    // addStay stores.
    db::run(
        fixture.db(),
        u"UPDATE Indoor SET DateDiscDate = '14', DateDiscMonth = '06', DateDiscYear = '2026'"_s);
    // The stored discharge date now takes the place of the day passed in.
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
    // The rows are stored out of order; SlNo decides, so E2 with 1 is started before E1 with 2.
    db::run(fixture.db(), automatic, {u"3"_s, u"E1"_s, 2});
    db::run(fixture.db(), automatic, {u"3"_s, u"E2"_s, 1});
    // EX has no master. It must be reported by its code, and the other items must still be
    // started.
    db::run(fixture.db(), automatic, {u"3"_s, u"EX"_s, 3});
    // This row belongs to another room and must not be started for bed 7.
    db::run(fixture.db(), automatic, {u"4"_s, u"E1"_s, 1});

    // The bed is given as "07" but stored as '7', so it has to be found by number; the new uses
    // keep the "07".
    const core::AutoEquipmentStart start{u"07"_s,
                                         u"P1"_s,
                                         QDateTime(QDate(2026, 6, 15), QTime(8, 5)),
                                         u"U1"_s,
                                         u"CLERK"_s,
                                         u"2026"_s};
    const auto result = core::addAutoEquipmentCharges(fixture.db(), start);
    QCOMPARE(result.started, 2);
    QCOMPARE(result.missingEquipment, QStringList{u"EX"_s});
    // Uses 1 to 3 already exist, so everything above 3 was added by the call.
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
    // The rates 10 and 100 are copied from the masters. The two spaces before the last year
    // enclose a blank YearEnd, which marks the use as still running.
    QCOMPARE(stored,
             (QStringList{u"4 E2 07 10 15 06 2026 08 05  2026 U1"_s,
                          u"5 E1 07 100 15 06 2026 08 05  2026 U1"_s}));

    const core::AutoEquipmentStart nowhere{
        u"99"_s, u"P1"_s, start.admitted, u"U1"_s, u"CLERK"_s, u"2026"_s};
    // An unknown bed starts nothing, and that is not an error.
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

void tst_account_store::manyPatientsAsEachAlone_data()
{
    QTest::addColumn<core::AccountOptions>("options");
    const QDateTime at(QDate(2026, 6, 15), QTime(11, 0));
    core::AccountOptions shown; // as the lists show it
    shown.equipmentUpTo = QDate(2026, 6, 15);
    QTest::newRow("as the lists show it") << shown;
    // Copied from the options above, so it keeps their equipment date and adds the limits on
    // receipts.
    core::AccountOptions statement = shown; // beside a stored receipt, open stay charged
    statement.receiptsNumberedBelow = 10;
    statement.leaveOutReceipt = core::AccountOptions::NumberInYear{u"2026"_s, 4};
    statement.openStayChargedAt = at;
    QTest::newRow("receipts left out, open stay charged") << statement;
    core::AccountOptions proposal; // the earlier refunds of a refund being proposed
    proposal.equipmentUpTo = QDate(2026, 6, 12);
    proposal.refundsBefore = core::AccountOptions::NumberInYear{u"2026"_s, 4};
    proposal.refundsOfYear = u"2026"_s;
    QTest::newRow("refunds before one") << proposal;
    core::AccountOptions discharged; // every use must have been stopped
    discharged.equipmentUpToOwnEnd = true;
    QTest::newRow("up to each use's own end") << discharged;
}

// The accounts of many patients read together are those of each read alone, line for line and
// with the same problem, whatever their place among a list longer than one statement takes.
void tst_account_store::manyPatientsAsEachAlone()
{
    QFETCH(core::AccountOptions, options);
    support::Fixture fixture;
    const auto db = fixture.db();
    addStay(db);
    addMoreStays(db);
    core::globals().gintCoCode = 2;
    const QDate working(2026, 6, 15);
    const QDateTime now(working, QTime(11, 0));

    // P1 and p1 are two patients: case counts in patient codes, though not in equipment codes.
    const QStringList patients{
        u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s, u"P9"_s, u"p1"_s};
    QStringList codes;
    for (int i = 0; i < 600; ++i)
        codes << u"N%1"_s.arg(i); // no rows at all
    // Both ends of the list and the places around 250 and 500, where a long list may be split. The
    // places must rise, because an insert shifts whatever follows it; in this order each patient
    // ends up at exactly the place given.
    const QList<int> places{0, 1, 249, 250, 251, 499, 500, 599};
    for (qsizetype i = 0; i < patients.size(); ++i)
        codes.insert(places.at(i), patients.at(i));
    codes << u"P1"_s; // listed twice

    const auto accounts = core::patientAccounts(db, codes, options, working, now);
    // 600 codes without rows and 8 patients; the second P1 adds no entry of its own.
    QCOMPARE(accounts.size(), 608);
    QStringList alone;
    QStringList together;
    for (const QString &code : patients) {
        QString problem;
        // Each line starts with the patient code, so a failed comparison shows whose account
        // differs.
        alone << code + u": "_s
                     + accountText(core::patientAccount(db, code, options, working, now, &problem),
                                   problem);
        const core::AccountOrProblem made = accounts.value(code);
        together << code + u": "_s + accountText(made.account, made.problem);
    }
    QCOMPARE(together, alone);
    // A code without rows still gets an account when read in a list, just as P9 does when read
    // alone.
    QCOMPARE(accounts.value(u"N300"_s).account->balance(), Money());
    QCOMPARE(accounts.value(u"P4"_s).problem, u"Bill 8 has no amount."_s);
    QVERIFY(accounts.value(u"P1"_s).account->balance()
            != accounts.value(u"p1"_s).account->balance());
}

HOSPITAL_TEST(tst_account_store)
#include "tst_account_store.moc"
