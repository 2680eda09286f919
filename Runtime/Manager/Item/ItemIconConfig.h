#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Manager/Item/ScriptableItem.h"

namespace Engine {
class Sprite;
}

namespace Zorvane {

/// A table of icons by item id.
class IItemIconConfig {
public:
    virtual ~IItemIconConfig() = default;

    /// Null when the table has none for that id.
    virtual std::shared_ptr<Engine::Sprite> FindIcon(const std::string& id) const = 0;
};

class ScriptableItemIconConfig : public Engine::Asset, public IItemIconConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableItemIconConfig>& type);
};

/// Lists items and their icons. The first entry for an item wins.
class ScriptableItemIconConfigImpl final : public ScriptableItemIconConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableItemIconConfigImpl>& type);

    std::shared_ptr<Engine::Sprite> FindIcon(const std::string& id) const override;

    struct Entry {
        static void Describe(Engine::TypeBuilder<Entry>& type);

        std::shared_ptr<ScriptableItem> item;
        std::shared_ptr<Engine::Sprite> sprite;
    };

private:
    std::vector<Entry> _entries;
};

/// Asks several tables in turn.
class ScriptableMultiItemIconConfig final : public ScriptableItemIconConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableMultiItemIconConfig>& type);

    std::shared_ptr<Engine::Sprite> FindIcon(const std::string& id) const override;

private:
    std::vector<std::shared_ptr<ScriptableItemIconConfig>> _itemIconConfigs;
};

/// A table that has several pictures for each item, such as piles of growing size.
class IItemIconPackConfig {
public:
    using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

    virtual ~IItemIconPackConfig() = default;

    virtual std::optional<Sprites> FindIcon(const std::string& id) const = 0;
};

class ScriptableItemIconPackConfig : public Engine::Asset, public IItemIconPackConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableItemIconPackConfig>& type);
};

/// Lists items and their pictures. The first entry for an item wins.
class ScriptableItemIconPackConfigImpl final : public ScriptableItemIconPackConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableItemIconPackConfigImpl>& type);

    std::optional<Sprites> FindIcon(const std::string& id) const override;

    struct Entry {
        static void Describe(Engine::TypeBuilder<Entry>& type);

        std::shared_ptr<ScriptableItem> item;
        Sprites sprites;
    };

private:
    std::vector<Entry> _entries;
};

/// The first of `entries` whose `item` has that id, or null.
template <class Entry>
const Entry* FindItemEntry(const std::vector<Entry>& entries, const std::string& id) {
    for (const Entry& entry : entries) {
        if (RequireItem(entry.item).Id() == id) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace Zorvane
