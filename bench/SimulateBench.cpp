// Simulated game days per second: whole runs of the shipped content under the random policy,
// on the store kept in memory (the real store's save point is measured by the core bench),
// on one thread and on several (each its own seeds, all on one read of the content), to see
// whether it scales with cores.

#include <cstdint>

#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "tools/SimulatedRun.h"

namespace {

void SimulatedDays(benchmark::State& state)
{
    engine::Log::SetStderr(false);
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    tools::RunSettings settings;
    settings.content = RD_CONTENT_DIR;
    settings.policy = tools::Policy::Random;
    // Read once for every thread, as the simulate command does.
    static const tools::RunContent content = tools::RunContent::Read(RD_CONTENT_DIR);
    std::uint64_t seed = 1 + static_cast<std::uint64_t>(state.thread_index()) * 1'000'000;
    std::int64_t days = 0;
    for (auto _ : state) {
        const tools::RunResult run = tools::PlayRun(settings, content, seed++);
        days += static_cast<std::int64_t>(run.dayRecords.size());
    }
    state.counters["days/s"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate);
    state.counters["days/run"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SimulatedDays)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime()->Threads(1)->Threads(2)->Threads(4)->Threads(8);

}  // namespace
