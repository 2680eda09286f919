#pragma once

#include <memory>
#include <string>

#include "Runtime/Core/ObserverManager.h"
#include "Runtime/Manager/Item/IItem.h"
#include "Runtime/Manager/Item/ItemViewConfig.h"

namespace Zorvane {

class IInventoryItem;
class IStoreItem;
class IUpgradeItem;

/// Hears the buttons of item views. A view tells only the observers of its own kind.
class IItemViewObserver {
public:
    virtual ~IItemViewObserver() = default;
};

class IStoreItemViewObserver : public IItemViewObserver {
public:
    virtual void OnBuyPressed(IStoreItem& item) = 0;
};

class IStoreItemBalanceViewObserver : public virtual IStoreItemViewObserver {
public:
    virtual void OnSelected(IStoreItem& item) = 0;
};

class IInventoryItemViewObserver : public virtual IStoreItemViewObserver {
public:
    virtual void OnEquipPressed(IInventoryItem& item) = 0;
};

class IUpgradeItemViewObserver : public virtual IStoreItemViewObserver {
public:
    virtual void OnUpgradePressed(IUpgradeItem& item) = 0;
};

class IItemManagerViewObserver : public IStoreItemBalanceViewObserver,
                                 public IInventoryItemViewObserver,
                                 public IUpgradeItemViewObserver {};

/// Shows one item. A view changes nothing itself: buying, equipping and upgrading are up to its observers.
class IItemView : public IObserverManager<std::shared_ptr<IItemViewObserver>> {
public:
    /// May be null. An item of a kind that the view cannot show is an error.
    virtual std::shared_ptr<IItem> Model() const = 0;
    virtual void SetModel(std::shared_ptr<IItem> model) = 0;

    /// Where the icons come from. May be null.
    virtual std::shared_ptr<IItemViewConfig> Config() const = 0;
    virtual void SetConfig(std::shared_ptr<IItemViewConfig> config) = 0;
};

class IStoreItemView : public IItemView {};
class IStoreItemPackView : public IStoreItemView {};
class IInventoryItemView : public IItemView {};
class IUpgradeItemView : public IItemView {};

/// A counter of one store item.
class IStoreItemBalanceView : public IStoreItemView {
public:
    /// Whether it follows the store by itself.
    virtual bool IsAutoSyncBalance() const = 0;
    virtual void SetIsAutoSyncBalance(bool isAutoSync) = 0;

    /// The seconds that it takes to count to a new balance.
    virtual float AnimationDuration() const = 0;
    virtual void SetAnimationDuration(float duration) = 0;

    /// The number on show, and the one that it is counting to.
    virtual float DisplayBalance() const = 0;
    virtual int Balance() const = 0;
    virtual void SetBalance(int balance, bool animating) = 0;

    /// As `FormatNumber` takes it; empty for the default.
    virtual void SetFormat(std::string format) = 0;
};

}  // namespace Zorvane
