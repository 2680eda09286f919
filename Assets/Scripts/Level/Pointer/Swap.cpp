#include "Assets/Scripts/Level/Pointer/Swap.h"

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace GamePlay::Activity {

void Swap::Describe(TypeBuilder<Swap>& type) {
    type.Base<Component>().Field("key", &Swap::key);
}

void Swap::OnSwap(Vector3 target) {
    constexpr float Duration = 0.25f;
    _originPosition = target;
    _move.Kill();
    _move = Tweens::Move(Owner(), target, Duration);
}

void Swap::OnReleased() {
    const Collider* collider = GetComponent<Collider>();
    if (!collider) {
        Log::Error("Vật thể cần collider để kiểm tra vị trí.");
        return;
    }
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
