/*
 * Sways a straw with three endless tweens and answers each accepted press with a plunge. A press
 * closes the `_ready` gate and pauses the sway, and the straw's local x then picks Pierce or Miss.
 * A miss undoes its own moves, resumes the sway and reopens the gate. A hit kills the target and
 * leaves the sway paused and the gate closed.
 */
#include "Assets/Scripts/MiniGames/StrawTap/GameCamOngHut.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace GameCamOngHut {

namespace {

// Multiplied by the taps counted before this one: tap 1 has a tolerance of 0, tap 2 of 0.1 and tap
// 4 of 0.3.
constexpr float TolerancePerMiss = 0.1f;
constexpr float WindUp = 0.25f;
constexpr float Snap = 0.1f;

}  // namespace

void GameCamOngHut::Describe(TypeBuilder<GameCamOngHut>& type) {
    type.Base<Component>()
        .Field("_deepYAxis", &GameCamOngHut::_deepYAxis)
        .Field("_heightYAxis", &GameCamOngHut::_heightYAxis)
        .Field("_deviation", &GameCamOngHut::_deviation)
        .Field("missAudio", &GameCamOngHut::missAudio)
        .Field("doneAudio", &GameCamOngHut::doneAudio)
        .Field("shootAudio", &GameCamOngHut::shootAudio)
        .Field("shakePreset", &GameCamOngHut::shakePreset)
        .Field("target", &GameCamOngHut::target);
}

// Each relative move is paired with its opposite, so a loop ends where it began. The x and tilt
// loops take 3 seconds, the y loop 1.5.
void GameCamOngHut::OnFirstFrame() {
    const auto sway = [this](const Tween& there, const Tween& back) {
        _idleAnims.push_back(Sequence(*this).Append(there).Append(back).SetLoops(Tween::Forever));
    };
    SceneObject& straw = Owner();
    sway(Tweens::MoveBy(straw, {4, 0, 0}, 1.5f), Tweens::MoveBy(straw, {-4, 0, 0}, 1.5f));
    sway(Tweens::MoveBy(straw, {0, 0.5f, 0}, 0.75f), Tweens::MoveBy(straw, {0, -0.5f, 0}, 0.75f));
    sway(Tweens::RotateBy(straw, {0, 0, 10}, 1.5f), Tweens::RotateBy(straw, {0, 0, -10}, 1.5f));
}

void GameCamOngHut::OnPressed() {
    if (!_ready || Settings::isPaused) {
        return;
    }
    _ready = false;
    // The plunge adds relative moves of its own, so the sway has to stand still until a miss has
    // undone them.
    std::ranges::for_each(_idleAnims, &Tween::Pause);
    const float tolerance = TolerancePerMiss * static_cast<float>(_try++);
    std::abs(Owner().LocalPosition().x) < tolerance ? Pierce() : Miss();
}

Sequence GameCamOngHut::Plunge(float depth, Audio impactAudio) {
    return Sequence(*this)
        .Append(Tweens::MoveBy(Owner(), {0, _heightYAxis, 0}, WindUp))
        .AppendCallback([this] { Pindle::Utils::PlaySound(shootAudio); })
        .Append(Tweens::MoveBy(Owner(), {0, depth, 0}, Snap))
        .AppendCallback([this, impactAudio] {
            CameraController::Main().Shake(shakePreset);
            Pindle::Utils::Vibrate();
            Pindle::Utils::PlaySound(impactAudio);
        });
}

void GameCamOngHut::Pierce() {
    Plunge(_deepYAxis, doneAudio).AppendCallback([this] { target->Kill(); });
}

void GameCamOngHut::Miss() {
    // The steps cancel out: with the default fields y goes +1, -3.5, +3.5, -1 and the tilt +5, -5,
    // so the sway resumes from the pose it was paused in.
    Plunge(_deviation, missAudio)
        .Append(Tweens::RotateBy(Owner(), {0, 0, 5}, WindUp))
        .Append(Tweens::RotateBy(Owner(), {0, 0, -5}, Snap))
        .Append(Tweens::MoveBy(Owner(), {0, -_deviation, 0}, Snap))
        .Append(Tweens::MoveBy(Owner(), {0, -_heightYAxis, 0}, Snap))
        .AppendCallback([this] {
            std::ranges::for_each(_idleAnims, &Tween::Resume);
            _ready = true;
        });
}

}  // namespace GameCamOngHut
