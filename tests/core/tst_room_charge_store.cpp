/*
 * Writes stay rows straight into RoomCharges and checks what the core functions add up from them
 * and write back. addStay puts a stay in, a core call works on the patient's rows, and stayRow
 * reads one row back as a single text, so that comparing it before and after shows whether the row
 * changed. Time and edition number go in as arguments, which keeps the results independent of the
 * day the tests run. The tests reuse patient P1 and serial number 1, so each needs its own fixture
 * with no stay rows in it.
 */
#include <core/calc/room_charge_store.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

using core::Money;
using core::StayUpdate;

namespace {

// The day count is stored as given, not worked out from the two times, so a test can start from a
// row whose amounts are still out of date.
struct StayRow
{
    int slNo;
    QDateTime in;
    QDateTime out; // invalid: open
    double days = 1;
    double rate = 500; // room; nursing and doctor are a fifth and a quarter of it
};

void addStay(const QSqlDatabase &db, const QString &patient, const StayRow &row)
{
    // An open stay gets empty texts for the out date and 0 for the out time. The date parts alone
    // therefore tell it from a stay closed at midnight.
    const auto part = [&](const char *format) {
        return row.out.isValid() ? row.out.date().toString(QLatin1StringView(format)) : u""_s;
    };
    db::run(db,
            u"INSERT INTO RoomCharges (PatientCode, RoomCode, SlNo, DateInDate, DateInMonth,"
            " DateInYear, TimeInHr, TimeInMin, DateOutDate, DateOutMonth, DateOutYear, TimeOutHr,"
            " TimeOutMin, RoomRate, NursingRate, DoctorRate, CalculatedDays, RoomAmount,"
            " NursingAmount, DoctorAmount, Year) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
            " ?, ?, ?, ?, ?, ?, ?)"_s,
            {patient,
             u"B%1"_s.arg(row.slNo),
             row.slNo,
             row.in.date().toString(u"dd"),
             row.in.date().toString(u"MM"),
             row.in.date().toString(u"yyyy"),
             row.in.time().hour(),
             row.in.time().minute(),
             part("dd"),
             part("MM"),
             part("yyyy"),
             row.out.isValid() ? row.out.time().hour() : 0,
             row.out.isValid() ? row.out.time().minute() : 0,
             row.rate,
             row.rate / 5,
             row.rate / 4,
             row.days,
             row.days * row.rate,
             row.days * row.rate / 5,
             row.days * row.rate / 4,
             u"2026"_s});
}

// CalculatedDays, the three amounts and the out parts of a row, as one text.
QString stayRow(const QSqlDatabase &db, const QString &patient, int slNo)
{
    auto row = db::run(db,
                       u"SELECT CalculatedDays, RoomAmount, NursingAmount, DoctorAmount,"
                       " DateOutDate, DateOutMonth, DateOutYear, TimeOutHr, TimeOutMin, Discharge"
                       " FROM RoomCharges WHERE PatientCode = ? AND SlNo = ?"_s,
                       {patient, slNo});
    if (!row.next())
        return u"none"_s;
    QStringList values;
    // Columns 4 to 6 are the out date parts and stay text, so that 06 keeps its zero and an open
    // row shows them empty. The others pass through double, which prints 3 or 3.5 whatever number
    // type the driver returns.
    for (int i = 0; i < 10; ++i)
        values << (i < 4 || i > 6 ? QString::number(row.value(i).toDouble()) : db::text(row, i));
    return values.join(u' ');
}

const QDateTime now(QDate(2026, 6, 15), QTime(10, 30));

} // namespace

class tst_room_charge_store : public QObject
{
    Q_OBJECT

private slots:
    void totalsAddEveryRowAndSkipEmptyAmounts();
    void recomputeBringsTheOpenRowUpToNow();
    void closingWritesTheOutTimeAndDischarge();
    void nothingOpenNothingWritten();
};

void tst_room_charge_store::totalsAddEveryRowAndSkipEmptyAmounts()
{
    support::Fixture fixture;
    addStay(fixture.db(), u"P1"_s, {1, now.addDays(-5), now.addDays(-3), 2, 333.33});
    addStay(fixture.db(), u"P1"_s, {2, now.addDays(-3), {}, 1, 0.1});
    db::run(fixture.db(), u"UPDATE RoomCharges SET DoctorAmount = NULL WHERE SlNo = 2"_s);
    // Room is 2 x 333.33 + 0.1 = 666.76 and nursing 133.332 + 0.02 = 133.352. Doctor stays at
    // 166.665, because the Null of row 2 adds nothing and does not turn the sum into Null.
    const auto totals = core::roomChargeTotals(fixture.db(), u"P1"_s);
    QCOMPARE(totals.room.toString(), u"666.76"_s);
    QCOMPARE(totals.nursing.toString(), u"133.352"_s);
    QCOMPARE(totals.doctor.toString(), u"166.665"_s);
    // A patient without stay rows gets a zero amount, not an error.
    QCOMPARE(core::calculateRoomRent(fixture.db(), u"P2"_s), Money());
    QCOMPARE(core::calculateRoomDoctorCharges(fixture.db(), u"P2"_s), Money());
}

