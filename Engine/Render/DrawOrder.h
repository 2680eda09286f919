#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "Engine/Render/Stage.h"

namespace Engine {

/// One frame's renderers from back to front, and the masks that apply to each.
class DrawOrder {
public:
    void Sort(const Stage& stage);

    std::span<const Renderer* const> World() const { return _world; }
    std::span<const Renderer* const> Overlays() const { return _overlays; }

    /// The masks that reach the renderer, by their scope and their range.
    std::vector<const SpriteMask*> MasksFor(const Renderer& renderer) const;

private:
    /// A scope is a sorting group or an overlay, as its place among the stage's members; or one of these.
    static constexpr int WorldScope = -1;
    static constexpr int OverlayScope = -2;

    struct Key {
        int scope;  ///< A scope number, `WorldScope` or `OverlayScope`.
        SortingLayer layer;
        int order;             ///< The sorting order within the layer.
        float nearness;        ///< Minus the world z, so that the nearer draws later; 0 when z is not a number.
        std::uint64_t serial;  ///< The stage's serial of the member.
        int member;            ///< The member's index on the stage.

        auto operator<=>(const Key&) const = default;
    };

    int ScopeAt(const SceneObject* object) const;
    int ScopeOf(const Stage::Member& member) const;
    void Flatten(int scope, std::vector<const Renderer*>& renderers) const;

    const Stage* _stage = nullptr;
    std::unordered_map<const SceneObject*, int> _scopes;
    std::vector<Key> _keys;
    std::vector<const Renderer*> _world;
    std::vector<const Renderer*> _overlays;
};

}  // namespace Engine
