#include "bench_support.h"
#include "bulk_insert.h"

#include <app/database.h>
#include <core/data/document_key.h>
#include <kit/document/loaded_version.h>
#include <outdoor/charge_store.h>
#include <outdoor/desk_store.h>
#include <outdoor/numbering_store.h>
#include <outdoor/older/older_receipt_store.h>
#include <outdoor/visit_store.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlRecord>

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// Ten financial years of visits; the benchmarks save into the last of them.
const QString currentYear = u"2025"_s;
constexpr int firstYear = 2016;
constexpr int years = 10;

// Inserts `count` rows; `values` appends the values of row i.
void insertMany(const QSqlDatabase &conn,
                const QString &table,
                const QStringList &columns,
                qint64 count,
                const std::function<void(qint64, QVariantList &)> &values)
{
    bench::BulkInsert insert(conn, table, columns);
    QVariantList row;
    for (qint64 i = 0; i < count; ++i) {
        row.clear();
        values(i, row);
        insert.add(row);
    }
}

// Where visit i falls: two visits per registered patient, spread evenly over the years and
// their months.
struct Place
{
    QString fYear;
    QString snoYear;
    QString snoMonth;
    QString month;
};

Place placeOf(qint64 i, qint64 visits)
{
    const qint64 perYear = std::max<qint64>(visits / years, 1);
    const qint64 perMonth = (perYear + 11) / 12;
    const qint64 inYear = i % perYear;
    return {QString::number(firstYear + std::min<qint64>(i / perYear, years - 1)),
            QString::number(i / perYear >= years ? inYear + perYear + 1 : inYear + 1),
            QString::number(inYear % perMonth + 1),
            u"%1"_s.arg(inYear / perMonth + 1, 2, 10, QChar(u'0'))};
}

void fill(const QSqlDatabase &conn, qint64 visits)
{
    db::Transaction transaction(conn);
    insertMany(conn,
               u"Registration"_s,
               {u"Code"_s, u"RegistrationNo"_s, u"Name"_s, u"fYear"_s},
               (visits + 1) / 2,
               [](qint64 i, QVariantList &row) {
                   row << QString::number(i + 1) << QString::number(i + 1) << u"PATIENT %1"_s.arg(i)
                       << QString::number(firstYear);
               });
    insertMany(conn,
               u"OutDoor"_s,
               {u"SnoMonth"_s,
                u"SnoYear"_s,
                u"PatientCode"_s,
                u"OldPatientCode"_s,
                u"Month"_s,
                u"Year"_s,
                u"Day"_s,
                u"Name"_s,
                u"fYear"_s,
                u"RegNo"_s},
               visits,
               [visits](qint64 i, QVariantList &row) {
                   const Place place = placeOf(i, visits);
                   row << place.snoMonth << place.snoYear << QString::number(i + 1)
                       << QString::number(i / 2 * 2 + 1) << place.month << place.fYear << u"15"_s
                       << u"PATIENT %1"_s.arg(i / 2) << place.fYear << QString::number(i / 2 + 1);
               });
    insertMany(conn,
               u"OutDoorProc"_s,
               {u"SnoOldYear"_s,
                u"SnoYear"_s,
                u"PatientCode"_s,
                u"OldPatientCode"_s,
                u"Year"_s,
                u"SnoMonth"_s,
                u"Month"_s,
                u"Day"_s,
                u"BillFees"_s,
                u"fYear"_s},
               visits,
               [visits](qint64 i, QVariantList &row) {
                   const Place place = placeOf(i, visits);
                   row << place.snoYear << place.snoYear << QString::number(i + 1)
                       << QString::number(i / 2 * 2 + 1) << place.fYear << place.snoMonth
                       << place.month << u"15"_s << 450.0 << place.fYear;
               });
    insertMany(conn,
               u"OutDoorProcBill"_s,
               {u"fYear"_s,
                u"SnoYear"_s,
                u"PatientCode"_s,
                u"SlNo"_s,
                u"ProcCode"_s,
                u"ProcFees"_s,
                u"TypeCode"_s},
               visits * 2,
               [visits](qint64 i, QVariantList &row) {
                   const Place place = placeOf(i / 2, visits);
                   row << place.fYear << place.snoYear << QString::number(i / 2 + 1)
                       << int(i % 2 + 1) << (i % 2 ? u"3"_s : u"11"_s) << (i % 2 ? 300.0 : 150.0)
                       << (i % 2 ? 3 : 1);
               });
    transaction.commit();
}

