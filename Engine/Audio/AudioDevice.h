#pragma once

#include <memory>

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

    /// The system's sound card; null, with a warning in the log, when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault();

    virtual ~AudioDevice() = default;

    /// Null when the clip cannot be played now.
    virtual std::unique_ptr<Playback> Play(const AudioClip& clip, float volume, bool loop) = 0;

    /// Starts shutting down, once nothing plays, so that destroying it later takes less time. Nothing more is played.
    virtual void BeginClosing() {}
};

}  // namespace Engine
