/*
 * Waits for the `FillHole` on the same object to report, then moves the object and its descendants
 * to the named sorting layer and restacks the ancestors. Without a name or a `FillHole` it
 * registers nothing, and only its settings matter, which `TopRenderPlus::ChangeSortingOrder` reads
 * when it places children in z.
 */
#include "Assets/Scripts/Level/DrawOrder/ChangeSortingLayer.h"

#include "Assets/Scripts/Level/DrawOrder/TopRenderPlus.h"
#include "Assets/Scripts/Level/Results/FillHole.h"
#include "Engine/Render/SpriteRenderer.h"

using namespace Engine;

void ChangeSortingLayer::Describe(TypeBuilder<ChangeSortingLayer>& type) {
    type.Base<Component>()
        .Field("_sortingLayerName", &ChangeSortingLayer::_sortingLayerName)
        .Field("_useIndexOrderLayer", &ChangeSortingLayer::_useIndexOrderLayer)
        .Field("_indexOrderLayer", &ChangeSortingLayer::_indexOrderLayer)
        .Field("_changeSameForChilds", &ChangeSortingLayer::_changeSameForChilds)
        .Field("_childOnTopParent", &ChangeSortingLayer::_childOnTopParent)
        .Field("_spaceAxisZWithParent", &ChangeSortingLayer::_spaceAxisZWithParent);
}

void ChangeSortingLayer::Init(SortLayerEnum sortLayer) {
    _sortingLayerName = EnumName(sortLayer);
}

void ChangeSortingLayer::OnFirstFrame() {
    if (auto* piece = GetComponent<FillHole>(); piece && !_sortingLayerName.empty()) {
        // The callback is kept by another component, so it holds a `Ref` and tests it instead of
        // trusting `this` to be still there.
        piece->RegisterActionCallBack([self = Ref(this)] {
            if (self) {
                self->ChangeLayer();
            }
        });
    }
}

void ChangeSortingLayer::ChangeLayer() const {
    // This reaches only the objects below the owner, so the owner's own renderer is set
    // separately.
    if (_changeSameForChilds) {
        TopRenderPlus::ChangeSortingOrder(Owner(), _sortingLayerName);
    }
    auto& renderer = RequireComponent<SpriteRenderer>();
    renderer.SetSortingLayerName(_sortingLayerName);
    if (_useIndexOrderLayer) {
        renderer.SetSortingOrder(_indexOrderLayer);
    }
    // Restacks each ancestor that has a `TopRenderPlus`, in z only since no name is passed, and
    // stops after the nearest one with a `FillHole`. If that carrier is itself filled, its
    // background layer replaces the named one on this renderer.
    for (const SceneObject* parent = Owner().Parent(); parent; parent = parent->Parent()) {
        if (parent->GetComponent<TopRenderPlus>()) {
            TopRenderPlus::ChangeSortingOrder(*parent);
        }
        if (const auto* carrier = parent->GetComponent<FillHole>()) {
            if (carrier->Filed()) {
                renderer.SetSortingLayer(SortLayerEnum::GamePlayBG);
            }
            return;
        }
    }
}