// The users of the workstations that save at the same time.
constexpr int workstations = 8;
constexpr int savesPerWorkstation = 500;

QString workstationUser(int i)
{
    return u"W%1"_s.arg(i);
}

QSqlDatabase prepared(qint64 visits)
{
    static qint64 upToDate = -1;
    bool filled = false;
    const auto db =
        bench::filledDatabase(u"outdoor"_s, visits, [visits, &filled](const QSqlDatabase &conn) {
            filled = true;
            app::prepareDatabase(conn);
            fill(conn, visits);
            for (int i = 1; i <= workstations; ++i)
                db::run(conn,
                        u"INSERT INTO "_s + db::quoted(u"User"_s)
                            + u" (Code, Name, UserName) VALUES (?, ?, ?)"_s,
                        {workstationUser(i), u"CLERK "_s + workstationUser(i), workstationUser(i)});
            db::run(conn, u"ANALYZE"_s);
        });
    // A kept database gets what was declared since it was kept, as the program's start does.
    if (!filled && upToDate != visits)
        app::prepareDatabase(db);
    upToDate = visits;
    return db;
}

// Statements sent to the server per iteration (PostgreSQL only).
void countRoundTrips(benchmark::State &state, const QSqlDatabase &conn, qint64 before)
{
    if (db::isPostgres(conn))
        state.counters["round trips"] = benchmark::Counter(double(db::roundTrips(conn) - before),
                                                           benchmark::Counter::kAvgIterations);
}

outdoor::Visit sampleVisit()
{
    outdoor::Visit visit;
    visit.date = QDate(2025, 6, 15);
    visit.time = QTime(10, 30);
    visit.patient = {u"Mr."_s,
                     u"ravi kumar"_s,
                     u"Years"_s,
                     u"42"_s,
                     u"Male"_s,
                     u"r. kumar"_s,
                     u"98300"_s,
                     u"Indian"_s,
                     u"12, Park Street"_s,
                     {},
                     u"Kolkata"_s,
                     {}}; // no pin at the outdoor desk
    visit.lines = {{u"Dressing"_s, core::Money::whole(150), u"11"_s, 1, {}},
                   {u"Dr. Sen"_s, core::Money::whole(300), u"3"_s, 3, {}},
                   {u"Registration Fees"_s, core::Money::whole(50), u"0"_s, 7, {}}};
    visit.discount = core::Money::whole(50);
    return visit;
}

const outdoor::SaveStamp adminStamp{u"0000000000"_s, u"Administrator"_s, currentYear};

// A new patient's first visit: registration, visit, lines and header in one transaction,
// with the saving queue place taken and given back.
void BM_SaveVisit(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const outdoor::Visit visit = sampleVisit();
    const qint64 before = db::roundTrips(conn);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            outdoor::SaveOutDoorProcedure(conn, outdoor::plainTables(), visit, adminStamp));
    countRoundTrips(state, conn, before);
}