void tst_room_charge_store::recomputeBringsTheOpenRowUpToNow()
{
    support::Fixture fixture;
    // Edition 5: a later stay entered at 19:00 counts that day; two days on, 10:30 adds nothing.
    addStay(fixture.db(),
            u"P1"_s,
            {1, now.addDays(-4), QDateTime(QDate(2026, 6, 13), QTime(19, 0)), 2});
    addStay(fixture.db(), u"P1"_s, {2, QDateTime(QDate(2026, 6, 13), QTime(19, 0)), {}});
    const QString closedBefore = stayRow(fixture.db(), u"P1"_s, 1);
    const QString openBefore = stayRow(fixture.db(), u"P1"_s, 2);
    // Worked out without writing, the totals are those the row is then brought up to.
    const auto at = core::roomChargeTotalsAt(fixture.db(), u"P1"_s, now, 5);
    // This has to come before updateRoomCharge, which changes the row anyway and would hide a
    // write made by roomChargeTotalsAt.
    QCOMPARE(stayRow(fixture.db(), u"P1"_s, 2), openBefore);
    QCOMPARE(core::updateRoomCharge(fixture.db(), u"P1"_s, false, now, 5), StayUpdate::Updated);
    const auto written = core::roomChargeTotals(fixture.db(), u"P1"_s);
    // Both stays count: room 1000 + 1500 = 2500, nursing 200 + 300 = 500, doctor 250 + 375 = 625.
    QCOMPARE(at.room, written.room);
    QCOMPARE(at.nursing, written.nursing);
    QCOMPARE(at.doctor, written.doctor);
    // From 13 to 15 June is 2 days, and the entry at 19:00 adds 1: 3 x 500 = 1500. The three empty
    // out parts leave the run of four blanks.
    QCOMPARE(stayRow(fixture.db(), u"P1"_s, 2), u"3 1500 300 375    0 0 0"_s);
    QCOMPARE(stayRow(fixture.db(), u"P1"_s, 1), closedBefore);
}

void tst_room_charge_store::closingWritesTheOutTimeAndDischarge()
{
    support::Fixture fixture;
    // Edition 1, first stay from 09:00 (no admission part) to 17:00 three days later (half).
    addStay(fixture.db(), u"P1"_s, {1, QDateTime(QDate(2026, 6, 12), QTime(9, 0)), {}});
    const QDateTime out(QDate(2026, 6, 15), QTime(17, 5));
    QCOMPARE(core::updateRoomCharge(fixture.db(), u"P1"_s, true, out, 1), StayUpdate::Updated);
    // From 12 to 15 June is 3 days, and the end part adds 0.5: 3.5 x 500 = 1750, a fifth of it
    // 350, a quarter 437.5. The last 1 is Discharge.
    QCOMPARE(stayRow(fixture.db(), u"P1"_s, 1), u"3.5 1750 350 437.5 15 06 2026 17 5 1"_s);
    // Closed now: a later recompute leaves it alone.
    QCOMPARE(core::updateRoomCharge(fixture.db(), u"P1"_s, false, out.addDays(3), 1),
             StayUpdate::NoOpenStay);
    QCOMPARE(stayRow(fixture.db(), u"P1"_s, 1), u"3.5 1750 350 437.5 15 06 2026 17 5 1"_s);
}

void tst_room_charge_store::nothingOpenNothingWritten()
{
    support::Fixture fixture;
    QCOMPARE(core::updateRoomCharge(fixture.db(), u"P9"_s, false, now, 1), StayUpdate::NoOpenStay);
    addStay(fixture.db(), u"P1"_s, {1, now.addDays(-2), {}});
    // Month 13 makes the entry date impossible. Although the call below asks for closing, the
    // amounts, out parts and Discharge must all stay as they were.
    db::run(fixture.db(), u"UPDATE RoomCharges SET DateInMonth = '13'"_s);
    const QString before = stayRow(fixture.db(), u"P1"_s, 1);
    QCOMPARE(core::updateRoomCharge(fixture.db(), u"P1"_s, true, now, 1), StayUpdate::InvalidRow);
    QCOMPARE(stayRow(fixture.db(), u"P1"_s, 1), before);
}

// A Q_OBJECT class declared in a source file needs its moc output included after the declaration,
// or its meta-object is missing at link time.
HOSPITAL_TEST(tst_room_charge_store)
#include "tst_room_charge_store.moc"
