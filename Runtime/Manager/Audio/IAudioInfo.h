#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Task.h"
#include "Runtime/Manager/Audio/AudioId.h"

namespace Zorvane {

/// What an id sounds like.
class IAudioInfo {
public:
    virtual ~IAudioInfo() = default;

    virtual float Volume() const = 0;

    /// For how many seconds of game time after its start the id cannot be played again.
    virtual float LockDuration() const = 0;

    /// The clip; null when there is none.
    virtual Engine::Task<std::shared_ptr<Engine::AudioClip>> Load() const = 0;

    /// Another id to play in this one's place, asked anew each time.
    virtual std::optional<AudioId> GenerateId() const { return std::nullopt; }
};

using AudioInfos = std::map<AudioId, std::shared_ptr<const IAudioInfo>>;

/// The key of the saved settings, and an entry for each id.
class IAudioManagerConfig {
public:
    virtual ~IAudioManagerConfig() = default;

    virtual std::string DataKey() const = 0;
    virtual AudioInfos Infos() const = 0;
};

}  // namespace Zorvane
