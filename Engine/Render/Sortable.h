#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace Engine {

/// From back to front.
enum class SortingLayer { Default, GamePlayBG, GamePlay, GamePlayEffects, Canvas };

/// What has a place in the drawing order: by sorting layer, then order, then z (smaller is nearer), and last by which
/// was created first. Fields: "sortingLayer", "order".
class Sortable : public Component {
public:
    static void Describe(TypeBuilder<Sortable>& type);

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    void SetSortingLayerName(std::string_view name);  ///< An unknown name throws.

    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

protected:
    /// A subclass that overrides these calls them.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Stage;

    SortingLayer _sortingLayer = SortingLayer::Default;
    int _order = 0;             ///< Within its sorting layer; the higher draws later.
    std::uint64_t _serial = 0;  ///< Given when first enabled.
    int _stageIndex = -1;       ///< Its index among the stage's members; -1 when on none.
};

/// Sorts the renderers on and below its object among themselves, and all of them as one among the rest. Masks within
/// it affect nothing outside.
class SortingGroup : public Sortable {};

}  // namespace Engine
