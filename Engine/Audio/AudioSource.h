#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays one clip of its own, and any number of one-shots on top. It plays only while it is enabled, and keeps its
/// state in the same way whether or not there is a sound device.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    bool IsLoop() const { return _loop; }
    /// These two count from the next `Play`.
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    void SetLoop(bool loop) { _loop = loop; }

    /// These two also change what is already playing. The volume is held to 0..1.
    void SetVolume(float volume);
    void SetMuted(bool muted);
    float Volume() const { return _volume; }
    bool IsMuted() const { return _muted; }

    /// Starts its own clip from the beginning. Without a clip, silence follows.
    void Play();
    /// A null clip plays nothing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    /// These act on everything that it is playing.
    void Pause();
    void Resume();
    void Stop();

    /// Whether anything of it is under way and not paused, muted or not.
    bool IsPlaying() const;

protected:
    void OnDisabled() override { Stop(); }

private:
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;  ///< 0 to 1.
    bool _loop = false;
    bool _muted = false;
};

}  // namespace Engine
