/*
 * Holds the automatic reactions that change how an object looks: tinting an image or a sprite,
 * stepping through sprites, and fading. They inherit the waiting and the delay from AutoComponent,
 * which calls their Play. The tints and the fade run the base Play first, for the chain, the
 * completion and the collider lock, and then hand a tween to Hold. The sprite animation replaces
 * Play altogether and is called again step after step until its list is used up.
 */
#include "Assets/Scripts/Level/Auto/AutoLooks.h"

#include <optional>

#include "Assets/Scripts/Level/Common/TweenComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"

using namespace Engine;

namespace {

/// To a colour; or, when there is one to go back to, between the two for ever.
template <class Target>
Tween Tint(Target& target, Color color, std::optional<Color> back, float duration, Ease ease) {
    Tween there = Tweens::Tint(target, color, duration).SetEase(ease);
    if (!back) {
        return there;
    }
    // Each leg takes the full duration, so a duration of 0.5 gives a cycle of 1 second.
    return Sequence(target)
        .Append(there)
        .Append(Tweens::Tint(target, *back, duration).SetEase(ease))
        .SetLoops(Tween::Forever);
}

}  // namespace

void AutoChangeColorImage::Describe(TypeBuilder<AutoChangeColorImage>& type) {
    type.Base<AutoComponent>()
        .Field("_colorTarget", &AutoChangeColorImage::_colorTarget)
        .Field("_ease", &AutoChangeColorImage::_ease)
        .Field("_loopColor", &AutoChangeColorImage::_loopColor)
        .Field("_colorRevert", &AutoChangeColorImage::_colorRevert)
        .Field("_durationTween", &AutoChangeColorImage::_durationTween);
}

void AutoChangeColorImage::OnCreated() {
    AutoComponent::OnCreated();
    // Remembered before any tint, for StopEffect to put back. Init runs this step again and then
    // remembers the colour shown at that moment.
    _cachedColor = RequireComponent<Image>().GetColor();
}

void AutoChangeColorImage::Play() {
    AutoComponent::Play();
    const auto back = _loopColor ? std::optional(_colorRevert) : std::nullopt;
    // The tint has its own time, _durationTween; the inherited _duration only governs the
    // countdown and the collider lock.
    Hold(Tint(RequireComponent<Image>(), _colorTarget, back, _durationTween, _ease));
}

void AutoChangeColorImage::StopEffect() {
    // The tween has to go first, or it could paint over the restored colour.
    TweenComponent::Of(Owner()).Kill();
    RequireComponent<Image>().SetColor(_cachedColor);
}

void AutoChangeColorSprite::Describe(TypeBuilder<AutoChangeColorSprite>& type) {
    type.Base<AutoComponent>()
        .Field("_killWhenCompleted", &AutoChangeColorSprite::_killWhenCompleted)
        .Field("_colorTarget", &AutoChangeColorSprite::_colorTarget)
        .Field("_ease", &AutoChangeColorSprite::_ease)
        .Field("_loopWarming", &AutoChangeColorSprite::_loopWarming)
        .Field("_revertColor", &AutoChangeColorSprite::_revertColor)
        .Field("_durationTween", &AutoChangeColorSprite::_durationTween);
}

void AutoChangeColorSprite::Play() {
    AutoComponent::Play();
    const auto back = _loopWarming ? std::optional(_revertColor) : std::nullopt;
    Hold(Tint(RequireComponent<SpriteRenderer>(), _colorTarget, back, _durationTween, _ease));
    // Reached as soon as the tween has been handed over, without waiting for it to finish.
    BaseEntity::KillReady(_killWhenCompleted);
}

void AutoChangeSpriteAnimation::Describe(TypeBuilder<AutoChangeSpriteAnimation>& type) {
    type.Base<AutoComponent>()
        .Field("_sprites", &AutoChangeSpriteAnimation::_sprites)
        .Field("_durationChange", &AutoChangeSpriteAnimation::_durationChange)
        .Field("_spriteRenderer", &AutoChangeSpriteAnimation::_spriteRenderer)
        .Field("_killWhenCompleted", &AutoChangeSpriteAnimation::_killWhenCompleted);
}

void AutoChangeSpriteAnimation::OnCreated() {
    AutoComponent::OnCreated();
    if (!_spriteRenderer) {
        _spriteRenderer = RequireComponent<SpriteRenderer>();
    }
    // A second callback beside the base's Step, under its own key. It gathers time from creation
    // on, even while Step is still waiting for entities or the delay.
    LevelView::Current().RegisterActionRealTime(*this, _localKey,
                                                [this](float delta) { _counterChangeSpriteAnimation += delta; });
}

// Leaves _completed false until the sprites are used up, so Step keeps calling it, its counter
// being below 0 by then. A call shows at most one sprite; the call after the last one completes
// the effect. An empty list completes on the first call.
void AutoChangeSpriteAnimation::Play() {
    if (_step == _sprites.size()) {
        _completed = true;
        BaseEntity::KillReady(_killWhenCompleted);
    } else if (_counterChangeSpriteAnimation > _durationChange) {
        // Subtracts instead of clearing, so that the surplus counts towards the next sprite: with
        // 0.1 for each sprite, 0.13 leaves 0.03.
        _counterChangeSpriteAnimation -= _durationChange;
        _spriteRenderer->SetSprite(_sprites[_step++]);
    }
}

void AutoFadeComponent::Describe(TypeBuilder<AutoFadeComponent>& type) {
    type.Base<AutoComponent>()
        .Field("_changeAlphaWhenStart", &AutoFadeComponent::_changeAlphaWhenStart)
        .Field("_fromIndex", &AutoFadeComponent::_fromIndex)
        .Field("_toIndex", &AutoFadeComponent::_toIndex)
        .Field("_killEntitys", &AutoFadeComponent::_killEntitys);
}

void AutoFadeComponent::OnCreated() {
    AutoComponent::OnCreated();
    if (auto* sprite = GetComponent<SpriteRenderer>(); sprite && _changeAlphaWhenStart) {
        // Both indices are used as alpha values: from 0 to 1, the sprite starts out invisible and
        // Play fades it in over _duration.
        sprite->SetColor(sprite->GetColor().WithAlpha(_fromIndex));
    }
}

void AutoFadeComponent::Play() {
    AutoComponent::Play();
    if (auto* sprite = GetComponent<SpriteRenderer>()) {
        Hold(Tweens::Fade(*sprite, _toIndex, _duration));
    } else {
        // Without a sprite renderer only the fade is skipped; the chain has already been played,
        // and the kill list below is still handled.
        Log::Error("Need a sprite renderer for work!");
    }
    BaseEntity::KillReady(_killEntitys);
}
