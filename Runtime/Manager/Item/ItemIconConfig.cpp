/*
 * Finds icons by item id, either in a table's own entries or by asking a list of tables in order.
 * A single table delegates to FindItemEntry, which throws if it reaches an entry without an item
 * before finding a match. A missing icon is reported as null, or as an empty optional for packs,
 * and the caller decides whether that is an error.
 */
#include "Runtime/Manager/Item/ItemIconConfig.h"

#include "Engine/Content/Codec.h"
#include "Engine/Render/Sprite.h"

using namespace Engine;

namespace Zorvane {

void ScriptableItemIconConfig::Describe(TypeBuilder<ScriptableItemIconConfig>& type) {
    type.Base<Asset, IItemIconConfig>();
}

void ScriptableItemIconConfigImpl::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("item", &Entry::item).Field("sprite", &Entry::sprite);
}

void ScriptableItemIconConfigImpl::Describe(TypeBuilder<ScriptableItemIconConfigImpl>& type) {
    type.Base<ScriptableItemIconConfig>().Field("_entries", &ScriptableItemIconConfigImpl::_entries);
}

std::shared_ptr<Sprite> ScriptableItemIconConfigImpl::FindIcon(const std::string& id) const {
    const Entry* entry = FindItemEntry(_entries, id);
    // The search ends at the first matching entry, even if its sprite is null.
    return entry ? entry->sprite : nullptr;
}

void ScriptableMultiItemIconConfig::Describe(TypeBuilder<ScriptableMultiItemIconConfig>& type) {
    type.Base<ScriptableItemIconConfig>().Field("_itemIconConfigs", &ScriptableMultiItemIconConfig::_itemIconConfigs);
}

std::shared_ptr<Sprite> ScriptableMultiItemIconConfig::FindIcon(const std::string& id) const {
    for (const auto& table : _itemIconConfigs) {
        // Empty slots are skipped, and so is a table that returns null. With tables A and B both
        // listing "coin", A's sprite wins, but B's is used if A's is null.
        if (auto icon = table ? table->FindIcon(id) : nullptr) {
            return icon;
        }
    }
    return nullptr;
}

void ScriptableItemIconPackConfig::Describe(TypeBuilder<ScriptableItemIconPackConfig>& type) {
    type.Base<Asset, IItemIconPackConfig>();
}

void ScriptableItemIconPackConfigImpl::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("item", &Entry::item).Field("sprites", &Entry::sprites);
}

void ScriptableItemIconPackConfigImpl::Describe(TypeBuilder<ScriptableItemIconPackConfigImpl>& type) {
    type.Base<ScriptableItemIconPackConfig>().Field("_entries", &ScriptableItemIconPackConfigImpl::_entries);
}

std::optional<IItemIconPackConfig::Sprites> ScriptableItemIconPackConfigImpl::FindIcon(const std::string& id) const {
    const Entry* entry = FindItemEntry(_entries, id);
    // An entry with no sprites still gives a present but empty list, which differs from nullopt
    // for an unlisted id.
    return entry ? std::optional(entry->sprites) : std::nullopt;
}

}  // namespace Zorvane
