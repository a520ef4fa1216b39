/*
 * Checks what an outdoor visit and the consultation desk charge: the doctor's fee, the
 * registration fee and the letter of a bill's type. Most tests take rows of edition, time or date
 * with the expected amount in whole units, look up the rules of that edition or of the dental
 * desk, and compare the result of the core function. The rows sit on both sides of a boundary, so
 * a shift by one minute or one day fails a named row. The registration tests share one constant
 * set of fees and copy it before they change a field.
 */
#include <core/calc/outdoor_fees.h>
#include <core/registry/editions.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using core::Money;

// The fees of an outdoor visit by edition, at the hour and minute boundaries of their rules.
class tst_outdoor_fees : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot with the _data suffix first and then the slot of the same name once
    // for each row it added. Rename both together, and keep the name and type in each QFETCH equal
    // to those in addColumn.
    void consultationFeeByHour_data();
    void consultationFeeByHour();
    void labDoctorVisitFee_data();
    void labDoctorVisitFee();
    void registrationFeeByBand_data();
    void registrationFeeByBand();
    void validityDays_data();
    void validityDays();
    void registrationFeeOfTheLine_data();
    void registrationFeeOfTheLine();
    void typeLetters();
    void consultationDeskFees_data();
    void consultationDeskFees();
    void olderFormsFourBands_data();
    void olderFormsFourBands();
};

namespace {

// The amounts all differ, so a wrong result shows which band it came from: 50 in normal hours, 75
// in the morning, afternoon and evening bands, 100 at night. A first visit adds the file charge of
// 20, and the last value is the 7 validity days.
const core::RegistrationFees fees{
    true, Money::whole(50), Money::whole(75), Money::whole(100), Money::whole(20), 7};

// Rows for the dental desk, whose rules are a named row of their own.
constexpr int dentalDesk = -1;

const core::OutdoorRules &outdoorRules(int edition)
{
    // The value -1 stands for the dental desk here and is kept away from core::edition. Tests that
    // call core::edition themselves must not have dentalDesk rows.
    return edition == dentalDesk ? core::dentalDesk() : core::edition(edition).outdoor;
}

} // namespace

void tst_outdoor_fees::consultationFeeByHour_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("dayFee");

    const QDate june(2026, 6, 15);
    // clang-format off
    QTest::newRow("10 at 22:00") << 10 << QTime(22, 0) << june << true;
    // The end hour is exclusive: edition 10 still charges the day fee at 22:59 and the night fee
    // at 23:00. The start is inclusive, so 08:59 is night and 09:00 is day.
    QTest::newRow("10 at 23:00") << 10 << QTime(23, 0) << june << false;
    QTest::newRow("10 at 08:59") << 10 << QTime(8, 59) << june << false;
    QTest::newRow("10 at 09:00") << 10 << QTime(9, 0) << june << true;
    QTest::newRow("10 at 22:59") << 10 << QTime(22, 59) << june << true;
    // The dental desk charges the day fee up to the last minute of the day, where edition 10 has
    // already changed to the night fee.
    QTest::newRow("dental desk at 23:59") << dentalDesk << QTime(23, 59) << june << true;
    QTest::newRow("dental desk at 08:59") << dentalDesk << QTime(8, 59) << june << false;
    QTest::newRow("11 at 08:00") << 11 << QTime(8, 0) << june << true;
    QTest::newRow("11 at 07:59") << 11 << QTime(7, 59) << june << false;
    QTest::newRow("101 at 16:59") << 101 << QTime(16, 59) << june << true;
    QTest::newRow("101 at 17:00") << 101 << QTime(17, 0) << june << false;
    QTest::newRow("1 at 08:59") << 1 << QTime(8, 59) << june << false;
    QTest::newRow("1 at 09:00") << 1 << QTime(9, 0) << june << true;
    QTest::newRow("1 at 23:59") << 1 << QTime(23, 59) << june << true;
    QTest::newRow("3 at 00:30") << 3 << QTime(0, 30) << june << false;
    // The evening day hours of edition 14 depend on the date. At 16:00 the day fee starts to apply
    // with 1 October, and at 19:00 with 1 April, so each pair of rows differs by a single day
    // around the change.
    QTest::newRow("14 at 16:00 on 30 September") << 14 << QTime(16, 0) << QDate(2026, 9, 30) << false;
    QTest::newRow("14 at 16:00 on 1 October") << 14 << QTime(16, 0) << QDate(2026, 10, 1) << true;
    QTest::newRow("14 at 19:00 on 1 April") << 14 << QTime(19, 0) << QDate(2026, 4, 1) << true;
    QTest::newRow("14 at 19:00 on 31 March") << 14 << QTime(19, 0) << QDate(2026, 3, 31) << false;
    QTest::newRow("14 at 14:00") << 14 << QTime(14, 0) << june << false;
    // clang-format on
}

