/*
 * Hands hammers to the units in list order, filling each to its maximum before the next gets any.
 * `Take` does the counting for both paths: `UpdateState` starts again from the total, while
 * `FillInternal` goes on from the current unit. Counts change before an animation ends, so a
 * second animated fill carries on where the first stopped counting.
 */
#include "Runtime/Manager/Building/BuildingViewManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace Engine;

namespace Zorvane {

void BuildingViewManager::Describe(TypeBuilder<BuildingViewManager>& type) {
    type.Base<IBuildingViewManager>();
}

BuildingViewManager::BuildingViewManager(std::shared_ptr<IBuildingViewAnimator> animator,
                                         std::vector<Ref<IBuildingUnit>> items)
    : _animator(std::move(animator)), _items(std::move(items)) {
    if (!_animator) {
        throw std::invalid_argument("Missing building view animator");
    }
    UpdateState();
    UpdateHammerVisible();
}

void BuildingViewManager::SetIsHammerVisible(bool visible) {
    if (std::exchange(_isHammerVisible, visible) != visible) {
        UpdateHammerVisible();
    }
}

void BuildingViewManager::Fill(int amount) {
    if (amount != 0) {
        _filledHammer += amount;
        UpdateState();
    }
}

Task<> BuildingViewManager::FillAnimated(int amount) {
    std::vector<Task<>> actions;
    FillInternal(amount, true, actions);
    return WhenAll(std::move(actions));
}

// With maxima of 3, 5 and 2 and a total of 4, the first unit gets 3, the second gets 1 and stays
// current, and the third is hidden.
void BuildingViewManager::UpdateState() {
    _currentIndex = 0;
    _unitHammer = 0;
    std::int64_t remaining = _filledHammer;
    for (std::size_t index = 0; index < _items.size(); ++index) {
        IBuildingUnit& unit = *_items[index];
        // Kept in a constant because `Take` below may move `_currentIndex` on.
        const bool isReached = index == _currentIndex;
        unit.SetIsVisible(isReached);
        if (isReached) {
            unit.ResetHammer();
        }
        if (isReached && remaining > 0) {
            const int put = Take(remaining);
            unit.Fill(put);
            remaining -= put;
        }
    }
}

void BuildingViewManager::UpdateHammerVisible() {
    for (const auto& unit : _items) {
        unit->SetIsHammerVisible(_isHammerVisible);
    }
}

void BuildingViewManager::FillInternal(int amount, bool animated, std::vector<Task<>>& actions) {
    while (amount > 0 && !IsCompleted()) {
        // Held before `Take`, which may already point `_currentIndex` at the next unit.
        const Ref<IBuildingUnit> unit = _items[_currentIndex];
        unit->SetIsVisible(true);
        const int put = Take(amount);
        _filledHammer += put;
        amount -= put;
        if (animated) {
            actions.push_back(Animate(unit, put));
        } else {
            unit->Fill(put);
        }
    }
    if (!IsCompleted()) {
        _items[_currentIndex]->SetIsVisible(true);
    }
}

int BuildingViewManager::Take(std::int64_t amount) {
    // A unit with 3 of 5 hammers that is offered 4 takes 2 and is full, and the caller keeps the
    // other 2. A unit without room takes 0, which equals its room, so the index still moves on and
    // the caller's loop ends.
    const int room = std::max(0, _items[_currentIndex]->MaxHammer() - _unitHammer);
    const int put = static_cast<int>(std::min<std::int64_t>(amount, room));
    _unitHammer += put;
    if (put == room) {
        ++_currentIndex;
        _unitHammer = 0;
    }
    return put;
}

Task<> BuildingViewManager::Animate(Ref<IBuildingUnit> unit, int amount) {
    co_await _animator->PlayHammerAnimation(unit->Position());
    // The unit may be destroyed while the effect plays, so it is tested again before it is filled.
    if (unit) {
        co_await unit->FillAnimated(amount);
    }
}

}  // namespace Zorvane
