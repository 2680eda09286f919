#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "Assets/Scripts/Level/Core/IActionRealtime.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Engine/Render/Sprite.h"

// Components that run by the level's clock without being auto components.

/// Moves its object once its wait list is dead, and kills its kill list on arrival.
class AutoMovable final : public Engine::Component, public IActionRealtime {
public:
    static void Describe(Engine::TypeBuilder<AutoMovable>& type);

private:
    void OnCreated() override;
    void Step();

    Engine::Vector2 _to{0};  ///< World units.
    float _duration = 1;     ///< Seconds.
    EntityList _waitKill;
    EntityList _killWhenComplete;
    bool _complete = false;
};

/// Cycles through sprites for ever, each staying for its own random time: a blink, a flicker.
class AutoChangeSpriteInTime final : public Engine::Component, public IActionRealtime {
public:
    /// In seconds.
    struct Duration {
        static void Describe(Engine::TypeBuilder<Duration>& type);

        void CheckValid() { from = std::min(from, to); }

        float from = 0;  ///< Seconds, the least.
        float to = 0;    ///< Seconds, the most.
    };

    struct SpriteStatus {
        static void Describe(Engine::TypeBuilder<SpriteStatus>& type);

        std::shared_ptr<Engine::Sprite> sprite;
        Duration duration;
    };

    static void Describe(Engine::TypeBuilder<AutoChangeSpriteInTime>& type);

private:
    void OnCreated() override;
    void Step(float delta);

    std::vector<SpriteStatus> _spriteStatus;
    std::size_t _step = 0;  ///< Into `_spriteStatus`.
    float _counter = 0;     ///< Seconds left of the current sprite.
};

/// Vibrates again and again while its object is held.
class AutoVibrationOnTime final : public EntityBackgroundTrigger, public IActionRealtime {
public:
    static void Describe(Engine::TypeBuilder<AutoVibrationOnTime>& type);

private:
    void OnCreated() override;
    void Step(float delta);

    float _power = 0.05f;  ///< Seconds that each vibration lasts.
    float _duration = 0;   ///< Seconds between them.
    bool _log = false;
    float _counter = 0;  ///< Seconds until the next vibration.
    bool _canVibration = true;
};

namespace GamePlayPlus::Activity {

/// Spins its object anticlockwise. With a negative speed it turns back to 0 and stays there.
class AutoRotationAxisZ final : public Engine::Component, public IActionRealtime {
public:
    static void Describe(Engine::TypeBuilder<AutoRotationAxisZ>& type);

private:
    void OnCreated() override;
    void Step(float delta);

    float _speed = 0;  ///< Degrees a second.
};

}  // namespace GamePlayPlus::Activity