// The rows one save writes, as stored.
QList<std::pair<QString, QSqlRecord>> rowsOfOneSave(const QSqlDatabase &conn)
{
    const auto tables = outdoor::plainTables();
    const auto saved = outdoor::SaveOutDoorProcedure(conn, tables, sampleVisit(), adminStamp);
    const QVariantList visit{saved.numbers.snoYear, saved.numbers.fYear};
    QList<std::pair<QString, QSqlRecord>> rows;
    const auto read = [&](const QString &table, const QString &where, const QVariantList &values) {
        auto query = db::run(conn, u"SELECT * FROM "_s + table + u" WHERE "_s + where, values);
        while (query.next())
            rows.append({table, query.record()});
    };
    read(u"Registration"_s, u"Code = ?"_s, {saved.numbers.registrationCode});
    read(tables.visit, u"SnoYear = ? AND fYear = ?"_s, visit);
    read(tables.lines, u"SnoYear = ? AND fYear = ? ORDER BY SlNo"_s, visit);
    read(tables.header, u"SnoYear = ? AND fYear = ?"_s, visit);
    return rows;
}

// The numbers bare transactions write their rows under: negative ones, which no save draws,
// below any that an earlier run left in a kept database.
std::atomic<qint64> &bareNumber(const QSqlDatabase &conn)
{
    static std::atomic<qint64> next = 0;
    const auto lowest = db::scalar(conn, u"SELECT MIN(VAL(PatientCode)) FROM OutDoor"_s);
    const qint64 below = lowest && lowest->toDouble() < 0 ? qint64(-lowest->toDouble()) : 0;
    qint64 now = next.load();
    while (now < below && !next.compare_exchange_weak(now, below)) {
    }
    return next;
}

// The rows of one save as one bare transaction writes them, under the number given.
QList<db::Statement> bareInserts(const QList<std::pair<QString, QSqlRecord>> &rows, qint64 number)
{
    static const QStringList numbers{u"code"_s,
                                     u"registrationno"_s,
                                     u"patientcode"_s,
                                     u"oldpatientcode"_s,
                                     u"snoyear"_s,
                                     u"snooldyear"_s,
                                     u"regno"_s};
    const QString text = QString::number(-number);
    QList<db::Statement> inserts;
    for (const auto &[table, row] : rows) {
        QStringList columns;
        QVariantList values;
        for (int i = 0; i < row.count(); ++i) {
            columns << db::quoted(row.fieldName(i));
            values << (numbers.contains(row.fieldName(i).toLower()) ? QVariant(text)
                                                                    : row.value(i));
        }
        inserts.append({u"INSERT INTO "_s + table + u" ("_s + columns.join(u", "_s)
                            + u") VALUES ("_s + QStringList(columns.size(), u"?"_s).join(u", "_s)
                            + u")"_s,
                        values});
    }
    return inserts;
}

// The baseline of a save: one transaction that writes the same rows with nothing else, each row
// under numbers of its own (negative ones, which no save draws). Its rows go statement by
// statement (range(1) 0), as a plain program writes them, or all in one step with the BEGIN and
// the commit (range(1) 1), as the save writes its rows.
void BM_BareTransaction(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const bool oneStep = state.range(1) != 0;
    const auto rows = rowsOfOneSave(conn);
    auto &next = bareNumber(conn);
    const qint64 before = db::roundTrips(conn);
    for (auto _ : state) {
        const auto inserts = bareInserts(rows, ++next);
        db::Transaction transaction(conn);
        if (oneStep) {
            transaction.commit(inserts);
            continue;
        }
        for (const auto &insert : std::as_const(inserts))
            db::run(conn, insert.sql, insert.values);
        transaction.commit();
    }
    countRoundTrips(state, conn, before);
}

