#pragma once

#include "Assets/Scripts/Level/Behaviours/FillSprite.h"
#include "Assets/Scripts/Level/Results/Result.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Input/ColliderPointerHandler.h"
#include "Engine/Physics/ContactListeners.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tween.h"

namespace GameDutDoAn {

/// Is eaten away while it touches a trigger, and is the check that it has been. Something else does the dragging.
/// Any trigger counts, so its own collider is best left solid: then foods do not eat one another.
class Food final : public GamePlay::Activity::Result,
                   public Engine::ITriggerListener,
                   public Engine::IColliderPointerHandler {
public:
    static void Describe(Engine::TypeBuilder<Food>& type);

    EResult GetResult() override { return CompletedIf(IsEaten()); }

    void OnTriggerContact(Engine::Collider& other) override;
    void OnTriggerLeave(Engine::Collider& /*other*/) override;
    void OnPressed() override;
    void OnReleased() override;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    bool IsEaten() const { return _eatDuration >= duration; }
    void UpdateSprite();
    void ShowMeter(bool shown) const;

    bool putBack = false;                                  ///< Slides back when it is let go unfinished.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;  ///< From whole to eaten.
    float duration = 3;                                    ///< Seconds of eating.
    Audio mouseDown = Audio::ChonVatThe;
    Audio mouseUp = Audio::GioVut;
    Pindle::Utils::StrengthVibration _strengthVibration = Pindle::Utils::StrengthVibration::Normal;
    /// Shows how much of it has been eaten, while it is being eaten: a meal takes a while, and it says so. The meter's
    /// object is shown and hidden; several foods may share one.
    Engine::Ref<FillSprite> _meter;

    Engine::Vector3 _originPosition{0};  ///< World units: where it slides back to.
    Engine::Tween _slideBack;
    int _spriteIndex = 0;    ///< Into `sprites`.
    float _eatDuration = 0;  ///< Seconds eaten so far.
    bool _eat = false;
};

}  // namespace GameDutDoAn
