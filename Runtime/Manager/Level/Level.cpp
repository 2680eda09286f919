#include "Runtime/Manager/Level/Level.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "Engine/Core/Log.h"
#include "Runtime/Manager/Data/JsonUtils.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigManager.h"

using namespace Engine;

namespace Zorvane::Internal {

Level::Level(LevelVariants configs, std::shared_ptr<ILevelManagerData> data, std::shared_ptr<const ILevelMode> mode,
             std::shared_ptr<IRemoteConfigManager> remoteConfigManager, int index)
    : _configs(std::move(configs)),
      _data(std::move(data)),
      _mode(std::move(mode)),
      _remoteConfigManager(std::move(remoteConfigManager)),
      _index(index) {}

std::shared_ptr<ILevelConfig> Level::Config() const {
    auto remote = RemoteConfig();
    return remote ? remote : Variant();
}

void Level::Complete(int stars, int scores) {
    _data->CompleteLevel(Mode(), _index, stars, scores, _index == _mode->MaxLevel());
}

std::shared_ptr<ILevelConfig> Level::RemoteConfig() const {
    const std::string key = VariantKey() + "_json";
    const std::string text = _remoteConfigManager->GetString(key).GetValueOrDefault("");
    const auto parsed = JsonUtils::FromJson<std::shared_ptr<ILevelConfig>>(text);
    if (parsed.Success() && !parsed.Value()) {
        Log::Exception(std::make_exception_ptr(ContentError(key + " is null")));
    }
    return parsed.GetValueOrDefault(nullptr);
}

std::shared_ptr<ILevelConfig> Level::Variant() const {
    if (_configs.empty()) {
        throw std::out_of_range(fmt::format("Level {} of {} has no configuration", _index + 1, Mode()));
    }
    const int number = RemoteConfigManagerExtensions::GetInt(*_remoteConfigManager, VariantKey()).GetValueOrDefault(1);
    return number >= 1 && std::cmp_less_equal(number, _configs.size()) ? _configs[number - 1] : _configs.front();
}

std::string Level::VariantKey() const {
    return fmt::format("variant_level_{0}_{1}", Mode(), _index + 1);
}

}  // namespace Zorvane::Internal
