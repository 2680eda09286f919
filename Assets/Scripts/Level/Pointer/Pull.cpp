/*
 * Stretches scene objects while the pointer drags them, and lets a long pull set something off. In
 * each drag step the base class turns the travelled distance into a share from 0 to 1, scales its
 * targets by it and hands it to the subclass. The subclasses only set flags from that share; their
 * per-frame update acts on the flags, and that is also where the pause is respected.
 */
#include "Assets/Scripts/Level/Pointer/Pull.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

using namespace Engine;

namespace GamePlay::Activity::Pull {

void PullBase::Describe(TypeBuilder<PullBase>& type) {
    type.Base<FacingBehaviour>()
        .Field("targets", &PullBase::targets)
        .Field("maxDistance", &PullBase::maxDistance)
        .Field("extLocalScale", &PullBase::extLocalScale);
}

void PullBase::OnFirstFrame() {
    FacingBehaviour::OnFirstFrame();
    _originLocalScale = Owner().LocalScale();
    if (targets.empty()) {
        targets.emplace_back(Owner());
    }
}

void PullBase::Drag() {
    LookAtMouse();
    const float distance = glm::length(Travel());
    // Capped at 1: with a maxDistance of 3, a travel of 1.5 gives 0.5 and a travel of 6 gives 1. A
    // maxDistance of 0 also gives 1, as the comparison fails before anything is divided by it.
    const float percent = distance < maxDistance ? distance / maxDistance : 1;
    for (const Ref<SceneObject>& target : targets) {
        if (target) {
            // Computed from the starting scale and not from the current one, so the stretch does
            // not pile up from step to step. From (1, 1, 1) with the default extension, half a
            // pull gives (1, 1.5, 1).
            target->SetLocalScale(_originLocalScale + extLocalScale * percent);
        }
    }
    if (percent > 0) {
        PlayAudio(audioMouseDrag);
    }
    Pull(percent);
}

void PullBase::Release() {
    FacingBehaviour::Release();
    ScaleRevert();
}

void PullKill::Describe(TypeBuilder<PullKill>& type) {
    type.Base<PullBase>()
        .Field("BaseEntities", &PullKill::BaseEntities)
        .Field("pullDurationToKill", &PullKill::pullDurationToKill);
}

void PullKill::Pull(float percent) {
    constexpr float HardPull = 0.9f;
    _pulling = percent > HardPull;
}

void PullKill::OnUpdate() {
    if (Settings::isPaused) {
        return;
    }
    // The hard pull must be unbroken: one update without it puts the whole duration back. With a
    // duration of 1, pulling hard for 0.6 seconds, easing off and pulling again needs a full
    // second more.
    _duration = _pulling ? _duration - Time::Delta() : pullDurationToKill;
    if (_pulling && _duration <= 0) {
        BaseEntity::KillEach(BaseEntities);
        LookAtMouseRevert();
        ScaleRevert();
        Destroy();
    }
}

void PullMilk::Describe(TypeBuilder<PullMilk>& type) {
    type.Base<PullBase>()
        .Field("milkTemplate", &PullMilk::milkTemplate)
        .Field("spawnPosition", &PullMilk::spawnPosition);
}

void PullMilk::Pull(float percent) {
    constexpr float FullPull = 0.98f;
    constexpr float Slack = 0.2f;
    _spawn = percent > FullPull;
    // Clears the latch only below 0.2 and never sets it. A pull that goes 1, 0.5, 1 squirts once;
    // 1, 0.1, 1 squirts twice.
    _spawned &= percent >= Slack;
}

void PullMilk::OnUpdate() {
    if (!_spawn || _spawned || Settings::isPaused) {
        return;
    }
    _spawned = true;
    const Vector2 spout = spawnPosition->Position();
    for (int drops = Random::Range(3, 6); drops > 0; --drops) {
        const Vector2 scatter{Random::Range(-0.5f, 0.5f), Random::Range(0.0f, 0.5f)};
        SceneObject& drop = Instantiate(*milkTemplate, Vector3(spout + scatter, 0), milkTemplate->LocalRotation());
        drop.SetLocalScale(drop.LocalScale() * Random::Range(0.5f, 1.0f));
    }
}

}  // namespace GamePlay::Activity::Pull
