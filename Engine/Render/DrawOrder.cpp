/*
 * Turns a stage's members into two back-to-front lists, for the world and for overlays. Sort notes
 * which objects open a scope, then gives every member a key that begins with its scope, and
 * Flatten walks the sorted keys scope by scope. MasksFor reads the stage and scopes of the last
 * Sort, so Sort must come first and the stage must still exist.
 */
#include "Engine/Render/DrawOrder.h"

#include "Engine/Render/SpriteMask.h"

namespace Engine {
namespace {

bool OpensScope(const Stage::Member& member) {
    return !member.renderer || member.renderer->IsOverlay();
}

}  // namespace

void DrawOrder::Sort(const Stage& stage) {
    _stage = &stage;
    _scopes.clear();
    for (int index = 0; const Stage::Member& member : stage.Members()) {
        if (OpensScope(member)) {
            _scopes[&member.sortable->Owner()] = index;
        }
        ++index;
    }

    _keys.clear();
    for (int index = 0; const Stage::Member& member : stage.Members()) {
        const Sortable& sortable = *member.sortable;
        const float z = sortable.Owner().Position().z;
        // At z 5 the key holds -5 and sorts before the -2 of z 2. A NaN would compare as unordered
        // and break the strict ordering that std::sort requires.
        _keys.push_back({ScopeOf(member), sortable.GetSortingLayer(), sortable.SortingOrder(), std::isnan(z) ? 0 : -z,
                         member.serial, index++});
    }
    if (!std::is_sorted(_keys.begin(), _keys.end())) {
        std::sort(_keys.begin(), _keys.end());
    }

    _world.clear();
    _overlays.clear();
    Flatten(WorldScope, _world);
    Flatten(OverlayScope, _overlays);
}

std::vector<const SpriteMask*> DrawOrder::MasksFor(const Renderer& renderer) const {
    std::vector<const SpriteMask*> masks;
    for (const SpriteMask* mask : _stage->masks) {
        // A mask outside a group takes the group's place in the order for all that is in it.
        const int maskScope = ScopeAt(&mask->Owner());
        const Sortable* sorted = &renderer;
        int scope = ScopeAt(&renderer.Owner());
        // For a renderer in group 4 and a mask in the world, scope goes from 4 to -1 and the mask
        // is tested against the group. The way up from an overlay ends at -2, which ScopeAt never
        // returns, so masks outside it do not reach in.
        while (scope != maskScope && scope >= 0) {
            const Stage::Member& group = _stage->Members()[scope];
            sorted = group.sortable;
            scope = ScopeOf(group);
        }
        if (scope == maskScope && mask->GetSprite() && mask->Affects(*sorted)) {
            masks.push_back(mask);
        }
    }
    return masks;
}

int DrawOrder::ScopeAt(const SceneObject* object) const {
    for (; object && !_scopes.empty(); object = object->Parent()) {
        if (const auto scope = _scopes.find(object); scope != _scopes.end()) {
            return scope->second;
        }
    }
    return WorldScope;
}

int DrawOrder::ScopeOf(const Stage::Member& member) const {
    const SceneObject& owner = member.sortable->Owner();
    if (!member.renderer) {
        // A search from the group's own object would find the group itself.
        return ScopeAt(owner.Parent());
    }
    return member.renderer->IsOverlay() ? OverlayScope : ScopeAt(&owner);
}

void DrawOrder::Flatten(int scope, std::vector<const Renderer*>& renderers) const {
    for (auto key = std::ranges::lower_bound(_keys, scope, {}, &Key::scope); key != _keys.end() && key->scope == scope;
         ++key) {
        const Stage::Member& member = _stage->Members()[key->member];
        if (member.renderer) {
            renderers.push_back(member.renderer);
        }
        // An overlay has just been added itself, so what it holds draws over it.
        if (OpensScope(member)) {
            Flatten(key->member, renderers);
        }
    }
}

}  // namespace Engine
