#pragma once

#include "Assets/Scripts/Level/Auto/AutoComponent.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Render/Renderer.h"

/// Shows or hides its targets on the press.
class TouchAndActive final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<TouchAndActive>& type);

private:
    void TouchDown(Engine::Vector3 position) override;
    void TouchUp(Engine::Vector3 position) override;
    void SetTargetsActive(bool active) const;

    bool _statusActive = true;
    bool _revert = false;  ///< The release does the opposite.
};

/// On the press, plays the first playable component on the object of each one listed.
class TouchAndPlay final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<TouchAndPlay>& type);

private:
    void TouchDown(Engine::Vector3 position) override;

    std::vector<Engine::Ref<AutoComponent>> _autoComponents;
};

/// Vibrates on the press and on the release.
class TouchAndVibration final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<TouchAndVibration>& type);

private:
    void TouchDown(Engine::Vector3 position) override;
    void TouchUp(Engine::Vector3 position) override;

    Pindle::Utils::StrengthVibration _touchDown = Pindle::Utils::StrengthVibration::Normal;
    Pindle::Utils::StrengthVibration _touchUp = Pindle::Utils::StrengthVibration::Normal;
};

/// Changes on the press how masks affect its sprite.
class TouchChangeMaskInteraction final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<TouchChangeMaskInteraction>& type);

private:
    void OnCreated() override;
    void TouchDown(Engine::Vector3 position) override;
    void TouchUp(Engine::Vector3 position) override;

    Engine::MaskInteraction _maskInteraction = Engine::MaskInteraction::None;
    bool _revert = false;  ///< The release changes it back.
    Engine::MaskInteraction _cached = Engine::MaskInteraction::None;
};

/// What the two auto components that switch touch components share.
class AutoSwitchEntityBackgroundTrigger : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoSwitchEntityBackgroundTrigger>& type);

protected:
    void OnCreated() override;
    void SetTriggersActive(bool active) const;

    bool _awake = false;  ///< Switches them off at its creation.
    std::vector<Engine::Ref<EntityBackgroundTrigger>> _backgroundTriggers;
};

/// Switches touch components on. By default they are deaf until then.
class AutoActivateEntityBackgroundTrigger final : public AutoSwitchEntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<AutoActivateEntityBackgroundTrigger>& type);

    AutoActivateEntityBackgroundTrigger() { _awake = true; }
    void Play() override;
};

/// Switches touch components off.
class AutoDeactivateEntityBackgroundTrigger final : public AutoSwitchEntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<AutoDeactivateEntityBackgroundTrigger>& type);

    void Play() override;
};
