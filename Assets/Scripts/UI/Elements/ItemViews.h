#pragma once

#include <memory>
#include <string>

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Manager/Item/ItemViewConfig.h"

namespace Zorvane {
class IStoreManager;
}

/// Marks where flying icons land.
class AnimationTargetView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimationTargetView>& type);

    Engine::Vector2 Position() const { return _target->Position(); }

private:
    Engine::Ref<Engine::SceneObject> _target;
};

/// The punch that a balance gives when an icon lands on it.
class ItemViewEffect final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ItemViewEffect>& type);

    void PlayAnimation();

private:
    void OnCreated() override { ClearEffect(); }
    void ClearEffect();

    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<Engine::ParticleSystem> _effect;  ///< Optional.
    Engine::Tween _tween;
};

/// Binds the `StoreItemBalanceView` on its object to one of the store's items.
class ItemView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ItemView>& type);

private:
    void OnCreated() override;

    std::shared_ptr<Zorvane::ScriptableItemViewConfig> _config;
    std::string itemID;
    Engine::Ref<Zorvane::IStoreManager> _storeManager;
};
