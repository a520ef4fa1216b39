/*
 * Checks how the rows of a stay add up to an account: charges from bills, stay totals and
 * equipment, less receipts and discounts, plus refunds. computeAccount returns an optional that is
 * empty when an amount is missing or equipment still runs where that is not allowed, and it then
 * gives the reason as text. The tests start from one plain stay with a balance of 400, or from
 * empty rows, and add what they examine.
 */
#include <core/calc/patient_account.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

using core::AccountRows;
using core::Money;

namespace {

// One bill of 1000, room charges of 300, a receipt of 800 and a discount of 100.
AccountRows plainStay()
{
    AccountRows rows;
    rows.bills = {{u"1"_s, Money::whole(1000)}};
    rows.stay.room = Money::whole(300);
    rows.receipts = {{u"1"_s, Money::whole(800), Money()}, {u"2"_s, Money(), Money::whole(100)}};
    return rows;
}

AccountRows::Equipment oxygen(const QString &code, qint64 slNo, std::optional<QDate> end)
{
    AccountRows::Equipment row;
    // The use starts on 1 June at 09:00 and ends at the same hour, so the days are whole: an end
    // on 3 June is two days, or 2 x 100 + 50 = 250 with the first-time extra. No end date means
    // that the equipment is still running.
    row.use = {code, slNo, Money::whole(100), QDate(2026, 6, 1), QTime(9, 0), end, QTime(9, 0)};
    row.terms.dailyCharges = true;
    row.terms.firstTimeExtraCharge = true;
    row.terms.firstTimeExtraAmount = Money::whole(50);
    return row;
}

} // namespace

class tst_patient_account : public QObject
{
    Q_OBJECT

private slots:
    void totalsAndBalance();
    void receiptRowsCountOnlyPositiveAmounts();
    void firstTimeExtraOncePerItem();
    void negativeStayTotalsAreLeftOut();
    void emptyAccountIsZero();
    void afterDischargeRefusesRunningEquipment();
    void missingAmountIsNoBalance();
    void admissionDischargeText_data();
    void admissionDischargeText();
};

void tst_patient_account::totalsAndBalance()
{
    AccountRows rows = plainStay();
    auto account = core::computeAccount(rows, {});
    QVERIFY(account);
    QCOMPARE(account->charges, Money::whole(1300));
    QCOMPARE(account->receipts, Money::whole(800));
    QCOMPARE(account->discounts, Money::whole(100));
    QCOMPARE(account->refunds, Money());
    // 1000 + 300 - 800 - 100 = 400. A refund of 50 below raises the balance to 450, since money
    // given back is owed again.
    QCOMPARE(account->balance(), Money::whole(400));

    rows.refunds = {{u"1"_s, Money::whole(50)}};
    QCOMPARE(core::computeAccount(rows, {})->balance(), Money::whole(450));
}

void tst_patient_account::receiptRowsCountOnlyPositiveAmounts()
{
    AccountRows rows;
    // Receipt and discount are judged separately within a row: the third row counts its 200 and
    // drops the discount of -5. Rows that add nothing still appear among the lines.
    rows.receipts = {{u"1"_s, Money(), Money::whole(150)},
                     {u"2"_s, Money::whole(-40), Money()},
                     {u"3"_s, Money::whole(200), Money::whole(-5)}};
    const auto account = core::computeAccount(rows, {});
    QCOMPARE(account->receipts, Money::whole(200));
    QCOMPARE(account->discounts, Money::whole(150));
    QCOMPARE(account->receiptLines.size(), 3);
}

void tst_patient_account::firstTimeExtraOncePerItem()
{
    const QDate end(2026, 6, 3); // two days each
    AccountRows rows;
    // Item codes are compared without letter case, so the second use is the same item and pays 200
    // without the extra of 50. The total is 250 + 200 + 250 = 700.
    rows.equipment = {
        oxygen(u"OXY"_s, 1, end), oxygen(u"oxy"_s, 2, end), oxygen(u"VENT"_s, 3, end)};
    const auto account = core::computeAccount(rows, {});
    QCOMPARE(account->equipmentLines.size(), 3);
    QCOMPARE(account->equipmentLines[0].rent, Money::whole(250));
    QCOMPARE(account->equipmentLines[1].rent, Money::whole(200));
    QCOMPARE(account->equipmentLines[2].rent, Money::whole(250));
    QCOMPARE(account->charges, Money::whole(700));
}

