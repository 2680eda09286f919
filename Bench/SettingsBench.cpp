// Saving a frame's change, and a start and quit on a saved file, through the settings store on a real disk.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Engine/Core/SettingsStore.h"
#include "Tests/Support/TemporaryFolder.h"

namespace {

/// A save of the size that a played game has: a record a service, a few hundred bytes each.
void SaveAGame(Engine::SettingsStore& store) {
    for (int service = 0; service < 12; ++service) {
        store.SetString(fmt::format("service_{}", service), std::string(400, 'r'));
    }
    store.SetInt("session_data_plumwick", 7);
}

/// One record changed and committed, as at a frame in which a level is won.
void CommitAChange(benchmark::State& state) {
    const TemporaryFolder folder;
    Engine::SettingsStore store(folder.Path() / "settings.db");
    SaveAGame(store);
    store.Commit();
    int coins = 0;
    for ([[maybe_unused]] auto run : state) {
        store.SetString("store_manager", fmt::format(R"({{"balances":{{"coin":{}}}}})", ++coins));
        benchmark::DoNotOptimize(store.Commit());
    }
}

/// A start that reads the save, and a quit that lets go of it.
void StartAndQuit(benchmark::State& state) {
    const TemporaryFolder folder;
    {
        Engine::SettingsStore store(folder.Path() / "settings.db");
        SaveAGame(store);
        store.Commit();
    }
    for ([[maybe_unused]] auto run : state) {
        const Engine::SettingsStore store(folder.Path() / "settings.db");
        benchmark::DoNotOptimize(store.GetInt("session_data_plumwick"));
    }
}

}  // namespace

BENCHMARK(CommitAChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartAndQuit)->Unit(benchmark::kMillisecond);
