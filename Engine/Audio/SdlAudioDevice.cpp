#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <thread>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 1;         ///< Every clip is mono, and is kept in the device's format.
constexpr int BufferSamples = 512;  ///< 12 ms; closing waits for two.
constexpr int ChannelCount = 32;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

int Level(float volume) {
    return Math::RoundToInt(volume * MIX_MAX_VOLUME);
}

/// A decoded clip on one of the mixer's channels, which it holds until it is destroyed.
class ChannelPlayback final : public AudioDevice::Playback {
public:
    ChannelPlayback(int channel, bool& taken) : _channel(channel), _taken(taken) { _taken = true; }
    ~ChannelPlayback() override {
        Mix_HaltChannel(_channel);
        _taken = false;
    }

    void SetVolume(float volume) override { Mix_Volume(_channel, Level(volume)); }
    void SetPaused(bool paused) override { paused ? Mix_Pause(_channel) : Mix_Resume(_channel); }
    bool IsFinished() const override { return Mix_Playing(_channel) == 0; }

private:
    int _channel;
    bool& _taken;
};

/// The one clip that the mixer can decode as it plays.
class StreamPlayback final : public AudioDevice::Playback {
public:
    StreamPlayback(Music music, bool& taken) : _music(std::move(music)), _taken(taken) { _taken = true; }
    ~StreamPlayback() override {
        Mix_HaltMusic();
        _taken = false;
    }

    void SetVolume(float volume) override { Mix_VolumeMusic(Level(volume)); }
    void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool IsFinished() const override { return Mix_PlayingMusic() == 0; }

private:
    Music _music;
    bool& _taken;
};

/// Streams a loop, which is music. Other clips are short, so it decodes them once and keeps them.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() { Mix_AllocateChannels(ChannelCount); }
    ~SdlAudioDevice() override {
        if (_closing.joinable()) {
            _closing.join();
        } else {
            _chunks.clear();
            Mix_CloseAudio();
        }
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Closing waits while the library's thread drains two buffers; another thread does the waiting. The
    /// library's audio itself is shut down by the destructor, on the main thread, as SDL wants.
    void BeginClosing() override {
        if (!_closing.joinable()) {
            _chunks.clear();
            _closing = std::thread(&Mix_CloseAudio);
        }
    }

    std::unique_ptr<Playback> Play(const AudioClip& clip, float volume, bool loop) override {
        if (_closing.joinable()) {
            return nullptr;
        }
        return loop && !_streamTaken ? Stream(clip, volume) : PlayDecoded(clip, volume, loop);
    }

private:
    static std::nullptr_t Refuse(const AudioClip& clip) {
        Log::Warning("{} cannot be played: {}", clip.Path(), Mix_GetError());
        return nullptr;
    }

    std::unique_ptr<Playback> Stream(const AudioClip& clip, float volume) {
        Music music(Mix_LoadMUS(clip.Location().c_str()), &Mix_FreeMusic);
        Mix_VolumeMusic(Level(volume));
        if (!music || Mix_PlayMusic(music.get(), -1) != 0) {
            return Refuse(clip);
        }
        return std::make_unique<StreamPlayback>(std::move(music), _streamTaken);
    }

    std::unique_ptr<Playback> PlayDecoded(const AudioClip& clip, float volume, bool loop) {
        const auto taken = std::ranges::find(_channelTaken, false);
        if (taken == _channelTaken.end()) {
            return nullptr;  // Among so many sounds, nobody misses one.
        }
        Chunk& chunk = _chunks.try_emplace(clip.Location(), nullptr, &Mix_FreeChunk).first->second;
        if (!chunk) {
            chunk.reset(Mix_LoadWAV(clip.Location().c_str()));
        }
        const int channel = static_cast<int>(taken - _channelTaken.begin());
        Mix_Volume(channel, Level(volume));
        if (!chunk || Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0) < 0) {
            return Refuse(clip);
        }
        return std::make_unique<ChannelPlayback>(channel, *taken);
    }

    std::map<std::filesystem::path, Chunk> _chunks;
    std::array<bool, ChannelCount> _channelTaken{};
    bool _streamTaken = false;
    std::thread _closing;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    return Take(OpenDefaultAhead().get());
}

std::future<AudioDevice::Opened> AudioDevice::OpenDefaultAhead() {
    // Nothing here may log: the log is the main thread's.
    return std::async(std::launch::async, [] {
        Opened opened;
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (started && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Speakers, BufferSamples, nullptr, 0) == 0) {
            opened.device = std::make_unique<SdlAudioDevice>();
        } else {
            opened.failure = SDL_GetError();
            if (started) {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
        // What SDL keeps for each thread, such as its last error, is not freed for threads that it did not make.
        SDL_TLSCleanup();
        return opened;
    });
}

std::unique_ptr<AudioDevice> AudioDevice::Take(Opened opened) {
    if (!opened.device) {
        Log::Warning("The game runs without sound: {}", opened.failure);
    }
    return std::move(opened.device);
}

}  // namespace Engine
