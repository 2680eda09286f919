/*
 * Remembers the bottom of a chick's hole and uses it to put the chick back up when it is caught.
 * HideIn records that position, and a press leads to Kill, which stops the rise and adds the depth
 * back.
 */
#include "Assets/Scripts/MiniGames/WhackAChick/Chick.h"

#include "Assets/Scripts/Level/Animation/TweenAnimations.h"
#include "Engine/Physics/Collider.h"

using namespace Engine;

namespace GameDapGa {

namespace {

constexpr Vector3 HoleDepth{0, 2.5f, 0};

}  // namespace

void Chick::Describe(TypeBuilder<Chick>& type) {
    type.Base<BaseEntity>().Field("shakePreset", &Chick::shakePreset);
}

void Chick::HideIn(Vector3 holePosition) {
    // A hole at y 1 puts the chick at -1.5, and Kill brings it back to 1.
    originLocalPosition = holePosition - HoleDepth;
    Owner().SetLocalPosition(originLocalPosition);
}

void Chick::OnPressed() {
    BaseEntity::OnPressed();
    Kill();
}

bool Chick::Kill() {
    // Without its collider a caught chick takes no more presses.
    RequireComponent<Collider>().SetEnabled(false);
    if (auto* rising = GetComponent<GamePlay::Animation::DOBlendableLocalMoveBy>()) {
        rising->SetEnabled(false);  // Or it would take one more step before the frame ends.
        rising->Destroy();
    }
    Owner().SetLocalPosition(originLocalPosition + HoleDepth);
    CallLater(0.15f, [this] { CameraController::Main().Shake(shakePreset); });
    return BaseEntity::Kill();
}

}  // namespace GameDapGa
