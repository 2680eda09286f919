/*
 * Lets a group of receivers stand as one, passing hits on to its members and averaging their
 * positions.
 */
#include "Runtime/Algorithm/Damage/Receiver/MultiDamageReceiver.h"

using namespace Engine;

namespace Zorvane {

// The base is initialised before `_items`, so it copies the pointers while the vector is still
// full.
MultiDamageReceiver::MultiDamageReceiver(std::vector<std::shared_ptr<IDamageReceiver>> items)
    : MultiObserverManager({items.begin(), items.end()}), _items(std::move(items)) {}

Vector2 MultiDamageReceiver::Position() const {
    Vector2 sum(0);
    for (const auto& item : _items) {
        sum += item->Position();
    }
    return _items.empty() ? sum : sum / static_cast<float>(_items.size());
}

bool MultiDamageReceiver::TakeDamage(const IDamageCalculator& calculator) {
    bool taken = false;
    for (const auto& item : _items) {
        // `|=` does not short-circuit as `||` would, so members after the first one hurt are still
        // hit.
        taken |= item->TakeDamage(calculator);
    }
    return taken;
}

}  // namespace Zorvane
