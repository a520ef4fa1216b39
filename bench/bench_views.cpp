#include "bench_support.h"
#include "generator.h"

#include <app/menus/windows.h>
#include <core/clinical/result_history.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/seed.h>
#include <masters/people/registration_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/db/transaction.h>
#include <platform/settings/clock.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/messages.h>
#include <views/history/result_store.h>
#include <views/lists/day_lists.h>
#include <views/lists/frmViewClient.h>
#include <views/lists/frmViewPatient.h>
#include <views/lists/range_lists.h>
#include <views/lists/view_store.h>
#include <views/search/frmSearchPatient.h>
#include <views/search/frmSearchResult.h>
#include <views/search/search_store.h>
#include <views/selection/waiting_store.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// The hospital of the size last asked for, with names for the investigation codes its lines
// carry.
const bench::GeneratedHospital &hospital(qint64 outdoorVisits)
{
    return bench::hospitalOfSize(u"views"_s, outdoorVisits, [](const QSqlDatabase &conn) {
        if (db::scalar(conn, u"SELECT COUNT(*) FROM Investigation"_s).value_or(0).toInt() > 0)
            return;
        db::Transaction transaction(conn);
        for (int i = 1; i <= 200; ++i)
            db::run(conn,
                    u"INSERT INTO Investigation (Code, Name) VALUES (?, ?)"_s,
                    {QString::number(i), u"INVESTIGATION %1"_s.arg(i)});
        transaction.commit();
    });
}

// A name search of the general dialog: visits and stays whose name holds the text, admitted or
// seen between the dates.
void patientSearch(benchmark::State &state, bool tenYears)
{
    const auto &generated = hospital(state.range(0));
    const auto conn = db::connection();
    views::SearchCriteria criteria;
    criteria.name = u"PATIENT 77"_s;
    criteria.to = generated.busyDay;
    criteria.from = tenYears ? generated.busyDay.addYears(-10) : generated.busyDay.addMonths(-1);
    qsizetype found = 0;
    for (auto _ : state) {
        found = views::findVisits(conn, criteria).size() + views::findStays(conn, criteria).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}

// Sleeps until an event comes and handles it, as the program's event loop does: a time limit
// on processEvents would make it return at once, and the thread spinning here would take a core
// from the search's own thread.
void waitForEvents()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// What an ended search leaves to the event loop (its task deleted, its thread waited for) done
// before the next Search is pressed, as it is long before a user presses it again.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A name search over the ten years up to the busy day as the user meets it: Search pressed in
// the dialog until the result window shows its first rows (the time), until it shows ten
// ("ten rows ms"), then until the search has ended (its rows all in, "all rows ms").
void searchWindow(benchmark::State &state, const views::SearchDialogRules *rules)
{
    const auto &generated = hospital(state.range(0));
    core::globals().gintCoCode = 101;
    core::globals().gdtmToday = generated.busyDay;
    const bench::BenchWindowHost host;
    views::frmSearchPatient dialog(*rules);
    dialog.findChild<QLineEdit *>(u"txtName"_s)->setText(u"PATIENT 77"_s);
    dialog.findChild<QDateEdit *>(u"dtpFromDate"_s)->setDate(generated.busyDay.addYears(-10));
    dialog.findChild<QDateEdit *>(u"dtpToDate"_s)->setDate(generated.busyDay);
    auto *search = dialog.findChild<QPushButton *>(u"cmdSearch"_s);
    const auto shown = [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *result = qobject_cast<views::frmSearchResult *>(top))
                return result;
        }
        return static_cast<views::frmSearchResult *>(nullptr);
    };
    double all = 0;
    double ten = 0;
    double closed = 0; // the result window closed and what its going leaves done
    int rows = 0;
    // One search first, not timed: what the process does once (the first result window, the
    // database's pages read into memory) goes with it, not with the first repetition timed.
    search->click();
    while (dialog.searching())
        waitForEvents();
    delete shown();
    settle();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        search->click(); // the search starts and the window's thread goes on
        while ((!shown() || shown()->foundRows() == 0) && dialog.searching())
            waitForEvents();
        if (!shown()) {
            state.SkipWithError("no result window");
            break;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        while (shown() && shown()->foundRows() < 10 && dialog.searching())
            waitForEvents();
        ten += double(clock.nsecsElapsed()) / 1e6;
        while (dialog.searching())
            waitForEvents();
        all += double(clock.elapsed());
        rows = shown()->foundRows();
        clock.restart();
        delete shown();
        settle();
        closed += double(clock.nsecsElapsed()) / 1e6;
    }
    state.counters["all rows ms"] = benchmark::Counter(all, benchmark::Counter::kAvgIterations);
    state.counters["close ms"] = benchmark::Counter(closed, benchmark::Counter::kAvgIterations);
    state.counters["ten rows ms"] = benchmark::Counter(ten, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = rows;
}

