// Reading a saved record at start, which must take time in proportion to its length.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Runtime/Manager/Analytics/NullAnalyticsManager.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Level/LevelManagerData.h"

using namespace Zorvane;

namespace {

/// Serves one record's text under its key, and keeps nothing, so that what is timed is the reading alone.
class OneRecord final : public IDataManager {
public:
    explicit OneRecord(std::string text) : _text(std::move(text)) {}

    Engine::Task<> Initialize() override { return {}; }
    std::string GetText(std::string_view key) const override {
        return key == "level_manager_data" ? _text : std::string();
    }
    void SetText(std::string_view, std::string) override {}

private:
    std::string _text;
};

/// The level progress of a mode with `range(0)` levels played, read as the game reads it when it starts. Past the
/// levels that are kept, the rest is only passed over.
void ReadLevelProgress(benchmark::State& state) {
    std::string levels;
    for (std::int64_t level = 0; level < state.range(0); ++level) {
        levels +=
            fmt::format(R"({}{{"stars":{},"scores":{},"is_completed":true}})", level ? "," : "", level % 4, level * 10);
    }
    const auto data = std::make_shared<OneRecord>(
        fmt::format(R"({{"modes":{{"story":{{"is_unlocked":true,"levels":[{}]}}}}}})", levels));
    const auto analytics = std::make_shared<NullAnalyticsManager>();
    for ([[maybe_unused]] auto run : state) {
        LevelManagerData progress(analytics, data);
        [[maybe_unused]] const auto started = progress.Initialize();
        benchmark::DoNotOptimize(progress.GetUnlockedLevels("story"));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data->GetText("level_manager_data").size()));
}

}  // namespace

BENCHMARK(ReadLevelProgress)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
