#pragma once

#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Component.h"

/// A hole of the whack-a-mole field. Its collider bounds the taps that count, and its masks cut a creature off at the
/// rim.
class HoleMoleDozuz final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HoleMoleDozuz>& type);

    /// Its masks affect the sorting orders above `index`, up to `index + delta`.
    void SetOrderLayer(int index, int delta);
    int BackSortLayer() const { return _backSortLayer; }

private:
    Engine::Ref<Engine::SpriteRenderer> _frontHole;
    Engine::Ref<Engine::SpriteRenderer> _backHole;
    Engine::Ref<Engine::SpriteMask> _spriteMaskTop;
    Engine::Ref<Engine::SpriteMask> _spriteMaskBelow;
    int _backSortLayer = 0;  ///< The masks' back sorting order; a creature in it goes one above.
};
