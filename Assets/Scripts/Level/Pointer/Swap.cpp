/*
 * Lets objects with the same key trade places, by drag or by tap. Each one remembers a home, and a
 * swap exchanges the two homes and glides both objects there. The release tells a tap from a drag
 * by how far the object has moved since the press. A lifted object is marked by a flag on itself,
 * so the others find it by searching the level's objects of that key.
 */
#include "Assets/Scripts/Level/Pointer/Swap.h"

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace GamePlay::Activity {

void Swap::Describe(TypeBuilder<Swap>& type) {
    type.Base<Component>().Field("key", &Swap::key).Field("_tapToSwap", &Swap::_tapToSwap);
}

void Swap::OnSwap(Vector3 target) {
    constexpr float Duration = 0.25f;
    _originPosition = target;
    // Stops the glide still under way, so that two tweens do not move the object at once.
    _move.Kill();
    _move = Tweens::Move(Owner(), target, Duration);
}

Swap* Swap::Lifted() const {
    for (const Ref<SceneObject>& object : LevelView::Current().GetObjects(key)) {
        if (Swap* other = object ? object->GetComponent<Swap>() : nullptr; other && other->_lifted) {
            return other;
        }
    }
    return nullptr;
}

void Swap::SetLifted(bool lifted) {
    constexpr Vector3 Lift{0, 0.25f, 0};
    _lifted = lifted;
    // Goes through the unchanged home, so the lift never becomes part of it: an object at home at
    // y = 2 floats at 2.25 and still returns to 2. When lifting, the glide home that this starts
    // is replaced at once.
    OnSwap(_originPosition);
    if (lifted) {
        _move.Kill();
        _move = Tweens::Move(Owner(), _originPosition + Lift, 0.15f);
    }
}

void Swap::OnReleased() {
    constexpr float TapReach = 0.15f;  // World units that a tap may wander.
    const Collider* collider = GetComponent<Collider>();
    if (!collider) {
        Log::Error("Vật thể cần collider để kiểm tra vị trí.");
        return;
    }
    if (_tapToSwap && glm::distance(Vector2(Owner().Position()), Vector2(_pressedAt)) <= TapReach) {
        Swap* lifted = Lifted();
        if (!lifted) {
            SetLifted(true);
        } else if (lifted == this) {
            SetLifted(false);
        } else {
            lifted->_lifted = false;
            // Saved before OnSwap overwrites it. With the lifted one at home at x = 1 and this one
            // at x = 4, the lifted one's home becomes 4, and without the saved 1 this one would
            // stay where it is.
            const Vector3 home = lifted->_originPosition;
            lifted->OnSwap(_originPosition);
            OnSwap(home);
        }
        return;
    }
    // A drag ends a pending lift, so a later tap does not swap with an object lifted long before.
    if (Swap* lifted = _tapToSwap ? Lifted() : nullptr) {
        lifted->SetLifted(false);
    }
    // Stays its own home unless a touched object has a Swap. Only the first such object trades
    // places, even if several are touched.
    Vector3 home = _originPosition;
    for (const Ref<SceneObject>& object : LevelView::Current().GetTouchedObjects(key, *collider)) {
        if (Swap* other = object->GetComponent<Swap>()) {
            home = other->_originPosition;
            other->OnSwap(_originPosition);
            break;
        }
    }
    OnSwap(home);
}

}  // namespace GamePlay::Activity
