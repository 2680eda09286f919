#pragma once

#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/System.h"

namespace Engine {

/// Everything that the audio sources are playing. It is silent until it is given a device, as a window does:
///
///     AudioMixer::Current().SetDevice(AudioDevice::OpenDefaultAhead());
class AudioMixer : public System {
public:
    struct Played {
        std::string clip;  ///< The file's name without its extension.
        float volume;      ///< As heard at its start, 0 to 1: 0 on a muted source.
        bool loop;
    };

    static AudioMixer& Current() { return Shared<AudioMixer>(); }

    /// Null means silence. Loops that are under way start again on the new device. A device still opening is dropped
    /// once open.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    /// A device still opening, which plays from the first frame or sound that finds it open. Until then, sounds are
    /// silent; loops under way then start on it. Opening must start after any earlier device has closed.
    void SetDevice(std::future<AudioDevice::Opened> opening);

    /// The latest few hundred clips that were started, oldest first.
    const std::deque<Played>& History() const { return _history; }
    void ClearHistory() { _history.clear(); }

    void OnPhase(FramePhase phase) override;
    void OnApplicationPause(bool paused) override;
    /// Silences everything for good, and lets the device close while the rest of the engine ends.
    void CloseDevice();
    void OnQuit() override { CloseDevice(); }

private:
    friend class AudioSource;

    struct Voice {
        Ref<const AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;  ///< A factor on the source's volume.
        bool oneShot = false;
        bool loop = false;
        bool paused = false;
        float length = 0;   ///< Seconds of the clip.
        float elapsed = 0;  ///< Unscaled seconds, not counting pauses; ends a voice that no device is playing.
        std::unique_ptr<AudioDevice::Playback> playback;

        float Volume() const;
        bool IsFinished() const;
    };

    /// The device still opening, if it now is open.
    void TakeOpened();
    void Start(Voice voice);
    void Connect(Voice& voice);
    void SetPaused(const AudioSource& source, bool paused);
    /// Tells the device of the voices' volumes and pauses.
    void Refresh();

    std::optional<std::future<AudioDevice::Opened>> _opening;
    std::unique_ptr<AudioDevice> _device;
    std::unique_ptr<AudioDevice> _closingDevice;  ///< Plays nothing more.
    std::vector<Voice> _voices;
    std::deque<Played> _history;
};

}  // namespace Engine
