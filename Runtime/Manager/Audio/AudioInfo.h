#pragma once

#include "Runtime/Manager/Audio/IAudioInfo.h"

namespace Zorvane {

/// A clip by its resource path. Loading fails when it is missing.
class AudioInfo final : public IAudioInfo {
public:
    AudioInfo(std::string path, float volume, float lockDuration)
        : _path(std::move(path)), _volume(volume), _lockDuration(lockDuration) {}

    float Volume() const override { return _volume; }
    float LockDuration() const override { return _lockDuration; }
    Engine::Task<std::shared_ptr<Engine::AudioClip>> Load() const override;

private:
    std::string _path;
    float _volume;        ///< A factor, 0 to 1.
    float _lockDuration;  ///< Game seconds during which it is not played again.
};

/// Stands for one of several other ids, drawn each time. That id's own volume multiplies in, and its own lock applies.
class RandomAudioInfo final : public IAudioInfo {
public:
    /// It needs at least one id.
    RandomAudioInfo(std::vector<AudioId> ids, float volume, float lockDuration);

    float Volume() const override { return _volume; }
    float LockDuration() const override { return _lockDuration; }
    Engine::Task<std::shared_ptr<Engine::AudioClip>> Load() const override { co_return nullptr; }
    std::optional<AudioId> GenerateId() const override;

private:
    std::vector<AudioId> _ids;
    float _volume;        ///< A factor, 0 to 1.
    float _lockDuration;  ///< Game seconds during which it is not played again.
};

/// An entry as a content file writes it.
class SerializedAudioInfo : public IAudioInfo {
public:
    float Volume() const override { return _volume; }
    float LockDuration() const override { return _lockDuration; }
    Engine::Task<std::shared_ptr<Engine::AudioClip>> Load() const override { co_return _clip; }

protected:
    std::shared_ptr<Engine::AudioClip> _clip;
    float _volume = 1;        ///< A factor, 0 to 1.
    float _lockDuration = 0;  ///< Game seconds during which it is not played again.
};

/// An entry in a file of its own.
class ScriptableAudioInfo final : public Engine::Asset, public SerializedAudioInfo {
public:
    static void Describe(Engine::TypeBuilder<ScriptableAudioInfo>& type);
};

}  // namespace Zorvane
