#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

namespace bench {

// How big a hospital to make.
struct HospitalSize
{
    int years = 10;                 // financial years, the last one current
    int firstYear = 2016;           // label of the first financial year (April to March)
    qint64 outdoorVisits = 1000000; // each with its bill header and one to four charge lines
    qint64 stays = 100000;          // admissions, with stay rows, bills, receipts, refunds
    double labShare = 0.1;          // lab visits, as a share of outdoor visits
    // The busy day holds the same work in every size, so that the timings of its totals compare
    // databases, not days: this many outdoor visits (lab visits by the share) and admissions.
    qint64 busyDayVisits = 300;
    qint64 busyDayStays = 20;
    // The distinct first address lines: the visit or stay so many-th lives in street i modulo
    // this many, the same streets at every size, so that the address lists are the same work on a
    // small hospital and a large one unless a benchmark asks for more.
    qint64 addressLines = 500;
};

// What the generated hospital offers the benchmarks.
struct GeneratedHospital
{
    QString currentYear;        // label of the last financial year
    QDate busyDay;              // a day of the current year with the busy-day work
    QDate typicalDay;           // a day of the current year with its share of the spread
    QStringList samplePatients; // indoor patient codes with bills, equipment and receipts
    // The latest visit of an outdoor patient who came often, each time with a prescription.
    QString frequentVisit;
    int frequentVisits = 0;
    qint64 rows = 0; // rows written in all
};

// The telephone number of the generated registration of that number (the patient registered
// so many-th): ten digits, one number to a registration.
QString phoneOf(qint64 registration);

// Fills an empty database (tables created) with a plausible hospital: the masters (doctors,
// wards, rooms, beds, equipment, rates, years), outdoor and lab visits with their bill lines and
// refunds, admissions with stay rows, bills, equipment, receipts, discounts and refunds, medicine
// payments, income and expense, prescriptions of a share of the outdoor visits (return visits
// carry their patient's first visit code). Dates are stored as zero-padded text parts and every
// serial number runs within its financial year. Deterministic for a given size.
GeneratedHospital generateHospital(const QSqlDatabase &db, const HospitalSize &size);

// The benchmark database of the label holding a hospital of so many outdoor visits over ten
// years (a stay for every ten visits), generated the first time this size is asked for, with
// `more` rows added before the statistics are gathered; what it offers is kept per process.
const GeneratedHospital &hospitalOfSize(const QString &label,
                                        qint64 outdoorVisits,
                                        const std::function<void(const QSqlDatabase &)> &more = {});
// The same for a hospital of any shape, generated the first time its number of outdoor visits is
// asked for under the label (the label names the rest of its shape).
const GeneratedHospital &hospitalOf(const QString &label,
                                    const HospitalSize &size,
                                    const std::function<void(const QSqlDatabase &)> &more = {});

} // namespace bench
