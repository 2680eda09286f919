#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Item/IItemBundle.h"
#include "Runtime/Manager/Item/ScriptableItem.h"

namespace Zorvane::Internal {

/// A bundle written inside another asset or inside remote level data: {"_id": "coin", "_amount": 5}.
/// In the game's own content "_id" may instead be the path of an item's asset, ending in ".json".
class SerializableItemBundle final : public IItemBundle {
public:
    static void Describe(Engine::TypeBuilder<SerializableItemBundle>& type);

    SerializableItemBundle() = default;
    explicit SerializableItemBundle(const IItemBundle& bundle);

    std::string Id() const override { return _key.JsonId(); }
    int Amount() const override { return _amount; }

    /// The value of "_id": an item's asset or a bare id. It is always written as the id.
    struct Key {
        std::string JsonId() const { return jsonId.empty() ? RequireItem(item).Id() : jsonId; }

        std::shared_ptr<ScriptableItem> item;
        std::string jsonId;
    };

private:
    void Validate() const;

    Key _key;
    int _amount = 0;  ///< Of the item.
};

using SerializableItemBundles = std::vector<SerializableItemBundle>;

inline ItemBundles ToBundles(const SerializableItemBundles& bundles) {
    return {bundles.begin(), bundles.end()};
}

}  // namespace Zorvane::Internal

template <>
struct Engine::Codec<Zorvane::Internal::SerializableItemBundle::Key> {
    static void Read(Zorvane::Internal::SerializableItemBundle::Key& key, const JsonReader& reader);
    static void Write(const Zorvane::Internal::SerializableItemBundle::Key& key, JsonWriter writer);
};
