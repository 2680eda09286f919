#pragma once

#include <memory>
#include <string>

#include "Runtime/Manager/Item/ItemIconConfig.h"

namespace Zorvane {

/// How item views draw their items.
class IItemViewConfig {
public:
    virtual ~IItemViewConfig() = default;

    /// Never null: an item without an icon is an error.
    virtual std::shared_ptr<Engine::Sprite> FindIcon(const std::string& id) const = 0;
};

class ScriptableItemViewConfig : public Engine::Asset, public IItemViewConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableItemViewConfig>& type);
};

/// Takes the icons from one table.
class ScriptableItemViewConfigImpl final : public ScriptableItemViewConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableItemViewConfigImpl>& type);

    std::shared_ptr<Engine::Sprite> FindIcon(const std::string& id) const override;

private:
    std::shared_ptr<ScriptableItemIconConfig> _itemIconConfig;
};

}  // namespace Zorvane
