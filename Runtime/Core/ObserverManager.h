#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Type.h"
#include "Runtime/Core/ObserverHandle.h"

namespace Zorvane {

/// A source of events. `T` is a record of optional callbacks.
template <class T>
class IObserverManager {
public:
    virtual ~IObserverManager() = default;

    virtual std::shared_ptr<IObserverHandle> AddObserver(T observer) = 0;

    /// Calls `dispatcher` with each observer that is subscribed at this moment. An exception stops the dispatch.
    virtual void DispatchEvent(const std::function<void(const T&)>& dispatcher) = 0;

    /// Calls one callback of each observer that has it: `Notify(&DialogObserver::OnDidHide)`.
    template <class Callback, class Observer, class... Arguments>
    void Notify(Callback Observer::* callback, Arguments&&... arguments) {
        DispatchEvent([&](const T& observer) {
            if (observer.*callback) {
                (observer.*callback)(arguments...);
            }
        });
    }
};

/// Keeps the observers. A service whose interface is itself an `IObserverManager` names that as `Interface`:
/// `class StoreManager : public ObserverManager<StoreManagerObserver, IStoreManager>`.
template <class T, class Interface = IObserverManager<T>>
class ObserverManager : public Interface {
public:
    static void Describe(Engine::TypeBuilder<ObserverManager>& type) {
        type.template Base<Interface, IObserverManager<T>>();
    }

    std::shared_ptr<IObserverHandle> AddObserver(T observer) override {
        const std::size_t place = _table->Add(std::move(observer));
        return std::make_shared<Internal::SingleObserverHandle>([table = std::weak_ptr(_table), place] {
            if (const auto alive = table.lock()) {
                alive->Remove(place);
            }
        });
    }

    void DispatchEvent(const std::function<void(const T&)>& dispatcher) override {
        for (const auto& observer : std::vector(_table->observers)) {
            if (observer) {
                dispatcher(*observer);
            }
        }
    }

private:
    /// Observers are called in the order of their places, and a new one takes the place vacated last.
    struct Table {
        std::size_t Add(T observer) {
            if (vacated.empty()) {
                vacated.push_back(observers.size());
                observers.emplace_back();
            }
            const std::size_t place = vacated.back();
            vacated.pop_back();
            observers[place] = std::make_shared<const T>(std::move(observer));
            return place;
        }

        void Remove(std::size_t place) {
            const auto removed = std::move(observers[place]);
            vacated.push_back(place);
        }

        std::vector<std::shared_ptr<const T>> observers;
        std::vector<std::size_t> vacated;
    };

    std::shared_ptr<Table> _table = std::make_shared<Table>();
};

namespace ObserverManagerExtensions {

/// For a manager of polymorphic observers: reaches only those that are a `Sub`.
template <class Sub, class T>
void DispatchEvent(IObserverManager<std::shared_ptr<T>>& manager, const std::function<void(Sub&)>& dispatcher) {
    manager.DispatchEvent([&](const std::shared_ptr<T>& observer) {
        if (auto* sub = dynamic_cast<Sub*>(observer.get())) {
            dispatcher(*sub);
        }
    });
}

}  // namespace ObserverManagerExtensions
}  // namespace Zorvane
