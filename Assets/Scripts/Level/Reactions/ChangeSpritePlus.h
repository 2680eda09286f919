#pragma once

#include "Assets/Scripts/Level/Core/IActionRealtime.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Engine/Render/SpriteRenderer.h"

namespace GamePlay::Activity {

/// Swaps sprites on the press and the release, and can step through frames while it is held.
class ChangeSpritePlus final : public EntityBackgroundTrigger, public IActionRealtime {
public:
    static void Describe(Engine::TypeBuilder<ChangeSpritePlus>& type);

    /// Changes minus reverts.
    int IndexChange() const { return _indexChange; }
    /// Whether the wait list is dead; `defaultResult` when it is empty.
    bool BranchWaitBaseEntity(bool defaultResult) const;
    void UpdateSprite(const std::shared_ptr<Engine::Sprite>& shown) const;

    // These two count.
    void ChangeWhenTouch() { Show(sprite, _indexChange + 1); }
    void ChangeWhenRevert() { Show(_revertSprite, _indexChange - 1); }
    // These two set the count.
    void ChangeSpriteTouch() { Show(sprite, 0); }
    void ChangeSpriteDefault() { Show(_revertSprite, 1); }

private:
    void OnCreated() override;
    void TouchDown(Engine::Vector3 position) override;
    void TouchUp(Engine::Vector3 position) override;
    void PointerDown(Engine::Vector3 position) override;
    void PointerUp(Engine::Vector3 position) override;
    void Show(const std::shared_ptr<Engine::Sprite>& shown, int indexChange);
    void Animate(float delta);
    void Check() const;

    bool _doNothing = false;  ///< Only other components and the frames change the sprite.
    std::shared_ptr<Engine::Sprite> sprite;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _targetRenderers;  ///< Its own when left empty.
    /// Once a list that is not empty has died, it also reacts when covered; and so twice when it is not.
    EntityList _waitBaseEntity;
    std::vector<std::shared_ptr<Engine::Sprite>> _spritesAnimation;
    float _timeChangeAnimation = 0;  ///< Seconds between frames.
    bool _revert = false;            ///< The release shows `_revertSprite`.
    std::shared_ptr<Engine::Sprite> _revertSprite;
    bool _revertWhenDownAgain = false;       ///< Presses alternate between the two sprites, and releases do nothing.
    int _indexChange = 0;                    ///< A count of changes: one up for each change, one down for each revert.
    int _spriteAnimationIndex = 0;           ///< Into `_spritesAnimation`: the frame shown next.
    bool _canChangedSpriteAnimation = true;  ///< False while the clock runs towards the next frame.
    float _animationTimeCounter = 0;         ///< Seconds left until the next frame; stops while paused.
};

}  // namespace GamePlay::Activity
