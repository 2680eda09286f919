/*
 * Holds together what playback needs: the saved settings, the entries of the configuration, the
 * clips loaded from them and the time until which each id is locked. The public setters change the
 * settings and the play methods read the rest, while the private helpers split a request into
 * choosing an id and playing it. Locks are kept by id and not by player, so a sound played through
 * a proxy also holds back the same sound on the shared player.
 */
#pragma once

#include "Runtime/Manager/Audio/AudioPlayer.h"
#include "Runtime/Manager/Audio/IAudioInfo.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Data/IDataManager.h"

namespace Zorvane {

/// Plays on two players that outlive scene loads. Before it has started and after `Dispose`, it plays nothing.
/// Hold it by `shared_ptr`.
class AudioManager final : public IAudioManager, public std::enable_shared_from_this<AudioManager> {
public:
    static void Describe(Engine::TypeBuilder<AudioManager>& type);

    // The configuration is read here only and need not outlive the call; the entries are kept
    // through shared pointers.
    AudioManager(std::shared_ptr<IDataManager> dataManager, const IAudioManagerConfig& config)
        : AudioManager(std::move(dataManager), config.DataKey(), config.Infos()) {}
    AudioManager(std::shared_ptr<IDataManager> dataManager, std::string dataKey, AudioInfos infos)
        : _dataManager(std::move(dataManager)), _dataKey(std::move(dataKey)), _infos(std::move(infos)) {}

    Engine::Task<> Initialize() override;
    bool IsMuted() const override { return _isMuted; }
    void SetMuted(bool muted) override;
    bool IsMusicEnabled() const override { return _data.isMusicEnabled; }
    void SetMusicEnabled(bool enabled) override;
    bool IsSoundEnabled() const override { return _data.isSoundEnabled; }
    void SetSoundEnabled(bool enabled) override;
    float MusicVolume() const override { return _data.musicVolume; }
    void SetMusicVolume(float volume) override;
    float SoundVolume() const override { return _data.soundVolume; }
    void SetSoundVolume(float volume) override;
    void PlayMusic(std::optional<AudioId> id, float volume) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;
    void PlaySound(AudioId id, float volume) override;
    std::shared_ptr<IAudioManager> ToManaged(Engine::Ref<IAudioPlayer> audioPlayer) override;
    void Dispose() override;

private:
    // The part that is saved. Muting is kept outside it, in `_isMuted`, and so never reaches the
    // data manager.
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        bool isMusicEnabled = false;
        bool isSoundEnabled = false;
        float musicVolume = 0;  ///< 0 to 1.
        float soundVolume = 0;  ///< 0 to 1.
    };

    /// An id with a clip, or one that is locked, and the volume gathered on the way to it.
    struct Choice {
        AudioId id;
        float volume;  ///< A factor, 0 to 1.
    };

    using PlayClip = void (IAudioPlayer::*)(const std::shared_ptr<Engine::AudioClip>&, float);

    Engine::Task<> Start();
    Engine::Task<> LoadClip(AudioId id);
    void OnSettingChanged();
    void UpdatePlayers();
    void UpdateSoundPlayer(IAudioPlayer& player) const;

    // Throws when the configuration has no entry for the id.
    const IAudioInfo& InfoOf(AudioId id) const;
    bool IsLocked(AudioId id) const;
    // Changes nothing, but can give a different answer each time, since a random entry draws anew.
    Choice FollowRedirections(AudioId id, float volume) const;
    // `play` selects music or one-shot playback, so both share the same handling of locks and
    // clips.
    void Play(const Choice& choice, IAudioPlayer& player, PlayClip play);
    void PlaySoundOn(const Engine::Ref<IAudioPlayer>& player, AudioId id, float volume);

    std::shared_ptr<IDataManager> _dataManager;
    std::string _dataKey;
    AudioInfos _infos;
    // Filled during the start. An id whose entry loads no clip is absent.
    std::map<AudioId, std::shared_ptr<Engine::AudioClip>> _clips;
    std::map<AudioId, double> _lockers;  ///< The game time from which each id may play again, on any player.
    std::optional<Engine::Task<>> _initializer;
    // Null until `Start` creates it and again after `Dispose`; the same holds for `_soundPlayer`.
    Engine::Ref<AudioPlayer> _musicPlayer;
    Engine::Ref<AudioPlayer> _soundPlayer;
    // Players lent through `ToManaged`, listed so that changed settings reach them. They are not
    // destroyed from here.
    std::vector<Engine::Ref<IAudioPlayer>> _managedPlayers;
    Data _data;
    bool _isMuted = false;
    // Empty until music is first requested; `PlayMusic` without an id does nothing until then.
    std::optional<AudioId> _music;
};

}  // namespace Zorvane
