/*
 * Writes the heart count and starts or stops the two sets of heart effects. It holds no count of
 * its own: `PlayerController` decides what is shown and when.
 */
#include "Assets/Scripts/Level/Status/HeartBarStatus.h"

#include <fmt/format.h>

#include "Assets/Scripts/Utils/PindleUtils.h"

using namespace Engine;

void HeartBarStatus::Describe(TypeBuilder<HeartBarStatus>& type) {
    type.Base<Component, IHeartBarStatus>()
        .Field("_textHeart", &HeartBarStatus::_textHeart)
        .Field("_heartAttacked", &HeartBarStatus::_heartAttacked)
        .Field("_effectWarmingHeart", &HeartBarStatus::_effectWarmingHeart);
}

// A value of 3 reads "x3". The number is shown as given, so the caller clamps it.
void HeartBarStatus::SetHeart(int value) {
    _textHeart->SetText(fmt::format("x{0}", value));
}

void HeartBarStatus::PlayHeartEffect() {
    Pindle::Utils::PlayListAutoComponent(_heartAttacked);
}

void HeartBarStatus::PlayEffectWarmingHeart() {
    Pindle::Utils::PlayListAutoComponent(_effectWarmingHeart);
}

void HeartBarStatus::StopEffectWarmingHeart() {
    // Stops the effects one by one; an empty list is fine, but each entry must be set.
    for (const Ref<AutoComponent>& effect : _effectWarmingHeart) {
        effect->StopEffect();
    }
}
