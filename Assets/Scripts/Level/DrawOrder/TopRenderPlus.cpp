/*
 * A press runs the registered actions, saves the present z or sorting order and brings the object
 * forward; the release takes the saved value out and may restore it. Both modes share
 * `_orderCached`, so `_useSortLayerOrder` decides what the number in it means. Each move in z is
 * followed by a restack of the renderers below, which works down the tree recursively.
 */
#include "Assets/Scripts/Level/DrawOrder/TopRenderPlus.h"

#include "Assets/Scripts/Level/DrawOrder/ChangeSortingLayer.h"
#include "Assets/Scripts/Level/DrawOrder/Depth.h"
#include "Engine/Render/Renderer.h"

using namespace Engine;

void TopRenderPlus::Describe(TypeBuilder<TopRenderPlus>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_doNothing", &TopRenderPlus::_doNothing)
        .Field("_revert", &TopRenderPlus::_revert)
        .Field("_order", &TopRenderPlus::_order)
        .Field("_useSortLayerOrder", &TopRenderPlus::_useSortLayerOrder);
}

void TopRenderPlus::ChangeSortingOrder(const Engine::SceneObject& object, std::string_view sortingLayerName) {
    float depth = 0;  // Carries over to later siblings.
    for (Engine::SceneObject* child : object.Children()) {
        // A child without a renderer keeps its z, but its own children are still visited.
        if (auto* renderer = child->GetComponent<Renderer>()) {
            if (!sortingLayerName.empty()) {
                renderer->SetSortingLayerName(sortingLayerName);
            }
            const auto* mark = child->GetComponent<ChangeSortingLayer>();
            // The search starts at the parent, so the child's own mark is not taken for the
            // ancestor. With the ancestor at z 0.5 and a gap of 0.0001, the child goes to 0.4999
            // in front or 0.5001 behind, and an unmarked later sibling gets the same z.
            if (const auto* ancestor = mark ? object.GetComponentInParent<ChangeSortingLayer>() : nullptr) {
                depth = DepthOf(ancestor->Owner()) + mark->SpaceAxisZWithParent() * (mark->ChildOnTopParent() ? -1 : 1);
            }
            SetDepth(*child, depth);
        }
        // Descends after the child has been placed, because a marked grandchild may measure from
        // the child's new z.
        ChangeSortingOrder(*child, sortingLayerName);
    }
}

void TopRenderPlus::RegisterAction(BackgroundTrigger::TypeTouch touch, std::function<void()> action) {
    if (action) {
        _actions[touch].push_back(std::move(action));
    }
}

bool TopRenderPlus::RunActions(BackgroundTrigger::TypeTouch touch) {
    if (_doNothing || !GetComponent<Renderer>()) {
        return false;
    }
    // Runs over a copy, since an action that registers another could reallocate the list during
    // the loop.
    for (const auto& action : std::vector(_actions[touch])) {
        action();
    }
    return true;
}

void TopRenderPlus::TouchDown(Vector3 position) {
    EntityBackgroundTrigger::TouchDown(position);
    if (!RunActions(BackgroundTrigger::TypeTouch::Down)) {
        return;
    }
    if (_useSortLayerOrder) {
        auto& renderer = RequireComponent<Renderer>();
        _orderCached = renderer.SortingOrder();
        // Only the whole part counts: an order of 2.7 turns 5 into 7, while 0.01 adds nothing.
        renderer.SetSortingOrder(
            Math::TruncateToInt(static_cast<double>(renderer.SortingOrder()) + std::trunc(_order)));
    } else {
        // The actions have already run, so this is the depth after any push by `TopRenderManager`,
        // and the release returns there.
        _orderCached = DepthOf(Owner());
        MoveToDepth(-_order);
    }
}

void TopRenderPlus::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    // Switched on in the middle of a press, it has nowhere to go back to.
    const std::optional<float> resting = std::exchange(_orderCached, std::nullopt);
    // `RunActions` is tested first, so the `Up` actions run even when the object is not put back.
    if (!RunActions(BackgroundTrigger::TypeTouch::Up) || !_revert || !resting) {
        return;
    }
    if (_useSortLayerOrder) {
        RequireComponent<Renderer>().SetSortingOrder(Math::TruncateToInt(*resting));
    } else {
        MoveToDepth(*resting);
    }
}

void TopRenderPlus::MoveToDepth(float z) const {
    SetDepth(Owner(), z);
    ChangeSortingOrder(Owner());
}
