/*
 * Hands out holes to chicks on a repeating timer. The first frame gives each hole its sorting
 * orders and fills `_holes`, which has to be done before the timer's ChickUp searches that list. A
 * hole is free when its collider's bounds contain no chick, so no record of who sits where is
 * kept.
 */
#include "Assets/Scripts/MiniGames/WhackAChick/GameDapGa.h"

#include "Assets/Scripts/Utils/AppUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Sortable.h"
#include "Engine/Render/SpriteMask.h"

using namespace Engine;

namespace GameDapGa {

void GameDapGa::Describe(TypeBuilder<GameDapGa>& type) {
    type.Base<Component>()
        .Field("holes", &GameDapGa::holes)
        .Field("chicks", &GameDapGa::chicks)
        .Field("_deltaSortingOrder", &GameDapGa::_deltaSortingOrder);
}

void GameDapGa::OnFirstFrame() {
    SetHoleOrders();
    CallRepeating(0, 2, [this] { ChickUp(); });
}

void GameDapGa::SetHoleOrders() {
    int order = 0;
    for (const Ref<SceneObject>& hole : holes) {
        for (SpriteMask* mask : hole->GetComponentsInChildren<SpriteMask>()) {
            mask->SetBackSortingOrder(order);
            mask->SetFrontSortingOrder(order + _deltaSortingOrder);
        }
        // With the default step of 10, the first hole's masks span 0 to 10 and its chick gets 1;
        // the second's span 10 to 20 and its chick gets 11.
        _holes.push_back({hole->RequireComponent<Collider>(), order + 1});
        order += _deltaSortingOrder;
    }
}

void GameDapGa::ChickUp() {
    for (const Ref<Chick>& chick : chicks) {
        if (!chick || !chick->IsReady()) {
            continue;
        }
        // Positions are read afresh for each chick, so one may take the hole that a chick before
        // it has just left.
        if (const HoleData* hole = FindFreeHole()) {
            chick->RequireComponent<SortingGroup>().SetSortingOrder(hole->sortingOrder);
            chick->HideIn(hole->col->Owner().LocalPosition());
        } else {
            Log::Error("Khong co lo trong.");
        }
    }
}

const GameDapGa::HoleData* GameDapGa::FindFreeHole() {
    // This reorders the list itself, so a pointer returned by an earlier call may now lead to
    // another hole.
    App::Utils::Shuffle(_holes);
    const auto found = std::ranges::find_if(_holes, [this](const HoleData& hole) {
        const Bounds bounds = hole.col->GetBounds();
        // A caught chick is still in `chicks`, so it keeps its hole occupied.
        return std::ranges::none_of(
            chicks, [&](const auto& chick) { return chick && bounds.Contains(chick->Owner().Position()); });
    });
    return found != _holes.end() ? &*found : nullptr;
}

}  // namespace GameDapGa