// The baseline of the search window: its query's first row, the visits read by the store alone.
void searchFirstRow(benchmark::State &state, bool firstVisitName)
{
    const auto &generated = hospital(state.range(0));
    views::SearchCriteria criteria;
    criteria.name = u"PATIENT 77"_s;
    criteria.from = generated.busyDay.addYears(-10);
    criteria.to = generated.busyDay;
    criteria.firstVisitName = firstVisitName;
    criteria.nameAlways = !firstVisitName;
    struct First
    {};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        try {
            views::streamVisits(
                db::connection(), criteria, [](views::FoundVisit &&) { throw First{}; });
        } catch (const First &) {
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

// The patient day view on the busy day as the user meets it: the window opened (it lists the
// day's outdoor visits at once) until its grid is painted with them; with `stays`, then Indoor
// pressed until the grid is painted with the stays in hospital with their accounts (the time).
void dayView(benchmark::State &state, bool stays)
{
    const auto &generated = hospital(state.range(0));
    core::globals().gintCoCode = 101;
    core::globals().gdtmToday = generated.busyDay;
    platform::clock::setFixed(QDateTime(generated.busyDay, QTime(12, 0))); // the window's date
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QWidget> view;
        if (!stays)
            state.ResumeTiming();
        view = std::make_unique<views::frmViewPatient>();
        view->show();
        auto *grid = view->findChild<platform::ui::FlexGrid *>(u"msgOutdoor"_s);
        bench::waitForPaint(grid->viewport(), true);
        if (stays) {
            state.ResumeTiming();
            view->findChild<QRadioButton *>(u"optIndoor"_s)->click();
            bench::waitForPaint(grid->viewport(), true);
        }
        rows = grid->rowCount() - 1;
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    platform::clock::setFixed({});
    state.counters["rows"] = rows;
}

// The client view of the busy day's month as the user meets it: the dates set and Show pressed
// (every client) until the grid is painted with the month's lab visits.
void rangeView(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    core::globals().gintCoCode = 101;
    core::globals().gdtmToday = generated.busyDay;
    const QDate from(generated.busyDay.year(), generated.busyDay.month(), 1);
    views::frmViewClient view;
    view.show();
    view.findChild<QDateEdit *>(u"dtpDateFrom"_s)->setDate(from);
    view.findChild<QDateEdit *>(u"dtpDateTo"_s)->setDate(from.addMonths(1).addDays(-1));
    auto *grid = view.findChild<platform::ui::FlexGrid *>(u"msgOutdoor"_s);
    auto *show = view.findChild<QPushButton *>(u"cmdShow"_s);
    for (auto _ : state) {
        show->click();
        bench::waitForPaint(grid->viewport(), true);
    }
    state.counters["rows"] = grid->rowCount() - 1;
}

// The search by the telephone number of the registration in the middle of those the size made,
// typed whole.
masters::RegistrationSearch middleNumber(const QSqlDatabase &conn)
{
    const qint64 registrations =
        db::scalar(conn, u"SELECT COUNT(*) FROM Registration"_s).value_or(0).toLongLong();
    masters::RegistrationSearch search;
    search.phone = bench::phoneOf(registrations / 2);
    return search;
}

// The registrations found by a telephone number typed whole: the number of the registration in
// the middle of those the size made.
void phoneSearch(benchmark::State &state)
{
    hospital(state.range(0));
    const auto conn = db::connection();
    const masters::RegistrationSearch search = middleNumber(conn);
    qsizetype found = 0;
    for (auto _ : state)
        found = masters::searchRegistrations(conn, search).size();
    state.counters["found"] = double(found);
}

// The floor of the phone search: the registration it finds, its same columns read through the
// plain unique index of its code.
void phoneSearchFloor(benchmark::State &state)
{
    hospital(state.range(0));
    const auto conn = db::connection();
    const masters::RegistrationSearch search = middleNumber(conn);
    const auto found = masters::searchRegistrations(conn, search);
    const QString code = found.isEmpty() ? QString() : found.first().code;
    qsizetype rows = 0;
    for (auto _ : state) {
        auto query =
            db::run(conn,
                    u"SELECT RegistrationNo, Name, FHName, PhoneNo, AadharNo, Add1, Add2,"
                    u" Add3, Code FROM Registration WHERE Code = ? ORDER BY Name, FHName"_s,
                    {code});
        rows = 0;
        while (query.next())
            ++rows;
    }
    state.counters["found"] = double(rows);
}

// The waiting list of one doctor on the busy day.
void waitingList(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    const auto conn = db::connection();
    qsizetype lines = 0;
    for (auto _ : state)
        lines = views::waitingLines(conn, u"7"_s, generated.busyDay, generated.currentYear).size();
    state.counters["lines"] = double(lines);
}

// The patients in the wards now.
void indoorFinder(benchmark::State &state)
{
    hospital(state.range(0));
    const auto conn = db::connection();
    qsizetype patients = 0;
    for (auto _ : state)
        patients = views::admittedPatients(conn).size();
    state.counters["patients"] = double(patients);
}

// A look-up whose answer is the same at both sizes.
enum class SameAnswer { IndoorFinder, PatientSearchMonth };

qsizetype lookUp(SameAnswer look, const bench::GeneratedHospital &generated)
{
    if (look == SameAnswer::IndoorFinder)
        return views::admittedPatients(db::connection()).size();
    views::SearchCriteria criteria;
    criteria.name = u"PATIENT 77"_s;
    criteria.to = generated.busyDay;
    criteria.from = generated.busyDay.addMonths(-1);
    return views::findVisits(db::connection(), criteria).size()
           + views::findStays(db::connection(), criteria).size();
}

// Seconds a look-up takes on the hospital of the size: the mean of the runs of a fifth of a
// second after one untimed.
double secondsPerLookUp(SameAnswer look, qint64 visits)
{
    const auto &generated = hospital(visits);
    lookUp(look, generated);
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    do {
        benchmark::DoNotOptimize(lookUp(look, generated));
        ++runs;
    } while (clock.elapsed() < 200);
    return double(clock.nsecsElapsed()) / 1e9 / runs;
}

// The look-up at 1,000,000 visits and at 10,000 in turns in each iteration, so that the growth
// compares runs at the same moment of a machine whose speed moves.
void sameAnswerSideBySide(benchmark::State &state, SameAnswer look)
{
    bench::timedInTurns(
        state,
        [look] { return secondsPerLookUp(look, 1000000); },
        [look] { return secondsPerLookUp(look, 10000); },
        "10000 visits ms",
        "growth");
    state.counters["found"] = double(lookUp(look, hospital(1000000)));
}

// The check-up and the test history of the patient who came often.
void resultHistory(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    const auto conn = db::connection();
    qsizetype dates = 0;
    for (auto _ : state) {
        for (const auto kind : {views::ResultKind::Checkups, views::ResultKind::Tests}) {
            core::ResultHistory history;
            for (const auto &result : views::patientResults(conn, generated.frequentVisit, kind))
                core::placeResult(history, result.code, result.name, result.date, result.result);
            dates = history.dates.size();
        }
    }
    state.counters["dates"] = double(dates);
}

// One list of the patient day view on the busy day, read and turned into its rows.
void dayList(benchmark::State &state, int list)
{
    const auto &generated = hospital(state.range(0));
    core::globals().gintCoCode = 101;
    core::globals().gdtmToday = generated.busyDay;
    const auto conn = db::connection();
    qsizetype rows = 0;
    for (auto _ : state) {
        QStringList problems;
        rows = views::dayListRows(
                   conn, list, generated.busyDay, core::currentEdition().views, &problems)
                   .size();
    }
    state.counters["rows"] = double(rows);
}

// The visits of a table dated in a range: the rows a range list reads through.
double
visitsBetween(const QSqlDatabase &conn, const QString &table, const QDate &from, const QDate &to)
{
    return db::scalar(
               conn,
               u"SELECT COUNT(*) FROM %1 WHERE Year||Month||Day BETWEEN ? AND ?"_s.arg(table),
               {from.toString(u"yyyyMMdd"_s), to.toString(u"yyyyMMdd"_s)})
        .value_or(0)
        .toDouble();
}

// The client view of the busy day's month, every client.
void clientMonth(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    const QDate from(generated.busyDay.year(), generated.busyDay.month(), 1);
    const auto conn = db::connection();
    state.counters["source rows"] =
        visitsBetween(conn, u"OutDoorInvestigationOnly"_s, from, from.addMonths(1).addDays(-1));
    qsizetype rows = 0;
    for (auto _ : state)
        rows = views::clientRows(
                   views::labVisits(conn, from, from.addMonths(1).addDays(-1), {}, false),
                   core::currentEdition().views)
                   .size();
    state.counters["rows"] = double(rows);
}

const QString investigation = QStringLiteral("7");

// The patient list of one investigation over the year up to the busy day.
void investigationYear(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    const auto conn = db::connection();
    // Found through the investigation's lines of every year, which it reads through.
    state.counters["source rows"] =
        db::scalar(conn,
                   u"SELECT COUNT(*) FROM OutDoorProcBill WHERE ProcCode = ? AND TypeCode = 4"_s,
                   {investigation})
            .value_or(0)
            .toDouble();
    qsizetype rows = 0;
    for (auto _ : state)
        rows = views::investigationRows(
                   views::visitsWithInvestigation(conn,
                                                  generated.busyDay.addYears(-1).addDays(1),
                                                  generated.busyDay,
                                                  investigation),
                   core::currentEdition().views)
                   .size();
    state.counters["rows"] = double(rows);
}

// A window a user opens many times a day, as its menu command opens it: every outdoor desk
// (the lab desk of an edition opened for the lab), the dental desk, the consultation desk, every
// admission window and the bill windows; each with the first edition whose menu opens it.
struct OpenedWindow
{
    std::string name; // the benchmark's
    QString form;
    int edition = core::defaultEdition;
    core::OpenMode mode = core::OpenMode::Plain;
};

std::vector<OpenedWindow> openedWindows()
{
    std::vector<OpenedWindow> windows;
    const auto add = [&windows](const QString &form, int edition, core::OpenMode mode) {
        for (const auto &window : windows) {
            if (window.form == form && window.mode == mode)
                return;
        }
        const bool lab = mode == core::OpenMode::Lab;
        const bool dental = mode == core::OpenMode::Dental;
        windows.push_back({"OpenWindow/" + form.toStdString()
                               + (lab      ? "/lab"
                                  : dental ? "/dental"
                                           : ""),
                           form,
                           edition,
                           mode});
    };
    // The default edition's first, then those of the other editions.
    QList<int> editions = core::editionNumbers();
    editions.removeAll(core::defaultEdition);
    editions.prepend(core::defaultEdition);
    for (const int edition : std::as_const(editions)) {
        const core::Edition &row = core::edition(edition);
        add(row.outdoorDesk, edition, core::OpenMode::Plain);
        add(row.labDesk, edition, core::OpenMode::Lab);
    }
    add(u"frmOutDoorAllOstrevy"_s, core::defaultEdition, core::OpenMode::Dental);
    add(u"frmDrConsult"_s, core::defaultEdition, core::OpenMode::Plain);
    for (const int edition : std::as_const(editions))
        add(core::edition(edition).admissionForm, edition, core::OpenMode::Plain);
    add(u"frmIndoorBill"_s, core::defaultEdition, core::OpenMode::Plain);
    add(u"frmIndoorBillWithoutAdmission"_s, core::defaultEdition, core::OpenMode::Plain);
    return windows;
}

// The controls of a window by kind: the plain window beside it holds as many of each.
struct Controls
{
    int labels = 0;
    int boxes = 0;
    int buttons = 0;
    int lists = 0;
    int dates = 0;
    int grids = 0;
    int others = 0;

    explicit Controls(const QWidget &window)
    {
        for (const QWidget *child : window.findChildren<QWidget *>()) {
            if (qobject_cast<const QLabel *>(child))
                ++labels;
            else if (qobject_cast<const QLineEdit *>(child)
                     && !child->parentWidget()->inherits("QAbstractSpinBox")
                     && !child->parentWidget()->inherits("QComboBox"))
                ++boxes;
            else if (qobject_cast<const QAbstractButton *>(child))
                ++buttons;
            else if (qobject_cast<const QComboBox *>(child))
                ++lists;
            else if (qobject_cast<const QDateTimeEdit *>(child))
                ++dates;
            else if (qobject_cast<const QTableWidget *>(child))
                ++grids;
        }
    }
    int count() const { return labels + boxes + buttons + lists + dates + grids; }
};

// Opens the window as its menu command does and waits until it has been painted.
std::unique_ptr<QWidget> openShown(const OpenedWindow &window)
{
    return bench::openShown(window.form, window.mode);
}

// The window opened until it has been painted (the time); its first opening in the process,
// which pays for what is done once, apart ("first ms").
void openWindow(benchmark::State &state, const OpenedWindow &window)
{
    const auto &generated = hospital(state.range(0));
    int controls = 0;
    bench::timedOpenings(
        state,
        bench::loggedIn(generated, window.edition),
        [&window] { return openShown(window); },
        [&controls](QWidget &shown) { controls = Controls(shown).count(); });
    state.counters["controls"] = controls;
}

// The baseline: a plain window with as many controls of each kind, in a grid, made, shown and
// painted.
void plainWindow(benchmark::State &state, const OpenedWindow &window)
{
    const auto &generated = hospital(state.range(0));
    bench::loggedIn(generated, window.edition);
    const Controls controls(*openShown(window));
    platform::ui::setMessages(nullptr);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        auto plain = std::make_unique<QWidget>();
        auto *grid = new QGridLayout(plain.get());
        int placed = 0;
        const auto place = [&](QWidget *control) {
            grid->addWidget(control, placed / 8, placed % 8);
            ++placed;
        };
        for (int i = 0; i < controls.labels; ++i)
            place(new QLabel(u"Label"_s));
        for (int i = 0; i < controls.boxes; ++i)
            place(new QLineEdit(u"Text"_s));
        for (int i = 0; i < controls.buttons; ++i)
            place(new QPushButton(u"Button"_s));
        for (int i = 0; i < controls.lists; ++i) {
            auto *list = new QComboBox;
            list->addItems({u"One"_s, u"Two"_s});
            place(list);
        }
        for (int i = 0; i < controls.dates; ++i)
            place(new QDateEdit(generated.busyDay));
        for (int i = 0; i < controls.grids; ++i)
            place(new QTableWidget(10, 5));
        bench::showPaintedOnce(state, std::move(plain));
    }
    state.counters["controls"] = controls.count();
}

const std::pair<const char *, int> dayLists[] = {
    {"dayList/outdoor", views::OutdoorVisits},
    {"dayList/outdoorRefunds", views::OutdoorRefunds},
    {"dayList/outdoorDiscounts", views::OutdoorDiscounts},
    {"dayList/stays", views::IndoorStays},
    {"dayList/indoorRefunds", views::IndoorRefunds},
    {"dayList/indoorDiscounts", views::IndoorDiscounts},
    {"dayList/indoorBills", views::IndoorBills},
    {"dayList/indoorReceipts", views::IndoorReceipts},
};

void registerSize(qint64 visits)
{
    for (const auto &[name, list] : dayLists)
        benchmark::RegisterBenchmark(name, dayList, list)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("clientMonth", clientMonth)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("investigationYear", investigationYear)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    // The searches, the waiting list, the indoor finder and the result history.
    benchmark::RegisterBenchmark("PatientSearchMonth", patientSearch, false)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PatientSearchTenYears", patientSearch, true)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    const std::pair<const char *, const views::SearchDialogRules *> searches[] = {
        {"SearchWindowTenYears", &views::generalSearch()},
        {"EnquiryWindowTenYears", &views::enquirySearch()}};
    for (const auto &[name, rules] : searches)
        benchmark::RegisterBenchmark(name, searchWindow, rules)
            ->Arg(visits)
            ->Iterations(8) // each waits for every row; a few ms each at the small size
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SearchFirstRow", searchFirstRow, false)
        ->Arg(visits)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EnquiryFirstRow", searchFirstRow, true)
        ->Arg(visits)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DayViewOutdoor", dayView, false)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DayViewStays", dayView, true)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RangeViewMonth", rangeView)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PhoneSearch", phoneSearch)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PhoneSearchFloor", phoneSearchFloor)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WaitingList", waitingList)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("IndoorFinder", indoorFinder)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ResultHistory", resultHistory)
        ->Arg(visits)
        ->Unit(benchmark::kMillisecond);
    for (const OpenedWindow &window : openedWindows()) {
        benchmark::RegisterBenchmark(window.name.c_str(), openWindow, window)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            ("PlainWindow" + window.name.substr(10)).c_str(), plainWindow, window)
            ->Arg(visits)
            ->Unit(benchmark::kMillisecond);
    }
}

