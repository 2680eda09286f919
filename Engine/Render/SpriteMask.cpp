/*
 * Keeps a mask on the shared stage's list while it is enabled, and tells whether a sortable's
 * layer and order fall in its range.
 */
#include "Engine/Render/SpriteMask.h"

#include "Engine/Core/System.h"
#include "Engine/Render/Stage.h"

namespace Engine {

void SpriteMask::Describe(TypeBuilder<SpriteMask>& type) {
    type.Base<Component>()
        .Field("sprite", &SpriteMask::_sprite)
        .Field("sortingLayer", &SpriteMask::_sortingLayer)
        .Field("frontOrder", &SpriteMask::_frontOrder)
        .Field("backOrder", &SpriteMask::_backOrder);
}

bool SpriteMask::Affects(const Sortable& sortable) const {
    const int order = sortable.SortingOrder();
    // A bound that is not set excludes nothing. With 2 at the back and 5 in front, orders 3, 4 and
    // 5 pass and 2 does not.
    return (!_sortingLayer || _sortingLayer == sortable.GetSortingLayer()) && (!_backOrder || order > *_backOrder) &&
           (!_frontOrder || order <= *_frontOrder);
}

void SpriteMask::OnEnabled() {
    Shared<Stage>().masks.push_back(this);
}

void SpriteMask::OnDisabled() {
    std::erase(Shared<Stage>().masks, this);
}

}  // namespace Engine
