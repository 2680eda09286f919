#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Animator.h"

/// The artwork of the splash screen and of every scene change.
class SplashView final : public Engine::Component {
public:
    void SetEnableAnimation(bool enable) const {
        for (Engine::Animator* animator : Owner().GetComponentsInChildren<Engine::Animator>()) {
            animator->SetEnabled(enable);
        }
    }
};
