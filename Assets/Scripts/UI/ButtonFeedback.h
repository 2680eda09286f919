#pragma once

#include "Assets/Scripts/Utils/PindleUtils.h"

/// What every button of the game's screens does first: the click, and a vibration of that many seconds.
inline void PlayButtonFeedback(float vibration = 0.1f) {
    Pindle::Utils::PlaySound(Audio::Click);
    Pindle::Utils::Vibrate(vibration);
}
