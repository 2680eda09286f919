/*
 * Picks the configuration that a level is played with and hands its result to the saved progress.
 * Each request for the configuration first tries a whole JSON text from remote configuration, then
 * falls back to a numbered variant of the shipped list. The choice is not stored in the level, so
 * every call makes it again.
 */
#include "Runtime/Manager/Level/Level.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>
#include <utility>

#include "Engine/Content/Codec.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/System.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

/// The remote levels that were refused in this run, each with the text that it had.
struct ReportedRemoteLevels : std::set<std::pair<std::string, std::string>> {};

}  // namespace

Level::Level(LevelVariants configs, std::shared_ptr<ILevelManagerData> data, std::shared_ptr<const ILevelMode> mode,
             std::shared_ptr<IRemoteConfigManager> remoteConfigManager, int index)
    : _configs(std::move(configs)),
      _data(std::move(data)),
      _mode(std::move(mode)),
      _remoteConfigManager(std::move(remoteConfigManager)),
      _index(index) {}

std::shared_ptr<ILevelConfig> Level::Config() const {
    auto remote = RemoteConfig();
    // An empty shipped list throws only here, so such a level still works while its remote text is
    // accepted.
    return remote ? remote : Variant();
}

void Level::Complete(int stars, int scores) {
    // The flag stops the progress from opening a level past the end: with a `MaxLevel` of 9, index
    // 9 passes true.
    _data->CompleteLevel(Mode(), _index, stars, scores, _index == _mode->MaxLevel());
}

std::shared_ptr<ILevelConfig> Level::RemoteConfig() const {
    const std::string key = VariantKey() + "_json";
    const std::string text = _remoteConfigManager->GetString(key).GetValueOrDefault("");
    if (text.empty()) {
        return nullptr;
    }
    // Only a `ContentError` leads to the fallback; another exception reaches the caller.
    try {
        auto config = FromJsonText<std::shared_ptr<ILevelConfig>>(text, JsonSource::Kind::Outside);
        // The loop below dereferences the pointer, so a null result must be refused first.
        if (!config) {
            throw ContentError("it is null");
        }
        // Without a store, the item names go unchecked.
        const auto store = ServiceLocator::Instance().TryResolve<IStoreManager>();
        for (const ItemBundle& reward : config->Rewards()) {
            if (reward.Amount() < 0) {
                throw ContentError(fmt::format("its reward of {} is negative", reward.Id()));
            }
            if (store && !store->GetItem(reward.Id())) {
                throw ContentError(fmt::format("its reward names \"{}\", which is no item of the store", reward.Id()));
            }
        }
        return config;
    } catch (const ContentError& error) {
        // The game goes on with the shipped level, so this is no crash; and a level is read at every look.
        if (Shared<ReportedRemoteLevels>().emplace(key, text).second) {
            // Insertion succeeds only for a new pair, so the same bad text is logged once and a
            // changed one again.
            Log::Error("The remote level {} (level {} of {}) is refused, and the shipped one is played: {}", key,
                       _index + 1, Mode(), error.what());
        }
        return nullptr;
    }
}

std::shared_ptr<ILevelConfig> Level::Variant() const {
    if (_configs.empty()) {
        throw std::out_of_range(fmt::format("Level {} of {} has no configuration", _index + 1, Mode()));
    }
    const int number = RemoteConfigManagerExtensions::GetInt(*_remoteConfigManager, VariantKey()).GetValueOrDefault(1);
    // Variants count from 1: with three configurations, 3 gives `_configs[2]`, while 0 or 4 gives
    // the first.
    return number >= 1 && std::cmp_less_equal(number, _configs.size()) ? _configs[number - 1] : _configs.front();
}

std::string Level::VariantKey() const {
    // Index 4 of mode "classic" gives "variant_level_classic_5".
    return fmt::format("variant_level_{0}_{1}", Mode(), _index + 1);
}

}  // namespace Zorvane::Internal
