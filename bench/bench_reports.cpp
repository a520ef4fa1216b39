#include "bench_support.h"
#include "generator.h"

#include <app/database.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/rows.h>
#include <platform/reportengine/viewer.h>
#include <reports/collections/outdoor_store.h>
#include <reports/dialogs/ReportDialogFrame.h>
#include <reports/dialogs/report_dialogs.h>
#include <reports/engine/definition.h>
#include <reports/engine/output_channel.h>
#include <reports/engine/page_writer.h>
#include <reports/engine/parameters.h>
#include <reports/engine/runner.h>
#include <reports/registers/analysis_feeders.h>
#include <reports/registers/indoor_patient_register.h>
#include <reports/registers/investigation_summary.h>
#include <reports/registers/register_feeders.h>
#include <reports/registers/register_store.h>
#include <reports/report_families.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSqlRecord>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace reports;

namespace {

constexpr qint64 visits = 100000;

void generate()
{
    bench::filledDatabase(u"reports"_s, visits, [](const QSqlDatabase &conn) {
        app::declareAllTables();
        db::createMissing(conn);
        bench::HospitalSize size;
        size.outdoorVisits = visits;
        size.stays = 1000;
        QElapsedTimer timer;
        timer.start();
        const auto generated = bench::generateHospital(conn, size);
        std::fprintf(stderr,
                     "generated %lld rows in %.1f s\n",
                     static_cast<long long>(generated.rows),
                     double(timer.elapsed()) / 1000.0);
        db::run(conn, u"ANALYZE"_s);
    });
}

// The outdoor bills day by day with their patients: a bill line per row, a total per day and a
// grand total, as the day-wise collection reports are made.
ReportDefinition billsByDay()
{
    ReportDefinition definition;
    definition.feeder = [](const ReportRequest &) {
        return FeederQuery{
            u"SELECT p.Year, p.Month, p.Day, p.SnoYear, v.Name, p.BillFees FROM OutDoorProc p"
            " LEFT JOIN OutDoor v ON v.PatientCode = p.PatientCode"
            " WHERE p.Year||p.Month||p.Day BETWEEN ? AND ?"
            " ORDER BY p.Year||p.Month||p.Day"_s,
            {u"00000000"_s, u"99999999"_s}};
    };
    GroupLevel day;
    day.keys = {u"Year"_s, u"Month"_s, u"Day"_s};
    day.restartsSerial = true;
    day.opening = {line({field(u"Day"_s, 2).noBar(),
                         literal(u"/"_s, 1).noBar(),
                         field(u"Month"_s, 2).noBar(),
                         literal(u"/"_s, 1).noBar(),
                         field(u"Year"_s, 4)}),
                   ruleLine()};
    day.closing = {ruleLine(),
                   line({blank(5), literal(u"Day Total"_s, 50), sum(u"BillFees"_s, 12, 0)}),
                   ruleLine()};
    definition.groups = {day};
    definition.row = {line({serial(5),
                            field(u"SnoYear"_s, 8, Form::Whole),
                            field(u"Name"_s, 41),
                            field(u"BillFees"_s, 12, Form::Amount)})};
    definition.closing = {
        ruleLine(), line({literal(u"Grand Total"_s, 56), sum(u"BillFees"_s, 12)}), ruleLine()};
    return definition;
}

// The resident memory of the process, in kB.
long residentKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &row : status.readAll().split('\n')) {
        if (row.startsWith("VmRSS:"))
            return row.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// The time this thread has waited for a core so far, in ms (0 where the system does not say):
// on a loaded machine a long run may spend much of its wall time waiting so.
double runQueueWaitMs()
{
    QFile stat(u"/proc/thread-self/schedstat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    return stat.readAll().split(' ').value(1).toDouble() / 1e6;
}

// Notes the wait for a core per iteration of a run.
struct WaitCounter
{
    double start = runQueueWaitMs();
    void report(benchmark::State &state) const
    {
        if (state.iterations() > 0)
            state.counters["core wait ms"] =
                (runQueueWaitMs() - start) / double(state.iterations());
    }
};

void playIntoNullChannel(benchmark::State &state)
{
    generate();
    const auto conn = db::connection();
    const ReportDefinition definition = billsByDay();
    const QString rule(70, u'-');
    qint64 lines = 0;
    long growth = 0;
    for (auto _ : state) {
        const long before = residentKb();
        NullChannel channel;
        PageWriter writer(channel, {1, 55, true, {u"CITY HOSPITAL"_s, {}, {}, {}, {}}});
        writer.setPage({70, rule, {u"Bills"_s, rule}});
        play(definition, {}, writer, conn);
        lines = channel.lines;
        growth = std::max(growth, residentKb() - before);
    }
    state.counters["lines"] = double(lines);
    state.counters["rss_growth_kB"] = double(growth);
}

// A consultation receipt for every outdoor visit, as the older desks wrote them.
void addConsultations(const QSqlDatabase &conn)
{
    db::run(conn,
            u"INSERT INTO OutDoorConsult (SnoYear, SnoOldYear, FYear, Year, Month, Day, ConDr,"
            " RegFees, ConFees, UserCode, PatientCode)"
            " SELECT SnoYear, SnoYear, FYear, Year, Month, Day, (SELECT MIN(Code) FROM Doctor),"
            " 50, 200, UserCode, PatientCode FROM OutDoor"_s);
}

// Every source of the doctors' fees for ten doctors: on each generated indoor bill a visit line
// and an operation share of each, and a commission on the bill's stay for one of them in turn.
void addDoctorFees(const QSqlDatabase &conn)
{
    db::run(conn,
            u"INSERT INTO IndoorBillDetail (BillNo, Year, SlNo, TypeCode, InvCode, Amount)"
            " SELECT b.BillNo, b.Year, 100 + ROW_NUMBER() OVER (PARTITION BY b.Year, b.BillNo"
            " ORDER BY d.Code), 3, d.Code, 300 FROM IndoorBill b"
            " CROSS JOIN (SELECT Code FROM Doctor ORDER BY Code LIMIT 10) d"_s);
    db::run(conn,
            u"INSERT INTO OperationDistribution (BillNo, FYear, SlNo, DoctorCode, Amount)"
            " SELECT b.BillNo, b.Year, 100 + ROW_NUMBER() OVER (PARTITION BY b.Year, b.BillNo"
            " ORDER BY d.Code), d.Code, 500 FROM IndoorBill b"
            " CROSS JOIN (SELECT Code FROM Doctor ORDER BY Code LIMIT 10) d"_s);
    // A commission on each stay the generator gave none, the doctors taken in turn, numbered
    // after those generated.
    db::run(conn,
            u"INSERT INTO IndoorComm (PatientCode, DoctorCode, IPDNo, DateYear, DateMonth,"
            " DateDay, CAmount, Year, SLNo) SELECT s.Code, d.Code, s.IPDNo, s.DateAdmYear,"
            " s.DateAdmMonth, s.DateAdmDate, 100, s.Year,"
            " (SELECT COALESCE(MAX(SLNo), 0) FROM IndoorComm) + s.Serial"
            " FROM (SELECT i.*, ROW_NUMBER() OVER (ORDER BY i.Year, i.Code) AS Serial"
            " FROM Indoor i WHERE NOT EXISTS (SELECT 1 FROM IndoorComm c"
            " WHERE c.PatientCode = i.Code)) s"
            " JOIN (SELECT Code, ROW_NUMBER() OVER (ORDER BY Code) - 1 AS Turn FROM Doctor) d"
            " ON d.Turn = s.Serial % 10"_s);
}

// The hospital of the size last asked for, ten years of it, with its consultation receipts
// and the doctors' fees of its stays.
const bench::GeneratedHospital &hospital(qint64 outdoorVisits)
{
    return bench::hospitalOfSize(u"reports"_s, outdoorVisits, [](const QSqlDatabase &conn) {
        addConsultations(conn);
        addDoctorFees(conn);
    });
}

struct NumberedRun
{
    qint64 lines = 0;
    qint64 progressReports = 0;
    qint64 longestQuietMs = 0; // the longest time the run went without reporting its progress
};

// Runs the registered report of the number for the period into the null channel, as the output
// stage does, letting the events through at every report of its progress.
NumberedRun runNumbered(int number, const QDate &from, const QDate &to, const QString &year)
{
    const ReportRecord *report = reportRegistry().find(number);
    const auto conn = db::connection();
    ReportRequest request;
    request.number = number;
    request.edition = 1;
    request.currentYear = year;
    request.dateFrom = from;
    request.dateTo = to;
    // Every doctor ticked, for the statements that walk the doctors.
    QStringList doctors;
    auto codes = db::run(conn, u"SELECT Code FROM Doctor"_s);
    while (codes.next())
        doctors << codes.value(0).toString();
    request.parameters = TickedRows{u"Doctor"_s, doctors};
    NullChannel channel;
    PageWriter writer(channel, {1, 55, true, {u"CITY HOSPITAL"_s, {}, {}, {}, {}}});
    writer.setPage(MakePageHeader(
        number,
        {from.toString(u"dd/MM/yyyy"_s), to.toString(u"dd/MM/yyyy"_s), false, 1, to, conn}));
    NumberedRun result;
    QElapsedTimer quiet;
    quiet.start();
    RunContext context{request, writer, conn, [&](qint64) {
                           ++result.progressReports;
                           result.longestQuietMs = std::max(result.longestQuietMs, quiet.restart());
                           QCoreApplication::processEvents();
                       }};
    report->run(context);
    result.longestQuietMs = std::max(result.longestQuietMs, quiet.elapsed());
    result.lines = channel.lines;
    return result;
}

// The source rows a run of 59 or 57 reads over the period: each of their lines is a doctor or a
// day summed over all of the period's rows, so the rows read, not the lines, measure the work.
// For 150 the stays it prints, for 151 the visits: their other lines (dates, rules, day totals)
// are most of a small hospital's lines and few of a large one's (a year of 151 prints 3,467
// lines for 1,267 visits at 10,000 visits, 102,142 for 99,942 at 1,000,000). 0 for the other
// reports.
qint64 sourceRows(int number, const QDate &from, const QDate &to, const QString &year)
{
    const auto count = [&](const QString &table, const QString &date, const QString &extra) {
        return u"(SELECT COUNT(*) FROM %1 WHERE %2 BETWEEN :from AND :to%3)"_s.arg(
            table, date, extra);
    };
    const QString outdoor = u"OutDoorProc h JOIN OutDoorProcBill b"
                            " ON b.SnoYear = h.SnoYear AND b.FYear = h.FYear"_s;
    const QString outdoorDate = u"h.Year||h.Month||h.Day"_s;
    const QString billDate = u"h.BillDateYear||h.BillDateMonth||h.BillDateDay"_s;
    QStringList parts;
    if (number == 59) {
        parts = {count(outdoor, outdoorDate, u" AND b.TypeCode = 3"_s),
                 count(u"IndoorBill h JOIN IndoorBillDetail d"
                       " ON d.BillNo = h.BillNo AND d.Year = h.Year"_s,
                       billDate,
                       u" AND d.TypeCode = 3"_s),
                 count(u"IndoorBill h JOIN OperationDistribution o"
                       " ON o.BillNo = h.BillNo AND o.FYear = h.Year"_s,
                       billDate,
                       {}),
                 count(u"IndoorComm"_s, u"DateYear||DateMonth||DateDay"_s, {})};
    } else if (number == 57) {
        parts = {
            count(outdoor, outdoorDate, u" AND h.FYear = :year"_s),
            count(u"IndoorReceipt"_s, u"ReceiptDateYear||ReceiptDateMonth||ReceiptDateDay"_s, {}),
            count(u"Income"_s, u"Year||Month||Day"_s, {}),
            count(u"Expense"_s, u"Year||Month||Day"_s, {}),
            count(u"IndoorRefund"_s, u"DateYear||DateMonth||DateDay"_s, {}),
            count(u"OutDoorRefund"_s, u"DateYear||DateMonth||DateDay"_s, {})};
    } else if (number == 26) {
        // A line per visit and doctor, the registration fee on the visit's last: the lines of its
        // days besides (a rule, the day's total, a rule) are a fifth of a small hospital's month
        // (90 of 445 lines) and a hundredth of a large one's (90 of 7,726).
        parts = {count(outdoor, outdoorDate, u" AND h.FYear = :year AND b.TypeCode IN (3, 7)"_s)};
    } else if (number == 151) {
        // A line per visit, among the lines of its days.
        parts = {count(u"OutDoor"_s, u"Year||Month||Day"_s, {})};
    } else if (number == 150) {
        // A line per stay admitted in the period, among the lines of its days.
        parts = {count(u"Indoor"_s, u"DateAdmYear||DateAdmMonth||DateAdmDate"_s, {})};
    } else {
        return 0;
    }
    QString sql = u"SELECT "_s + parts.join(u" + "_s);
    QVariantList values;
    // Positional values, in the order the names appear.
    static const QRegularExpression names(u":(from|to|year)"_s);
    for (auto match = names.globalMatch(sql); match.hasNext();) {
        const QString name = match.next().captured(1);
        values << (name == u"from"_s ? from.toString(u"yyyyMMdd"_s)
                   : name == u"to"_s ? to.toString(u"yyyyMMdd"_s)
                                     : year);
    }
    sql.replace(names, u"?"_s);
    return db::scalar(db::connection(), sql, values).value_or(0).toLongLong();
}

// The month of the busy day at one size, with the source rows a run reads over it.
struct SizedMonth
{
    qint64 visits = 0;
    QDate from;
    QDate to;
    QString year;
    qint64 rows = 0;
};

SizedMonth sizedMonth(int number, qint64 visits)
{
    const auto &generated = hospital(visits);
    const QDate day = generated.busyDay;
    SizedMonth month{visits, QDate(day.year(), day.month(), 1), {}, generated.currentYear};
    month.to = month.from.addMonths(1).addDays(-1);
    month.rows = sourceRows(number, month.from, month.to, month.year);
    return month;
}

// A month of a report, the month of the busy day.
void reportMonth(benchmark::State &state, int number)
{
    const SizedMonth month = sizedMonth(number, state.range(0));
    NumberedRun run;
    for (auto _ : state)
        run = runNumbered(number, month.from, month.to, month.year);
    state.counters["lines"] = double(run.lines);
    if (month.rows)
        state.counters["source rows"] = double(month.rows);
}

// Seconds a run of the month takes, its database the connection's: the mean of the runs of a
// fifth of a second after one untimed.
double secondsPerRun(int number, const SizedMonth &month)
{
    hospital(month.visits);
    runNumbered(number, month.from, month.to, month.year);
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    do {
        runNumbered(number, month.from, month.to, month.year);
        ++runs;
    } while (clock.elapsed() < 200);
    return double(clock.nsecsElapsed()) / 1e9 / runs;
}

// A month of a report at 10,000 and at 1,000,000 visits in every iteration (the one first in
// turn), so that both sizes meet the machine as it is at that moment: the time is the large
// size's, the growth per source row that of each pair.
void reportMonthSideBySide(benchmark::State &state, int number)
{
    const SizedMonth small = sizedMonth(number, 10000);
    const SizedMonth large = sizedMonth(number, 1000000);
    bench::timedInTurns(
        state,
        [&] { return secondsPerRun(number, large); },
        [&] { return secondsPerRun(number, small); },
        "10000 visits ms",
        "growth",
        double(small.rows) / double(large.rows));
}

// A year of a report up to the busy day: it reports its progress all along.
void reportYear(benchmark::State &state, int number)
{
    const auto &generated = hospital(state.range(0));
    const QDate to = generated.busyDay;
    NumberedRun run;
    const QDate from = to.addYears(-1).addDays(1);
    for (auto _ : state)
        run = runNumbered(number, from, to, generated.currentYear);
    state.counters["lines"] = double(run.lines);
    if (const qint64 rows = sourceRows(number, from, to, generated.currentYear))
        state.counters["source rows"] = double(rows);
    state.counters["progress reports"] = double(run.progressReports);
    state.counters["longest quiet ms"] = double(run.longestQuietMs);
}

// The baseline of a year of report 151: its statement alone, every value of every row read.
void reportYearQuery(benchmark::State &state, int)
{
    const auto &generated = hospital(state.range(0));
    const QDate to = generated.busyDay;
    const collections::CollectionPeriod period{
        to.addYears(-1).addDays(1), to, generated.currentYear};
    const FeederQuery feed =
        collections::visitRegisterQuery(collections::BillTables::Outdoor, period);
    qint64 rows = 0;
    for (auto _ : state) {
        auto query = db::stream(db::connection(), feed.sql, feed.values, db::Planning::FirstRows);
        rows = 0;
        while (db::next(query)) {
            for (int i = 0, columns = query.record().count(); i < columns; ++i)
                benchmark::DoNotOptimize(query.value(i));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}

// The investigation masters the summary reads, once: the generated lines' codes 1 to 200 in
// ten categories.
void addInvestigations(const QSqlDatabase &conn)
{
    db::createScratchTables(conn); // declared after the connection opened
    if (db::scalar(conn, u"SELECT COUNT(*) FROM InvestigationCategory"_s).value_or(0).toInt() > 0)
        return;
    db::Transaction transaction(conn);
    for (int c = 1; c <= 10; ++c)
        db::run(conn,
                u"INSERT INTO InvestigationCategory (Code, Name) VALUES (?, ?)"_s,
                {QString::number(c), u"CATEGORY %1"_s.arg(c)});
    for (int i = 1; i <= 200; ++i)
        db::run(
            conn,
            u"INSERT INTO Investigation (Code, Name, InvestigationCategoryCode) VALUES (?, ?, ?)"_s,
            {QString::number(i), u"INVESTIGATION %1"_s.arg(i), QString::number(1 + i % 10)});
    transaction.commit();
}

// The busy day's month of the hospital of the benchmark's size, with the edition and the year set
// as a login sets them.
reports::RegisterPeriod busyMonth(benchmark::State &state, int edition)
{
    const auto &generated = hospital(state.range(0));
    core::globals().gintCoCode = edition;
    core::globals().gstrCurrentYear = generated.currentYear;
    const QDate from(generated.busyDay.year(), generated.busyDay.month(), 1);
    return {from, from.addMonths(1).addDays(-1)};
}

// A month of the outdoor register up to the busy day's month, in the edition given (13 adds each
// visit's investigations and the investigation summary); the lines are the register's rows.
void registerMonth(benchmark::State &state, int edition)
{
    const reports::RegisterPeriod period = busyMonth(state, edition);
    const auto conn = db::connection();
    addInvestigations(conn);
    const WaitCounter wait;
    for (auto _ : state)
        reports::feedRegister(conn, reports::RegisterFeeder::Outdoor, period);
    wait.report(state);
    state.counters["lines"] =
        double(db::scalar(conn, u"SELECT COUNT(*) FROM crptFields"_s).value_or(0).toLongLong());
}

// Notes when the register window has painted its first page (the page view inside its viewer).
class FirstPaint final : public QObject
{
public:
    FirstPaint() { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (painted || event->type() != QEvent::Paint)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        auto *scroll = widget && widget->parentWidget()
                           ? qobject_cast<QScrollArea *>(widget->parentWidget()->parentWidget())
                           : nullptr;
        if (scroll && scroll->widget() == widget
            && widget->window()->objectName() == u"frmRptOutdoorRegister")
            QTimer::singleShot(0, this, [this] { painted = true; }); // after the paint
        return false;
    }
};

// Runs the events until the condition holds (checked every millisecond).
void waitUntil(const std::function<bool()> &condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 1);
}

// A month of the outdoor register as the user meets it: its menu command posted to the event
// loop (after the dialog), until the window has painted its first page (the iteration's time),
// then until the pages are counted ("Page 1 of ..." filled in). A key posted every few ms from
// another thread notes the longest wait of a key over the whole of it. The round trips on
// PostgreSQL are counted beside.
void registerWindow(benchmark::State &state, int edition)
{
    const reports::RegisterPeriod period = busyMonth(state, edition);
    const auto conn = db::connection();
    db::createScratchTables(conn); // declared after the connection opened
    qint64 trips = 0;
    double longestWait = 0;
    double counted = 0;
    bench::KeyProbe probe;
    for (auto _ : state) {
        const qint64 before = db::roundTrips(conn);
        QWidget *window = nullptr;
        FirstPaint paint;
        QElapsedTimer clock;
        clock.start();
        probe.takeLongestWait();
        QTimer::singleShot(0, [&] { window = reports::CrystalReportOutDoorRegister(period); });
        waitUntil([&] { return paint.painted; });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        auto *viewer = window->findChild<platform::reportengine::ReportViewer *>();
        waitUntil([&] { return viewer->report()->knownPageCount().has_value(); });
        counted += double(clock.elapsed());
        longestWait = std::max(longestWait, probe.takeLongestWait());
        trips += db::roundTrips(conn) - before;
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["longest key wait ms"] = longestWait;
    state.counters["pages counted ms"] =
        benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
    if (db::isPostgres(conn))
        state.counters["round trips"] =
            benchmark::Counter(double(trips), benchmark::Counter::kAvgIterations);
}

// The same month from the date dialog as its menu command shows it: the dates set, then the key
// that presses Screen (Space on the button), until the register window has painted its first
// page (the iteration's time): the dialog closed, the month read and laid out, the window shown.
// On a display (QT_QPA_PLATFORM=xcb under Xvfb) the dialog's closing and the paint are the
// display's.
void registerFromDialog(benchmark::State &state, int edition)
{
    const reports::RegisterPeriod period = busyMonth(state, edition);
    const auto conn = db::connection();
    db::createScratchTables(conn); // declared after the connection opened
    // The program's main window behind the dialog, as large as the screen: the dialog's closing
    // uncovers it.
    QMainWindow main;
    main.setCentralWidget(new QMdiArea);
    main.resize(1366, 768);
    main.show();
    {
        QEventLoop shown; // its first paints, before the first dialog
        QTimer::singleShot(300, &shown, &QEventLoop::quit);
        shown.exec();
    }
    for (auto _ : state) {
        QPointer<ReportDialogFrame> dialog =
            reports::newReportDialog(u"frmRptDailyPatientList"_s, &main);
        dialog->hidePrinter();
        dialog->findChild<QDateEdit *>(u"dtpDateFrom"_s)->setDate(period.from);
        dialog->findChild<QDateEdit *>(u"dtpDateTo"_s)->setDate(period.to);
        auto *screen = dialog->findChild<QPushButton *>(u"cmdScreen"_s);
        FirstPaint paint;
        QElapsedTimer clock;
        // once the dialog is up and painted, as the user sees it before the key
        QTimer::singleShot(0, dialog, [&] {
            bench::waitForPaint(dialog, true);
            screen->setFocus();
            QCoreApplication::processEvents();
            clock.start();
            QCoreApplication::postEvent(screen, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}));
            QCoreApplication::postEvent(screen,
                                        new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, {}));
        });
        dialog->exec();
        QWidget *window = nullptr;
        if (dialog->makeReport()) { // as the command reads the dialog
            ReportRequest request;
            dialog->fill(request);
            delete dialog;
            window = reports::CrystalReportOutDoorRegister(
                {request.dateFrom, request.dateTo, request.timeFrom, request.timeTo});
        }
        if (!window) {
            state.SkipWithError("no register window");
            break;
        }
        waitUntil([&] { return paint.painted; });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The baseline of the register window: the register's query alone, as the edition asks for it,
// its rows read.
void registerQuery(benchmark::State &state, int edition)
{
    const reports::RegisterPeriod period = busyMonth(state, edition);
    const reports::VisitQuery query = reports::visitQueryOf(reports::RegisterFeeder::Outdoor);
    const auto conn = db::connection();
    qint64 rows = 0;
    for (auto _ : state)
        rows = reports::registerVisits(conn, query, period).size();
    state.counters["lines"] = double(rows);
}

// A month of the investigation summary alone, as the summary commands fill it.
void summaryMonth(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    core::globals().gintCoCode = 13;
    const QDate from(generated.busyDay.year(), generated.busyDay.month(), 1);
    const auto conn = db::connection();
    addInvestigations(conn);
    const WaitCounter wait;
    for (auto _ : state)
        reports::fillInvestigationSummary(conn,
                                          reports::SummarySource::OutdoorAndIndoor,
                                          from,
                                          from.addMonths(1).addDays(-1),
                                          false);
    wait.report(state);
    state.counters["lines"] =
        double(db::scalar(conn, u"SELECT COUNT(*) FROM crptFields2"_s).value_or(0).toLongLong());
}

// A month of an analysis up to the busy day's month, every doctor (or category) ticked: the
// referrals numbered by day (106), or the investigations by category (171); the lines are the
// rows written.
void analysisMonth(benchmark::State &state, int type)
{
    const auto &generated = hospital(state.range(0));
    core::globals().gintCoCode = 3;
    const QDate from(generated.busyDay.year(), generated.busyDay.month(), 1);
    const auto conn = db::connection();
    addInvestigations(conn);
    const bool referrals = type == 106;
    ReportRequest request;
    request.dateFrom = from;
    request.dateTo = from.addMonths(1).addDays(-1);
    request.currentYear = generated.currentYear;
    QStringList codes;
    auto rows = db::run(conn,
                        referrals ? u"SELECT Code FROM Doctor"_s
                                  : u"SELECT Code FROM InvestigationCategory"_s);
    while (rows.next())
        codes << rows.value(0).toString();
    request.parameters = TickedRows{{}, codes};
    const auto feeder = referrals ? reports::AnalysisFeeder::ReferredByDay
                                  : reports::AnalysisFeeder::CategoryInvestigations;
    const WaitCounter wait;
    for (auto _ : state)
        reports::feedAnalysis(conn, feeder, request);
    wait.report(state);
    state.counters["lines"] =
        double(db::scalar(conn, u"SELECT COUNT(*) FROM crptFields"_s).value_or(0).toLongLong());
}

// A month of the indoor patient register, the month of the busy day: the admissions with their
// beds, receipts, bills and refunds, as the register window reads them; the lines are the
// admissions.
void indoorRegisterMonth(benchmark::State &state, int)
{
    const auto &generated = hospital(state.range(0));
    const QDate from(generated.busyDay.year(), generated.busyDay.month(), 1);
    const auto members =
        reports::IndoorRegisterMembers::fromPeriod({from, from.addMonths(1).addDays(-1)});
    const auto conn = db::connection();
    qint64 lines = 0;
    const WaitCounter wait;
    for (auto _ : state) {
        lines = reports::indoorRegisterAdmissions(conn, members, false).values.size();
        benchmark::DoNotOptimize(reports::indoorRegisterBeds(conn, members));
        benchmark::DoNotOptimize(reports::indoorRegisterReceipts(conn, members));
        benchmark::DoNotOptimize(reports::indoorRegisterBills(conn, members));
        benchmark::DoNotOptimize(reports::indoorRegisterRefunds(conn, members));
    }
    wait.report(state);
    state.counters["lines"] = double(lines);
}

// The runs of one size, so that each size is generated once: a month of the consultation fees
// (3), of the outdoor detail (25, the busiest) and of the consultation and registration fees
// (26), a year of the outdoor register (151) and of the indoor register (150); at the large
// size also a year of 3, 25 and 26 for their progress.
void registerSize(qint64 visits)
{
    const auto add = [visits](const std::string &name, auto function, int number) {
        auto *run = benchmark::RegisterBenchmark(name.c_str(), function, number);
        run->Arg(visits)->Unit(benchmark::kMillisecond);
        return run;
    };
    add("reportMonth/3", reportMonth, 3);
    add("reportMonth/25", reportMonth, 25);
    add("reportMonth/59", reportMonth, 59);
    add("reportMonth/57", reportMonth, 57);
    add("reportYear/151", reportYear, 151);
    add("reportYearQuery/151", reportYearQuery, 151);
    add("reportMonth/26", reportMonth, 26);
    add("reportYear/150", reportYear, 150);
    add("registerMonth/3", registerMonth, 3);
    add("registerQuery/3", registerQuery, 3);
    add("registerWindow/3", registerWindow, 3)->UseManualTime();
    add("registerFromDialog/3", registerFromDialog, 3)->UseManualTime();
    add("registerMonth/13", registerMonth, 13);
    add("indoorRegisterMonth", indoorRegisterMonth, 0);
    add("analysisMonth/106", analysisMonth, 106);
    add("analysisMonth/171", analysisMonth, 171);
    auto *summary = benchmark::RegisterBenchmark("summaryMonth", summaryMonth);
    summary->Arg(visits)->Unit(benchmark::kMillisecond);
    if (visits > 10000) {
        add("reportYear/3", reportYear, 3)->Iterations(1);
        add("reportYear/25", reportYear, 25)->Iterations(1);
        add("reportYear/59", reportYear, 59)->Iterations(1);
        add("reportYear/57", reportYear, 57)->Iterations(1);
        // The other readers of 59's fee sources (doctors ticked): 7 and 35 print every row, 8
        // and 101 sum.
        for (const int number : {7, 8, 35, 101})
            add("reportYear/" + std::to_string(number), reportYear, number)->Iterations(1);
        add("reportYear/26", reportYear, 26)->Iterations(1);
    }
}

// A report's time at the large size, and the growth of its time per line (or per the counter
// named) from the small one.
void printGrowth(const bench::GoalReporter &reporter,
                 const std::string &name,
                 const QString &what,
                 const char *per = "lines")
{
    const std::string small = name + "/10000";
    const std::string large = name + "/1000000";
    const double rows = reporter.counter(small, per) / reporter.counter(large, per);
    bench::GoalReporter::printGoal(
        what + u", 1000000 visits"_s, reporter.time(large), u"ms"_s, 2000, true);
    const bench::Figure wall = reporter.time(large).over(reporter.time(small)).scaled(rows);
    if (per != std::string("lines")) {
        // Lines that sum the whole period, or a mix of lines that differs with the size: the
        // CPU time per row read.
        bench::GoalReporter::printGoal(
            what + u": CPU time per source row, growth 10000 to 1000000 visits"_s,
            reporter.cpuTime(large).over(reporter.cpuTime(small)).scaled(rows),
            u"x"_s,
            1.5,
            true);
        bench::GoalReporter::printFigure(u"  wall time per source row, growth"_s, wall, u"x"_s);
        return;
    }
    bench::GoalReporter::printGoal(
        what + u": time per line, growth 10000 to 1000000 visits"_s, wall, u"x"_s, 1.5, true);
}

} // namespace

BENCHMARK(playIntoNullChannel)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // the register window shows
    benchmark::Initialize(&argc, argv);
    registerSize(10000);
    registerSize(1000000);
    benchmark::RegisterBenchmark("reportMonthSideBySide/26", reportMonthSideBySide, 26)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // A month or a year holds a hundred times the rows at a hundred times the visits: the time
    // per line printed may grow only with the size of the tables searched.
    bench::GoalReporter::printHeading();
    printGrowth(reporter, "reportMonth/3", u"a month of report 3"_s);
    printGrowth(reporter, "reportMonth/25", u"a month of report 25"_s);
    printGrowth(reporter, "reportMonth/59", u"a month of report 59"_s, "source rows");
    printGrowth(reporter, "reportMonth/57", u"a month of report 57"_s, "source rows");
    printGrowth(reporter, "reportYear/151", u"a year of report 151"_s, "source rows");
    bench::GoalReporter::printFigure(u"  baseline: its statement alone, its rows read"_s,
                                     reporter.time("reportYearQuery/151/1000000"),
                                     u"ms"_s);
    bench::GoalReporter::printGoal(u"a year of report 151, 1000000 visits, within a second"_s,
                                   reporter.time("reportYear/151/1000000"),
                                   u"ms"_s,
                                   1000,
                                   true);
    printGrowth(reporter, "reportMonth/26", u"a month of report 26"_s, "source rows");
    bench::GoalReporter::printGoal(
        u"  the same, both sizes side by side in each iteration: growth per source row"_s,
        reporter.counterFigure("reportMonthSideBySide/26", "growth"),
        u"x"_s,
        1.5,
        true);
    printGrowth(reporter, "reportYear/150", u"a year of report 150"_s, "source rows");
    printGrowth(reporter, "registerMonth/3", u"a month of the outdoor register"_s);
    printGrowth(reporter, "registerMonth/13", u"a month of the register with investigations"_s);
    for (const char *size : {"10000", "1000000"}) {
        const std::string suffix = std::string("/3/") + size;
        const QString visits = QLatin1StringView(size);
        bench::GoalReporter::printFigure(
            u"baseline: the register's query alone, %1 visits"_s.arg(visits),
            reporter.time("registerQuery" + suffix),
            u"ms"_s);
        bench::GoalReporter::printGoal(
            u"the outdoor register's window: first page, %1 visits"_s.arg(visits),
            reporter.time("registerWindow" + suffix),
            u"ms"_s,
            300,
            true);
        bench::GoalReporter::printGoal(
            u"  the longest wait of a key till its pages are counted"_s,
            reporter.counterFigure("registerWindow" + suffix, "longest key wait ms"),
            u"ms"_s,
            100,
            true);
        bench::GoalReporter::printGoal(
            u"the same from the date dialog's key: first page, %1 visits"_s.arg(visits),
            reporter.time("registerFromDialog" + suffix),
            u"ms"_s,
            300,
            true);
        bench::GoalReporter::printFigure(
            u"  its pages counted"_s,
            reporter.counterFigure("registerWindow" + suffix, "pages counted ms"),
            u"ms"_s);
        bench::GoalReporter::printFigure(u"  round trips on the window's connection"_s,
                                         reporter.counter("registerWindow" + suffix, "round trips"),
                                         {});
    }
    printGrowth(reporter, "summaryMonth", u"a month of the investigation summary"_s);
    printGrowth(reporter, "indoorRegisterMonth", u"a month of the indoor patient register"_s);
    printGrowth(reporter, "analysisMonth/106", u"a month of the referrals by day"_s);
    printGrowth(reporter, "analysisMonth/171", u"a month of the investigations by category"_s);
    for (const char *name : {"reportYear/3/1000000",
                             "reportYear/25/1000000",
                             "reportYear/26/1000000",
                             "reportYear/59/1000000",
                             "reportYear/57/1000000",
                             "reportYear/7/1000000",
                             "reportYear/8/1000000",
                             "reportYear/35/1000000",
                             "reportYear/101/1000000"}) {
        bench::GoalReporter::printGoal(
            u"%1: longest time without progress"_s.arg(QLatin1StringView(name)),
            reporter.counter(name, "longest quiet ms"),
            u"ms"_s,
            100,
            true);
    }
    if (qEnvironmentVariableIsEmpty("HOSPITAL_BENCH_KEEP"))
        bench::dropBenchDatabase(bench::benchConfig(u"reports"_s));
    return 0;
}
