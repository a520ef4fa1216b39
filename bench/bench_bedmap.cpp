#include "bench_support.h"

#include <app/database.h>
#include <app/menus/windows.h>
#include <core/calc/bed_map.h>
#include <core/calc/bed_map_store.h>
#include <core/registry/bed_layouts.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QPushButton>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace std::string_literals;

namespace {

// The edition whose fixed bed map has the most bed buttons, and that many.
std::pair<int, int> largestFixedLayout()
{
    std::pair<int, int> largest{0, 0};
    for (const int edition : core::editionNumbers()) {
        const core::BedMapLayout *layout = core::bedMapLayout(core::edition(edition).bedMapWindow);
        if (!layout)
            continue;
        int buttons = 0;
        for (const auto &frame : layout->frames)
            buttons += int(frame.buttons.size());
        if (buttons > largest.second)
            largest = {edition, buttons};
    }
    return largest;
}

// The edition that builds its map from the rooms.
int generalMapEdition()
{
    for (const int edition : core::editionNumbers()) {
        if (core::edition(edition).bedSlots == core::BedSlots::Rooms)
            return edition;
    }
    return 0;
}

void addWard(const QSqlDatabase &conn, int ward)
{
    if (db::scalar(conn, u"SELECT COUNT(*) FROM RoomType WHERE Code = ?"_s, {QString::number(ward)})
            ->toInt()
        == 0)
        db::run(conn,
                u"INSERT INTO RoomType (Code, Name) VALUES (?, ?)"_s,
                {QString::number(ward), u"WARD %1"_s.arg(ward)});
}

void addRoom(const QSqlDatabase &conn, int code, int ward, int roomNo)
{
    db::run(conn,
            u"INSERT INTO Room (Code, Name, ShortName, RoomTypeCode, Rate, NursingRate, DoctorRate,"
            u" RoomNo, RoomNoLastNo) VALUES (?, ?, ?, ?, 500, 100, 125, ?, ?)"_s,
            {QString::number(code),
             u"ROOM %1"_s.arg(code),
             u"R%1"_s.arg(code),
             QString::number(ward),
             roomNo,
             roomNo});
}

// Every other bed occupied, so that both colours are painted.
void addBed(const QSqlDatabase &conn, int room, int bedNo)
{
    const QString code = u"%1-%2"_s.arg(room).arg(bedNo);
    db::run(conn,
            u"INSERT INTO Bed (Code, Name, ShortName, BedNo, RoomCode, BedVisible, "_s
                + db::quoted(u"Full"_s) + u", Rate) VALUES (?, ?, ?, ?, ?, ?, ?, 500)"_s,
            {code,
             u"BED "_s + code,
             code,
             bedNo,
             QString::number(room),
             db::yn(true),
             db::yn(bedNo % 2 == 0)});
}

// A room of the fixed layout for each of its entries (ward and room number as the entry names
// them), with a bed for each button of the entry's array.
void fillFixedLayout(const QSqlDatabase &conn, int edition)
{
    const core::Edition &row = core::edition(edition);
    const core::BedMapLayout &layout = *core::bedMapLayout(row.bedMapWindow);
    QHash<QString, QList<int>> indexes; // of each array
    for (const auto &frame : layout.frames) {
        for (const auto &button : frame.buttons)
            indexes[button.array].append(button.index);
    }
    app::declareAllTables();
    db::createMissing(conn);
    db::Transaction transaction(conn);
    int room = 0;
    for (const auto &entry : row.bedLayout) {
        addWard(conn, entry.ward);
        addRoom(conn, ++room, entry.ward, std::max(entry.roomNo, 1));
        QList<int> numbers = indexes.value(entry.array);
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        for (const int number : std::as_const(numbers))
            addBed(conn, room, number);
    }
    transaction.commit();
}

// The map built from the rooms at its fullest: the fifty rooms it has places for, spread over
// eight wards, with `beds` beds among them.
void fillGeneralMap(const QSqlDatabase &conn, int beds)
{
    app::declareAllTables();
    db::createMissing(conn);
    db::Transaction transaction(conn);
    constexpr int rooms = 50;
    for (int room = 1; room <= rooms; ++room) {
        const int ward = (room - 1) % 8 + 1;
        addWard(conn, ward);
        addRoom(conn, room, ward, room);
        const int of = beds / rooms + (room <= beds % rooms ? 1 : 0);
        for (int bed = 1; bed <= of; ++bed)
            addBed(conn, room, bed);
    }
    transaction.commit();
}

struct MapCase
{
    int edition = 0;
    int beds = 0;
    bool fixed = true;
};

QSqlDatabase mapDatabase(const MapCase &map)
{
    return bench::filledDatabase(map.fixed ? u"bedmap_fixed"_s : u"bedmap_general"_s,
                                 map.beds,
                                 [&](const QSqlDatabase &conn) {
                                     if (map.fixed)
                                         fillFixedLayout(conn, map.edition);
                                     else
                                         fillGeneralMap(conn, map.beds);
                                 });
}

// The bed map as the user meets it: the window made (the beds read and a button for each),
// shown, until it has been painted.
void bedMapShown(benchmark::State &state, MapCase map)
{
    mapDatabase(map);
    core::globals().gintCoCode = map.edition;
    const QString window = core::edition(map.edition).bedMapWindow;
    int buttons = 0;
    for (auto _ : state) {
        std::unique_ptr<QWidget> shown(core::windowRegistry().find(window)->create({}));
        shown->show();
        bench::waitForPaint(shown.get());
        state.PauseTiming();
        buttons = int(shown->findChildren<QPushButton *>().size());
        shown.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["buttons"] = buttons;
}

// The baselines: the beds the map shows read alone; a plain window of the map's size with as
// many plain buttons, made, shown and painted.
void bedMapRead(benchmark::State &state, MapCase map)
{
    const auto conn = mapDatabase(map);
    qsizetype beds = 0;
    for (auto _ : state) {
        beds = core::bedButtons(map.edition, core::loadBedMap(conn)).size();
        benchmark::DoNotOptimize(beds);
    }
    state.counters["beds"] = double(beds);
}

void plainButtons(benchmark::State &state, MapCase map)
{
    mapDatabase(map);
    core::globals().gintCoCode = map.edition;
    const QString window = core::edition(map.edition).bedMapWindow;
    QSize size;
    {
        std::unique_ptr<QWidget> shown(core::windowRegistry().find(window)->create({}));
        size = shown->size();
    }
    constexpr int width = 33;
    constexpr int height = 49;
    const int perRow = std::max(1, size.width() / width);
    for (auto _ : state) {
        auto plain = std::make_unique<QWidget>();
        plain->setFixedSize(size);
        for (int n = 0; n < map.beds; ++n) {
            auto *button = new QPushButton(QString::number(n % 10 + 1), plain.get());
            button->setGeometry((n % perRow) * width,
                                (n / perRow) * height % std::max(1, size.height() - height),
                                width - 2,
                                height - 2);
        }
        bench::showPaintedOnce(state, std::move(plain));
    }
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
    const auto [fixedEdition, fixedButtons] = largestFixedLayout();
    const MapCase fixed{fixedEdition, fixedButtons, true};
    // The map built from the rooms with as many beds as the largest fixed one, and with ten in
    // every room it has a place for.
    const int general = generalMapEdition();
    const MapCase generalCases[] = {{general, fixedButtons, false}, {general, 500, false}};
    const auto add = [](const char *name, auto function, const MapCase &map) {
        benchmark::RegisterBenchmark(name, function, map)
            ->Arg(map.beds)
            ->Unit(benchmark::kMillisecond);
    };
    add("BedMapFixed", bedMapShown, fixed);
    add("BedMapFixedRead", bedMapRead, fixed);
    add("BedMapFixedPlain", plainButtons, fixed);
    for (const MapCase &map : generalCases) {
        add("BedMapGeneral", bedMapShown, map);
        add("BedMapGeneralRead", bedMapRead, map);
        add("BedMapGeneralPlain", plainButtons, map);
    }
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench::GoalReporter::printHeading();
    // Every map within a tenth of a second; the map of 500 beds, built from the rooms, within
    // half of that.
    const auto print = [&](const char *name, const MapCase &map, const QString &what) {
        const std::string size = "/" + std::to_string(map.beds);
        bench::GoalReporter::printFigure(
            u"baseline: its beds read alone"_s, reporter.time(name + "Read"s + size), u"ms"_s);
        bench::GoalReporter::printFigure(u"baseline: a plain window of as many plain buttons"_s,
                                         reporter.time(name + "Plain"s + size),
                                         u"ms"_s);
        bench::GoalReporter::printGoal(what.arg(core::edition(map.edition).bedMapWindow)
                                           .arg(map.beds)
                                           .arg(reporter.counter(name + size, "buttons")),
                                       reporter.time(name + size),
                                       u"ms"_s,
                                       map.beds >= 500 ? 50 : 100,
                                       true);
    };
    print("BedMapFixed", fixed, u"%1, the largest fixed map: %2 beds shown (%3 buttons)"_s);
    for (const MapCase &map : generalCases)
        print("BedMapGeneral", map, u"%1, built from the rooms: %2 beds shown (%3 buttons)"_s);
    if (qEnvironmentVariableIsEmpty("HOSPITAL_BENCH_KEEP")) {
        bench::dropBenchDatabase(bench::benchConfig(u"bedmap_fixed"_s));
        bench::dropBenchDatabase(bench::benchConfig(u"bedmap_general"_s));
    }
    return 0;
}
