/*
 * A set of free functions for timers, names, pointer tests, vibration and audio. The timers keep
 * no state of their own: the caller owns the counter and passes it in at each step. The vibration
 * and audio calls end in managers that the service locator resolves, unless the caller hands over
 * an audio manager.
 */
#include "Assets/Scripts/Utils/PindleUtils.h"

#include <cctype>
#include <cmath>

#include "Assets/Scripts/Level/Auto/AutoComponent.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Vibration/IVibrationManager.h"

using namespace Engine;
using namespace Zorvane;

namespace Pindle::Utils {

void Countdown(float delta, float reload, float& countdown, bool& canDo) {
    // Tested before the step below, which would already have reloaded the countdown. The flag is
    // only ever raised here; clearing it is the caller's part.
    canDo |= countdown <= 0;
    Countdown(delta, reload, countdown);
}

void Countdown(float delta, float reload, float& countdown) {
    // The reloading step takes off no `delta`, and any overshoot is dropped: -0.2 goes back to the
    // full `reload`.
    countdown = countdown > 0 ? countdown - delta : reload;
}

bool CountTo(float delta, float countTo, float& value) {
    const bool reached = value >= countTo;
    // Unlike `Countdown`, this keeps the overshoot: with a `countTo` of 1, a value of 1.2 answers
    // true and leaves 0.2.
    value += reached ? -countTo : delta;
    return reached;
}

float GetValueWithBonus(float value, float percentIncrease) {
    // The sign of the percentage is ignored: 200 with 25 or -25 gives 250. The cap makes an
    // infinite percentage finite, so that a value of 0 stays 0 instead of becoming NaN.
    return value + value * std::min(std::abs(percentIncrease), std::numeric_limits<float>::max()) / 100;
}

std::string FormatEnumName(std::string_view text) {
    std::string spaced;
    for (const char letter : text) {
        // Every capital but a leading one gets a space, so "HPBar" becomes "H P Bar". The cast
        // matters because `isupper` is undefined for negative characters.
        if (!spaced.empty() && std::isupper(static_cast<unsigned char>(letter))) {
            spaced += ' ';
        }
        spaced += letter;
    }
    return spaced;
}

Rect WorldRectOf(const RectTransform& rectTransform) {
    const auto corners = rectTransform.WorldCorners();
    // The opposite corners are taken as screen points and become the minimum and maximum. The
    // result holds only for the main camera's present view.
    return {Camera::Main().ScreenToWorldPoint(corners[0]), Camera::Main().ScreenToWorldPoint(corners[2])};
}

bool CheckPosInsideRectTransform(const RectTransform& rectTransform, Vector2 pos) {
    const Rect area = WorldRectOf(rectTransform);
    return pos.x > area.min.x && pos.x < area.max.x && pos.y > area.min.y && pos.y < area.max.y;
}

Vector3 GetMouseWorldPosition() {
    return {Vector2(Camera::Main().ScreenToWorldPoint(Input::PointerPosition())), 0};
}

float GetValueByStrengthVibration(StrengthVibration strength) {
    // The enumerators are not declared in order of strength: `Normal` comes first but lies between
    // `Low` and `High`.
    switch (strength) {
        case StrengthVibration::Normal:
            return 0.1f;
        case StrengthVibration::VeryLow:
            return 0.025f;
        case StrengthVibration::Low:
            return 0.05f;
        case StrengthVibration::High:
            return 0.15f;
        case StrengthVibration::VeryHigh:
            return 0.2f;
    }
    return 0;
}

void Vibrate(float seconds) {
    ServiceLocator::Instance().Resolve<IVibrationManager>().Vibrate(seconds);
}

void Vibrate(StrengthVibration strength) {
    Vibrate(GetValueByStrengthVibration(strength));
}

void PlayAudio(Audio audio, IAudioManager* audioManager, AudioPlay audioPlay) {
    IAudioManager& manager = audioManager ? *audioManager : ServiceLocator::Instance().Resolve<IAudioManager>();
    if (audio == Audio::NotSet) {
        return;
    }
    if (audioPlay == AudioPlay::Sound) {
        AudioManagerExtensions::PlaySound(manager, audio);
    } else {
        AudioManagerExtensions::PlayMusic(manager, audio);
    }
}

// Despite the name, `AudioPlay::Music` plays the audio as music.
void PlaySound(Audio audio, AudioPlay audioPlay, IAudioManager* audioManager) {
    PlayAudio(audio, audioManager, audioPlay);
}

void PlaySoundWithVibration(Audio audio, float seconds) {
    // Tested here as well, since `PlayAudio` would skip only the sound and the device would still
    // vibrate.
    if (audio != Audio::NotSet) {
        PlaySound(audio);
        Vibrate(seconds);
    }
}

void PlayListAutoComponent(const std::vector<Ref<AutoComponent>>& components) {
    for (const Ref<AutoComponent>& component : components) {
        if (component) {
            component->PlayEffect();
        }
    }
}

}  // namespace Pindle::Utils
