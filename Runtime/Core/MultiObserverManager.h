#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "Runtime/Core/ObserverManager.h"

namespace Zorvane {

/// With one observer type, fans each observer and each event out over several managers. As with `ObserverManager`,
/// the second argument may name the interface to implement.
template <class T, class Second = IObserverManager<T>>
class MultiObserverManager : public Second {
public:
    explicit MultiObserverManager(std::vector<std::shared_ptr<IObserverManager<T>>> items) : _items(std::move(items)) {}

    std::shared_ptr<IObserverHandle> AddObserver(T observer) override {
        auto handle = std::make_shared<ObserverHandle>();
        for (const auto& item : _items) {
            handle->AddObserver(*item, observer);
        }
        return handle;
    }

    void DispatchEvent(const std::function<void(const T&)>& dispatcher) override {
        for (const auto& item : _items) {
            item->DispatchEvent(dispatcher);
        }
    }

private:
    std::vector<std::shared_ptr<IObserverManager<T>>> _items;
};

/// With two observer types, joins a manager of each into one object.
template <class T1, class T2>
    requires(!std::derived_from<T2, IObserverManager<T1>>)
class MultiObserverManager<T1, T2> : public MultiObserverManager<T1>, public MultiObserverManager<T2> {
public:
    MultiObserverManager(std::shared_ptr<IObserverManager<T1>> item1, std::shared_ptr<IObserverManager<T2>> item2)
        : MultiObserverManager<T1>({std::move(item1)}), MultiObserverManager<T2>({std::move(item2)}) {}

    using MultiObserverManager<T1>::AddObserver;
    using MultiObserverManager<T2>::AddObserver;
    using MultiObserverManager<T1>::DispatchEvent;
    using MultiObserverManager<T2>::DispatchEvent;
};

}  // namespace Zorvane
