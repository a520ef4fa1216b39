/*
 * Fills a hospital database with invented, repeatable rows for benchmarks and describes what it
 * holds. hospitalOf() obtains the database; if it must be filled, the generator writes masters,
 * outdoor and lab visits, stays and vouchers, and the description is stored beside them for later
 * runs. The order matters, because later steps pick from beds, equipment and registrations that
 * earlier ones left in the generator's fields. Values come from one seeded random stream, reseeded
 * for busy-day rows, so an added, dropped or moved draw changes the rows after it.
 */
#include "generator.h"

#include "bench_support.h"
#include "bulk_insert.h"

#include <app/database.h>
#include <core/text/date_parts.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>

#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <cmath>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;
using namespace platform;

namespace bench {

QString phoneOf(qint64 registration)
{
    // 7919 is prime to 10^9, so every registration gets a number of its own.
    const qint64 digits = (registration * 7919 + 12345) % 1000000000;
    // The result has ten digits, a 9 and the remainder padded to nine. Registration 1 gives 7919 +
    // 12345 = 20264 and so 9000020264.
    return u"9"_s + QString::number(digits).rightJustified(9, u'0');
}

namespace {

// The financial year (April to March) a date belongs to, by its label.
int financialYear(const QDate &date)
{
    // 31 March 2025 belongs to 2024 and 1 April 2025 to 2025.
    return date.month() >= 4 ? date.year() : date.year() - 1;
}

QString two(int value)
{
    // Pads to two digits, so 7 becomes 07; a longer number is left as it is.
    return QString::number(value).rightJustified(2, u'0');
}

// Serial numbers that restart in every financial year.
class YearlySerials
{
public:
    // The hash creates a missing year with 0, so the first number of each year is 1. An instance
    // must outlive the chunks of rows it numbers, or the numbers would start again within a year.
    QString next(int year) { return QString::number(++m_last[year]); }

private:
    // The last number handed out, by financial year.
    QHash<int, qint64> m_last;
};

// The upper limit on the visits of the one frequent patient, and the divisor that spaces them out.
constexpr int frequentVisitCount = 200;

// The address of the visit or stay so many-th, one of so many streets (by default as many as
// the registrations draw theirs from). Drawn without the random numbers, which the rest of the
// rows follow.
QString streetOf(qint64 i, qint64 streets)
{
    // Counts round the streets: with 500 of them, index 499 gives STREET 500 and index 500 gives
    // STREET 1 again. The number of streets must not be zero.
    return u"STREET %1"_s.arg(i % streets + 1);
}

// The prescription rows of the visits that have one: check-ups, a test, two findings, two or
// three medicines and the follow-up row of the visit; diagnoses and advice once per patient,
// under the first visit's code.
class Prescriptions
{
public:
    using Between = std::function<int(int, int)>;

    // Each list names the six shared columns first and then the table's own. add() builds its rows
    // in the same order, so a column added here needs its value at the same place there.
    explicit Prescriptions(const QSqlDatabase &db)
        : m_checkups(
            db, u"presDailyCheckup"_s, columns({u"DailyCheckUpCode"_s, u"Result"_s, u"slNo"_s}))
        , m_tests(
              db, u"presTest"_s, columns({u"TestCode"_s, u"Result"_s, u"DiagCode"_s, u"SlNo"_s}))
        , m_examinations(db,
                         u"presExamination"_s,
                         columns({u"ExMainCode"_s,
                                  u"ExSubCode"_s,
                                  u"ExaminationCode"_s,
                                  u"FromWhen"_s,
                                  u"SlNo"_s}))
        , m_medicines(db,
                      u"presMedicine"_s,
                      columns({u"MedicineCode"_s,
                               u"WhenToTakeCode"_s,
                               u"Days"_s,
                               u"TotalMedicine"_s,
                               u"SlNo"_s}))
        , m_followUp(
              db,
              u"presOther"_s,
              columns(
                  {u"ShowDateDay"_s, u"ShowDateMonth"_s, u"ShowDateYear"_s, u"ShowDaysAfter"_s}))
        , m_diagnoses(db, u"presDiagnosis"_s, columns({u"DiagCode"_s, u"SlNo"_s}))
        , m_advice(db, u"presAdvice"_s, columns({u"AdviceCode"_s, u"SlNo"_s}))
    {}

    // Writes 10 or 11 rows for a visit, depending on the medicines drawn, and two more for a first
    // visit. The values come through the generator's own random numbers, so the number of draws
    // made here shifts everything drawn after the prescription.
    void add(const QString &visit,
             const QString &first,
             const core::DateParts &date,
             const Between &between)
    {
        // These values fill the six columns that columns() puts in front, in that order.
        const QVariantList stamp{visit, date.day, date.month, date.year, u"ADMIN"_s, u"1"_s};
        for (int i = 1; i <= 4; ++i)
            m_checkups.add(
                stamp + QVariantList{QString::number(i), QString::number(between(60, 140)), i});
        m_tests.add(stamp + QVariantList{QString::number(between(1, 200)), u"NORMAL"_s, u"1"_s, 1});
        for (int i = 1; i <= 2; ++i)
            m_examinations.add(stamp
                               + QVariantList{QString::number(between(1, 3)),
                                              QString::number(between(1, 6)),
                                              QString::number(between(1, 20)),
                                              u"SINCE 2 DAYS"_s,
                                              i});
        // The number of medicines is drawn once, in the loop's initializer; drawing it in the
        // condition would change the limit on each pass.
        for (int i = 1, lines = between(2, 3); i <= lines; ++i) {
            // Kept in a variable because the total depends on it: 7 days mean 14 pieces, two a
            // day.
            const int days = between(3, 10);
            m_medicines.add(stamp
                            + QVariantList{QString::number(between(1, 50)),
                                           QString::number(between(1, 5)),
                                           days,
                                           2 * days,
                                           i});
        }
        m_followUp.add(stamp + QVariantList{u""_s, u""_s, u""_s, between(3, 10)});
        // Only a visit that is its patient's first gets past this point. Return visits therefore
        // never add a second set of diagnosis and advice rows for the same patient.
        if (visit != first)
            return;
        const QVariantList patient{first, date.day, date.month, date.year, u"ADMIN"_s, u"1"_s};
        m_diagnoses.add(patient + QVariantList{QString::number(between(1, 30)), 0});
        m_advice.add(patient + QVariantList{QString::number(between(1, 10)), 1});
    }

    // Flushes all seven tables and returns the rows written to them together. It has to run before
    // the surrounding transaction commits; rows still pending would otherwise be written by the
    // destructors, after the commit.
    qint64 finish()
    {
        qint64 rows = 0;
        for (auto *insert : {&m_checkups,
                             &m_tests,
                             &m_examinations,
                             &m_medicines,
                             &m_followUp,
                             &m_diagnoses,
                             &m_advice}) {
            // written() leaves out pending rows, so the flush has to come before the sum.
            insert->finish();
            rows += insert->written();
        }
        return rows;
    }

private:
    // Static, because it is called while the members are still being initialised and must not
    // touch any of them.
    static QStringList columns(const QStringList &own)
    {
        return QStringList{u"PatientCode"_s,
                           u"DateDay"_s,
                           u"DateMonth"_s,
                           u"DateYear"_s,
                           u"UserName"_s,
                           u"UserCode"_s}
               + own;
    }

