#pragma once

#include <vector>

#include "Assets/Scripts/Level/Auto/AutoComponent.h"
#include "Engine/UI/Text.h"

class IHeartBarStatus {
public:
    virtual ~IHeartBarStatus() = default;

    virtual Engine::SceneObject& SceneObject() const = 0;
    virtual void SetHeart(int value) = 0;

    /// A heart was lost.
    virtual void PlayHeartEffect() = 0;

    /// The warning that only one is left.
    virtual void PlayEffectWarmingHeart() = 0;
    virtual void StopEffectWarmingHeart() = 0;
};

/// Shows the hearts that the player has left in this level.
class HeartBarStatus final : public Engine::Component, public IHeartBarStatus {
public:
    static void Describe(Engine::TypeBuilder<HeartBarStatus>& type);

    Engine::SceneObject& SceneObject() const override { return Owner(); }
    void SetHeart(int value) override;
    void PlayHeartEffect() override;
    void PlayEffectWarmingHeart() override;
    void StopEffectWarmingHeart() override;

private:
    Engine::Ref<Engine::Text> _textHeart;
    std::vector<Engine::Ref<AutoComponent>> _heartAttacked;
    std::vector<Engine::Ref<AutoComponent>> _effectWarmingHeart;
};
