/*
 * Finds the clip behind an audio entry, or another id to play instead. An entry with a path loads
 * from the resources, while a random one has no clip and only draws from its list.
 */
#include "Runtime/Manager/Audio/AudioInfo.h"

#include <stdexcept>

#include "Engine/Content/Codec.h"
#include "Engine/Core/Random.h"

using namespace Engine;

namespace Zorvane {

Task<std::shared_ptr<AudioClip>> AudioInfo::Load() const {
    if (!Resources::Exists(_path)) {
        throw std::invalid_argument("Could not load " + _path);
    }
    co_return Resources::Load<AudioClip>(_path);
}

RandomAudioInfo::RandomAudioInfo(std::vector<AudioId> ids, float volume, float lockDuration)
    : _ids(std::move(ids)), _volume(volume), _lockDuration(lockDuration) {
    // `GenerateId` indexes the list unchecked and relies on this.
    if (_ids.empty()) {
        throw std::invalid_argument("A random audio entry needs at least one id");
    }
}

std::optional<AudioId> RandomAudioInfo::GenerateId() const {
    // The upper bound has to be exclusive: three ids give indices 0 to 2.
    return _ids[Random::Range(0, static_cast<int>(_ids.size()))];
}

void ScriptableAudioInfo::Describe(TypeBuilder<ScriptableAudioInfo>& type) {
    type.Base<Asset, IAudioInfo>()
        .Field("_audioClip", &ScriptableAudioInfo::_clip)
        .Field("_volume", &ScriptableAudioInfo::_volume)
        .Field("_lockDuration", &ScriptableAudioInfo::_lockDuration);
}

}  // namespace Zorvane
