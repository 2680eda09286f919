#pragma once

#include <string>

#include "Runtime/Manager/Dialog/Dialog.h"

class UserTempData;

namespace Engine {
class Animator;
}

namespace Zorvane {
class IAdsManager;
class IAnalyticsManager;
class IAudioManager;
class ILevelManager;
class IVibrationManager;
}  // namespace Zorvane

namespace App::Dialog {

/// A dialog of the menu: reported as a screen, and closed by its panel's "Close" animation.
class MenuDialog : public Zorvane::Dialog<> {
public:
    static void Describe(Engine::TypeBuilder<MenuDialog>& type);

    void OnButtonClosePressed();

protected:
    void Track(const std::string& screenName);
    bool IsClosing() const { return HasPendingCall(); }

private:
    void Disable() { Hide(); }

    Engine::Ref<Engine::Animator> content;
    Engine::Ref<Zorvane::IAnalyticsManager> _analyticsManager;
};

/// Unlocks a level and starts it, for a rewarded ad.
class UnlockLevelDialog final : public MenuDialog {
public:
    static void Describe(Engine::TypeBuilder<UnlockLevelDialog>& type);

    /// Counted from 0.
    void SetLevel(int lockedLevel) { level = lockedLevel; }
    Engine::Task<> OnButtonAdPressed();

private:
    void OnCreated() override;

    int level = -1;  ///< The locked level, from 0; -1 until it is set.
    Engine::Ref<Zorvane::IAdsManager> _adsManager;
    Engine::Ref<Zorvane::ILevelManager> _levelManager;
    Engine::Ref<UserTempData> _userTempData;
};

/// The switches for music, sound and vibration.
class SettingDialog final : public MenuDialog {
public:
    static void Describe(Engine::TypeBuilder<SettingDialog>& type);

    void OnButtonMusicPressed();
    void OnButtonSoundPressed();
    void OnButtonVibratePressed();

private:
    void OnCreated() override;
    void AfterSwitch();
    void UpdateUI();

    Engine::Ref<Engine::SceneObject> musicOn;
    Engine::Ref<Engine::SceneObject> musicOff;
    Engine::Ref<Engine::SceneObject> soundOn;
    Engine::Ref<Engine::SceneObject> soundOff;
    Engine::Ref<Engine::SceneObject> vibrateOn;
    Engine::Ref<Engine::SceneObject> vibrateOff;
    Engine::Ref<Zorvane::IAudioManager> _audioManager;
    Engine::Ref<Zorvane::IVibrationManager> _vibrationManager;
};

}  // namespace App::Dialog
