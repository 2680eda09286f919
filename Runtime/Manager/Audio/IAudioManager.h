#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Runtime/Manager/Audio/AudioId.h"

namespace Zorvane {

class IAudioPlayer;

/// Plays one looping piece of music and any number of sounds, by id. An id without a clip is an error; one that was
/// played less than its lock duration ago is dropped.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual Engine::Task<> Initialize() = 0;

    /// Silences everything for a while, as during an ad. Unlike the four settings below, it is not saved.
    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool muted) = 0;

    /// Music that is switched off plays on in silence.
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;

    /// Switching sound off also cuts off what is playing.
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;

    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;

    /// Without an id, the last music. Music that is playing already carries on without a break.
    virtual void PlayMusic(std::optional<AudioId> id, float volume) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;

    virtual void PlaySound(AudioId id, float volume) = 0;

    /// A proxy that plays its sounds on the caller's player, which follows the settings until the proxy is disposed.
    virtual std::shared_ptr<IAudioManager> ToManaged(Engine::Ref<IAudioPlayer> audioPlayer) = 0;

    virtual void Dispose() = 0;
};

namespace AudioManagerExtensions {

inline void PlayMusic(IAudioManager& manager, std::optional<AudioId> id = std::nullopt, float volume = 1) {
    manager.PlayMusic(id, volume);
}

inline void PlaySound(IAudioManager& manager, AudioId id, float volume = 1) {
    manager.PlaySound(id, volume);
}

}  // namespace AudioManagerExtensions
}  // namespace Zorvane
