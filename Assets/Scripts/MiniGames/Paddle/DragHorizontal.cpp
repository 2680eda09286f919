#include "Assets/Scripts/MiniGames/Paddle/DragHorizontal.h"

#include "Assets/Scripts/Level/Common/TweenComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace {

constexpr float FollowDuration = 0.1f;

}  // namespace

void DragHorizontal::Describe(TypeBuilder<DragHorizontal>& type) {
    type.Base<Component>().Field("verticalLimit", &DragHorizontal::verticalLimit);
}

bool DragHorizontal::IsTouchingObjectWithRaycast(Vector2 screenPosition) const {
    const auto hit = Physics::Raycast(Camera::Main().ScreenToWorldPoint(screenPosition), Vector2(0));
    return hit && &hit->collider->Owner() == &Owner();
}

void DragHorizontal::OnUpdate() {
    if (!Settings::isPaused && Input::WasPointerPressed()) {
        isDragging = IsTouchingObjectWithRaycast(Input::PointerPosition());
    }
    isDragging &= Input::IsPointerHeld();
    if (isDragging && !Settings::isPaused) {
        Follow(Pindle::Utils::GetMouseWorldPosition());
    }
}

void DragHorizontal::Follow(Vector2 point) {
    // A mouse can leave the window, and a paddle that went with it could never be taken up again. The whole of the
    // part that the balls bounce on stays in view: its edge still reaches the side of the play area.
    const Rect area = LevelView::Current().PlayArea();
    float halfWidth = 0;
    for (const Collider* collider : Owner().GetComponents<Collider>()) {
        if (!collider->IsTrigger()) {
            const Bounds bounds = collider->GetBounds();
            halfWidth =
                std::max(halfWidth, std::max(Owner().Position().x - bounds.min.x, bounds.max.x - Owner().Position().x));
        }
    }
    halfWidth = std::min(halfWidth, area.Size().x / 2);
    const Vector2 target = glm::clamp(point, {area.min.x + halfWidth, startPosition.y - verticalLimit},
                                      {area.max.x - halfWidth, startPosition.y + verticalLimit});
    TweenComponent& tweens = TweenComponent::Of(Owner());
    tweens.Kill();
    tweens.SetTween(Tweens::Move(Owner(), {target, 0}, FollowDuration));
}