// A save and its floor (the same rows as one bare transaction in one step) side by side, one of
// each per iteration, the one first and then the other in turn: both meet the disk as it is at
// that moment, whose flush swings between runs by more than the save's own work. Counters: the
// medians of the save, of the floor and of the ratio of each pair.
void BM_SaveBesideFloor(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const outdoor::Visit visit = sampleVisit();
    const auto rows = rowsOfOneSave(conn);
    auto &next = bareNumber(conn);
    std::vector<double> saves;
    std::vector<double> floors;
    std::vector<double> ratios;
    QElapsedTimer timer;
    for (auto _ : state) {
        const auto inserts = bareInserts(rows, ++next);
        const auto save = [&] {
            timer.start();
            benchmark::DoNotOptimize(
                outdoor::SaveOutDoorProcedure(conn, outdoor::plainTables(), visit, adminStamp));
            return double(timer.nsecsElapsed()) / 1e3;
        };
        const auto floor = [&] {
            timer.start();
            db::Transaction(conn).commit(inserts);
            return double(timer.nsecsElapsed()) / 1e3;
        };
        double saved = 0;
        double floored = 0;
        if (saves.size() % 2 == 0) {
            saved = save();
            floored = floor();
        } else {
            floored = floor();
            saved = save();
        }
        saves.push_back(saved);
        floors.push_back(floored);
        ratios.push_back(saved / floored);
    }
    const auto median = [](std::vector<double> values) {
        if (values.empty())
            return 0.0;
        std::nth_element(
            values.begin(), values.begin() + qsizetype(values.size() / 2), values.end());
        return values.at(values.size() / 2);
    };
    state.counters["save_us"] = median(saves);
    state.counters["floor_us"] = median(floors);
    state.counters["ratio"] = median(ratios);
}

// Every number a new visit of a new patient draws, inside a transaction that is then left:
// numbered within the financial year (range(1) 0), or over every year (range(1) 1), as the older
// receipt forms draw a new receipt's numbers.
void BM_NextVisitNumbers(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const auto tables = state.range(1) ? outdoor::allYearsTables() : outdoor::plainTables();
    const QDate date(2025, 6, 15);
    const qint64 before = db::roundTrips(conn);
    for (auto _ : state) {
        db::Transaction transaction(conn);
        benchmark::DoNotOptimize(outdoor::drawNumbers(conn, tables, currentYear, date, true, true));
    }
    countRoundTrips(state, conn, before);
}

// The number of the year a new patient would get, where patients are numbered afresh every year.
void BM_NextRegNo(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(outdoor::getMaxRegNo(conn, currentYear));
}

// A returning patient by the number of the year: the first visit of the year (the number as
// text) and the latest (the number by value), for numbers spread over the year.
void BM_RegNoLookUps(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const auto tables = outdoor::cashReceiptTables();
    auto rows = db::run(conn,
                        u"SELECT RegNo FROM OutDoor WHERE fYear = ? ORDER BY VAL(PatientCode)"_s,
                        {currentYear});
    QStringList regNos;
    while (rows.next())
        regNos << db::text(rows, 0);
    qsizetype next = 0;
    for (auto _ : state) {
        const QString regNo = regNos.at(next);
        next = (next + regNos.size() / 7 + 1) % regNos.size();
        benchmark::DoNotOptimize(outdoor::getRegData(conn, tables, regNo, currentYear));
        benchmark::DoNotOptimize(outdoor::getLastRegNo(conn, tables, regNo, currentYear));
    }
}

// The older receipt forms' look-up of a patient's receipts by the patient's number, in both
// kinds of receipt, on tables holding ten years of the per-year desks' rows.
void BM_OlderReceiptLookup(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const QList<outdoor::OlderReceiptKind> kinds{outdoor::OlderReceiptKind::Procedure,
                                                 outdoor::OlderReceiptKind::Consultation};
    qint64 number = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            outdoor::findOlderReceipt(conn, QString::number(++number % 5000 + 1), kinds));
}

// The look-ups of the desk with a typed registration number, over every year: the bill of a
// number or the first of a patient's chain (SnoYear or SnoOldYear, the older receipts with
// them), and whether the chain of an old bill number paid a registration fee with the doctor.
void BM_BillChainLookup(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const outdoor::VisitTables tables = outdoor::allYearsTables();
    // Numbers every year of both sizes holds (a thousand visits a year and more): each is found
    // in all ten years.
    qint64 number = 0;
    for (auto _ : state) {
        const QString bill = QString::number(++number % 1000 + 1);
        benchmark::DoNotOptimize(outdoor::findChainBill(conn, tables, bill, true));
        benchmark::DoNotOptimize(
            outdoor::findAllSno(conn, tables, outdoor::EarlierSerial{bill, {}}, u"3"_s));
    }
}

