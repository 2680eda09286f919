/*
 * Defines the config type for the leaderboard service and one concrete config, which reports the
 * package it lacks.
 */
#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Common/MissingPackageConfig.h"
#include "Runtime/Manager/Leaderboard/ILeaderboardManager.h"

namespace Zorvane::Internal {

/// The kind of asset that fits the service list's leaderboard slot.
class ScriptableLeaderboardManagerConfig : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableLeaderboardManagerConfig>& type) {
        type.Base<ScriptableServiceConfig>();
    }

    // Final, so a derived config cannot register under another service than ILeaderboardManager.
    const Engine::Type& Service() const final { return Engine::TypeOf<ILeaderboardManager>(); }
};

// Wraps the leaderboard config as its base, so it still counts as one and fits the same slot.
class ScriptablePlayFabLeaderboardManagerConfig final
    : public MissingPackageConfig<ScriptableLeaderboardManagerConfig> {
public:
    std::vector<std::string> MissingPackages() const override { return {"com.zorvane.playfab"}; }
};

}  // namespace Zorvane::Internal
