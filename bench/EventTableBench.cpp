// Reading the content tables: generated events tables of 2,000 and 100,000 rows shaped like
// the game's own (Chinese texts, stat changes, relations, conditions), read through the
// resource lookup into the three indexes, as a scene load does it; an endings table of
// 100,000 rows (a reader that searches its rows one by one would take minutes).

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "data/EndingsTable.h"
#include "engine/Log.h"
#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "event/EventManager.h"
#include "support/TempFolder.h"

namespace {

// Generates large CSV tables and times how long the game takes to read them. The row number drives
// the varied fields, mostly through remainders, so a table is the same on every run. The events
// table goes through a file and a scene load, while the endings table is handed to its reader as
// text. Both benchmarks compare the count read with the rows generated and report an error if they
// differ.
std::string Choice(int i, const char* label)
{
    // Fields go by position, so their order must stay. For i = 7 the numbers run 17, img_7,
    // CAT:107, -3, +7, -3, 7, 2, an empty field, -7. The commas inside the Chinese text are
    // full-width and split nothing.
    return fmt::format("{0}{1},结果描述{1}：你想了想，还是决定这样做。,"
                       "{2},img_{1},CAT:{3},{4},+{5},{6},{7},{8},,{9},,Luck:1;Communication:-1,npc1{10:02}:3",
                       label, i, 10 + i % 50, 100 + i % 20, i % 7 - 3, i % 9, -(i % 4), i % 11, i % 5, -(i % 30), i % 19);
}

std::string EventsTable(int rows)
{
    std::string text = "header\n";
    for (int i = 0; i < rows; ++i) {
        // Every tenth row is Timed and carries a time: row 20 gives 14:20. The others leave that
        // field empty.
        text += fmt::format("{0},evt_{0},{1},{2},{3},{4},在公司,标题{0},"
                            "事件描述{0}：会议室里很安静，大家都在等你开口。,pic_{0},npc1{5:02},",
                            i, 100 + i % 20, 5 + i % 10, i % 10 == 0 ? "Timed" : "Chained",
                            i % 10 == 0 ? fmt::format("{}:{:02}", 8 + i % 14, i % 60) : "", i % 19);
        text += Choice(i, "接受") + "," + Choice(i, "拒绝");
        text += fmt::format(",Money>=100&site:2&flag:met_{0}==1,met_{0}:1,Programming>=3,失败了,Spirit:-5,{1},\r\n",
                            i % 30, i % 50 == 0 ? "1" : "");
    }
    return text;
}

void BM_ReadEventTable(benchmark::State& state)
{
    engine::Log::SetStderr(false);
    const int rows = static_cast<int>(state.range(0));
    TempFolder folder;
    std::filesystem::create_directories(folder / "tables");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // lookup reads it. Binary mode keeps the \r\n endings as generated.
    std::ofstream(folder / "tables/events.csv", std::ios::binary) << EventsTable(rows);
    engine::ResourceLookup lookup(folder.Path());
    engine::Scene scene(engine::Services{.resources = &lookup});

    std::size_t events = 0;
    for (auto _ : state) {
        scene.Load([](engine::Scene& s) {
            s.CreateObject("GameManagers").AddComponent<game::EventManager>()->eventCsv = "tables/events.csv";
        });
        events = scene.Find("GameManagers")->GetComponent<game::EventManager>()->Table().allEvents.size();
        benchmark::DoNotOptimize(events);
    }
    // A table read only in part would look fast, so a short count fails the run.
    if (events != static_cast<std::size_t>(rows)) state.SkipWithError("the generated table did not load whole");
    state.SetItemsProcessed(state.iterations() * rows);
    engine::Log::SetStderr(true);
}

BENCHMARK(BM_ReadEventTable)
    ->Arg(2000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ReadEndingsTable(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    std::string table = "id,image,endingId,title,desc,category\n";
    for (int i = 0; i < rows; ++i) {
        // Each row has its own endingId, because repeated ids would share one entry and leave
        // Size() below rows.
        table += fmt::format("{0},Pic_{1},Ending_{0},结局标题{0},一段结局的描述：你收拾好工位，和同事们道别。{0},{2}\n", i,
                             i % 40, i % 3 == 0 ? "事业" : "恋爱");
    }
    std::size_t endings = 0;
    for (auto _ : state) {
        endings = game::ReadEndingsTable(table).Size();
        benchmark::DoNotOptimize(endings);
    }
    if (endings != static_cast<std::size_t>(rows)) state.SkipWithError("the generated table did not read whole");
    state.SetItemsProcessed(state.iterations() * rows);
}

BENCHMARK(BM_ReadEndingsTable)->Arg(100'000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