void tst_outdoor_fees::consultationFeeByHour()
{
    QFETCH(int, edition);
    QFETCH(QTime, time);
    QFETCH(QDate, date);
    QFETCH(bool, dayFee);
    const auto &hours = outdoorRules(edition).consultationHours;
    QCOMPARE(core::chargesDayFee(hours, time, date), dayFee);
    // No last visit is passed, so the 7 validity days cannot waive the fee and the hours alone
    // choose between 200 and 300. This also checks that consultationFee agrees with chargesDayFee
    // on the same hours.
    const Money fee = core::consultationFee(
        Money::whole(200), Money::whole(300), hours, time, date, std::nullopt, 7);
    QCOMPARE(fee, Money::whole(dayFee ? 200 : 300));
}

void tst_outdoor_fees::labDoctorVisitFee_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("dayFee");

    QTest::newRow("00:00") << QTime(0, 0) << true;
    // The split is the reverse of the consultation rows: 08:59 gives the day fee of 200 here,
    // while edition 1 gives the night fee at that minute.
    QTest::newRow("08:59") << QTime(8, 59) << true;
    QTest::newRow("09:00") << QTime(9, 0) << false;
    QTest::newRow("15:30") << QTime(15, 30) << false;
    QTest::newRow("23:59") << QTime(23, 59) << false;
}

// The lab's cash desk charges the doctor's Fees early and NightFees from nine, whatever edition.
void tst_outdoor_fees::labDoctorVisitFee()
{
    QFETCH(QTime, time);
    QFETCH(bool, dayFee);
    QCOMPARE(core::labDoctorVisitFee(Money::whole(200), Money::whole(300), time),
             Money::whole(dayFee ? 200 : 300));
}

void tst_outdoor_fees::registrationFeeByBand_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("fee");

    // Each band is held by its first and last minute. The last minute belongs to the band: 14:35
    // still costs 75 and 14:36 is back to 50 until 15:00, and 20:30 costs 50 while 20:31 costs 75.
    const QList<std::pair<QTime, int>> bands{
        {QTime(0, 0), 100},
        {QTime(5, 59), 100},
        {QTime(6, 0), 75},
        {QTime(7, 59), 75},
        {QTime(8, 0), 50},
        {QTime(13, 59), 50},
        {QTime(14, 0), 75},
        {QTime(14, 35), 75},
        {QTime(14, 36), 50},
        {QTime(14, 59), 50},
        {QTime(15, 0), 75},
        {QTime(16, 59), 75},
        {QTime(17, 0), 50},
        {QTime(20, 30), 50},
        {QTime(20, 31), 75},
        {QTime(23, 59), 75},
    };
    // Editions 1 and 101 share the same bands, so the 16 times give 32 rows. The time is part of
    // the row name to tell a failure apart.
    for (const int edition : {1, 101}) {
        for (const auto &[time, fee] : bands) {
            QTest::addRow("%d at %s", edition, qPrintable(time.toString(u"HH:mm"_s)))
                << edition << time << fee;
        }
    }
    // Edition 15 has one fee for the whole day: 50 at 03:00 and at 21:00, where the bands would
    // give 100 and 75. Editions 2 and 14 have no registration fee, so they expect 0 even with the
    // charge switched on.
    QTest::newRow("15 at 03:00") << 15 << QTime(3, 0) << 50;
    QTest::newRow("15 at 21:00") << 15 << QTime(21, 0) << 50;
    QTest::newRow("2 at 10:00") << 2 << QTime(10, 0) << 0;
    QTest::newRow("14 at 03:00") << 14 << QTime(3, 0) << 0;
}