    BulkInsert m_checkups;
    BulkInsert m_tests;
    BulkInsert m_examinations;
    BulkInsert m_medicines;
    BulkInsert m_followUp;
    BulkInsert m_diagnoses;
    BulkInsert m_advice;
};

// The current year and the days of a hospital of the size, which do not depend on its rows.
GeneratedHospital daysOf(const HospitalSize &size)
{
    // With firstYear 2020 and years 5 the current year is 2024 and the busy day is 16 June 2024.
    // Both days lie after 1 April, so they belong to the last financial year generated.
    GeneratedHospital days;
    const int current = size.firstYear + size.years - 1;
    days.currentYear = QString::number(current);
    days.busyDay = QDate(current, 6, 16);
    days.typicalDay = QDate(current, 7, 15);
    return days;
}

// Writes one hospital in a single pass. The fields carry state from one step to the next, so an
// instance is meant for one run() only: a second would number its registrations onwards and append
// the beds and equipment again.
class Generator
{
public:
    // The seed is fixed, so the same size repeats the same sequence of draws. The dates run from 1
    // April of the first year to 31 March after the last, both included: 2020 and 5 years end on
    // 31 March 2025.
    Generator(const QSqlDatabase &db, const HospitalSize &size)
        : m_db(db)
        , m_size(size)
        , m_random(20260615)
        , m_first(size.firstYear, 4, 1)
        , m_last(size.firstYear + size.years, 3, 31)
    {}

    GeneratedHospital run()
    {
        // Has to come first: dayOf() and notBusy() compare with the busy day set here, and the
        // assignment also resets the row count.
        m_result = daysOf(m_size);
        // Fills m_beds and m_equipment, which indoor() indexes without checking whether they are
        // empty.
        masters();
        clinicalMasters();
        // Runs before the lab visits, because those pick their registration numbers from the ones
        // created here.
        outdoor(u"OutDoor"_s, u"OutDoorProc"_s, u"OutDoorProcBill"_s, m_size.outdoorVisits, false);
        outdoor(u"OutDoorInvestigationOnly"_s,
                u"OutDoorProcInvestigationOnly"_s,
                u"OutDoorProcBillInvestigationOnly"_s,
                qint64(double(m_size.outdoorVisits) * m_size.labShare),
                true);
        // Needs the beds and equipment from masters(), and draws from the random stream where the
        // lab visits left it.
        indoor();
        vouchers();
        return m_result;
    }

private:
    // Both ends are included; bounded() leaves out its upper end, hence the + 1. The low end must
    // not exceed the high one.
    int between(int low, int high) { return int(m_random.bounded(low, high + 1)); }
    // True for about a share p of the calls. Each call uses up a draw whatever the answer, so
    // where a condition short-circuits before it, the stream moves differently.
    bool chance(double p) { return m_random.generateDouble() < p; }
    // A multiple of the step, with half a unit added in about one case of twenty. fee(80, 1500,
    // 10) draws 8 to 150 and multiplies by 10, so the largest result is 1500.5, just over the
    // stated limit. The limits should be multiples of the step, since the divisions drop
    // remainders.
    double fee(int low, int high, int step)
    {
        double amount = double(between(low / step, high / step) * step);
        if (chance(0.05))
            amount += 0.5;
        return amount;
    }
    // The day of the i-th of `count` rows: the first `reserved` fall on the busy day, the others
    // are spread evenly over the other days of the years.
    QDate dayOf(qint64 i, qint64 count, qint64 reserved) const
    {
        if (i < reserved)
            return m_result.busyDay;
        // The share starts at 0 and stays below 1, so the offset never passes the last day. With
        // 1000 rows, 100 of them reserved, and 365 days, row 100 falls on day 0 and row 999 on 899
        // / 900 * 365 = 364.6, cut to day 364, the last one.
        const double share = double(i - reserved) / double(std::max<qint64>(1, count - reserved));
        const QDate day = m_first.addDays(qint64(share * double(m_first.daysTo(m_last) + 1)));
        // Dates rise with the row number, apart from the reserved rows that come first.
        return notBusy(day);
    }
    // Rows of the spread never fall on the busy day: a date derived from one moves to the next.
    QDate notBusy(const QDate &day) const { return day == m_result.busyDay ? day.addDays(1) : day; }
    // Each row of the busy day draws its values from a stream of its own (by kind of row and
    // number), so that the busy day holds the same rows in every size.
    enum class Kind { Visit, LabVisit, Stay, Voucher };
    // To be called before the row's first draw; anything drawn earlier would still come from the
    // previous row's stream. Nothing restores the old stream afterwards, so the rows behind the
    // last reseeded one go on from its stream.
    void reseedForBusyDay(Kind kind, qint64 i)
    {
        // Kinds start 1000003 apart, so two kinds do not share a seed while the row numbers stay
        // below that. Lab visit 5 gets 20260615 + 1000003 + 5 = 21260623. Reordering the
        // enumerators would change the rows of the busy day.
        m_random.seed(quint32(20260615 + 1000003 * int(kind) + i));
    }
    // Only right after finish(), and once per inserter: pending rows are not yet in written(), and
    // a second call would add the same rows again.
    void count(const BulkInsert &insert) { m_result.rows += insert.written(); }

    void masters();
    void outdoor(const QString &visitTable,
                 const QString &headerTable,
                 const QString &lineTable,
                 qint64 visits,
                 bool lab);
    void indoor();
    void vouchers();
    void clinicalMasters();

    QSqlDatabase m_db;
    HospitalSize m_size;
    // The one source of randomness for all steps, shared also with Prescriptions through a
    // callback.
    QRandomGenerator m_random;
    QDate m_first;
    QDate m_last;
    // Filled as the steps run; rows and frequentVisits are running counts, and frequentVisits also
    // steers which visits are frequent.
    GeneratedHospital m_result;

