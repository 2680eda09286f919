#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

class AutoComponent;

namespace Engine {
class RectTransform;
}

namespace Zorvane {
class IAudioManager;
}

/// The toolbox of the level components.
namespace Pindle::Utils {

enum class StrengthVibration { Normal, VeryLow, Low, High, VeryHigh };
enum class AudioPlay { Sound, Music };

/// Counts down; a step that finds it run out reloads it instead, and raises `canDo`.
void Countdown(float delta, float reload, float& countdown, bool& canDo);
void Countdown(float delta, float reload, float& countdown);

/// Counts up; a step that finds `countTo` reached takes that off instead, and answers true.
bool CountTo(float delta, float countTo, float& value);

float GetValueWithBonus(float value, float percentIncrease);

/// "BgMusic1" becomes "Bg Music1".
std::string FormatEnumName(std::string_view text);

/// The part of the world that lies under a UI rectangle.
Engine::Rect WorldRectOf(const Engine::RectTransform& rectTransform);

/// Whether a world point lies under a UI rectangle, its border excluded.
bool CheckPosInsideRectTransform(const Engine::RectTransform& rectTransform, Engine::Vector2 pos);

/// At z 0.
Engine::Vector3 GetMouseWorldPosition();

/// The length of the vibration, in seconds.
float GetValueByStrengthVibration(StrengthVibration strength);

/// At the device's default amplitude.
void Vibrate(float seconds);
void Vibrate(StrengthVibration strength = StrengthVibration::Normal);

/// `NotSet` plays nothing. Without a manager, the locator's is used.
void PlayAudio(Audio audio, Zorvane::IAudioManager* audioManager = nullptr, AudioPlay audioPlay = AudioPlay::Sound);
void PlaySound(Audio audio, AudioPlay audioPlay = AudioPlay::Sound, Zorvane::IAudioManager* audioManager = nullptr);

/// `NotSet` neither sounds nor vibrates.
void PlaySoundWithVibration(Audio audio, float seconds = 0.1f);
/// Plays each at once, in list order.
void PlayListAutoComponent(const std::vector<Engine::Ref<AutoComponent>>& components);

}  // namespace Pindle::Utils