// Eight workstations, each on a connection of its own, save 500 visits each at the same time
// (range(1) 0); or, as their baseline, write the rows of 500 saves each as bare transactions in
// one step (range(1) 1). A run in which a workstation fails reports the failure, not a rate.
void BM_EightWorkstations(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const bool bare = state.range(1) != 0;
    const auto rows = bare ? rowsOfOneSave(conn) : QList<std::pair<QString, QSqlRecord>>();
    auto &next = bareNumber(conn);
    const auto config = bench::filledConfig(u"outdoor"_s);
    for (auto _ : state) {
        std::atomic<int> failed = 0;
        std::vector<std::thread> threads;
        QElapsedTimer timer;
        timer.start();
        for (int w = 1; w <= workstations; ++w) {
            threads.emplace_back([&, w] {
                const QString name = u"workstation%1"_s.arg(w);
                try {
                    const auto desk = db::open(config, name);
                    const outdoor::Visit visit = sampleVisit();
                    const outdoor::SaveStamp stamp{
                        workstationUser(w), u"CLERK "_s + workstationUser(w), currentYear};
                    for (int i = 0; i < savesPerWorkstation; ++i) {
                        if (bare)
                            db::Transaction(desk).commit(bareInserts(rows, ++next));
                        else
                            outdoor::SaveOutDoorProcedure(
                                desk, outdoor::plainTables(), visit, stamp);
                    }
                } catch (const db::Error &error) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(name), error.what());
                    ++failed;
                }
                db::close(name);
            });
        }
        for (auto &thread : threads)
            thread.join();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        state.counters["saves/s"] = double(workstations * savesPerWorkstation) / seconds;
        state.counters["failed"] = failed.load();
        // Numbers stored twice in the year the desks saved into (the unique indexes refuse them).
        const auto twice = db::scalar(conn,
                                      u"SELECT COUNT(*) - COUNT(DISTINCT VAL(SnoYear))"
                                      u" FROM OutDoor WHERE fYear = ?"_s,
                                      {currentYear});
        state.counters["duplicates"] = twice ? twice->toDouble() : -1;
        QString failure;
        if (twice && twice->toInt() != 0)
            failure = u"a yearly serial was stored twice"_s;
        else if (failed > 0)
            failure = u"%1 of %2 workstations failed"_s.arg(failed.load()).arg(workstations);
        if (!failure.isEmpty()) {
            state.SkipWithError(failure.toStdString().c_str());
            break;
        }
    }
}

// The visit of the current year numbered `serial` (1 to the year's visits), as fill made it.
outdoor::VisitIdentity currentVisit(qint64 visits, qint64 serial)
{
    const qint64 perYear = std::max<qint64>(visits / years, 1);
    return {QString::number((years - 1) * perYear + serial), QString::number(serial), currentYear};
}

