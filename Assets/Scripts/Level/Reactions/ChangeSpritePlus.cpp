/*
 * Changes the sprite of a set of renderers in answer to presses and releases, and steps through
 * animation frames while held. The touch handlers choose between the change and the revert, and
 * both go through Show, which sets the sprite and the running count together. The count decides
 * what the next press does when presses alternate. The frames run separately, from a callback
 * registered with the level, and write to the same renderers without touching the count.
 */
#include "Assets/Scripts/Level/Reactions/ChangeSpritePlus.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Utils/PindleUtils.h"

using namespace Engine;

namespace GamePlay::Activity {

void ChangeSpritePlus::Describe(TypeBuilder<ChangeSpritePlus>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_doNothing", &ChangeSpritePlus::_doNothing)
        .Field("sprite", &ChangeSpritePlus::sprite)
        .Field("_targetRenderers", &ChangeSpritePlus::_targetRenderers)
        .Field("_waitBaseEntity", &ChangeSpritePlus::_waitBaseEntity)
        .Field("_spritesAnimation", &ChangeSpritePlus::_spritesAnimation)
        .Field("_timeChangeAnimation", &ChangeSpritePlus::_timeChangeAnimation)
        .Field("_revert", &ChangeSpritePlus::_revert)
        .Field("_revertSprite", &ChangeSpritePlus::_revertSprite)
        .Field("_revertWhenDownAgain", &ChangeSpritePlus::_revertWhenDownAgain)
        .Field("_indexChange", &ChangeSpritePlus::_indexChange)
        .Field("_spriteAnimationIndex", &ChangeSpritePlus::_spriteAnimationIndex)
        .Field("_canChangedSpriteAnimation", &ChangeSpritePlus::_canChangedSpriteAnimation)
        .Field("_animationTimeCounter", &ChangeSpritePlus::_animationTimeCounter)
        .Field("IdActionRealtime", &ChangeSpritePlus::_idActionRealtime)
        .Validate(&ChangeSpritePlus::Check);
}

// Keeps the index usable for Animate: with 4 frames, 3 passes and 4 throws. Without frames any
// index from 0 up passes, since Animate is then not registered. The negative case needs its own
// test, because std::cmp_greater_equal compares true values and finds -1 below the size.
void ChangeSpritePlus::Check() const {
    const bool past =
        !_spritesAnimation.empty() && std::cmp_greater_equal(_spriteAnimationIndex, _spritesAnimation.size());
    if (_spriteAnimationIndex < 0 || past) {
        throw std::invalid_argument(fmt::format("\"_spriteAnimationIndex\" {} is not one of the {} frames",
                                                _spriteAnimationIndex, _spritesAnimation.size()));
    }
}

void ChangeSpritePlus::OnCreated() {
    EntityBackgroundTrigger::OnCreated();
    if (_targetRenderers.empty()) {
        _targetRenderers.emplace_back(GetComponent<SpriteRenderer>());
    }
    // Animate indexes the list and takes a remainder by its size, so it must not run on an empty
    // one.
    if (!_spritesAnimation.empty()) {
        LevelView::Current().RegisterActionRealTime(*this, [this](float delta) { Animate(delta); });
    }
}

// The default settles what an empty wait list means. The touch handlers pass true and so react
// without a list; the pointer handlers pass false and then forward nothing.
bool ChangeSpritePlus::BranchWaitBaseEntity(bool defaultResult) const {
    return _waitBaseEntity.empty() ? defaultResult : CheckListBaseEntityKilled(_waitBaseEntity);
}

void ChangeSpritePlus::TouchDown(Vector3 position) {
    EntityBackgroundTrigger::TouchDown(position);
    if (BranchWaitBaseEntity(true) && !_doNothing) {
        // Starting from a count of 0, the first press shows `sprite` and makes it 1; the second
        // finds 1, shows `_revertSprite` and returns it to 0.
        _revertWhenDownAgain&& _indexChange != 0 ? ChangeWhenRevert() : ChangeWhenTouch();
    }
}

void ChangeSpritePlus::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    if (!BranchWaitBaseEntity(true) || _doNothing || _revertWhenDownAgain) {
        return;
    }
    if (_revert) {
        ChangeWhenRevert();
    }
    // The next hold starts with the first frame, whether or not the sprite was reverted. With
    // `_revertWhenDownAgain` the return above skips this, and the frames go on from where they
    // stopped.
    _spriteAnimationIndex = 0;
}

void ChangeSpritePlus::PointerDown(Vector3 position) {
    EntityBackgroundTrigger::PointerDown(position);
    if (BranchWaitBaseEntity(false)) {
        TouchDown(position);
    }
}

void ChangeSpritePlus::PointerUp(Vector3 position) {
    EntityBackgroundTrigger::PointerUp(position);
    if (BranchWaitBaseEntity(false)) {
        TouchUp(position);
    }
}

void ChangeSpritePlus::UpdateSprite(const std::shared_ptr<Sprite>& shown) const {
    for (const Ref<SpriteRenderer>& renderer : _targetRenderers) {
        if (renderer) {
            renderer->SetSprite(shown);
        }
    }
}

void ChangeSpritePlus::Show(const std::shared_ptr<Sprite>& shown, int indexChange) {
    UpdateSprite(shown);
    _indexChange = indexChange;
}

void ChangeSpritePlus::Animate(float delta) {
    if (!_canChangedSpriteAnimation) {
        Pindle::Utils::Countdown(delta, _timeChangeAnimation, _animationTimeCounter, _canChangedSpriteAnimation);
    }
    // The flag stays true while nothing is held, so once the wait is over a new press shows its
    // frame at the next call instead of waiting again.
    if (_canChangedSpriteAnimation && _isHold) {
        UpdateSprite(_spritesAnimation[static_cast<std::size_t>(_spriteAnimationIndex)]);
        // Wraps around: with 3 frames, index 2 is followed by (2 + 1) % 3 = 0.
        _spriteAnimationIndex = (_spriteAnimationIndex + 1) % static_cast<int>(_spritesAnimation.size());
        _canChangedSpriteAnimation = false;
    }
}

}  // namespace GamePlay::Activity