// A run's time at the large size within a second or two, and its growth from the small size:
// of its time per row of the counter named (the rows the list reads through), else per row
// listed, or of its time when a size lists none.
void printGoals(const bench::GoalReporter &reporter,
                const std::string &name,
                const char *per = nullptr)
{
    const std::string small = name + "/10000";
    const std::string large = name + "/1000000";
    const QString what = QString::fromStdString(name);
    bench::GoalReporter::printGoal(
        what + u", 1000000 visits"_s, reporter.time(large), u"ms"_s, 2000, true);
    const bool listsRows =
        reporter.counter(small, "rows") > 0 && reporter.counter(large, "rows") > 0;
    if (!per && listsRows)
        per = "rows";
    const bench::Figure growth = reporter.time(large).over(reporter.time(small));
    if (!per) {
        bench::GoalReporter::printGoal(
            what + u": growth 10000 to 1000000 visits"_s, growth, u"x"_s, 1.5, true);
        return;
    }
    bench::GoalReporter::printGoal(
        what + u": time per "_s + QString::fromLatin1(per) + u", growth 10000 to 1000000 visits"_s,
        growth.scaled(reporter.counter(small, per) / reporter.counter(large, per)),
        u"x"_s,
        1.5,
        true);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv); // the search's windows show
    bench::quietenPlatformNotices();
    app::registerWindows();
    benchmark::Initialize(&argc, argv);
    registerSize(10000);
    registerSize(1000000);
    const std::pair<const char *, SameAnswer> sameAnswers[] = {
        {"IndoorFinderSideBySide", SameAnswer::IndoorFinder},
        {"PatientSearchMonthSideBySide", SameAnswer::PatientSearchMonth}};
    for (const auto &[name, look] : sameAnswers)
        benchmark::RegisterBenchmark(name, sameAnswerSideBySide, look)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench::GoalReporter::printHeading();
    for (const auto &entry : dayLists)
        printGoals(reporter, entry.first);
    printGoals(reporter, "clientMonth", "source rows");
    printGoals(reporter, "investigationYear", "source rows");
    const std::pair<const char *, double> searchGoals[] = {{"PatientSearchMonth", 50},
                                                           {"PatientSearchTenYears", 1200},
                                                           {"WaitingList", 50},
                                                           {"IndoorFinder", 50},
                                                           {"ResultHistory", 50}};
    for (const auto &[name, limit] : searchGoals) {
        bench::GoalReporter::printGoal(u"%1, 1000000 visits"_s.arg(QLatin1StringView(name)),
                                       reporter.milliseconds(std::string(name) + "/1000000"),
                                       u"ms"_s,
                                       limit,
                                       true);
    }
    // The look-ups whose answer is the same at both sizes (the 120 patients in the wards, the one
    // patient the month's search finds) read only what it needs: their time grows by half at
    // most, both sizes in turns in each iteration.
    for (const auto &[name, look] : sameAnswers) {
        Q_UNUSED(look)
        const std::string sideBySide = name;
        bench::GoalReporter::printFigure(
            u"baseline: %1 at 10000 visits"_s.arg(QLatin1StringView(name)),
            reporter.counterFigure(sideBySide, "10000 visits ms"),
            u"ms"_s);
        bench::GoalReporter::printGoal(
            u"%1: growth 10000 to 1000000 visits"_s.arg(QLatin1StringView(name)),
            reporter.counterFigure(sideBySide, "growth"),
            u"x"_s,
            1.5,
            true);
    }
    // The searches over ten years as the user meets them: their first rows shown, beside their
    // query's first row alone, and their growth.
    const std::pair<const char *, const char *> windows[] = {
        {"SearchWindowTenYears", "SearchFirstRow"}, {"EnquiryWindowTenYears", "EnquiryFirstRow"}};
    for (const auto &[window, baseline] : windows) {
        const QString name = QString::fromLatin1(window);
        for (const char *size : {"/10000", "/1000000"}) {
            const QString visits = QString::fromLatin1(size + 1);
            bench::GoalReporter::printFigure(
                u"baseline: its query's first row, %1 visits"_s.arg(visits),
                reporter.time(std::string(baseline) + size),
                u"ms"_s);
            bench::GoalReporter::printGoal(name + u": first rows shown, %1 visits"_s.arg(visits),
                                           reporter.time(std::string(window) + size),
                                           u"ms"_s,
                                           50,
                                           true);
            bench::GoalReporter::printFigure(
                u"  its first ten rows"_s,
                reporter.counterFigure(std::string(window) + size, "ten rows ms"),
                u"ms"_s);
            bench::GoalReporter::printFigure(
                u"  every row in (%1 rows)"_s.arg(
                    reporter.counter(std::string(window) + size, "rows")),
                reporter.counterFigure(std::string(window) + size, "all rows ms"),
                u"ms"_s);
            bench::GoalReporter::printFigure(
                u"  its result window closed"_s,
                reporter.counterFigure(std::string(window) + size, "close ms"),
                u"ms"_s);
        }
        bench::GoalReporter::printGoal(name + u": first rows, growth 10000 to 1000000 visits"_s,
                                       reporter.time(std::string(window) + "/1000000")
                                           .over(reporter.time(std::string(window) + "/10000")),
                                       u"x"_s,
                                       1.5,
                                       true);
    }
    // The view windows as the user meets them, beside their lists read alone.
    const std::pair<const char *, const char *> views[] = {{"DayViewOutdoor", "dayList/outdoor"},
                                                           {"DayViewStays", "dayList/stays"},
                                                           {"RangeViewMonth", "clientMonth"}};
    for (const auto &[window, baseline] : views) {
        for (const char *size : {"/10000", "/1000000"}) {
            const QString visits = QString::fromLatin1(size + 1);
            bench::GoalReporter::printFigure(
                u"baseline: its list read alone, %1 visits"_s.arg(visits),
                reporter.time(std::string(baseline) + size),
                u"ms"_s);
            bench::GoalReporter::printGoal(
                QString::fromLatin1(window)
                    + u": its rows shown, %1 visits (%2 rows)"_s.arg(
                        visits,
                        QString::number(reporter.counter(std::string(window) + size, "rows"))),
                reporter.time(std::string(window) + size),
                u"ms"_s,
                200,
                true);
        }
    }
    for (const char *size : {"/10000", "/1000000"})
        bench::GoalReporter::printFigure(
            u"baseline: the registration found read through its code's index, %1 visits"_s.arg(
                QString::fromLatin1(size + 1)),
            reporter.time(std::string("PhoneSearchFloor") + size),
            u"ms"_s);
    bench::GoalReporter::printGoal(u"PhoneSearch: a number typed whole, 1000000 visits"_s,
                                   reporter.time("PhoneSearch/1000000"),
                                   u"ms"_s,
                                   50,
                                   true);
    bench::GoalReporter::printGoal(
        u"PhoneSearch: growth 10000 to 1000000 visits"_s,
        reporter.time("PhoneSearch/1000000").over(reporter.time("PhoneSearch/10000")),
        u"x"_s,
        1.5,
        true);
    // The windows opened, beside a plain window of as many controls, and their growth.
    for (const OpenedWindow &window : openedWindows()) {
        const std::string plain = "PlainWindow" + window.name.substr(10);
        const QString what =
            QString::fromStdString(window.name.substr(11)) + u" (edition %1)"_s.arg(window.edition);
        for (const char *size : {"/10000", "/1000000"}) {
            const QString visits = QString::fromLatin1(size + 1);
            bench::GoalReporter::printFigure(
                u"baseline: a plain window of as many controls (%1), %2 visits"_s
                    .arg(reporter.counter(plain + size, "controls"))
                    .arg(visits),
                reporter.time(plain + size),
                u"ms"_s);
            const std::string name = window.name + size;
            if (const std::string failed = reporter.failure(name); !failed.empty()) {
                bench::GoalReporter::printFailure(what, failed);
                continue;
            }
            bench::GoalReporter::printGoal(what + u": opened and painted, %1 visits"_s.arg(visits),
                                           reporter.time(name),
                                           u"ms"_s,
                                           150,
                                           true);
            bench::GoalReporter::printFigure(u"  its first opening in the process"_s,
                                             reporter.counterFigure(name, "first ms"),
                                             u"ms"_s);
        }
        bench::GoalReporter::printGoal(
            what + u": growth 10000 to 1000000 visits"_s,
            reporter.time(window.name + "/1000000").over(reporter.time(window.name + "/10000")),
            u"x"_s,
            1.5,
            true);
    }
    if (qEnvironmentVariableIsEmpty("HOSPITAL_BENCH_KEEP"))
        bench::dropBenchDatabase(bench::benchConfig(u"views"_s));
    return 0;
}
