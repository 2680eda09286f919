#pragma once

#include "Engine/Audio/AudioSource.h"

namespace Zorvane {

/// Something that plays clips.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsLoop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;

    /// Replaces the music. The clip that is playing already only takes the new volume.
    virtual void PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip, float volume) = 0;

    /// Plays the clip once, on top of whatever is playing.
    virtual void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float volume) = 0;

    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

/// Plays through one audio source.
class AudioPlayer final : public Engine::Component, public IAudioPlayer {
public:
    static void Describe(Engine::TypeBuilder<AudioPlayer>& type);

    bool IsMuted() const override { return _isMuted; }
    void SetMuted(bool muted) override;
    bool IsLoop() const override { return _isLoop; }
    void SetLoop(bool loop) override;
    float Volume() const override { return _volume; }
    void SetVolume(float volume) override;
    void PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip, float volume) override;
    void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float volume) override;
    void Pause() override { _audioSource->Pause(); }
    void Resume() override { _audioSource->Resume(); }
    void Stop() override { _audioSource->Stop(); }

private:
    void OnCreated() override { Apply(); }
    void Apply();

    Engine::Ref<Engine::AudioSource> _audioSource;
    bool _isMuted = false;
    bool _isLoop = false;
    float _volume = 1;       ///< 0 to 1.
    float _musicVolume = 1;  ///< 0 to 1: that of the last `PlayMusic`.
};

}  // namespace Zorvane
