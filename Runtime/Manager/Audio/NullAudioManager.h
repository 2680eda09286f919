/*
 * Stands in for the audio service where no audio is wanted. Setters write to plain fields and
 * getters read them back, so code that toggles a setting still sees its own change, while requests
 * to play are ignored.
 */
#pragma once

#include "Runtime/Manager/Audio/IAudioManager.h"

namespace Zorvane {

/// Plays nothing and saves nothing; it only remembers what it is set to. Hold it by `shared_ptr`.
class NullAudioManager : public IAudioManager, public std::enable_shared_from_this<NullAudioManager> {
public:
    static void Describe(Engine::TypeBuilder<NullAudioManager>& type) { type.Base<IAudioManager>(); }

    Engine::Task<> Initialize() override { return {}; }
    bool IsMuted() const override { return _isMuted; }
    void SetMuted(bool muted) override { _isMuted = muted; }
    bool IsMusicEnabled() const override { return _isMusicEnabled; }
    void SetMusicEnabled(bool enabled) override { _isMusicEnabled = enabled; }
    bool IsSoundEnabled() const override { return _isSoundEnabled; }
    void SetSoundEnabled(bool enabled) override { _isSoundEnabled = enabled; }
    float MusicVolume() const override { return _musicVolume; }
    void SetMusicVolume(float volume) override { _musicVolume = volume; }
    float SoundVolume() const override { return _soundVolume; }
    void SetSoundVolume(float volume) override { _soundVolume = volume; }
    void PlayMusic(std::optional<AudioId>, float) override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void StopMusic() override {}
    void PlaySound(AudioId, float) override {}
    // Everyone shares this one object and its settings. `shared_from_this` throws when no
    // `shared_ptr` holds it.
    std::shared_ptr<IAudioManager> ToManaged(Engine::Ref<IAudioPlayer>) override { return shared_from_this(); }
    // Has to leave the object usable, since a caller disposing what `ToManaged` returned disposes
    // this very object.
    void Dispose() override {}

private:
    bool _isMuted = false;
    // Music and sound read as off, with volumes of zero, until something sets them.
    bool _isMusicEnabled = false;
    bool _isSoundEnabled = false;
    float _musicVolume = 0;  ///< 0 to 1.
    float _soundVolume = 0;  ///< 0 to 1.
};

}  // namespace Zorvane
