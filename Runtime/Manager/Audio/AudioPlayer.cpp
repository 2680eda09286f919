/*
 * Keeps mute, loop and volume in its own fields and writes them to the audio source together
 * through `Apply`. Music takes over the source's clip, while sounds are played as one-shots and
 * leave that clip alone.
 */
#include "Runtime/Manager/Audio/AudioPlayer.h"

using namespace Engine;

namespace Zorvane {

void AudioPlayer::Describe(TypeBuilder<AudioPlayer>& type) {
    type.Base<Component, IAudioPlayer>()
        .Field("_audioSource", &AudioPlayer::_audioSource)
        .Field("_isMuted", &AudioPlayer::_isMuted)
        .Field("_isLoop", &AudioPlayer::_isLoop)
        .Field("_volume", &AudioPlayer::_volume);
}

void AudioPlayer::SetMuted(bool muted) {
    _isMuted = muted;
    Apply();
}

void AudioPlayer::SetLoop(bool loop) {
    _isLoop = loop;
    Apply();
}

void AudioPlayer::SetVolume(float volume) {
    _volume = volume;
    Apply();
}

void AudioPlayer::PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) {
    _musicVolume = volume;
    Apply();
    // Restarting the same clip would make it jump back to its beginning.
    if (clip != _audioSource->Clip() || !_audioSource->IsPlaying()) {
        _audioSource->SetClip(clip);
        _audioSource->Play();
    }
}

void AudioPlayer::PlaySound(const std::shared_ptr<AudioClip>& clip, float volume) {
    _audioSource->PlayOneShot(clip, volume);
}

void AudioPlayer::Apply() {
    _audioSource->SetMuted(_isMuted);
    _audioSource->SetLoop(_isLoop);
    // The setting and the volume of the current music stay separate, so either can change alone:
    // 0.5 and 0.8 give 0.4.
    _audioSource->SetVolume(_musicVolume * _volume);
}

}  // namespace Zorvane