    // A bed with the rates of its room, kept in memory so that stay charges can be worked out
    // without reading the tables back.
    struct Bed
    {
        QString code;
        double rate;
        double nursing;
        double doctor;
    };
    // In the order of the bed codes, so index 0 is bed 1. Not changed after masters(), which lets
    // indoor() hold references into it.
    QList<Bed> m_beds;
    QStringList m_equipment;
    // The highest registration number given out. Numbers run from 1 without gaps, so any value
    // from 1 up to this one exists.
    qint64 m_registrations = 0;
    QStringList m_firstVisits; // the first visit's code of each outdoor patient
    // The first visit's code of the frequent patient. It is kept out of m_firstVisits, so ordinary
    // return visits are never assigned to that patient.
    QString m_frequentFirst;
};

// The masters a prescription names: check-ups, tests, diagnoses, advice, examinations and
// medicines.
void Generator::clinicalMasters()
{
    db::Transaction transaction(m_db);
    // Writes codes 1 to rows with a name made from the pattern. The short name is the first ten
    // characters, so MEDICINE 12 becomes MEDICINE 1 and short names are not unique.
    const auto codeAndName = [this](const QString &table, int rows, const QString &name) {
        BulkInsert insert(m_db, table, {u"Code"_s, u"Name"_s, u"ShortName"_s, u"SlNo"_s});
        for (int i = 1; i <= rows; ++i)
            insert.add({QString::number(i), name.arg(i), name.arg(i).left(10), i});
        insert.finish();
        count(insert);
    };
    // The row counts here match the ranges Prescriptions draws its codes from: 4 check-ups, 30
    // diagnoses, 10 advice texts, 3, 6 and 20 examination codes, 50 medicines and 5 times. Raising
    // a range there without adding rows here would leave prescriptions naming codes that have no
    // master.
    codeAndName(u"DailyCheckup"_s, 4, u"CHECK %1"_s);
    codeAndName(u"Diagnosis"_s, 30, u"DIAGNOSIS %1"_s);
    codeAndName(u"Advice"_s, 10, u"ADVICE %1"_s);
    codeAndName(u"ExaminationMaster"_s, 3, u"EXAMINATION %1"_s);
    codeAndName(u"ExaminationSubMaster"_s, 6, u"SUB %1"_s);
    codeAndName(u"ExaminationActual"_s, 20, u"FINDING %1"_s);
    codeAndName(u"Medicine"_s, 50, u"MEDICINE %1"_s);
    codeAndName(u"MedicineProcessWhen"_s, 5, u"TIMES %1"_s);
    transaction.commit();
}

void Generator::masters()
{
    // One transaction spans all masters. The inserters live in the inner block, so they are
    // finished and destroyed before the commit below.
    db::Transaction transaction(m_db);
    {
        BulkInsert years(m_db,
                         u"TakeYear"_s,
                         {u"YearOfOperation"_s,
                          u"StartDate"_s,
                          u"StartMonth"_s,
                          u"StartYear"_s,
                          u"EndDate"_s,
                          u"EndMonth"_s,
                          u"EndYear"_s});
        // One row per financial year: 2024 runs from 01 04 2024 to 31 03 2025.
        for (int y = m_size.firstYear; y < m_size.firstYear + m_size.years; ++y) {
            years.add({QString::number(y),
                       u"01"_s,
                       u"04"_s,
                       QString::number(y),
                       u"31"_s,
                       u"03"_s,
                       QString::number(y + 1)});
        }
        years.finish();
        count(years);

        BulkInsert doctors(m_db, u"Doctor"_s, {u"Code"_s, u"Name"_s});
        // Visits and stays draw their doctor from 1 to 60, so this count and those ranges belong
        // together.
        for (int d = 1; d <= 60; ++d)
            doctors.add({QString::number(d), u"DR. DOCTOR %1"_s.arg(d)});
        doctors.finish();
        count(doctors);

        BulkInsert equipment(m_db,
                             u"Equipment"_s,
                             {u"Code"_s,
                              u"Name"_s,
                              u"Amount"_s,
                              u"DailyCharges"_s,
                              u"HourlyCharges"_s,
                              u"FirstTimeExtraCharge"_s,
                              u"FirstTimeExtraAmount"_s});
        for (int e = 1; e <= 20; ++e) {
            // Every fourth item is charged by the hour and the others by the day. E3 costs 375 a
            // day with a first-time extra of 250, E4 50 an hour without one, and E12 50 an hour
            // with one.
            const bool hourly = e % 4 == 0;
            // Remembered for indoor(), which picks the equipment of a stay from this list.
            m_equipment.append(u"E%1"_s.arg(e));
            equipment.add({m_equipment.last(),
                           u"EQUIPMENT %1"_s.arg(e),
                           hourly ? 50.0 : 300.0 + 25 * e,
                           db::yn(!hourly),
                           db::yn(hourly),
                           db::yn(e % 3 == 0),
                           e % 3 == 0 ? 250.0 : 0.0});
        }
        equipment.finish();
        count(equipment);

        BulkInsert wards(m_db, u"RoomType"_s, {u"Code"_s, u"Name"_s});
        BulkInsert rooms(m_db,
                         u"Room"_s,
                         {u"Code"_s,
                          u"Name"_s,
                          u"RoomTypeCode"_s,
                          u"RoomNo"_s,
                          u"Rate"_s,
                          u"NursingRate"_s,
                          u"DoctorRate"_s});
        BulkInsert beds(m_db,
                        u"Bed"_s,
                        {u"Code"_s,
                         u"Name"_s,
                         u"ShortName"_s,
                         u"RoomCode"_s,
                         u"BedNo"_s,
                         u"BedVisible"_s,
                         u"Full"_s,
                         u"Rate"_s});
        BulkInsert automatic(
            m_db, u"AutoEquipmentCharges"_s, {u"RoomTypeCode"_s, u"EquipmentCode"_s, u"SlNo"_s});
        // Both codes run on across wards and rooms, so they are unique in the whole hospital,
        // while RoomNo and BedNo start again at 1 in each ward or room. The first room of ward 2
        // has code 6.
        int roomCode = 0;
        int bedCode = 0;
        // Eight wards of five rooms with six beds each give 40 rooms and 240 beds; indoor()
        // derives the number of open stays from that last figure.
        for (int w = 1; w <= 8; ++w) {
            wards.add({QString::number(w), u"WARD %1"_s.arg(w)});
            for (int r = 1; r <= 5; ++r) {
                ++roomCode;
                // The rate depends on the ward alone. Ward 2 costs 500, with 100 for nursing and
                // 125 for the doctor.
                const double rate = 300.0 + 100 * w;
                rooms.add({QString::number(roomCode),
                           u"ROOM %1"_s.arg(roomCode),
                           QString::number(w),
                           r,
                           rate,
                           rate / 5,
                           rate / 4});
                for (int b = 1; b <= 6; ++b) {
                    ++bedCode;
                    // Keeps the same rates that go into the tables, so the charges of a stay agree
                    // with the master rows of its bed.
                    m_beds.append({QString::number(bedCode), rate, rate / 5, rate / 4});
                    beds.add({m_beds.last().code,
                              u"BED %1"_s.arg(bedCode),
                              u"B%1"_s.arg(bedCode),
                              QString::number(roomCode),
                              b,
                              db::yn(true),
                              db::yn(false),
                              rate});
                }
                if (w == 1)
                    automatic.add({QString::number(roomCode), u"E1"_s, 1});
            }
        }
        // The four inserters fill side by side in the nested loops, each with its own pending
        // rows, so they can only be finished once the loops are done.
        for (auto *insert : {&wards, &rooms, &beds, &automatic}) {
            insert->finish();
            count(*insert);
        }

        BulkInsert rates(
            m_db, u"InvestigationCharges"_s, {u"InvCode"_s, u"DiagCode"_s, u"Amount"_s});
        // Covers each test code from 1 to 200 with each of three diagnosis centres codes, the same
        // ranges the visit lines draw from. Test 10 with code 2 costs 100 + 50 + 40 = 190.
        for (int i = 1; i <= 200; ++i) {
            for (int c = 1; c <= 3; ++c)
                rates.add({QString::number(i), QString::number(c), 100.0 + 5 * i + 20 * c});
        }
        rates.finish();
        count(rates);

        BulkInsert categories(m_db, u"OutDoorCategory"_s, {u"Code"_s, u"Name"_s, u"Free"_s});
        // Only the last category is marked as free.
        for (int c = 1; c <= 5; ++c)
            categories.add({QString::number(c), u"CATEGORY %1"_s.arg(c), db::yn(c == 5)});
        categories.finish();
        count(categories);
    }
    transaction.commit();
}

// Writes the visits of one kind with their header, lines, registration, prescription and refund
// rows. Ordinary visits build up registrations and first visits as they go; lab visits only read
// the registrations and skip the frequent patient, return visits and prescriptions.
void Generator::outdoor(const QString &visitTable,
                        const QString &headerTable,
                        const QString &lineTable,
                        qint64 visits,
                        bool lab)
{
    // Both counters live outside the chunk loop, so numbering goes on across transactions. They
    // are local to the call, so ordinary and lab visits are numbered separately.
    YearlySerials serials;
    YearlySerials refundSerials;
    // 10000 visits give a step of 50. With fewer than 200 visits the step is 1, which makes each
    // visit after the busy day a frequent one.
    const qint64 frequentStep = std::max<qint64>(1, visits / frequentVisitCount);
    // Never more than the visits there are. For lab visits the busy day is reduced by the same
    // share as their total.
    const qint64 busyVisits = std::min(visits,
                                       lab ? qint64(double(m_size.busyDayVisits) * m_size.labShare)
                                           : m_size.busyDayVisits);
    const qint64 chunk = 100000;
    // Each pass commits up to 100000 visits: 250000 take three transactions, the last with 50000.
    // The inserters are created anew in each pass and flushed before its commit.
    for (qint64 start = 0; start < visits; start += chunk) {
        db::Transaction transaction(m_db);
        // add() takes values by position, so this list and the row built further down must be
        // changed together; the same goes for the other inserters here.
        BulkInsert visit(m_db, visitTable, {u"SnoYear"_s,    u"SnoMonth"_s, u"PatientCode"_s,
                                            u"Year"_s,       u"Month"_s,    u"Day"_s,
                                            u"Salutation"_s, u"Name"_s,     u"Age"_s,
                                            u"AgePeriod"_s,  u"Sex"_s,      u"FHName"_s,
                                            u"Add1"_s,       u"RefDr"_s,    u"TimeHr"_s,
                                            u"timeMin"_s,    u"fYear"_s,    u"RegNo"_s,
                                            u"UserCode"_s,   u"UserName"_s, u"OldPatientCode"_s});
        BulkInsert header(m_db,
                          headerTable,
                          {u"SnoYear"_s,
                           u"SnoMonth"_s,
                           u"PatientCode"_s,
                           u"Year"_s,
                           u"Month"_s,
                           u"Day"_s,
                           u"ConDr"_s,
                           u"BillFees"_s,
                           u"fYear"_s,
                           u"UserCode"_s,
                           u"UserName"_s,
                           u"OldPatientCode"_s});
        Prescriptions prescriptions(m_db);
        BulkInsert line(m_db,
                        lineTable,
                        {u"fYear"_s,
                         u"SnoYear"_s,
                         u"PatientCode"_s,
                         u"SlNo"_s,
                         u"ProcCode"_s,
                         u"ProcFees"_s,
                         u"TypeCode"_s,
                         u"DiagCode"_s,
                         u"Year"_s,
                         u"UserCode"_s,
                         u"UserName"_s});
        // Stays empty for lab visits, which register nobody, and then adds nothing to the row
        // count.
        BulkInsert registration(m_db,
                                u"Registration"_s,
                                {u"Code"_s,
                                 u"RegistrationNo"_s,
                                 u"Year"_s,
                                 u"Month"_s,
                                 u"Day"_s,
                                 u"Salutation"_s,
                                 u"Name"_s,
                                 u"Age"_s,
                                 u"Sex"_s,
                                 u"FHName"_s,
                                 u"Add1"_s,
                                 u"fYear"_s,
                                 u"PhoneNo"_s});
        BulkInsert refund(m_db,
                          lab ? u"OutDoorInvestigationOnlyRefund"_s : u"OutDoorRefund"_s,
                          {u"SlNo"_s,
                           u"OPDNo"_s,
                           u"DateDay"_s,
                           u"DateMonth"_s,
                           u"DateYear"_s,
                           u"FYear"_s,
                           u"Amount"_s,
                           u"Remark"_s,
                           u"UserCode"_s,
                           u"PatientCode"_s});
        for (qint64 i = start; i < std::min(visits, start + chunk); ++i) {
            // Busy-day rows come first, so for ordinary visits the registrations and first visits
            // they pick from were created by earlier rows of that day alone, however large the
            // hospital is.
            if (i < busyVisits)
                reseedForBusyDay(lab ? Kind::LabVisit : Kind::Visit, i);
            const QDate day = dayOf(i, visits, busyVisits);
            const int fy = financialYear(day);
            const QString fyText = QString::number(fy);
            // Numbers follow the order of generation, not the date. With 100 visits on the busy
            // day, those take 1 to 100 of the current year and the visits from 1 April of that
            // year go on at 101.
            const QString sno = serials.next(fy);
            const core::DateParts parts = core::dateParts(day);
            // The L keeps lab codes apart from ordinary ones: the first visits are 1 and L1.
            const QString code = (lab ? u"L"_s : QString()) + QString::number(i + 1);
            // About 60 of 100 ordinary visits register a new patient. Lab visits stop at the first
            // operand and use no draw.
            const bool fresh = !lab && chance(0.6);
            QString regNo;
            if (fresh) {
                // The counter is raised before use, so the new number is already included when
                // later visits pick from 1 to the counter.
                regNo = QString::number(++m_registrations);
                registration.add({regNo,
                                  regNo,
                                  parts.year,
                                  parts.month,
                                  parts.day,
                                  u"Mr."_s,
                                  u"PATIENT %1"_s.arg(regNo),
                                  between(1, 90),
                                  u"M"_s,
                                  u"FATHER %1"_s.arg(regNo),
                                  u"STREET %1"_s.arg(between(1, 500)),
                                  fyText,
                                  phoneOf(m_registrations)});
            } else if (m_registrations > 0) {
                // Picks one of the existing registrations. Before the first one exists the branch
                // is skipped and the visit keeps an empty number.
                regNo = QString::number(between(1, int(m_registrations)));
            }
            // A return visit carries the first visit's code of its patient; the frequent patient
            // comes a fixed number of times, spread over the years, with a prescription each time.
            const bool frequent = !lab && i >= busyVisits && (i - busyVisits) % frequentStep == 0
                                  && m_result.frequentVisits < frequentVisitCount;
            // A lab visit keeps its own code here, as does the very first visit of the frequent
            // patient; the branches below only change or record the others.
            QString first = code;
            // The order of the cases matters: a frequent visit goes back to the one fixed patient,
            // a visit without a new registration to a random earlier patient, and any other
            // ordinary visit starts a patient of its own. The last case also covers a return visit
            // when there is no patient yet.
            if (frequent && m_result.frequentVisits > 0)
                first = m_frequentFirst;
            else if (!lab && !frequent && !fresh && !m_firstVisits.isEmpty())
                first = m_firstVisits.at(between(0, int(m_firstVisits.size()) - 1));
            else if (!lab && !frequent)
                m_firstVisits.append(code);
            if (frequent) {
                // The old count is tested, so only the first frequent visit stores its code as the
                // one later visits refer to. The count must change after the choice of first
                // above, which relies on it still being 0 for that visit.
                if (m_result.frequentVisits++ == 0)
                    m_frequentFirst = code;
                // Overwritten each time, so the description ends up with the latest frequent
                // visit, the one with the longest history behind it.
                m_result.frequentVisit = code;
            }
            // Frequent visits get a prescription without a draw; of the other ordinary visits
            // about one in five gets one.
            if (frequent || (!lab && chance(0.2)))
                prescriptions.add(
                    code, first, parts, [this](int low, int high) { return between(low, high); });
            // Drawn once and used twice, so the visit and its header name the same doctor.
            const QString doctor = QString::number(between(1, 60));
            visit.add({sno,
                       sno,
                       code,
                       parts.year,
                       parts.month,
                       parts.day,
                       u"Mr."_s,
                       u"PATIENT %1"_s.arg(code),
                       between(1, 90),
                       u"Years"_s,
                       u"M"_s,
                       u"FATHER"_s,
                       streetOf(i, m_size.addressLines),
                       doctor,
                       between(8, 20),
                       between(0, 59),
                       fyText,
                       regNo,
                       u"1"_s,
                       u"ADMIN"_s,
                       first});
            double total = 0;
            int slNo = 0;
            // Adds a line and its amount to the total in one step, so the header written later
            // agrees with its lines. Captures by reference, because the total and the line number
            // belong to the current visit and start again with the next.
            const auto addLine = [&](int type, double amount) {
                total += amount;
                line.add({fyText,
                          sno,
                          code,
                          ++slNo,
                          QString::number(between(1, 200)),
                          amount,
                          type,
                          QString::number(between(1, 3)),
                          parts.year,
                          u"1"_s,
                          u"ADMIN"_s});
            };
            // A lab visit has one to three lines of type 4. An ordinary visit has at least one
            // line, of type 3 or 1, and up to three more, so no header is written without lines.
            if (lab) {
                for (int n = between(1, 3); n > 0; --n)
                    addLine(4, fee(80, 1500, 10));
            } else {
                addLine(chance(0.75) ? 3 : 1, fee(100, 500, 50));
                // Only a visit that also wrote a registration row gets the type 7 line, of 20 or
                // 50.
                if (fresh)
                    addLine(7, chance(0.5) ? 20.0 : 50.0);
                if (chance(0.3))
                    addLine(4, fee(80, 1500, 10));
                if (chance(0.05))
                    addLine(chance(0.5) ? 10 : 2, fee(50, 300, 10));
            }
            // Written after the lines, since the total is complete only now. Lines of 300, 50 and
            // 120.5 give a header of 470.5.
            header.add({sno,
                        sno,
                        code,
                        parts.year,
                        parts.month,
                        parts.day,
                        doctor,
                        total,
                        fyText,
                        u"1"_s,
                        u"ADMIN"_s,
                        first});
            // About one visit in a hundred gets half its total back, rounded down: 470.5 gives
            // 235. Refunds have numbers of their own in each year.
            if (chance(0.01)) {
                refund.add({refundSerials.next(fy),
                            sno,
                            parts.day,
                            parts.month,
                            parts.year,
                            fyText,
                            std::floor(total / 2),
                            u"RETURNED"_s,
                            u"1"_s,
                            code});
            }
        }
        // Flushed inside the transaction; the batches still pending would otherwise go in after
        // the commit, when the inserters are destroyed.
        for (auto *insert : {&visit, &header, &line, &registration, &refund}) {
            insert->finish();
            count(*insert);
        }
        // Flushes the seven prescription tables and counts them, so it too has to stay before the
        // commit.
        m_result.rows += prescriptions.finish();
        transaction.commit();
    }
}

// Writes the stays with their bed rows, bills, receipts, refunds, equipment and medicine dues,
// then marks the beds of open stays as full. Amounts hang together: the bills decide the receipts,
// and the refunds return what the receipts took too much.
void Generator::indoor()
{
    // Four separate series, all kept outside the chunk loop so that they run on from one
    // transaction to the next.
    YearlySerials ipd;
    YearlySerials bills;
    YearlySerials receipts;
    YearlySerials refunds;
    // Unlike the yearly series this number never starts again, so it is unique across the years.
    qint64 medicineCode = 0;
    const qint64 stays = m_size.stays;
    // The last stays are still in, one on each bed.
    const qint64 openFrom = std::max<qint64>(0, stays - m_beds.size() / 2);
    // The same scheme as for the visits, with smaller transactions.
    const qint64 chunk = 20000;
    for (qint64 start = 0; start < stays; start += chunk) {
        db::Transaction transaction(m_db);
        BulkInsert stay(m_db,
                        u"Indoor"_s,
                        {u"Code"_s,        u"IPDNo"_s,        u"Name"_s,          u"Salutation"_s,
                         u"FHName"_s,      u"Age"_s,          u"Sex"_s,           u"Add1"_s,
                         u"DateAdmDate"_s, u"DateAdmMonth"_s, u"DateAdmYear"_s,   u"AdmTimeHr"_s,
                         u"AdmTimeMin"_s,  u"DateDiscDate"_s, u"DateDiscMonth"_s, u"DateDiscYear"_s,
                         u"DiscTimeHr"_s,  u"DiscTimeMin"_s,  u"ProvDiag"_s,      u"RefCode"_s,
                         u"Room"_s,        u"Bed"_s,          u"Year"_s,          u"UserCode"_s,
                         u"UserName"_s});
        BulkInsert stayRows(
            m_db,
            u"RoomCharges"_s,
            {u"PatientCode"_s,    u"RoomCode"_s,     u"SlNo"_s,          u"DateInDate"_s,
             u"DateInMonth"_s,    u"DateInYear"_s,   u"TimeInHr"_s,      u"TimeInMin"_s,
             u"DateOutDate"_s,    u"DateOutMonth"_s, u"DateOutYear"_s,   u"TimeOutHr"_s,
             u"TimeOutMin"_s,     u"RoomRate"_s,     u"NursingRate"_s,   u"DoctorRate"_s,
             u"CalculatedDays"_s, u"RoomAmount"_s,   u"NursingAmount"_s, u"DoctorAmount"_s,
             u"Discharge"_s,      u"ChangeRoom"_s,   u"Final"_s,         u"Year"_s,
             u"UserCode"_s,       u"UserName"_s});
        BulkInsert bill(m_db,
                        u"IndoorBill"_s,
                        {u"PatientCode"_s,
                         u"BillNo"_s,
                         u"BillDateDay"_s,
                         u"BillDateMonth"_s,
                         u"BillDateYear"_s,
                         u"DiscountAmount"_s,
                         u"TotalAmount"_s,
                         u"GrandTotalAmount"_s,
                         u"Year"_s,
                         u"UserCode"_s});
        BulkInsert receipt(m_db,
                           u"IndoorReceipt"_s,
                           {u"PatientCode"_s,
                            u"ReceiptNo"_s,
                            u"ReceiptDateDay"_s,
                            u"ReceiptDateMonth"_s,
                            u"ReceiptDateYear"_s,
                            u"ReceiptAmount"_s,
                            u"DiscountAmount"_s,
                            u"Year"_s,
                            u"UserCode"_s,
                            u"TransactionType"_s});
        BulkInsert refund(m_db,
                          u"IndoorRefund"_s,
                          {u"PatientCode"_s,
                           u"Code"_s,
                           u"DateDay"_s,
                           u"DateMonth"_s,
                           u"DateYear"_s,
                           u"Amount"_s,
                           u"Remark"_s,
                           u"Year"_s});
        BulkInsert equipment(m_db,
                             u"EquipmentCharges"_s,
                             {u"EquipmentCode"_s,
                              u"PatientCode"_s,
                              u"BedCode"_s,
                              u"Rate"_s,
                              u"DateStart"_s,
                              u"MonthStart"_s,
                              u"YearStart"_s,
                              u"HourStart"_s,
                              u"MinuteStart"_s,
                              u"DateEnd"_s,
                              u"MonthEnd"_s,
                              u"YearEnd"_s,
                              u"HourEnd"_s,
                              u"MinuteEnd"_s,
                              u"SLNo"_s,
                              u"Year"_s,
                              u"UserName"_s,
                              u"Usercode"_s});
        BulkInsert medicine(m_db,
                            u"MedicineDueReceipt"_s,
                            {u"Code"_s,
                             u"PatientCode"_s,
                             u"Amount"_s,
                             u"Day"_s,
                             u"Month"_s,
                             u"Year"_s,
                             u"FYear"_s,
                             u"UserCode"_s});
        for (qint64 i = start; i < std::min(stays, start + chunk); ++i) {
            // With 240 beds the last 120 stays are open: of 1000 stays, those from index 880 on.
            // With 120 stays or fewer all are open and none has a discharge or a final receipt.
            const bool open = i >= openFrom;
            // An open stay is never a busy one, even in a small hospital where the two ranges
            // overlap.
            const bool busy = !open && i < m_size.busyDayStays;
            if (busy)
                reseedForBusyDay(Kind::Stay, i);
            // Open stays begin in the last eleven days of the generated period, so they are
            // plausible as patients still in at its end.
            const QDate admitted =
                open ? m_last.addDays(-between(0, 10)) : dayOf(i, stays, m_size.busyDayStays);
            // Also drawn for an open stay, where it still sets the charged days and the dates of
            // bills and equipment.
            const int length = between(1, 12);
            const QDate discharged = admitted.addDays(length);
            // The year of admission counts for the whole stay. Someone admitted on 30 March 2025
            // has bills and receipts numbered in 2024, even those dated in April.
            const int fy = financialYear(admitted);
            const QString fyText = QString::number(fy);
            const QString code = QString::number(i + 1);
            const core::DateParts in = core::dateParts(admitted);
            // An open stay keeps the default parts. The UPDATE at the end selects by the discharge
            // year, so these parts are what makes the bed count as full.
            const core::DateParts out = open ? core::DateParts{} : core::dateParts(discharged);
            // Open stays take the beds in turn from the first, and there are half as many as beds,
            // so no two share one. Other stays pick at random and may overlap on a bed.
            const Bed &lastBed = open ? m_beds[int(i - openFrom) % m_beds.size()]
                                      : m_beds[between(0, int(m_beds.size()) - 1)];
            stay.add({code,
                      ipd.next(fy),
                      u"PATIENT %1"_s.arg(code),
                      u"Mr."_s,
                      u"FATHER"_s,
                      between(1, 90),
                      u"M"_s,
                      streetOf(i, m_size.addressLines),
                      in.day,
                      in.month,
                      in.year,
                      between(0, 23),
                      between(0, 59),
                      out.day,
                      out.month,
                      out.year,
                      open ? 0 : between(8, 18),
                      open ? 0 : between(0, 59),
                      u"FEVER"_s,
                      QString::number(between(1, 60)),
                      QString(),
                      lastBed.code,
                      fyText,
                      u"1"_s,
                      u"ADMIN"_s});

            // One stay row per bed; the last ends at the discharge (open while the patient is in).
            const int moves = chance(0.2) ? between(1, 2) : 0;
            // Each row begins on the day the one before ended, so the rows of a stay join up
            // without gaps.
            QDate rowIn = admitted;
            for (int s = 0; s <= moves; ++s) {
                const bool last = s == moves;
                // The last row has to use the bed already written to the Indoor row; the beds
                // before it are drawn freely and may repeat.
                const Bed &bed = last ? lastBed : m_beds[between(0, int(m_beds.size()) - 1)];
                // Cut off at the discharge. For a stay from 1 to 6 May, moves drawn after 4 and
                // then 3 days fall on 5 May and 8 May, and the second becomes 6 May.
                const QDate rowOut =
                    last ? discharged : std::min(discharged, rowIn.addDays(between(0, length)));
                // A row that begins and ends on the same day still counts as one day. In the
                // example from 1 to 6 May the three rows are charged 4, 1 and 1 days, one more
                // than the stay lasted.
                const double days = std::max<qint64>(1, rowIn.daysTo(rowOut));
                const core::DateParts a = core::dateParts(rowIn);
                // Only the last row of an open stay has no end; its earlier moves are over and
                // keep their dates. The days and amounts are filled in all the same, from the
                // drawn length.
                const core::DateParts b =
                    (open && last) ? core::DateParts{} : core::dateParts(rowOut);
                // Three days in a ward 2 bed come to 1500 for the room, 300 for nursing and 375
                // for the doctor. The last row of a finished stay is flagged as the discharge,
                // earlier rows as a change of room, and the last row of an open stay as neither.
                stayRows.add({code,
                              bed.code,
                              s + 1,
                              a.day,
                              a.month,
                              a.year,
                              between(0, 23),
                              between(0, 59),
                              b.day,
                              b.month,
                              b.year,
                              between(0, 23),
                              between(0, 59),
                              bed.rate,
                              bed.nursing,
                              bed.doctor,
                              days,
                              days * bed.rate,
                              days * bed.nursing,
                              days * bed.doctor,
                              db::yn(last && !open),
                              db::yn(!last),
                              db::yn(false),
                              fyText,
                              u"1"_s,
                              u"ADMIN"_s});
                rowIn = rowOut;
            }

            // The sum of the bills after discount, from which the receipts below are worked out.
            double charged = 0;
            for (int n = between(1, 2); n > 0; --n) {
                const double total = fee(500, 20000, 50);
                // About one bill in ten gets a twentieth off, rounded down: 1250 gives a discount
                // of 62 and leaves 1188 to pay.
                const double discount = chance(0.1) ? std::floor(total / 20) : 0;
                charged += total - discount;
                const core::DateParts d = core::dateParts(admitted.addDays(between(0, length)));
                bill.add({code,
                          bills.next(fy),
                          d.day,
                          d.month,
                          d.year,
                          discount,
                          total,
                          total - discount,
                          fyText,
                          u"1"_s});
            }
            if (chance(0.3)) {
                QStringList items;
                // Drawn with repetition, so a stay can have the same item more than once.
                for (int n = between(1, 3); n > 0; --n)
                    items.append(m_equipment[between(0, int(m_equipment.size()) - 1)]);
                // Sorted as text, so E10 comes before E2. The line numbers follow this order, and
                // items that were drawn twice end up next to each other.
                std::sort(items.begin(), items.end());
                for (qsizetype n = 0; n < items.size(); ++n) {
                    // Both steps are at most half the length, so the end cannot pass the
                    // discharge: a length of 5 allows 2 + 2 = 4 days.
                    const QDate from = admitted.addDays(between(0, length / 2));
                    const QDate to = from.addDays(between(0, length / 2));
                    const core::DateParts a = core::dateParts(from);
                    // At most one item of an open stay is still in use, the first after sorting;
                    // it gets neither an end date nor an end time.
                    const bool running = open && n == 0;
                    const core::DateParts b = running ? core::DateParts{} : core::dateParts(to);
                    equipment.add({items[n],
                                   code,
                                   lastBed.code,
                                   300.0,
                                   a.day,
                                   a.month,
                                   a.year,
                                   two(between(0, 23)),
                                   two(between(0, 59)),
                                   b.day,
                                   b.month,
                                   b.year,
                                   running ? QString() : two(between(0, 23)),
                                   running ? QString() : two(between(0, 59)),
                                   n + 1,
                                   fyText,
                                   u"ADMIN"_s,
                                   u"1"_s});
                }
            }
            // Payment falls within the stay. Stays of the busy day may pay on that very day, but a
            // stay from the spread is moved to the next day, because its payment would make the
            // busy day's receipts depend on the size.
            QDate paid = admitted.addDays(between(0, length));
            if (!busy)
                paid = notBusy(paid);
            // For an open stay this is the day of admission. Only the medicine row uses it then,
            // since the receipts dated by it are written for finished stays.
            const core::DateParts p = core::dateParts(open ? admitted : paid);
            // Half of the bills, rounded down, paid on the day of admission. Bills of 1250.5 give
            // an advance of 625.
            const double advance = std::floor(charged / 2);
            receipt.add({code,
                         receipts.next(fy),
                         in.day,
                         in.month,
                         in.year,
                         advance,
                         0.0,
                         fyText,
                         u"1"_s,
                         u"Cash"_s});
            if (!open) {
                // The rest plus 100 too much: 1250.5 - 625 + 100 = 725.5, so both receipts
                // together come to 1350.5. The refund below returns exactly that 100 in some of
                // the stays.
                receipt.add({code,
                             receipts.next(fy),
                             p.day,
                             p.month,
                             p.year,
                             charged - advance + 100,
                             0.0,
                             fyText,
                             u"1"_s,
                             u"Cash"_s});
                if (chance(0.2)) {
                    // A receipt without money, which only records a discount of its own; it takes
                    // the next receipt number like the others.
                    receipt.add({code,
                                 receipts.next(fy),
                                 p.day,
                                 p.month,
                                 p.year,
                                 0.0,
                                 fee(50, 500, 50),
                                 fyText,
                                 u"1"_s,
                                 u"Cash"_s});
                }
                // About three in ten finished stays get the surplus back; the others stay overpaid
                // by 100.
                if (chance(0.3)) {
                    refund.add({code,
                                refunds.next(fy),
                                p.day,
                                p.month,
                                p.year,
                                100.0,
                                u"EXCESS"_s,
                                fyText});
                }
            }
            if (chance(0.4)) {
                medicine.add({QString::number(++medicineCode),
                              code,
                              fee(100, 3000, 10),
                              p.day,
                              p.month,
                              p.year,
                              fyText,
                              u"1"_s});
            }
            // Collects sample patients evenly over the finished stays. Of 1000 stays every fifth
            // is looked at, and with the last 120 still open that makes 176 samples; below 400
            // stays the step is 1 and each finished stay is taken.
            if (i % std::max<qint64>(1, stays / 200) == 0 && !open)
                m_result.samplePatients.append(code);
        }
        for (auto *insert : {&stay, &stayRows, &bill, &receipt, &refund, &equipment, &medicine}) {
            insert->finish();
            count(*insert);
        }
        transaction.commit();
    }
    // The open stays' beds are full.
    db::Transaction transaction(m_db);
    // Runs after the last chunk, when all stays are in the table. Full is an SQL keyword and has
    // to be quoted as a column name; masters() wrote all beds as not full, so nothing has to be
    // reset.
    db::run(m_db,
            u"UPDATE Bed SET "_s + db::quoted(u"Full"_s)
                + u" = ? WHERE Code IN (SELECT Bed FROM Indoor WHERE DateDiscYear = ?)"_s,
            {db::yn(true), u""_s});
    transaction.commit();
}

// Writes up to three income and three expense rows for each day of the period, always in pairs
// that share a number and a date but have amounts of their own.
void Generator::vouchers()
{
    db::Transaction transaction(m_db);
    BulkInsert income(
        m_db,
        u"Income"_s,
        {u"Code"_s, u"SlNo"_s, u"Amount"_s, u"Year"_s, u"Month"_s, u"Day"_s, u"FYear"_s});
    BulkInsert expense(
        m_db,
        u"Expense"_s,
        {u"Code"_s, u"SlNo"_s, u"Amount"_s, u"Year"_s, u"Month"_s, u"Day"_s, u"FYear"_s});
    qint64 voucher = 0;
    // Includes the last day; the period ends there, so each row falls in one of the years written
    // to TakeYear.
    for (QDate day = m_first; day <= m_last; day = day.addDays(1)) {
        // The vouchers of the day share one stream, so the row number is 0 and the reseed comes
        // before their count is drawn.
        if (day == m_result.busyDay)
            reseedForBusyDay(Kind::Voucher, 0);
        const core::DateParts d = core::dateParts(day);
        for (int n = between(0, 3); n > 0; --n) {
            // Runs on over all the years and does not restart in April.
            ++voucher;
            income.add({QString::number(voucher),
                        1,
                        fee(100, 5000, 50),
                        d.year,
                        d.month,
                        d.day,
                        QString::number(financialYear(day))});
            expense.add({QString::number(voucher),
                         1,
                         fee(100, 5000, 50),
                         d.year,
                         d.month,
                         d.day,
                         QString::number(financialYear(day))});
        }
    }
    for (auto *insert : {&income, &expense}) {
        insert->finish();
        count(*insert);
    }
    transaction.commit();
}

} // namespace

// Expects the tables to be declared and created, and empty, since codes are given out from 1.
// Columns the schema does not declare are left out without notice.
GeneratedHospital generateHospital(const QSqlDatabase &db, const HospitalSize &size)
{
    return Generator(db, size).run();
}

namespace {

// What a generated hospital offers, kept beside it so that a kept database offers it again.
void keepDescription(const QSqlDatabase &db, const GeneratedHospital &hospital)
{
    // Fails on a database that already has the table, so it belongs right after the generation and
    // must run once per database.
    db::run(db, u"CREATE TABLE BenchGenerated (Name TEXT, Value TEXT)"_s);
    // Everything is stored as text and read back by the same names in keptDescription(); a new
    // field needs an entry in both. The sample codes are plain numbers, so a comma can separate
    // them.
    const QList<std::pair<QString, QString>> values{
        {u"currentYear"_s, hospital.currentYear},
        {u"busyDay"_s, hospital.busyDay.toString(Qt::ISODate)},
        {u"typicalDay"_s, hospital.typicalDay.toString(Qt::ISODate)},
        {u"samplePatients"_s, hospital.samplePatients.join(u',')},
        {u"frequentVisit"_s, hospital.frequentVisit},
        {u"frequentVisits"_s, QString::number(hospital.frequentVisits)},
        {u"rows"_s, QString::number(hospital.rows)},
    };
    for (const auto &[name, value] : values)
        db::run(db, u"INSERT INTO BenchGenerated (Name, Value) VALUES (?, ?)"_s, {name, value});
}

// Reads back what keepDescription() stored. Without the table the hash stays empty and each field
// takes its fallback: dates from the default size, no sample patients and counts of 0.
GeneratedHospital keptDescription(const QSqlDatabase &db)
{
    QHash<QString, QString> values;
    if (db::tableExists(db, u"BenchGenerated"_s)) {
        auto query = db::run(db, u"SELECT Name, Value FROM BenchGenerated"_s);
        while (query.next())
            values.insert(query.value(0).toString(), query.value(1).toString());
    }
    GeneratedHospital hospital;
    // A database kept before the description was: its dates follow from the default size.
    const HospitalSize size;
    const int current = size.firstYear + size.years - 1;
    hospital.currentYear = values.value(u"currentYear"_s, QString::number(current));
    hospital.busyDay = QDate::fromString(
        values.value(u"busyDay"_s, QDate(current, 6, 16).toString(Qt::ISODate)), Qt::ISODate);
    hospital.typicalDay = QDate::fromString(
        values.value(u"typicalDay"_s, QDate(current, 7, 15).toString(Qt::ISODate)), Qt::ISODate);
    // Skipping empty parts turns a missing value into an empty list; a plain split would give a
    // list with one blank code.
    hospital.samplePatients = values.value(u"samplePatients"_s).split(u',', Qt::SkipEmptyParts);
    hospital.frequentVisit = values.value(u"frequentVisit"_s);
    // A missing entry converts to 0.
    hospital.frequentVisits = values.value(u"frequentVisits"_s).toInt();
    hospital.rows = values.value(u"rows"_s).toLongLong();
    return hospital;
}

} // namespace

// Takes the default size and changes only the number of visits and stays: 50000 visits come with
// 5000 stays, and 500 visits with the minimum of 100.
const GeneratedHospital &hospitalOfSize(const QString &label,
                                        qint64 outdoorVisits,
                                        const std::function<void(const QSqlDatabase &)> &more)
{
    HospitalSize size;
    size.outdoorVisits = outdoorVisits;
    size.stays = std::max<qint64>(100, outdoorVisits / 10);
    return hospitalOf(label, size, more);
}

// Returns a description that is valid for the latest call only. All calls share one static object,
// so a caller that needs two hospitals at once has to copy the first before asking for the second.
const GeneratedHospital &hospitalOf(const QString &label,
                                    const HospitalSize &size,
                                    const std::function<void(const QSqlDatabase &)> &more)
{
    static GeneratedHospital result;
    static QString described; // the label and size `result` describes
    // Only the label and the number of visits tell hospitals apart here. Sizes that differ in
    // stays, years or shares need labels of their own, or the second would be given the
    // description of the first.
    const QString wanted = label + u'/' + QString::number(size.outdoorVisits);
    bool generated = false;
    const auto db = filledDatabase(label, size.outdoorVisits, [&](const QSqlDatabase &conn) {
        // Tells the code below whether the database was filled by this call or had been kept from
        // before.
        generated = true;
        // The schema has to be declared before the missing tables are created, and the inserts
        // rely on it as well: BulkInsert drops all rows of a table it does not find declared.
        app::declareAllTables();
        platform::db::createMissing(conn);
        QElapsedTimer timer;
        timer.start();
        // The row count is fixed here, so rows added by the caller's function are not part of it,
        // though their time is part of the time printed.
        result = generateHospital(conn, size);
        if (more)
            more(conn);
        std::fprintf(stderr,
                     "generated %lld outdoor visits, %lld stays: %lld rows in %.1f s\n",
                     static_cast<long long>(size.outdoorVisits),
                     static_cast<long long>(size.stays),
                     static_cast<long long>(result.rows),
                     double(timer.elapsed()) / 1000.0);
        // Comes after all the bulk rows, including the caller's, so that the query planner's
        // statistics reflect the filled tables.
        platform::db::run(conn, QStringLiteral("ANALYZE"));
        keepDescription(conn, result);
    });
    // A repeated call for the same hospital skips this and returns the description still in
    // memory; a freshly filled one has its description already.
    if (!generated && described != wanted) {
        // Indexes declared since the database was kept are added as the program's start adds
        // them.
        app::declareAllTables();
        QElapsedTimer timer;
        timer.start();
        platform::db::createMissing(db);
        std::fprintf(stderr,
                     "kept database brought up to date in %.1f s\n",
                     double(timer.elapsed()) / 1000.0);
        // Replaces the description of whichever hospital was asked for before.
        result = keptDescription(db);
    }
    // Set on each path, so that the next call can tell which hospital the shared description
    // belongs to.
    described = wanted;
    return result;
}

} // namespace bench
