#pragma once

#include <future>
#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

/// What makes clips audible.
class AudioDevice {
public:
    /// One clip on its way out. It falls silent when destroyed, which must be before its device is.
    class Playback {
    public:
        virtual ~Playback() = default;

        virtual void SetVolume(float volume) = 0;
        virtual void SetPaused(bool paused) = 0;
        virtual bool IsFinished() const = 0;
    };

    /// What opening a device came to: the device, or why there is none.
    struct Opened {
        std::unique_ptr<AudioDevice> device;
        std::string failure;
    };

    /// The system's sound card; null, with a warning in the log, when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// Opens the system's sound card on another thread: that can take as long as the rest of the game's start.
    static std::future<Opened> OpenDefaultAhead();
    /// The device, with a warning in the log if there is none.
    static std::unique_ptr<AudioDevice> Take(Opened opened);

    virtual ~AudioDevice() = default;

    /// Null when the clip cannot be played now.
    virtual std::unique_ptr<Playback> Play(const AudioClip& clip, float volume, bool loop) = 0;

    /// Starts shutting down, once nothing plays, so that destroying it later takes less time. Nothing more is played.
    virtual void BeginClosing() {}
};

}  // namespace Engine
