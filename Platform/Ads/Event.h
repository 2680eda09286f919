#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

/// An SDK's event. A handler ends with its owner, and the owner is kept alive while the handler runs, so the handler
/// may capture `this`.
template <class... Arguments>
class Event {
public:
    void Subscribe(std::weak_ptr<const void> owner, std::function<void(const Arguments&...)> handler) {
        _subscriptions.push_back({std::move(owner), std::move(handler)});
    }

    void Unsubscribe(const std::weak_ptr<const void>& owner) {
        std::erase_if(_subscriptions,
                      [&](const Subscription& subscription) { return subscription.owner.lock() == owner.lock(); });
    }

    void Raise(const Arguments&... arguments) const {
        for (const Subscription& subscription : std::vector(_subscriptions)) {
            if (const auto owner = subscription.owner.lock()) {
                subscription.handler(arguments...);
            }
        }
    }

private:
    struct Subscription {
        std::weak_ptr<const void> owner;
        std::function<void(const Arguments&...)> handler;
    };

    std::vector<Subscription> _subscriptions;
};

}  // namespace Platform
