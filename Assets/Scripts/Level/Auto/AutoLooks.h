#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Level/Auto/AutoComponent.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Ease.h"

/// Tints its UI image, once or to and fro until it is stopped.
class AutoChangeColorImage final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoChangeColorImage>& type);

    void Play() override;

    /// Ends its object's tweens, and gives the image its first colour back.
    void StopEffect() override;

private:
    void OnCreated() override;

    Engine::Color _colorTarget;
    Engine::Ease _ease = Engine::Ease::Unset;
    bool _loopColor = false;
    Engine::Color _colorRevert;
    float _durationTween = 0.01f;  ///< Seconds.
    Engine::Color _cachedColor;
};

/// Tints its sprite, once or to and fro for ever.
class AutoChangeColorSprite final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoChangeColorSprite>& type);

    void Play() override;

private:
    EntityList _killWhenCompleted;
    Engine::Color _colorTarget;
    Engine::Ease _ease = Engine::Ease::Unset;
    bool _loopWarming = false;
    Engine::Color _revertColor;
    float _durationTween = 0.01f;  ///< Seconds.
};

/// Steps through sprites, once. It has no chain. Its clock runs from its creation, so after a long wait the first
/// sprites pass at one a frame.
class AutoChangeSpriteAnimation final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoChangeSpriteAnimation>& type);

    void Play() override;

private:
    void OnCreated() override;

    std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
    float _durationChange = 0.25f;                        ///< Seconds for each sprite.
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;  ///< Its own when not set.
    EntityList _killWhenCompleted;

    std::size_t _step = 0;  ///< Into `_sprites`.
    std::string _localKey = Engine::Random::NewGuid();
    float _counterChangeSpriteAnimation = 0;  ///< Seconds since its creation, less the sprites already shown.
};

/// Fades its sprite over the duration.
class AutoFadeComponent final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoFadeComponent>& type);

    void Play() override;

private:
    void OnCreated() override;

    bool _changeAlphaWhenStart = true;
    float _fromIndex = 1;  ///< Alpha, 0 to 1.
    float _toIndex = 0;    ///< Alpha, 0 to 1.
    EntityList _killEntitys;
};
