#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/Level/Auto/AutoComponent.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Engine/Render/Sprite.h"

class MoleDozuzGameManager;

/// A pooled creature of the whack-a-mole game. Whether it is a mole or an enemy is up to the hole that it is shown in.
class Moleling final : public EntityBackgroundTrigger {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::TypeBuilder<Moleling>& type);

    /// True while it is in the pool and may be shown.
    bool Freedom() const { return _freedom; }

    void Activate() { Owner().SetActive(true); }
    void Deactivate() { Owner().SetActive(false); }

    /// Null keeps the picture.
    void SetSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetSortGroupLayer(int order);
    void SetPosition(Engine::Vector3 position);

    /// Of its picture, in world units.
    float HalfHeight() const;

    /// Leaves the pool and rises to `to`. With `revert` it sinks to `from` after `delayHideTime`, runs the action and
    /// is free again. It does nothing unless it is free.
    void ShowUp(Action action, bool revert, Engine::Vector3 from, Engine::Vector3 to, float durationShow,
                float durationHide, float delayHideTime);

    /// Sinks to `target`, runs the action and then that of `ShowUp`, and is free again.
    void Hide(Engine::Vector3 target, float duration, float timeDelay, Action action);

    /// Stops where it is and plays its effects.
    void MolelingBeated();

private:
    void OnCreated() override;
    void PointerDown(Engine::Vector3 position) override;
    void ReturnToPool();

    std::vector<Engine::Ref<AutoComponent>> _beatedPlayEffect;

    bool _freedom = true;
    Engine::Ref<MoleDozuzGameManager> _moleDozuzGameManager;
    Action _currentActionWhenCompletedShowUp;
};