// A desk's correction of a stored visit, its discount changed: the visit read and saved over, with
// the version rule (the counter read before the visit, the version claimed at the save) or, as its
// baseline, without it. Seconds.
double modifyVisit(const QSqlDatabase &conn,
                   const outdoor::VisitIdentity &identity,
                   int discount,
                   bool versioned)
{
    QElapsedTimer timer;
    timer.start();
    const auto tables = outdoor::plainTables();
    kit::LoadedVersion version;
    if (versioned)
        version.reading(conn);
    auto stored = outdoor::loadVisit(conn, tables, identity);
    if (!stored)
        throw db::Error(-1, u"visit %1 of %2 is missing"_s.arg(identity.snoYear, identity.fYear));
    const auto save = [&] {
        stored->visit.discount = core::Money::whole(discount);
        outdoor::SaveOutDoorProcedure(conn, tables, stored->visit, adminStamp);
    };
    if (versioned) {
        version.loaded(conn,
                       tables.visit,
                       core::DocumentKey{identity.patientCode, identity.snoYear, identity.fYear});
        version.writeOver(conn, tables.visit, core::documentChangedText(u"visit"_s), save);
    } else {
        save();
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::nth_element(values.begin(), values.begin() + qsizetype(values.size() / 2), values.end());
    return values.at(values.size() / 2);
}

// A modify with the version rule beside the same modify without it, one of each per iteration,
// the one first and then the other in turn. Counters: the medians of each, their ratio, and the
// median of the ratio of each pair.
void BM_ModifyBesideNoRule(benchmark::State &state)
{
    const auto conn = prepared(state.range(0));
    const auto identity = currentVisit(state.range(0), 7);
    std::vector<double> ruled;
    std::vector<double> bare;
    std::vector<double> ratios;
    const qint64 before = db::roundTrips(conn);
    int discount = 0;
    for (auto _ : state) {
        double with = 0;
        double without = 0;
        if (ruled.size() % 2 == 0) {
            with = modifyVisit(conn, identity, ++discount % 90, true);
            without = modifyVisit(conn, identity, ++discount % 90, false);
        } else {
            without = modifyVisit(conn, identity, ++discount % 90, false);
            with = modifyVisit(conn, identity, ++discount % 90, true);
        }
        ruled.push_back(with * 1e6);
        bare.push_back(without * 1e6);
        ratios.push_back(with / without);
    }
    countRoundTrips(state, conn, before); // both modifies of an iteration
    state.counters["rule_us"] = medianOf(ruled);
    state.counters["none_us"] = medianOf(bare);
    // The medians' ratio: the disk's flush swings a single pair by more than the rule's work.
    state.counters["ratio"] = medianOf(ruled) / medianOf(bare);
    state.counters["pair_ratio"] = medianOf(ratios);
}

constexpr int modifiesPerDesk = 250;

// Eight desks, each on a connection of its own, each correcting a visit of its own 250 times at
// the same time. Modifies per second.
double eightDesksModifying(qint64 visits, bool versioned)
{
    const auto config = bench::filledConfig(u"outdoor"_s);
    std::atomic<int> failed = 0;
    std::vector<std::thread> threads;
    QElapsedTimer timer;
    timer.start();
    for (int w = 1; w <= workstations; ++w) {
        threads.emplace_back([&, w] {
            const QString name = u"desk%1"_s.arg(w);
            try {
                const auto desk = db::open(config, name);
                for (int i = 0; i < modifiesPerDesk; ++i)
                    modifyVisit(desk, currentVisit(visits, 100 + w), i % 90, versioned);
            } catch (const db::Error &error) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(name), error.what());
                ++failed;
            }
            db::close(name);
        });
    }
    for (auto &thread : threads)
        thread.join();
    if (failed > 0)
        return 0;
    return double(workstations * modifiesPerDesk) / (double(timer.nsecsElapsed()) / 1e9);
}

