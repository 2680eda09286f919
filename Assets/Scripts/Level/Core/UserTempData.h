#pragma once

#include "Engine/Scene/Component.h"

class IUserTempData {
public:
    virtual ~IUserTempData() = default;
};

/// Carries the level number from scene to scene. There is one for the whole run, which the splash scene makes and
/// a `DontDestroyObject` keeps.
class UserTempData final : public Engine::Component, public IUserTempData {
public:
    static void Describe(Engine::TypeBuilder<UserTempData>& type);

    /// The level being played or about to be, counted from 0.
    int LevelPlaying() const { return _levelPlaying; }
    void SetLevelPlaying(int level) { _levelPlaying = level; }

private:
    void OnCreated() override;

    int _levelPlaying = 0;  ///< From 0.
};
