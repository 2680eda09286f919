/*
 * Works a cooker by finding which button lies under each press. A press changes the power or the
 * temperature, and then the display is refreshed and a click is played. Reaching `LevelToSpoil`
 * locks the buttons for good and starts the smoke, after which `baseEntity` is killed.
 */
#include "Assets/Scripts/MiniGames/HotPot/HotpotController.h"

#include <algorithm>

#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/WorldText.h"

using namespace Engine;
using Pindle::Utils::PlaySound;

void HotpotController::Describe(TypeBuilder<HotpotController>& type) {
    type.Base<Component>()
        .Field("LevelToSpoil", &HotpotController::LevelToSpoil)
        .Field("textDisplay", &HotpotController::textDisplay)
        .Field("baseEntity", &HotpotController::baseEntity)
        .Field("_waitEntities", &HotpotController::_waitEntities)
        .Field("powerButton", &HotpotController::powerButton)
        .Field("increaseButton", &HotpotController::increaseButton)
        .Field("decreaseButton", &HotpotController::decreaseButton)
        .Field("SmokeFX", &HotpotController::SmokeFX);
}

void HotpotController::OnUpdate() {
    // `IsWaiting` is asked last, so its warnings about null entries are logged on a press and not
    // on every frame.
    if (waitForSpoiled || !Input::WasPointerPressed() || IsWaiting()) {
        return;
    }
    // A ray without direction tests just the point under the pointer.
    const auto hit = Physics::Raycast(Pindle::Utils::GetMouseWorldPosition(), Vector2(0));
    if (!hit) {
        return;
    }
    const SceneObject* pressed = &hit->collider->Owner();
    if (powerButton == pressed) {
        TogglePower();
    } else if (isPoweredOn && increaseButton == pressed) {
        IncreaseTemperature();
    } else if (isPoweredOn && decreaseButton == pressed) {
        DecreaseTemperature();
    } else {
        // A press elsewhere, or on plus or minus while the power is off, gives no click and leaves
        // the display alone.
        return;
    }
    ShowTemperature();
    PlaySound(Audio::HotPotBTNClicked);
}

bool HotpotController::IsWaiting() const {
    for (std::size_t index = 0; index < _waitEntities.size(); ++index) {
        if (!_waitEntities[index]) {
            // A null entry is only reported; it does not hold the buttons back.
            Log::Warning("{0}: this wait entity is null at index {1}", Owner().Name(), index);
        } else if (_waitEntities[index]->IsReady()) {
            return true;
        }
    }
    return false;
}

void HotpotController::TogglePower() {
    isPoweredOn = !isPoweredOn;
    // Switching either way starts again from 0, so no heat is remembered.
    temperature = 0;
}

void HotpotController::IncreaseTemperature() {
    temperature = std::min(temperature + 1, LevelToSpoil);
    if (temperature == LevelToSpoil) {
        // Nothing sets this back, which keeps the spoiling from being started twice. With the
        // default of 5, the fifth plus press from 0 gets here.
        waitForSpoiled = true;
        // Not awaited, so the caller goes on to show the final temperature while the pot smokes.
        SpoiledHotPot();
    }
}

void HotpotController::DecreaseTemperature() {
    temperature = std::max(temperature - 1, 0);
}

void HotpotController::ShowTemperature() {
    // The text is blank while the power is off, so a 0 means on but cold.
    textDisplay->SetText(isPoweredOn ? std::to_string(temperature) : "");
}

Task<> HotpotController::SpoiledHotPot() {
    constexpr float SmokeDuration = 3;
    SmokeFX->Play();
    PlaySound(Audio::HotPotSpoiled);
    co_await Wait(SmokeDuration);
    baseEntity->Kill();
}