// The eight desks with the rule beside the same without it, one round of each per iteration, the
// one first and then the other in turn. Counters: the medians of each rate and of the ratio of
// each pair of rounds.
void BM_EightDesksModifyBesideNoRule(benchmark::State &state)
{
    prepared(state.range(0));
    std::vector<double> ruled;
    std::vector<double> bare;
    std::vector<double> ratios;
    for (auto _ : state) {
        double with = 0;
        double without = 0;
        if (ruled.size() % 2 == 0) {
            with = eightDesksModifying(state.range(0), true);
            without = eightDesksModifying(state.range(0), false);
        } else {
            without = eightDesksModifying(state.range(0), false);
            with = eightDesksModifying(state.range(0), true);
        }
        if (with == 0 || without == 0) {
            state.SkipWithError("a desk failed");
            break;
        }
        ruled.push_back(with);
        bare.push_back(without);
        ratios.push_back(with / without);
    }
    state.counters["rule_per_s"] = medianOf(ruled);
    state.counters["none_per_s"] = medianOf(bare);
    state.counters["ratio"] = medianOf(ratios);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // by size, so that each database is generated once
    const QList<qint64> sizes{10'000, 1'000'000};
    for (const qint64 visits : sizes) {
        benchmark::RegisterBenchmark("BM_NextVisitNumbers", BM_NextVisitNumbers)
            ->Args({visits, 0})
            ->Args({visits, 1})
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_OlderReceiptLookup", BM_OlderReceiptLookup)
            ->Arg(visits)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_BillChainLookup", BM_BillChainLookup)
            ->Arg(visits)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_SaveVisit", BM_SaveVisit)
            ->Arg(visits)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_NextRegNo", BM_NextRegNo)
            ->Arg(visits)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_RegNoLookUps", BM_RegNoLookUps)
            ->Arg(visits)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_BareTransaction", BM_BareTransaction)
            ->Args({visits, 0})
            ->Args({visits, 1})
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_SaveBesideFloor", BM_SaveBesideFloor)
            ->Arg(visits)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_ModifyBesideNoRule", BM_ModifyBesideNoRule)
            ->Arg(visits)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_EightDesksModifyBesideNoRule", BM_EightDesksModifyBesideNoRule)
        ->Arg(sizes.last())
        ->Iterations(6)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_EightWorkstations", BM_EightWorkstations)
        ->Args({sizes.last(), 0})
        ->Args({sizes.last(), 1})
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    bench::GoalReporter reporter;
    reporter.runAll(argc, argv);
    for (const qint64 visits : sizes) {
        const std::string size = '/' + std::to_string(visits);
        const double save = reporter.milliseconds("BM_SaveVisit" + size);
        const double bare = reporter.milliseconds("BM_BareTransaction" + size + "/0");
        const double oneStep = reporter.milliseconds("BM_BareTransaction" + size + "/1");
        if (!std::isnan(save) && !std::isnan(bare) && !std::isnan(oneStep))
            std::printf("  %lld visits: save %.3f ms; bare transaction of the same rows %.3f ms"
                        " statement by statement, %.3f ms in one step\n",
                        static_cast<long long>(visits),
                        save,
                        bare,
                        oneStep);
        bench::GoalReporter::printGoal(
            u"save / bare transaction, %1 visits"_s.arg(visits), save / bare, u"x"_s, 2, true);
        // The floor: the same rows written from BEGIN to COMMIT in one round trip.
        bench::GoalReporter::printGoal(
            u"save / bare transaction in one step, %1 visits"_s.arg(visits),
            save / oneStep,
            u"x"_s,
            1.5,
            true);
        const std::string paired = "BM_SaveBesideFloor" + size;
        if (!std::isnan(reporter.counter(paired, "ratio")))
            std::printf("  %lld visits, side by side: save %.3f ms, floor %.3f ms\n",
                        static_cast<long long>(visits),
                        reporter.counter(paired, "save_us") / 1e3,
                        reporter.counter(paired, "floor_us") / 1e3);
        bench::GoalReporter::printGoal(
            u"save / bare transaction in one step side by side, %1 visits"_s.arg(visits),
            reporter.counter(paired, "ratio"),
            u"x"_s,
            1.5,
            true);
    }
    // A modify saves only over the version it read, at little cost beside the same without it.
    for (const qint64 visits : sizes) {
        const std::string name = "BM_ModifyBesideNoRule/" + std::to_string(visits);
        if (std::isnan(reporter.counter(name, "ratio")))
            continue;
        std::printf("  %lld visits, a modify with the version rule %.3f ms, without %.3f ms\n",
                    static_cast<long long>(visits),
                    reporter.counter(name, "rule_us") / 1e3,
                    reporter.counter(name, "none_us") / 1e3);
        bench::GoalReporter::printGoal(
            u"modify with the version rule / without, side by side, %1 visits"_s.arg(visits),
            reporter.counterFigure(name, "ratio"),
            u"x"_s,
            1.10,
            true);
    }
    const std::string desks = "BM_EightDesksModifyBesideNoRule/" + std::to_string(sizes.last());
    if (!std::isnan(reporter.counter(desks, "ratio"))) {
        std::printf(
            "  eight desks modifying: %.0f modifies/s with the version rule, %.0f without\n",
            reporter.counter(desks, "rule_per_s"),
            reporter.counter(desks, "none_per_s"));
        const QString what = u"eight desks modifying, with the rule / without, in turns"_s;
        if (bench::benchConfig(u"outdoor"_s).backend == db::Config::Backend::Postgres)
            bench::GoalReporter::printGoal(
                what, reporter.counterFigure(desks, "ratio"), u"x"_s, 0.9, false);
        else // the embedded file takes one writer at a time
            bench::GoalReporter::printFigure(what, reporter.counterFigure(desks, "ratio"), u"x"_s);
    }
    // A patient's number of the year, the numbers over every year (the highest of three tables of
    // ten years) and the look-ups among ten years' rows: an index each keeps them as quick on ten
    // years of a busy hospital as on a small one.
    const auto growth =
        [&](const char *what, const std::string &benchmark, const std::string &arguments = {}) {
            const auto at = [&](qint64 visits) {
                return reporter.milliseconds(benchmark + '/' + std::to_string(visits) + arguments);
            };
            const double small = at(sizes.first());
            const double large = at(sizes.last());
            if (std::isnan(small) || std::isnan(large))
                return;
            std::printf("  %s: %.3f ms on %lld visits, %.3f ms on %lld\n",
                        what,
                        small,
                        static_cast<long long>(sizes.first()),
                        large,
                        static_cast<long long>(sizes.last()));
            bench::GoalReporter::printGoal(u"%1, %2 / %3 visits"_s.arg(QString::fromLatin1(what))
                                               .arg(sizes.last())
                                               .arg(sizes.first()),
                                           large / small,
                                           u"x"_s,
                                           1.5,
                                           true);
        };
    growth("BM_NextRegNo", "BM_NextRegNo");
    growth("BM_RegNoLookUps", "BM_RegNoLookUps");
    growth("numbers of a new visit over every year", "BM_NextVisitNumbers", "/1");
    growth("older receipts of a patient", "BM_OlderReceiptLookup");
    growth("a bill and its chain's registration fee over every year", "BM_BillChainLookup");
    // The goal is the server's: the embedded file takes one writer at a time.
    const QString together =
        u"%1 workstations x %2 saves"_s.arg(workstations).arg(savesPerWorkstation);
    const std::string saving = "BM_EightWorkstations/" + std::to_string(sizes.last()) + "/0";
    const std::string bareRows = "BM_EightWorkstations/" + std::to_string(sizes.last()) + "/1";
    const double rate = reporter.counter(saving, "saves/s");
    if (bench::benchConfig(u"outdoor"_s).backend == db::Config::Backend::Postgres)
        reporter.printGoalOf(saving, together, rate, u"saves/s"_s, 1000, false);
    else if (const auto failure = reporter.failure(saving); !failure.empty())
        bench::GoalReporter::printFailure(together, failure);
    else
        bench::GoalReporter::printFigure(together, rate, u"saves/s"_s);
    if (const auto failure = reporter.failure(bareRows); !failure.empty())
        bench::GoalReporter::printFailure(together + u", bare transactions"_s, failure);
    else
        bench::GoalReporter::printFigure(together + u", bare transactions"_s,
                                         reporter.counter(bareRows, "saves/s"),
                                         u"saves/s"_s);
    bench::dropBenchDatabase(bench::benchConfig(u"outdoor"_s));
    return 0;
}