void tst_outdoor_fees::registrationFeeByBand()
{
    QFETCH(int, edition);
    QFETCH(QTime, time);
    QFETCH(int, fee);
    const auto rule = core::edition(edition).outdoor.registrationFee;
    QCOMPARE(core::getRegistrationFees(rule, fees, time), Money::whole(fee));
    // The shared fees are constant, so the switch is turned off on a copy. With it off the fee is
    // zero in whatever band the time falls.
    core::RegistrationFees notCharged = fees;
    notCharged.charged = false;
    QCOMPARE(core::getRegistrationFees(rule, notCharged, time), Money());
}

void tst_outdoor_fees::validityDays_data()
{
    QTest::addColumn<int>("daysBefore");
    QTest::addColumn<double>("validDays");
    QTest::addColumn<bool>("within");

    // The day count must be strictly less than the validity: 6 < 7 is within, 7 < 7 is not. The
    // day of the last visit counts as the first, so 7 days cover that day and the six after it.
    QTest::newRow("6 days of 7") << 6 << 7.0 << true;
    QTest::newRow("7 days of 7") << 7 << 7.0 << false;
    // With a validity of 0 even a second visit on the same day is paid, because 0 < 0 is false. A
    // last visit dated one day after this one gives -1 < 0 and so counts as within.
    QTest::newRow("same day, no validity") << 0 << 0.0 << false;
    QTest::newRow("a later date, no validity") << -1 << 0.0 << true;
}

void tst_outdoor_fees::validityDays()
{
    QFETCH(int, daysBefore);
    QFETCH(double, validDays);
    QFETCH(bool, within);
    const QDate visit(2026, 6, 15);
    const QDate last = visit.addDays(-daysBefore);
    QCOMPARE(core::withinValidity(visit, last, validDays), within);
    // Default hours at 10:00 give the day fee, so a visit outside the validity costs 200. Within
    // the validity the fee is zero and not merely reduced.
    const Money fee = core::consultationFee(
        Money::whole(200), Money::whole(300), {}, QTime(10, 0), visit, last, validDays);
    QCOMPARE(fee, within ? Money() : Money::whole(200));
}

void tst_outdoor_fees::registrationFeeOfTheLine_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("daysSinceLast"); // -1: no qualifying visit
    QTest::addColumn<int>("fee");

    // clang-format off
    QTest::newRow("1, first visit at 10:00: fee and file charge") << 1 << QTime(10, 0) << -1 << 70;
    QTest::newRow("1, revisit in validity at 10:00") << 1 << QTime(10, 0) << 3 << 0;
    // Validity waives only the normal fee. Three days after the last visit edition 1 charges
    // nothing at 10:00, but at 21:00 the evening fee of 75 is still due.
    QTest::newRow("1, revisit in validity at 21:00") << 1 << QTime(21, 0) << 3 << 75;
    QTest::newRow("1, revisit after validity at 21:00") << 1 << QTime(21, 0) << 9 << 75;
    QTest::newRow("1, revisit after validity at 10:00") << 1 << QTime(10, 0) << 9 << 50;
    // The file charge does not depend on the registration fee: edition 2 has no such fee, yet a
    // first visit costs 20 and a revisit nothing.
    QTest::newRow("2, first visit: file charge alone") << 2 << QTime(10, 0) << -1 << 20;
    QTest::newRow("2, revisit: nothing") << 2 << QTime(10, 0) << 9 << 0;
    // Edition 15 charges the normal fee at 03:00 too, so validity makes this hour free, unlike the
    // evening row of edition 1.
    QTest::newRow("15, revisit in validity at 03:00") << 15 << QTime(3, 0) << 1 << 0;
    QTest::newRow("dental desk, first visit at 21:00: the file charge alone") << dentalDesk << QTime(21, 0) << -1 << 20;
    QTest::newRow("10, revisit after validity at 21:00: nothing") << 10 << QTime(21, 0) << 9 << 0;
    // clang-format on
}

