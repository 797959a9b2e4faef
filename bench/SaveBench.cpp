// Save throughput: records serialised on the main thread and written by the save writer (temporary file, flush to
// disk, rename). BM_SaveOneAtATime is the latency of one durable save; the two others time what a save costs the
// main thread (snapshot and hand-over) while the worker keeps up, for the eight save files and for one file saved
// over and over (where queued older snapshots are skipped).
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"
#include "engine/Storage/SaveJson.h"
#include "engine/Storage/SaveWriter.h"

namespace
{
// About the size of the units record: a list of small objects.
Engine::SaveJson::Json MakeRecord(int seed)
{
    auto list = Engine::SaveJson::Json::array();
    for (int i = 0; i < 40; ++i)
    {
        list.push_back({{"id", "unit-" + std::to_string(i)}, {"level", (seed + i) % 30}, {"shards", seed * i}});
    }
    return list;
}

std::filesystem::path BenchFolder()
{
    return std::filesystem::temp_directory_path() / ("cogfort-bench-" + std::to_string(::getpid()));
}

void RunSaves(benchmark::State& state, int files)
{
    Engine::Log::SetConsoleEnabled(false);
    Engine::Runtime runtime;
    Engine::SaveWriter writer;
    const auto folder = BenchFolder();
    std::vector<std::filesystem::path> paths;
    for (int i = 0; i < files; ++i)
    {
        paths.push_back(folder / "JsonSaves" / "progress" / ("Record" + std::to_string(i) + ".json"));
    }
    int n = 0;
    size_t bytes = 0;
    for (auto _ : state)
    {
        // The snapshot is taken on the main thread, as a save does.
        std::string text = Engine::SaveJson::WriteWrapped(MakeRecord(n));
        bytes += text.size();
        writer.WriteAsync(paths[static_cast<size_t>(n) % paths.size()], std::move(text)).Forget();
        ++n;
    }
    writer.Flush();
    runtime.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    std::filesystem::remove_all(folder);
}

// Each save waits for the previous one: the full cost of one write through to disk.
void BM_SaveOneAtATime(benchmark::State& state)
{
    Engine::Log::SetConsoleEnabled(false);
    Engine::Runtime runtime;
    Engine::SaveWriter writer;
    const auto folder = BenchFolder();
    const auto path = folder / "JsonSaves" / "status" / "Wallet.json";
    int n = 0;
    for (auto _ : state)
    {
        writer.WriteAsync(path, Engine::SaveJson::WriteWrapped(MakeRecord(n++))).Forget();
        writer.Flush();
    }
    runtime.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(folder);
}

void BM_SaveEightFiles(benchmark::State& state)
{
    RunSaves(state, 8);
}

void BM_SaveOneFileRepeatedly(benchmark::State& state)
{
    RunSaves(state, 1);
}
} // namespace

BENCHMARK(BM_SaveOneAtATime)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveEightFiles)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveOneFileRepeatedly)->Unit(benchmark::kMicrosecond)->UseRealTime();