void tst_patient_account::negativeStayTotalsAreLeftOut()
{
    AccountRows rows;
    // The negative total is dropped, not subtracted: 40 + 60 = 100, where a plain sum would give
    // 0.
    rows.stay = {Money::whole(-100), Money::whole(40), Money::whole(60)};
    QCOMPARE(core::computeAccount(rows, {})->charges, Money::whole(100));
}

void tst_patient_account::emptyAccountIsZero()
{
    const auto account = core::computeAccount({}, {});
    // No rows at all is a valid account of zero, unlike the empty optional of a refused one.
    QVERIFY(account);
    QCOMPARE(account->charges, Money());
    QCOMPARE(account->receipts, Money());
    QCOMPARE(account->refunds, Money());
    QCOMPARE(account->discounts, Money());
    QCOMPARE(account->balance(), Money());
}

void tst_patient_account::afterDischargeRefusesRunningEquipment()
{
    AccountRows rows = plainStay();
    rows.equipment = {oxygen(u"OXY"_s, 1, QDate(2026, 6, 4))};
    rows.runningEnd = {QDate(2026, 6, 15), QTime(10, 30)};
    core::AccountOptions options;
    options.equipmentUpToOwnEnd = true;
    // The use ends on 4 June and costs 3 x 100 + 50 = 350, which added to 400 gives 750. The later
    // runningEnd must not lengthen it.
    QCOMPARE(core::computeAccount(rows, options)->balance(), Money::whole(750));

    rows.equipment.append(oxygen(u"VENT"_s, 2, std::nullopt));
    QString problem;
    QVERIFY(!core::computeAccount(rows, options, &problem));
    QCOMPARE(problem, u"Equipment VENT (use 2) has not been stopped."_s);
    // Elsewhere a running use is charged up to the given date.
    options.equipmentUpToOwnEnd = false;
    // The running use is now charged for the four days up to 5 June, 4 x 100 + 50 = 450. The
    // stopped one keeps its own end and its 350.
    options.equipmentUpTo = QDate(2026, 6, 5);
    QCOMPARE(core::computeAccount(rows, options)->balance(), Money::whole(750 + 450));
}

void tst_patient_account::missingAmountIsNoBalance()
{
    AccountRows rows = plainStay();
    // The number has a leading blank, which the message must not show. A missing amount refuses
    // the whole account rather than counting as zero.
    rows.bills.append({u" 7"_s, std::nullopt});
    QString problem;
    QVERIFY(!core::computeAccount(rows, {}, &problem));
    QCOMPARE(problem, u"Bill 7 has no amount."_s);

    // Fresh rows drop the bill without an amount, so the refund alone causes the refusal.
    rows = plainStay();
    rows.refunds = {{u"3"_s, std::nullopt}};
    QVERIFY(!core::computeAccount(rows, {}, &problem));
    QCOMPARE(problem, u"Refund 3 has no amount."_s);
}

void tst_patient_account::admissionDischargeText_data()
{
    QTest::addColumn<QStringList>("discharge"); // day, month, year
    QTest::addColumn<QString>("text");
    // With empty discharge parts the period ends on the date passed last, 8 March 2024. A filled
    // discharge date takes its place.
    QTest::newRow("still in") << QStringList{u""_s, u""_s, u""_s} << u"05/03/2024 To 08/03/2024"_s;
    QTest::newRow("discharged") << QStringList{u"07"_s, u"03"_s, u"2024"_s}
                                << u"05/03/2024 To 07/03/2024"_s;
}

void tst_patient_account::admissionDischargeText()
{
    QFETCH(QStringList, discharge);
    QFETCH(QString, text);
    QCOMPARE(core::admissionDischargeText(u"05"_s,
                                          u"03"_s,
                                          u"2024"_s,
                                          discharge[0],
                                          discharge[1],
                                          discharge[2],
                                          QDate(2024, 3, 8)),
             text);
}

HOSPITAL_TEST(tst_patient_account)
#include "tst_patient_account.moc"
