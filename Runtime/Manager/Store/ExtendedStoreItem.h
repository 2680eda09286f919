#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "Runtime/Manager/Store/StoreItem.h"

namespace Zorvane {

/// A store item with more events than its balance, which an `Observer` hears as well. A handle must be told which
/// kind it subscribes: `handle.AddObserver<UpgradeItemObserver>(item, observer)`.
template <std::derived_from<StoreItemObserver> Observer>
class IExtendedStoreItem : public IStoreItem, public IObserverManager<Observer> {
public:
    using IStoreItem::AddObserver;
    using IStoreItem::DispatchEvent;
    using IObserverManager<Observer>::AddObserver;
    using IObserverManager<Observer>::DispatchEvent;
    using IObserverManager<Observer>::Notify;
};

/// Keeps both kinds of observer in one list, so that they hear of a balance change in the order they subscribed.
template <class Observer, class Interface>
class ExtendedStoreItem : public BasicStoreItem<Interface> {
public:
    using BasicStoreItem<Interface>::BasicStoreItem;

    std::shared_ptr<IObserverHandle> AddObserver(Observer observer) override {
        return _observers.AddObserver(std::move(observer));
    }

    std::shared_ptr<IObserverHandle> AddObserver(StoreItemObserver observer) override {
        return _observers.AddObserver(Observer{std::move(observer)});
    }

    void DispatchEvent(const std::function<void(const Observer&)>& dispatcher) override {
        _observers.DispatchEvent(dispatcher);
    }

    void DispatchEvent(const std::function<void(const StoreItemObserver&)>& dispatcher) override {
        _observers.DispatchEvent(dispatcher);
    }

private:
    ObserverManager<Observer> _observers;
};

}  // namespace Zorvane
