#pragma once

#include <memory>
#include <string>

#include "Runtime/Manager/Item/IItemBundle.h"
#include "Runtime/Manager/Item/ScriptableItem.h"

namespace Zorvane {

/// A bundle that is an asset of its own, so that several others can share it.
class ScriptableItemBundle : public Engine::Asset, public IItemBundle {
public:
    static void Describe(Engine::TypeBuilder<ScriptableItemBundle>& type);
};

/// A fixed amount of one item.
class ScriptableItemBundleImpl final : public ScriptableItemBundle {
public:
    static void Describe(Engine::TypeBuilder<ScriptableItemBundleImpl>& type);

    std::string Id() const override { return RequireItem(_item).Id(); }
    int Amount() const override { return _amount; }

private:
    std::shared_ptr<ScriptableItem> _item;
    int _amount = 0;  ///< Of the item.
};

}  // namespace Zorvane
