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
class ExtendedStoreItem : public BasicStoreItem<ObserverManager<Observer, Interface>> {
    using Base = BasicStoreItem<ObserverManager<Observer, Interface>>;

public:
    using Base::AddObserver;
    using Base::Base;
    using Base::DispatchEvent;

    std::shared_ptr<IObserverHandle> AddObserver(StoreItemObserver observer) override {
        Observer widened;
        static_cast<StoreItemObserver&>(widened) = std::move(observer);
        return Base::AddObserver(std::move(widened));
    }

    void DispatchEvent(const std::function<void(const StoreItemObserver&)>& dispatcher) override {
        Base::DispatchEvent(dispatcher);
    }
};

}  // namespace Zorvane
