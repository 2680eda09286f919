/*
 * Turns a source's calls into changes to the current mixer's list of voices, in which it finds its
 * own by their source. The source holds only settings, so whether it is playing is looked up in
 * that list each time. A setter stores its value before the mixer refreshes.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Audio/AudioMixer.h"

namespace Engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Base<Component>()
        .Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("loop", &AudioSource::_loop)
        .Field("muted", &AudioSource::_muted);
}

void AudioSource::SetVolume(float volume) {
    // A NaN fails the comparison and so becomes 0, as a negative does; 1.5 becomes 1.
    _volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    AudioMixer::Current().Refresh();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    AudioMixer::Current().Refresh();
}

void AudioSource::Play() {
    AudioMixer& mixer = AudioMixer::Current();
    // One-shots are spared, and the old voice goes even when the check below starts no new one.
    std::erase_if(mixer._voices, [this](const auto& voice) { return voice.source == this && !voice.oneShot; });
    if (_clip && IsActiveAndEnabled()) {
        mixer.Start({.source = this, .clip = _clip, .loop = _loop});
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (clip && IsActiveAndEnabled()) {
        AudioMixer::Current().Start({.source = this, .clip = clip, .volumeScale = volumeScale, .oneShot = true});
    }
}

void AudioSource::Pause() {
    AudioMixer::Current().SetPaused(*this, true);
}

void AudioSource::Resume() {
    AudioMixer::Current().SetPaused(*this, false);
}

void AudioSource::Stop() {
    std::erase_if(AudioMixer::Current()._voices, [this](const auto& voice) { return voice.source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(AudioMixer::Current()._voices,
                               [this](const auto& voice) { return voice.source == this && !voice.paused; });
}

}  // namespace Engine
