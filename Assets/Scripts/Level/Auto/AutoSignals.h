#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/Level/Auto/AutoComponent.h"
#include "Assets/Scripts/Utils/PindleUtils.h"

/// Spawns particle effects from the object factory, as its children.
class AutoPlayParticle final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoPlayParticle>& type);

    void Play() override;

private:
    std::vector<std::string> _particleSystems;           ///< The factory's keys.
    Engine::Ref<Engine::SceneObject> _posSpawnPartical;  ///< Where; its own object when not set.
    EntityList _killWhenCompleted;
};

class AutoPlaySound final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoPlaySound>& type);

    void Play() override;

private:
    Audio _audio = Audio::NotSet;
};

class AutoVibration final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoVibration>& type);

    void Play() override;

private:
    Pindle::Utils::StrengthVibration _strengthVibration = Pindle::Utils::StrengthVibration::Normal;
};

/// Kills its list after the delays and durations of other auto components, added up, and then its own duration. It
/// does not watch them play.
class AutoWaitOtherAutoCompleted final : public AutoComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoWaitOtherAutoCompleted>& type);

    void Play() override;

private:
    void OnCreated() override;

    std::vector<Engine::Ref<AutoComponent>> _autoComponents;
    EntityList _killWhenCompleted;
};

/// Stops the level's countdown, so that time cannot run out during the pay-off.
class WaitForWin final : public AutoComponent {
public:
    void Play() override;
};
