/*
 * Forwards settings and music to a shared audio service, but hands each sound to a function given
 * at construction. A change made through the proxy is therefore a change for everyone who uses
 * that service. The two functions tie it to one player: the first plays on it, and the second ends
 * its registration.
 */
#pragma once

#include <functional>

#include "Runtime/Manager/Audio/IAudioManager.h"

namespace Zorvane::Internal {

/// The audio service, but for its sounds, which go to a player of the proxy's own.
class ManagedAudioManager final : public IAudioManager {
public:
    ManagedAudioManager(std::shared_ptr<IAudioManager> audioManager, std::function<void(AudioId, float)> player,
                        std::function<void()> disposer)
        : _audioManager(std::move(audioManager)), _player(std::move(player)), _disposer(std::move(disposer)) {}

    // Neither starts the service nor waits for it; that is left to whoever owns the service.
    Engine::Task<> Initialize() override { return {}; }
    bool IsMuted() const override { return _audioManager->IsMuted(); }
    void SetMuted(bool muted) override { _audioManager->SetMuted(muted); }
    bool IsMusicEnabled() const override { return _audioManager->IsMusicEnabled(); }
    void SetMusicEnabled(bool enabled) override { _audioManager->SetMusicEnabled(enabled); }
    bool IsSoundEnabled() const override { return _audioManager->IsSoundEnabled(); }
    void SetSoundEnabled(bool enabled) override { _audioManager->SetSoundEnabled(enabled); }
    float MusicVolume() const override { return _audioManager->MusicVolume(); }
    void SetMusicVolume(float volume) override { _audioManager->SetMusicVolume(volume); }
    float SoundVolume() const override { return _audioManager->SoundVolume(); }
    void SetSoundVolume(float volume) override { _audioManager->SetSoundVolume(volume); }
    void PlayMusic(std::optional<AudioId> id, float volume) override { _audioManager->PlayMusic(id, volume); }
    void PauseMusic() override { _audioManager->PauseMusic(); }
    void ResumeMusic() override { _audioManager->ResumeMusic(); }
    void StopMusic() override { _audioManager->StopMusic(); }
    void PlaySound(AudioId id, float volume) override { _player(id, volume); }
    // The new proxy is made by the service itself, so it stands beside this one and does not
    // depend on it.
    std::shared_ptr<IAudioManager> ToManaged(Engine::Ref<IAudioPlayer> audioPlayer) override {
        return _audioManager->ToManaged(std::move(audioPlayer));
    }
    // Lets go of this proxy's player only. The service and its own players carry on.
    void Dispose() override { _disposer(); }

private:
    // Shared ownership matters here: the functions below may refer to the service by a plain
    // pointer, as those from `AudioManager::ToManaged` do.
    std::shared_ptr<IAudioManager> _audioManager;
    std::function<void(AudioId, float)> _player;
    std::function<void()> _disposer;
};

}  // namespace Zorvane::Internal
