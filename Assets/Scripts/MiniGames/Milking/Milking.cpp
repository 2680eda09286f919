/*
 * Adds a visible rise to the base class's trigger handling: the bottle's milk grows by a fixed
 * amount, and the mask by a share of its full height.
 */
#include "Assets/Scripts/MiniGames/Milking/Milking.h"

using namespace Engine;

namespace GameVacSuaBo {

void BinhSua::Describe(TypeBuilder<BinhSua>& type) {
    type.Base<KillOnTriggerEnter>().Field("milk", &BinhSua::milk);
}

void BinhSua::OnTriggerContact(Collider& other) {
    constexpr Vector2 Rise{0, 0.2f};
    KillOnTriggerEnter::OnTriggerContact(other);
    milk->SetSize(milk->Size() + Rise);
}

void ControlMask::Describe(TypeBuilder<ControlMask>& type) {
    type.Base<KillOnTriggerEnter>().Field("_mask", &ControlMask::_mask).Validate(&ControlMask::Validate);
}

void ControlMask::Validate() const {
    // The hit points divide the full height into steps.
    if (hp < 1) {
        throw std::invalid_argument("hp must be at least 1");
    }
}

void ControlMask::OnFirstFrame() {
    _maxHp = hp;
    // The height has to be read before the next line flattens the mask.
    _localScaleY = _mask->LocalScale().y;
    _mask->SetLocalScale({1, 0, 1});
}

void ControlMask::OnTriggerContact(Collider& other) {
    KillOnTriggerEnter::OnTriggerContact(other);
    // A full height of 2 and 4 hit points give a rise of 0.5 each time.
    _mask->SetLocalScale(_mask->LocalScale() + Vector3(0, _localScaleY / static_cast<float>(_maxHp), 0));
}

}  // namespace GameVacSuaBo
