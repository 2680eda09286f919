#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/SettingsStore.h"
#include "Engine/Core/WallClock.h"
#include "Runtime/Manager/Store/IStoreManager.h"
#include "Tests/Runtime/Manager/Analytics/FirebaseTest.h"

/// Runs the economy's services over the game's own analytics, with the items "Coin" and "Gem" as assets.
class EconomyTest : public FirebaseTest {
protected:
    static constexpr auto PlainStore = R"("_items": ["Coin", "Gem"])";

    EconomyTest() {
        WriteItem("Coin", "coin");
        WriteItem("Gem", "gem");
    }

    /// A store item's asset. Its display name is its file's.
    void WriteItem(const std::string& file, std::string_view id, std::string_view moreFields = {}) {
        WriteResource(file + ".json",
                      fmt::format(R"({{"$type": "ScriptableStoreItemConfigImpl", "_id": "{}", "_name": "{}"{}{}}})", id,
                                  file, moreFields.empty() ? "" : ", ", moreFields));
    }

    /// Starts a store with those fields, what it needs, and the other services.
    void StartEconomy(std::string_view storeFields, ServiceConfigs others = {}) {
        others.push_back(Config(fmt::format(R"({{"$type": "ScriptableStoreManagerConfig", {}}})", storeFields)));
        StartWithData(std::move(others));
    }

    void StartWithData(ServiceConfigs configs) {
        configs.push_back(Config(R"({"$type": "ScriptableJsonDataManagerConfig"})"));
        configs.push_back(GameConfig("Analytics"));
        Start(std::move(configs));
    }

    /// Restarts the application with the wall clock at that time.
    void RestartAt(std::int64_t time) {
        Restart();
        Engine::WallClock::Set(time);
    }

    static Zorvane::IStoreManager& Store() { return Service<Zorvane::IStoreManager>(); }

    /// A saved record, with single quotes for double ones.
    static std::string Saved(std::string_view key) {
        std::string text = Engine::SettingsStore::Current().GetString(key);
        std::ranges::replace(text, '"', '\'');
        return text;
    }

    static void Save(std::string_view key, std::string text) {
        Engine::SettingsStore::Current().SetString(key, std::move(text));
    }
};

namespace Zorvane {

inline void PrintTo(const ItemBundle& bundle, std::ostream* stream) {
    *stream << bundle.Amount() << ' ' << bundle.Id();
}

}  // namespace Zorvane
