#pragma once

#include "Runtime/Manager/Audio/AudioInfo.h"
#include "Runtime/Manager/Audio/ScriptableAudioManagerConfig.h"

namespace Zorvane::Internal {

/// Gives each value of the enumeration "_idType" a clip, a volume and a lock duration. Once loaded it has exactly one
/// entry for each value: the last one written for it, or else one without a clip.
class ScriptableAudioManagerConfigImpl final : public ScriptableAudioManagerConfig, public IAudioManagerConfig {
public:
    /// One row. A file gives its id by name, as "_id", or by number, as "_idInt".
    class AudioEntry final : public SerializedAudioInfo {
    public:
        static void Describe(Engine::TypeBuilder<AudioEntry>& type);

        explicit AudioEntry(int id = 0) : _idInt(id) {}

        int Number() const { return _idInt; }

        /// Turns a name into its number. A name that the enumeration lacks is an error.
        void Migrate(const AudioIdType& idType);

    private:
        std::string _id;
        int _idInt;  ///< The value of `_id` in the id type's enumeration.
    };

    static void Describe(Engine::TypeBuilder<ScriptableAudioManagerConfigImpl>& type);

    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
    std::string DataKey() const override { return _dataKey; }
    AudioInfos Infos() const override;

private:
    void OnEnabled() override;

    std::string _dataKey = "audio";
    std::string _idType;  ///< A name given to `AudioIdType::Register`. With any other there are no entries.
    std::vector<AudioEntry> _entries;
};

}  // namespace Zorvane::Internal
