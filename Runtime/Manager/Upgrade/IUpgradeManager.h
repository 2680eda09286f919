#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Task.h"
#include "Runtime/Manager/Store/ExtendedStoreItem.h"

namespace Zorvane {

struct UpgradeItemObserver : StoreItemObserver {
    std::function<void()> OnLevelChanged;
};

/// A store item whose balance is the level of another item. Its `Costs` are those of the next level alone.
class IUpgradeItem : public IExtendedStoreItem<UpgradeItemObserver> {
public:
    virtual std::string BaseId() const = 0;
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual Result<> Upgrade() = 0;
};

struct UpgradeManagerObserver {
    std::function<void(IUpgradeItem& item)> OnItemLevelChanged;
};

/// Levels that are bought one at a time, each at its own price. An id may be the upgrade's or its base item's.
class IUpgradeManager : public IObserverManager<UpgradeManagerObserver> {
public:
    virtual Engine::Task<> Initialize() = 0;

    /// Null, and 0, for an unknown id.
    virtual std::shared_ptr<IUpgradeItem> GetItem(const std::string& id) const = 0;
    virtual int GetLevel(const std::string& id) const = 0;

    virtual Result<> Upgrade(const std::string& id) = 0;
};

namespace UpgradeItemExtensions {

inline void DispatchEvent(IUpgradeItem& item, const std::function<void(const UpgradeItemObserver&)>& dispatcher) {
    item.DispatchEvent(dispatcher);
}

}  // namespace UpgradeItemExtensions

namespace UpgradeManagerExtensions {

inline int GetMaxLevel(const IUpgradeManager& manager, const std::string& id) {
    const auto item = manager.GetItem(id);
    return item ? item->MaxLevel() : 0;
}

}  // namespace UpgradeManagerExtensions
}  // namespace Zorvane
