/*
 * Books hammers to parts first and shows them afterwards. `Fill` reserves room with `Place`, tells
 * the observers, flies a hammer and then lets the part count up, while `Init` does the same
 * booking without flights or notices. Room and completion are judged by the bookings, not by what
 * the parts show, which lets overlapping calls share the parts without overfilling them.
 */
#include "Assets/Scripts/Building/BuildingManager.h"

#include <algorithm>
#include <numeric>

#include "Assets/Scripts/Building/BuildingEffects.h"
#include "Assets/Scripts/Building/BuildingItem.h"
#include "Runtime/Manager/Entity/IEntityManager.h"

using namespace Engine;

namespace App {
namespace {

constexpr float FlightDuration = 1;
constexpr float FlightHeight = 0.5f;
constexpr float FillDuration = 0.3f;

}  // namespace

// `_usedHammers` takes its size from the member `_items`, which the class declares before it; the
// parameter has been moved from by then.
BuildingManager::BuildingManager(Zorvane::IEntityManager& entityManager, std::vector<Ref<BuildingItem>> items)
    : _entityManager(entityManager), _items(std::move(items)), _usedHammers(_items.size()) {
    for (const Ref<BuildingItem>& item : _items) {
        _maxHammer += item->MaxHammer();
    }
}

int BuildingManager::UsedHammer() const {
    return std::reduce(_usedHammers.begin(), _usedHammers.end());
}

void BuildingManager::Init(int amount) {
    std::ranges::fill(_usedHammers, 0);
    for (const Ref<BuildingItem>& item : _items) {
        item->SetHammer(0);
        item->SetVisible(item == _items.front());
    }
    // With parts of 3 and 4 hammers and an amount of 5, the first takes 3 and reveals the second,
    // which takes 2.
    for (std::size_t index = 0; index < _items.size() && amount > 0 && !IsCompleted(); ++index) {
        const int added = Place(index, amount);
        _items[index]->Fill(added, 0);
        amount -= added;
        if (RoomIn(index) == 0) {
            CompleteItem(index);
        }
    }
}

Task<> BuildingManager::Fill(int amount, bool hasAnim, Vector2 fromPosition) {
    for (std::size_t index = 0; index < _items.size() && amount > 0 && !IsCompleted(); ++index) {
        const int added = Place(index, amount);
        // The part may be full only by booking, with another call's hammer still in the air. The
        // next part must be shown now, since this call's hammer flies there.
        if (added == 0) {
            CompleteItem(index);
            continue;
        }
        amount -= added;
        // Sent before the first wait, so listeners have counted these hammers even if the flight
        // is stopped.
        Notify(&BuildingObserver::OnFilled, added);

        const Ref<BuildingItem> item = _items[index];
        if (hasAnim && !co_await FlyHammer(fromPosition, item->Owner().Position())) {
            co_return;
        }
        co_await item->Fill(added, hasAnim ? FillDuration : 0);
        if (!item || !item->IsAlive()) {
            co_return;  // The building has been taken down meanwhile.
        }
        if (RoomIn(index) == 0) {
            CompleteItem(index);
        }
        // Bookings decide this, so it can already hold when an earlier hammer lands while the last
        // one is flying.
        if (IsCompleted()) {
            Notify(&BuildingObserver::OnCompleted);
        }
    }
}

void BuildingManager::CompleteItem(std::size_t itemIndex) {
    if (itemIndex + 1 < _items.size()) {
        _items[itemIndex + 1]->SetVisible(true);
    }
}

int BuildingManager::RoomIn(std::size_t itemIndex) const {
    return _items[itemIndex]->MaxHammer() - _usedHammers[itemIndex];
}

int BuildingManager::Place(std::size_t itemIndex, int amount) {
    // With room for 2 and an amount of 5, it books 2 and leaves 3 for the caller to carry on.
    const int added = std::min(RoomIn(itemIndex), amount);
    _usedHammers[itemIndex] += added;
    return added;
}

Task<bool> BuildingManager::FlyHammer(Vector2 from, Vector2 to) {
    return Zorvane::EntityManagerExtensions::CreateEntity<HammerFlyEffect>(_entityManager)
        .SetRandomRotation(-360, 360)
        .SetJumpHeight(FlightHeight)
        .Animate(FlightDuration, from, to);
}

}  // namespace App
