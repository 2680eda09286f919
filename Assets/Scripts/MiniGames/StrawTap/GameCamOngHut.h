#pragma once

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Input/ColliderPointerHandler.h"
#include "Engine/Render/CameraController.h"
#include "Engine/Tween/Tween.h"

namespace GameCamOngHut {

/// A straw that sways 4 units to the right of where it starts, and plunges when it is pressed. It goes in near local
/// x 0, which the sway must therefore cross. The first tap always misses, and each miss widens the mark.
class GameCamOngHut final : public Engine::Component, public Engine::IColliderPointerHandler {
public:
    static void Describe(Engine::TypeBuilder<GameCamOngHut>& type);

    void OnPressed() override;

private:
    void OnFirstFrame() override;

    /// Lifts the straw, and drives it `depth` along y into a jolt and a sound.
    Engine::Sequence Plunge(float depth, Audio impactAudio);
    void Pierce();
    void Miss();

    float _deepYAxis = -10;    ///< World units: the plunge of a hit.
    float _heightYAxis = 1;    ///< World units: the lift before every plunge.
    float _deviation = -3.5f;  ///< World units: the plunge of a miss.
    Audio missAudio = Audio::NotSet;
    Audio doneAudio = Audio::NotSet;
    Audio shootAudio = Audio::GioVut;
    std::shared_ptr<Engine::ShakePreset> shakePreset;
    Engine::Ref<BaseEntity> target;  ///< Killed by a hit.

    std::vector<Engine::Tween> _idleAnims;
    bool _ready = true;
    int _try = 0;  ///< Taps so far.
};

}  // namespace GameCamOngHut
