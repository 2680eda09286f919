/*
 * Keeps the list of sounding voices and ties them to an audio device that may be absent, still
 * opening or closing. Voices exist without a device too: their elapsed time then decides when they
 * end. A pending device is picked up at the end of a frame or when a sound starts. Playbacks are
 * always dropped before their device goes.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <chrono>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

constexpr std::size_t HistoryLimit = 256;

}  // namespace

float AudioMixer::Voice::Volume() const {
    const float volume = source && !source->IsMuted() ? source->Volume() * volumeScale : 0;
    // Limits the result to 0 to 1: a source at 0.8 with a scale of 1.5 gives 1.2, and so 1.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

bool AudioMixer::Voice::IsFinished() const {
    // A voice without its source is over, even a looping one. Otherwise a loop never ends by
    // itself.
    return !source || (!loop && (playback ? playback->IsFinished() : elapsed >= length));
}

void AudioMixer::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (_opening) {
        // Waits for the pending opening to finish, then drops that device at once.
        AudioDevice::Take(std::exchange(_opening, std::nullopt)->get());
    }
    for (Voice& voice : _voices) {
        voice.playback.reset();
    }
    _closingDevice.reset();  // Before another opens.
    _device = std::move(device);
    for (Voice& voice : _voices) {
        // Only loops are started on the new device. Other voices run out silently by their elapsed
        // time, as playing them now would start them anew.
        if (voice.loop) {
            Connect(voice);
        }
    }
    Refresh();
}

void AudioMixer::SetDevice(std::future<AudioDevice::Opened> opening) {
    SetDevice(nullptr);
    _opening = std::move(opening);
    TakeOpened();
}

void AudioMixer::TakeOpened() {
    if (_opening && _opening->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // Clears _opening first, or SetDevice would find it still set and wait on it.
        std::future<AudioDevice::Opened> opened = std::move(*std::exchange(_opening, std::nullopt));
        SetDevice(AudioDevice::Take(opened.get()));
    }
}

void AudioMixer::CloseDevice() {
    if (_opening) {
        _device = AudioDevice::Take(std::exchange(_opening, std::nullopt)->get());  // Only to close it.
    }
    for (Voice& voice : _voices) {
        voice.playback.reset();
    }
    if (_device) {
        _device->BeginClosing();
        _closingDevice = std::move(_device);
    }
}

void AudioMixer::OnPhase(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame) {
        return;
    }
    TakeOpened();
    if (Application::Current().IsPaused()) {
        return;
    }
    for (Voice& voice : _voices) {
        // Counted also while a device plays the voice, so the time is right if the device is taken
        // away.
        voice.elapsed += voice.paused ? 0 : Time::UnscaledDelta();
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.IsFinished(); });
}

void AudioMixer::OnApplicationPause(bool) {
    Refresh();
}

void AudioMixer::Start(Voice voice) {
    TakeOpened();
    // Throws for a clip of another format, before the history or the voice list has changed.
    voice.length = voice.clip->Length();
    _history.push_back({voice.clip->Name(), voice.Volume(), voice.loop});
    if (_history.size() > HistoryLimit) {
        _history.pop_front();
    }
    Connect(_voices.emplace_back(std::move(voice)));
    Refresh();
}

void AudioMixer::Connect(Voice& voice) {
    if (_device) {
        voice.playback = _device->Play(*voice.clip, voice.Volume(), voice.loop);
    }
}

void AudioMixer::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : _voices) {
        if (voice.source == &source) {
            voice.paused = paused;
        }
    }
    Refresh();
}

void AudioMixer::Refresh() {
    for (const Voice& voice : _voices) {
        if (voice.playback) {
            voice.playback->SetVolume(voice.Volume());
            voice.playback->SetPaused(voice.paused || Application::Current().IsPaused());
        }
    }
}

}  // namespace Engine
