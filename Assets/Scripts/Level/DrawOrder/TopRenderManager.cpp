/*
 * Spreads the listed objects in z at creation and hooks into the `Down` action of each.
 * `TopRenderPlus` runs those actions before it moves itself, so the held object is still at its
 * resting depth when the others are pushed behind it. Only then is it noted as pressed last, which
 * makes a second press on it change nothing. Presses need the background trigger that is injected
 * on the first frame.
 */
#include "Assets/Scripts/Level/DrawOrder/TopRenderManager.h"

#include "Assets/Scripts/Level/DrawOrder/Depth.h"
#include "Assets/Scripts/Level/Results/FillHole.h"
#include "Engine/Render/Renderer.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

namespace {

using Pile = std::vector<SceneObject*>;

float Depth(const SceneObject* object) {
    return DepthOf(*object);
}

// Hidden objects, those in the background layer and filled pieces are left out of the push.
bool StaysPut(const SceneObject* object) {
    const auto* renderer = object->GetComponent<Renderer>();
    return !object->IsActive() || (renderer && renderer->GetSortingLayer() == SortingLayer::GamePlayBG) ||
           FillHole::IsFilled(*object);
}

/// Each push can double the depths. Long before that takes the pile out of view, this closes it up, in its order.
void CloseUpIfDeep(Pile pile) {
    constexpr float MaxDepth = 10;
    // The pile is a copy, so sorting leaves the caller's order alone. Equal depths keep their list
    // order.
    std::ranges::stable_sort(pile, {}, Depth);
    if (pile.empty() || Depth(pile.back()) <= MaxDepth) {
        return;
    }
    // Depths of 4, 7 and 12 become 0.001, 0.002 and 0.003.
    float depth = 0;
    for (SceneObject* object : pile) {
        SetDepth(*object, depth += DepthStep);
    }
}

}  // namespace

void TopRenderManager::Describe(TypeBuilder<TopRenderManager>& type) {
    type.Base<Component>()
        .Field("_topRenders", &TopRenderManager::_topRenders)
        .Field("_improveIndex", &TopRenderManager::_improveIndex)
        .Inject(&TopRenderManager::_backgroundTrigger);
}

void TopRenderManager::OnCreated() {
    for (const Ref<TopRenderPlus>& topRender : _topRenders) {
        ChangeAxisZ();
        topRender->SetOrder(_improveIndex);
        topRender->RegisterAction(BackgroundTrigger::TypeTouch::Down, [self = Ref(this)] {
            if (self) {
                self->ImproveAllSortingLayer();
                self->ReduceAllSortingLayer();
            }
        });
    }
}

void TopRenderManager::OnFirstFrame() {
    Zorvane::ServiceLocator::Instance().ResolveInjection(*this);
}

Pile TopRenderManager::Managed() const {
    Pile objects;
    for (const Ref<TopRenderPlus>& topRender : _topRenders) {
        if (topRender) {
            objects.push_back(&topRender->Owner());
        }
    }
    return objects;
}

void TopRenderManager::ChangeAxisZ() {
    float shift = 0;
    for (SceneObject* object : Managed()) {
        TopRenderPlus::ChangeSortingOrder(*object);
        // The growing shift is added to the present depth, so calls accumulate: three objects at 0
        // go to 0.001, 0.002 and 0.003, and a repeat doubles that.
        shift += DepthStep;
        SetDepth(*object, Depth(object) + shift);
    }
}

void TopRenderManager::ImproveAllSortingLayer() {
    SceneObject* held = _backgroundTrigger->IsTarget();
    const Pile managed = Managed();
    // The empty test also protects the minimum below, which needs at least one element.
    if (!held || _lastRender == held || managed.empty()) {
        return;
    }
    Pile loose = managed;
    std::erase_if(loose, StaysPut);
    // The held object is still in the list here, so it is closed up together with the rest.
    CloseUpIfDeep(loose);
    std::erase(loose, held);

    // With the nearest object at z -0.01 the push is 0.013, so one at 0.002 goes to 0.015. The
    // object pressed before gets one step less, 0.014, which favours it over its neighbours.
    const float push = std::abs(Depth(std::ranges::min(managed, {}, Depth))) + 3 * DepthStep;
    for (SceneObject* object : loose) {
        SetDepth(*object, Depth(object) + push - (_lastRender == object ? DepthStep : 0));
        // One taken from deep in the pile would otherwise sink back into it on release.
        SetDepth(*held, std::min(Depth(held), Depth(object) - DepthStep));
    }
}

void TopRenderManager::ReduceAllSortingLayer() {
    // `Managed` contains no null, so a missing target is never noted.
    if (SceneObject* held = _backgroundTrigger->IsTarget(); std::ranges::count(Managed(), held) > 0) {
        _lastRender = held;
    }
}
