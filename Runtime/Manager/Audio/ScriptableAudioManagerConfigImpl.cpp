/*
 * Turns the entries written in an asset into the map of ids that `AudioManager` plays from.
 * `OnEnabled` first brings the list into line with the enumeration, giving one entry for each
 * member in the enumeration's order. `Infos` then pairs each entry's number with the enumeration
 * to form its id, and `CreateInitializer` passes the asset itself as the configuration.
 */
#include "Runtime/Manager/Audio/ScriptableAudioManagerConfigImpl.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Runtime/Core/MakeInitializer.h"
#include "Runtime/Manager/Audio/AudioManager.h"

using namespace Engine;

namespace Zorvane::Internal {

void ScriptableAudioManagerConfigImpl::AudioEntry::Describe(TypeBuilder<AudioEntry>& type) {
    type.Field("_id", &AudioEntry::_id)
        .Field("_idInt", &AudioEntry::_idInt)
        .Field("_clip", &AudioEntry::_clip)
        .Field("_volume", &AudioEntry::_volume)
        .Field("_lockDuration", &AudioEntry::_lockDuration);
}

// Replaces an entry's name by its number. The name is cleared afterwards, so a second run leaves
// the entry as it is.
void ScriptableAudioManagerConfigImpl::AudioEntry::Migrate(const AudioIdType& idType) {
    if (_id.empty()) {
        return;
    }
    const auto member = std::ranges::find(idType.members, _id, &EnumMember::name);
    if (member == idType.members.end()) {
        throw std::invalid_argument(fmt::format("{} has no member \"{}\"", idType.name, _id));
    }
    _idInt = member->value;
    _id.clear();
}

void ScriptableAudioManagerConfigImpl::Describe(TypeBuilder<ScriptableAudioManagerConfigImpl>& type) {
    type.Base<ScriptableAudioManagerConfig, IAudioManagerConfig>()
        .Field("_dataKey", &ScriptableAudioManagerConfigImpl::_dataKey)
        .Field("_idType", &ScriptableAudioManagerConfigImpl::_idType)
        .Field("_entries", &ScriptableAudioManagerConfigImpl::_entries);
}

ServiceTypes ScriptableAudioManagerConfigImpl::DependentServices() const {
    return TypesOf<IDataManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableAudioManagerConfigImpl::CreateInitializer(const Services& services) {
    return MakeInitializer<AudioManager>(services.at(0).As<IDataManager>(), *this);
}

AudioInfos ScriptableAudioManagerConfigImpl::Infos() const {
    AudioInfos infos;
    if (const AudioIdType* idType = AudioIdType::Find(_idType)) {
        for (const AudioEntry& entry : _entries) {
            // Each entry is copied, so the map does not point into `_entries`.
            infos.emplace(AudioId(*idType, entry.Number()), std::make_shared<AudioEntry>(entry));
        }
    }
    return infos;
}

void ScriptableAudioManagerConfigImpl::OnEnabled() {
    std::vector<AudioEntry> written = std::exchange(_entries, {});
    const AudioIdType* idType = AudioIdType::Find(_idType);
    if (!idType) {
        return;
    }
    std::map<int, AudioEntry> byNumber;
    for (AudioEntry& entry : written) {
        entry.Migrate(*idType);
        // When a number was written twice, the later entry wins.
        byNumber.insert_or_assign(entry.Number(), entry);
    }
    for (const EnumMember& member : idType->members) {
        // With members 0, 1 and 2 and written entries 2 and 7, the list becomes new entries for 0
        // and 1 and the written one for 2; 7 is dropped. `try_emplace` makes an entry only where
        // none was written.
        _entries.push_back(byNumber.try_emplace(member.value, member.value).first->second);
    }
}

}  // namespace Zorvane::Internal
