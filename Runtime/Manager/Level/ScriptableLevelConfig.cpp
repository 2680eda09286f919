/*
 * Defines the assets from which designers build levels and modes. A single asset holds one
 * configuration, a multi asset lists several as variants, and a mode asset puts levels in order. A
 * mode can also list legacy levels, which are configurations themselves.
 */
#include "Runtime/Manager/Level/ScriptableLevelConfig.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Runtime/EditorSupport/EditorUtils.h"
#include "Runtime/Manager/Common/ConfigChecks.h"

using namespace Engine;

namespace Zorvane {

void ScriptableLevelConfig::Describe(TypeBuilder<ScriptableLevelConfig>& type) {
    type.Base<Asset>();
}

namespace Internal {

void ScriptableSingleLevelConfig::Describe(TypeBuilder<ScriptableSingleLevelConfig>& type) {
    // The stored name is "Config", unlike the member's, and existing assets depend on it.
    type.Base<ScriptableLevelConfig>()
        .Field("Config", &ScriptableSingleLevelConfig::_config)
        .Validate(&ScriptableSingleLevelConfig::Validate);
}

void ScriptableSingleLevelConfig::ExportToVariants() {
    EditorUtils::ExportToScriptableObject<ScriptableMultiLevelConfig>(
        *this, "", "_Variants", [this](ScriptableMultiLevelConfig& variants) {
            // The new asset refers to this one as an item, which requires that a `shared_ptr` owns
            // this asset.
            variants.AddItem(std::static_pointer_cast<ScriptableSingleLevelConfig>(shared_from_this()));
        });
}

void ScriptableSingleLevelConfig::Validate() const {
    RequireField(_config, "Config");
}

void ScriptableMultiLevelConfig::Describe(TypeBuilder<ScriptableMultiLevelConfig>& type) {
    type.Base<ScriptableLevelConfig>()
        .Field("_items", &ScriptableMultiLevelConfig::_items)
        .Validate(&ScriptableMultiLevelConfig::Validate);
}

LevelVariants ScriptableMultiLevelConfig::Items() const {
    LevelVariants variants;
    for (const auto& item : _items) {
        // The order sets the variant numbers: the first item is variant 1 and the default.
        variants.push_back(item->Config());
    }
    return variants;
}

void ScriptableMultiLevelConfig::Validate() const {
    RequireElements(_items, "_items");
}

void ScriptableLevelConfigLegacy::Describe(TypeBuilder<ScriptableLevelConfigLegacy>& type) {
    type.Base<Asset, ILevelConfig>().Field("_rewards", &ScriptableLevelConfigLegacy::_rewards);
}

std::shared_ptr<ITileManager> ScriptableLevelConfigLegacy::TileManager() const {
    // Callers must not ask a legacy level for its grid, because this throws.
    throw std::logic_error("Not implemented: a legacy level has no tile grid");
}

void ScriptableLevelModeConfig::Describe(TypeBuilder<ScriptableLevelModeConfig>& type) {
    type.Base<Asset, ILevelModeConfig>()
        .Field("_mode", &ScriptableLevelModeConfig::_mode)
        .Field("_unlockedLevels", &ScriptableLevelModeConfig::_unlockedLevels)
        .Field("_levels", &ScriptableLevelModeConfig::_levels)
        .Field("_items", &ScriptableLevelModeConfig::_items)
        .Validate(&ScriptableLevelModeConfig::Validate);
}

int ScriptableLevelModeConfig::MaxLevel() const {
    // Legacy levels count only while `_items` is empty. Three items give 2, and two empty lists
    // give -1, because the size becomes an `int` before the subtraction.
    return static_cast<int>(_items.empty() ? _levels.size() : _items.size()) - 1;
}

LevelVariants ScriptableLevelModeConfig::GetLevelConfigs(int level) const {
    // `_items` is looked up first; an index outside it is then tried in `_levels`.
    if (level >= 0 && level < std::ssize(_items)) {
        return _items[level]->Items();
    }
    if (level >= 0 && level < std::ssize(_levels)) {
        // A legacy level is its own only variant.
        return {_levels[level]};
    }
    // Negative indices end here too, so a returned level had a valid index in one of the lists.
    throw std::out_of_range(fmt::format("Mode {} has no level with index {}", _mode, level));
}

void ScriptableLevelModeConfig::Validate() const {
    RequireField(_mode, "_mode");
    // Both lists are checked, since `GetLevelConfigs` can read from either.
    RequireElements(_levels, "_levels");
    RequireElements(_items, "_items");
}

}  // namespace Internal
}  // namespace Zorvane