void tst_outdoor_fees::registrationFeeOfTheLine()
{
    QFETCH(int, edition);
    QFETCH(QTime, time);
    QFETCH(int, daysSinceLast);
    QFETCH(int, fee);
    const QDate visit(2026, 6, 15);
    // A negative count becomes an absent date, which is what makes the visit a first one and adds
    // the file charge. These rows therefore cannot express a last visit in the future.
    const std::optional<QDate> last =
        daysSinceLast < 0 ? std::nullopt : std::optional(visit.addDays(-daysSinceLast));
    const auto rule = outdoorRules(edition).registrationFee;
    QCOMPARE(core::registrationFeeDue(rule, fees, time, visit, last), Money::whole(fee));
}

void tst_outdoor_fees::typeLetters()
{
    // Codes outside the known ones give an empty text and not an error, tested below, between and
    // above them. Letters are not unique: 0 and 1 share one, as do 2 and 6, so a letter cannot be
    // turned back into its code.
    const QList<std::pair<int, QString>> letters{
        {-1, {}},
        {0, u"P"_s},
        {1, u"P"_s},
        {2, u"O"_s},
        {3, u"D"_s},
        {4, u"I"_s},
        {5, u"E"_s},
        {6, u"O"_s},
        {7, u"R"_s},
        {8, {}},
        {9, {}},
        {10, u"V"_s},
        {11, {}},
        {12, {}},
    };
    for (const auto &[kind, letter] : letters)
        QCOMPARE(core::getTypeOfBill(kind), letter);
}

// The consultation desk: the doctor's day fee from 09:00 to 23:59 in every edition, and a
// registration fee by band in editions 1 and 101 only, free in normal hours within the validity
// days of the last qualifying visit, without the file charge and whatever the outdoor switch.
void tst_outdoor_fees::consultationDeskFees_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QDate>("visit");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("doctorFee");
    QTest::addColumn<int>("registrationFee");

    const QDate first(2026, 3, 1); // the last qualifying visit of the validity rows
    // clang-format off
    QTest::newRow("1 at 08:59: night fee, no validity") << 1 << QDate(2026, 6, 15) << QTime(8, 59) << 300 << 50;
    QTest::newRow("1 at 09:00") << 1 << QDate(2026, 6, 15) << QTime(9, 0) << 200 << 50;
    QTest::newRow("1 at 23:59") << 1 << QDate(2026, 6, 15) << QTime(23, 59) << 200 << 75;
    QTest::newRow("101 at 08:59: not its desk's hours") << 101 << QDate(2026, 6, 15) << QTime(8, 59) << 300 << 50;
    // At 17:00 the outdoor rules of edition 101 already charge the night fee. The consultation
    // desk still charges the day fee, so the two sets of hours must stay separate.
    QTest::newRow("101 at 17:00") << 101 << QDate(2026, 6, 15) << QTime(17, 0) << 200 << 50;
    QTest::newRow("5 at 02:00: no registration fee") << 5 << QDate(2026, 6, 15) << QTime(2, 0) << 300 << 0;
    // Six days after 1 March is 7 March, and 6 < 7 makes the registration free. The next row is 8
    // March, where 7 < 7 fails and 50 is due. The doctor's fee of 200 is charged in both.
    QTest::newRow("1, 7th day at 10:00: free") << 1 << first.addDays(6) << QTime(10, 0) << 200 << 0;
    QTest::newRow("1, 8th day at 10:00: paid") << 1 << first.addDays(7) << QTime(10, 0) << 200 << 50;
    QTest::newRow("1, 7th day at 02:00: night fee") << 1 << first.addDays(6) << QTime(2, 0) << 300 << 100;
    // clang-format on
}

