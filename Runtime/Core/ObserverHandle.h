#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Zorvane {

template <class T>
class IObserverManager;

/// One or more subscriptions. They end on `Dispose`, not when the handle is dropped.
class IObserverHandle {
public:
    virtual ~IObserverHandle() = default;

    /// Subscribes, and ties the subscription to this handle.
    template <class T>
    IObserverHandle& AddObserver(IObserverManager<T>& manager, std::type_identity_t<T> observer) {
        Keep(manager.AddObserver(std::move(observer)));
        return *this;
    }

    /// Safe at any time: twice, inside a callback, or after the manager has gone.
    virtual void Dispose() = 0;

protected:
    virtual void Keep(std::shared_ptr<IObserverHandle> subscription) = 0;
};

/// The handle that a subscriber has as a member and disposes when it is destroyed. It can be used again after that.
class ObserverHandle : public IObserverHandle {
public:
    void Dispose() override;

protected:
    void Keep(std::shared_ptr<IObserverHandle> subscription) override;

private:
    std::vector<std::shared_ptr<IObserverHandle>> _handles;
};

namespace Internal {

/// The handle of one subscription, and of those chained onto it.
class SingleObserverHandle final : public ObserverHandle {
public:
    explicit SingleObserverHandle(std::function<void()> rollback) : _rollback(std::move(rollback)) {}

    void Dispose() override;

private:
    std::function<void()> _rollback;
};

}  // namespace Internal
}  // namespace Zorvane
