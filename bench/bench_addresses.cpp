#include "bench_support.h"
#include "generator.h"

#include <app/menus/windows.h>
#include <core/session/globals.h>
#include <core/session/rights_store.h>
#include <kit/DocumentWindow.h>
#include <outdoor/desk_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/messages.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QThread>

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;
using namespace platform;

// The address lists of the outdoor desk and of the admission window on hospitals of 1,000,000
// outdoor visits whose visits and stays live in 500, 20,000 or 400,000 streets: the window
// opened and painted, the list read alone and its two ways of reading compared, and the address
// typed and left at 400,000.
namespace {

constexpr qint64 visits = 1000000;
constexpr qint64 spreads[] = {500, 20000, 400000};

// The hospital of that many distinct first address lines: as many stays as lines where they are
// more than one stay for every ten visits, so that the admission's list (of the stays) holds as
// many lines as the desk's (of the visits).
const bench::GeneratedHospital &hospital(qint64 lines)
{
    bench::HospitalSize size;
    size.outdoorVisits = visits;
    size.stays = std::max<qint64>(visits / 10, lines);
    size.addressLines = lines;
    return bench::hospitalOf(u"addresses%1"_s.arg(lines), size, [](const QSqlDatabase &conn) {
        // A server's own cleaning has marked the pages of old rows as seen by every transaction,
        // which lets a read of an index leave the table's rows unread.
        if (db::isPostgres(conn))
            db::run(conn, u"VACUUM"_s);
    });
}

struct Window
{
    const char *name;
    QString form;
};

const Window windows[] = {{"OpenDesk", u"frmOutDoorAll"_s},
                          {"OpenAdmission", u"frmIndoorPatient"_s}};

// The window of edition 101 opened as its menu does until it has been painted (the time); its
// first opening in the process, which pays for what is done once, apart ("first ms"), and the
// lines its address list offers.
void openWindow(benchmark::State &state, const Window &window)
{
    const auto &generated = hospital(state.range(0));
    int lines = 0;
    bench::timedOpenings(
        state,
        bench::loggedIn(generated, 101),
        [&window] { return bench::openShown(window.form, core::OpenMode::Plain); },
        [&lines](QWidget &shown) {
            lines = shown.findChild<QComboBox *>(u"cboAddress"_s)->count();
        });
    state.counters["lines"] = lines;
}

// The desk's list read alone, as the tree reads it.
void readList(benchmark::State &state)
{
    hospital(state.range(0));
    const auto conn = db::connection();
    qsizetype lines = 0;
    for (auto _ : state)
        lines = outdoor::addressLines(conn).size();
    state.counters["lines"] = double(lines);
}

// The two ways of reading the distinct lines of OutDoor's index of Add1: a walk from each line to
// the next, one probe of the index a line, or one ordered read of the whole index.
const std::pair<const char *, const char16_t *> readings[] = {
    {"ReadWalk",
     u"WITH RECURSIVE walk (v) AS (SELECT MIN(Add1) FROM OutDoor WHERE Add1 > ''"
     u" UNION ALL SELECT (SELECT MIN(Add1) FROM OutDoor WHERE Add1 > walk.v) FROM walk"
     u" WHERE walk.v IS NOT NULL) SELECT v FROM walk WHERE v IS NOT NULL"},
    {"ReadScan", u"SELECT DISTINCT Add1 FROM OutDoor WHERE Add1 > '' ORDER BY Add1"},
};

void readBy(benchmark::State &state, const char16_t *sql)
{
    hospital(state.range(0));
    const auto conn = db::connection();
    qsizetype lines = 0;
    for (auto _ : state) {
        lines = 0;
        auto rows = db::run(conn, QString::fromUtf16(sql));
        while (rows.next()) {
            benchmark::DoNotOptimize(rows.value(0).toString());
            ++lines;
        }
    }
    state.counters["lines"] = double(lines);
}

// The address typed into the desk's list and the box left for the next one, as Tab leaves it:
// a line of the list typed in small letters (the box takes the line's spelling) or a line the
// list does not hold.
void leaveAddress(benchmark::State &state, bool listed)
{
    const auto &generated = hospital(state.range(0));
    bench::loggedIn(generated, 101);
    // The right to enter a visit, for as long as the benchmark runs.
    const auto conn = db::connection();
    const QString user = core::globals().gstrUserCode;
    db::run(conn, u"DELETE FROM UserRights WHERE UserCode = ? AND FacilityCode = 'T01'"_s, {user});
    core::saveFacilityRights(conn, user, {{u"T01"_s, {true, true, true, false}}});
    const auto revoke = qScopeGuard([&] {
        db::run(
            conn, u"DELETE FROM UserRights WHERE UserCode = ? AND FacilityCode = 'T01'"_s, {user});
    });
    auto desk = bench::openShown(u"frmOutDoorAll"_s, core::OpenMode::Plain);
    QApplication::setActiveWindow(desk.get());
    for (int i = 0; i < 100 && !desk->isActiveWindow(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    qobject_cast<kit::DocumentWindow *>(desk.get())->enterMode(u"new entry"_s);
    QCoreApplication::processEvents();
    auto *box = desk->findChild<QComboBox *>(u"cboAddress"_s);
    auto *next = desk->findChild<QLineEdit *>(u"txtAdd2"_s);
    auto *kept = desk->findChild<QLineEdit *>(u"txtAdd1"_s);
    const QString last = box->itemText(box->count() - 1);
    const QString typed = listed ? last.toLower() : last + u" NEW"_s;
    const QString expected = listed ? last : typed;
    for (auto _ : state) {
        state.PauseTiming();
        box->setFocus();
        QCoreApplication::processEvents();
        box->lineEdit()->setText(typed);
        state.ResumeTiming();
        next->setFocus();
        QCoreApplication::processEvents();
    }
    if (box->hasFocus() || kept->text() != expected)
        state.SkipWithError(("the box kept " + kept->text().toStdString()).c_str());
    ui::setMessages(nullptr);
    state.counters["lines"] = box->count();
}

// The desk's address list dropped down (its first lines painted) and closed again.
void dropList(benchmark::State &state)
{
    const auto &generated = hospital(state.range(0));
    bench::loggedIn(generated, 101);
    auto desk = bench::openShown(u"frmOutDoorAll"_s, core::OpenMode::Plain);
    auto *box = desk->findChild<QComboBox *>(u"cboAddress"_s);
    for (auto _ : state) {
        box->showPopup();
        bench::waitForPaint(box->view()->viewport());
        state.PauseTiming();
        box->hidePopup();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    ui::setMessages(nullptr);
    state.counters["lines"] = box->count();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::quietenPlatformNotices();
    app::registerWindows();
    benchmark::Initialize(&argc, argv);
    for (const qint64 lines : spreads) {
        for (const Window &window : windows)
            benchmark::RegisterBenchmark(window.name, openWindow, window)
                ->Arg(lines)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ReadList", readList)
            ->Arg(lines)
            ->Unit(benchmark::kMillisecond);
        for (const auto &[name, sql] : readings)
            benchmark::RegisterBenchmark(name, readBy, sql)
                ->Arg(lines)
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("LeaveListedAddress", leaveAddress, true)
        ->Arg(spreads[2])
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LeaveNewAddress", leaveAddress, false)
        ->Arg(spreads[2])
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DropAddressList", dropList)
        ->Arg(spreads[2])
        ->Unit(benchmark::kMillisecond);
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench::GoalReporter::printHeading();
    const double openGoals[] = {150, 300, 1000};
    for (const Window &window : windows) {
        for (int i = 0; i < 3; ++i) {
            const std::string name = std::string(window.name) + '/' + std::to_string(spreads[i]);
            const QString what = u"%1 (edition 101), %2 distinct lines, %3 visits"_s.arg(
                window.form, QString::number(spreads[i]), QString::number(visits));
            if (const std::string failed = reporter.failure(name); !failed.empty()) {
                bench::GoalReporter::printFailure(what, failed);
                continue;
            }
            bench::GoalReporter::printGoal(
                what + u": opened and painted"_s, reporter.time(name), u"ms"_s, openGoals[i], true);
        }
    }
    for (const qint64 lines : spreads) {
        for (const char *name : {"ReadList", "ReadWalk", "ReadScan"})
            bench::GoalReporter::printFigure(
                u"%1, %2 distinct lines"_s.arg(QLatin1StringView(name), QString::number(lines)),
                reporter.time(std::string(name) + '/' + std::to_string(lines)),
                u"ms"_s);
    }
    bench::GoalReporter::printFigure(u"DropAddressList, %1 lines"_s.arg(spreads[2]),
                                     reporter.time("DropAddressList/" + std::to_string(spreads[2])),
                                     u"ms"_s);
    for (const char *name : {"LeaveListedAddress", "LeaveNewAddress"}) {
        const std::string run = std::string(name) + '/' + std::to_string(spreads[2]);
        const QString what =
            u"%1, %2 lines"_s.arg(QLatin1StringView(name), QString::number(spreads[2]));
        if (const std::string failed = reporter.failure(run); !failed.empty())
            bench::GoalReporter::printFailure(what, failed);
        else
            bench::GoalReporter::printGoal(what, reporter.time(run), u"ms"_s, 5, true);
    }
    if (qEnvironmentVariableIsEmpty("HOSPITAL_BENCH_KEEP")) {
        for (const qint64 lines : spreads) {
            const auto config = bench::benchConfig(u"addresses%1"_s.arg(lines));
            db::open(config);
            bench::dropBenchDatabase(config);
        }
    }
    return 0;
}
