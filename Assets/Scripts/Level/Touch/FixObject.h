#pragma once

#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Engine/Physics/Collider.h"

class LevelView;

/// Lets its object be pulled back when the centre of its collider has left the play area. Given `_bounds`, it keeps
/// the whole of that collider inside instead, such as a torch's light, which must not cover the bar above the level.
class FixObject final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<FixObject>& type);

    /// Does its first frame's work now, at most once.
    void Init();
    void FixObjectOnPlayView(const LevelView& levelView);

    /// Whether a drag must keep to the area too, and not only the place where the object is let go.
    bool WhileDragging() const { return _whileDragging && _bounds; }
    /// How far its object must go, after it has moved by `move`, to have `_bounds` inside the play area.
    Engine::Vector2 BoundsShift(const LevelView& levelView, Engine::Vector2 move) const;

private:
    void OnFirstFrame() override { Init(); }

    bool _startWhenAwake = false;
    float _paddingBorder = 0.5f;  ///< World units inside the play area's edges.
    Engine::Ref<Engine::Collider> _bounds;
    bool _whileDragging = false;  ///< With `_bounds`.
    bool _initialized = false;
};
