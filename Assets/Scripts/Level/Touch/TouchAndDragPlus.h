#pragma once

#include <vector>

#include "Assets/Scripts/Level/Core/IActionRealtime.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"

/// Carries its targets with the finger, except pieces that have filled their hole.
class TouchAndDragPlus : public EntityBackgroundTrigger, public IActionRealtime {
public:
    static void Describe(Engine::TypeBuilder<TouchAndDragPlus>& type);

    /// Glides the targets so that the centre of this object's collider comes to `position`.
    void Move(Engine::Vector3 position, bool canFixObject, bool ignoreDeviation);

    /// Shifts the targets at once by the finger's movement since the last step.
    void MoveNoCollider(Engine::Vector3 position);

protected:
    void OnFirstFrame() override;
    void TouchDown(Engine::Vector3 position) override;
    void TouchDrag(Engine::Vector3 position) override;
    void TouchUp(Engine::Vector3 position) override;

private:
    /// True while the wait list holds it back. It still follows the finger's position then, so that nothing jumps when
    /// the list dies in the middle of a press.
    bool IsWaiting(Engine::Vector3 position);
    void Revert();

    bool _usedColliderPos = true;  ///< Chooses `Move` over `MoveNoCollider`.
    bool _touchCenter = true;      ///< When off, a release throws it as far again as it was dragged.
    /// A factor on each axis: of the world coordinates in `Move`, and of the movement otherwise.
    Engine::Vector2 _speed{1};
    Engine::Vector2 _deviation{0};  ///< World units that keep it off the finger in `Move`.
    bool _ignoreFixObject = false;
    Audio _audioWhenHold = Audio::NotSet;
    Audio _audioMouseDown = Audio::NotSet;
    Audio _audioMouseDrag = Audio::NotSet;
    Audio _audioMouseUp = Audio::NotSet;
    EntityList _waitEntityKilled;
    bool _revertPos = false;  ///< A release sends the targets back to where they started.

    Engine::Vector3 _downPos{0};  ///< World units: where the press began.
    Engine::Vector3 _lastPos{0};  ///< World units: the finger at the last drag.
    std::vector<Engine::Vector3> _defaultPos;
};