void tst_outdoor_fees::consultationDeskFees()
{
    QFETCH(int, edition);
    QFETCH(QDate, visit);
    QFETCH(QTime, time);
    QFETCH(int, doctorFee);
    QFETCH(int, registrationFee);
    QCOMPARE(core::consultationFee(
                 Money::whole(200), Money::whole(300), {}, time, visit, std::nullopt, 0),
             Money::whole(doctorFee));
    // The outdoor switch is off on purpose: the fees expected below are still charged, so this
    // function must not read it as getRegistrationFees does.
    core::RegistrationFees notForOutdoor = fees;
    notForOutdoor.charged = false;
    // The month decides whether there was an earlier visit, so a new row dated in March gets 1
    // March as its last visit. The June rows have none and still expect 50, not 70, as no file
    // charge is added here.
    const std::optional<QDate> last =
        visit.month() == 3 ? std::optional(QDate(2026, 3, 1)) : std::nullopt;
    const auto rule = core::edition(edition).consultation.registrationFee;
    QCOMPARE(core::consultationRegistrationFeeDue(rule, notForOutdoor, time, visit, last),
             Money::whole(registrationFee));
}

void tst_outdoor_fees::olderFormsFourBands_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("daysSinceLast"); // -1: no paid visit
    QTest::addColumn<int>("nightFee");
    QTest::addColumn<int>("fee");

    // clang-format off
    QTest::newRow("05:59 night") << QTime(5, 59) << -1 << 100 << 100;
    QTest::newRow("06:00 morning") << QTime(6, 0) << -1 << 100 << 75;
    QTest::newRow("07:59 morning") << QTime(7, 59) << -1 << 100 << 75;
    QTest::newRow("08:00 normal") << QTime(8, 0) << -1 << 100 << 50;
    // The same minute costs 75 under the bands of edition 1. Four bands leave out the afternoon
    // ones, so normal hours run from 08:00 to 20:30.
    QTest::newRow("14:00 normal, no afternoon band") << QTime(14, 0) << -1 << 100 << 50;
    QTest::newRow("20:30 normal") << QTime(20, 30) << -1 << 100 << 50;
    QTest::newRow("20:31 evening") << QTime(20, 31) << -1 << 100 << 75;
    QTest::newRow("follow-up in validity at 10:00") << QTime(10, 0) << 6 << 100 << 0;
    QTest::newRow("follow-up in validity at 22:00") << QTime(22, 0) << 6 << 100 << 75;
    // Free although 03:00 is in the night band: the waiver depends on the amount being equal to
    // the normal fee of 50, not on the hour. With a night fee of 100 a visit at such an hour is
    // charged in spite of validity.
    QTest::newRow("follow-up at 03:00, night fee the normal one") << QTime(3, 0) << 0 << 50 << 0;
    QTest::newRow("follow-up after validity at 10:00") << QTime(10, 0) << 7 << 100 << 50;
    // clang-format on
}

// The older receipt forms' registration fee: four bands, whatever the company's switch, and no
// file charge for a first visit.
void tst_outdoor_fees::olderFormsFourBands()
{
    QFETCH(QTime, time);
    QFETCH(int, daysSinceLast);
    QFETCH(int, nightFee);
    QFETCH(int, fee);
    core::RegistrationFees notCharged = fees;
    notCharged.charged = false;
    // The night fee comes from the row, so that one row can set it equal to the normal fee.
    notCharged.night = Money::whole(nightFee);
    const QDate visit(2026, 6, 15);
    const std::optional<QDate> last =
        daysSinceLast < 0 ? std::nullopt : std::optional(visit.addDays(-daysSinceLast));
    QCOMPARE(core::consultationRegistrationFeeDue(
                 core::RegistrationFeeRule::FourBands, notCharged, time, visit, last),
             Money::whole(fee));
}

HOSPITAL_TEST(tst_outdoor_fees)
#include "tst_outdoor_fees.moc"
