/*
 * Turns ids into clips playing on the music player, the sound player or a player lent by a caller.
 * `Start` loads the saved settings, creates the two players and fills `_clips`. Each request then
 * passes through `FollowRedirections`, which settles the final id and volume, and `Play`, which
 * checks the lock, plays the clip and sets a new lock. Changed settings are saved first and then
 * pushed to the players by `UpdatePlayers`.
 */
#include "Runtime/Manager/Audio/AudioManager.h"

#include <set>
#include <stdexcept>

#include "Engine/Core/Time.h"
#include "Runtime/Manager/Audio/ManagedAudioManager.h"

using namespace Engine;

namespace Zorvane {
namespace {

AudioPlayer& CreatePlayer() {
    SceneObject& player = Instantiate(Resources::LoadTemplate("ZV/Prefabs/Auxiliary/AudioPlayer"));
    player.KeepAcrossScenes();
    return player.RequireComponent<AudioPlayer>();
}

}  // namespace

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
    type.Base<IAudioManager>();
}

void AudioManager::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("music_enabled", &Data::isMusicEnabled)
        .Field("sound_enabled", &Data::isSoundEnabled)
        .Field("music_volume", &Data::musicVolume)
        .Field("sound_volume", &Data::soundVolume);
}

// The task is kept, so repeated calls share one start and never create a second pair of players.
Task<> AudioManager::Initialize() {
    if (!_initializer) {
        _initializer = Start();
    }
    return *_initializer;
}

Task<> AudioManager::Start() {
    co_await _dataManager->Initialize();
    _musicPlayer = CreatePlayer();
    _musicPlayer->SetLoop(true);
    _soundPlayer = CreatePlayer();
    _isMuted = false;
    // These values are for a player with nothing saved yet. They differ from the defaults of
    // `Data`, which have everything off until this line has run.
    _data = _dataManager->Load(
        _dataKey, Data{.isMusicEnabled = true, .isSoundEnabled = true, .musicVolume = 1, .soundVolume = 1});
    UpdatePlayers();

    std::vector<Task<>> loads;
    for (const auto& [id, info] : _infos) {
        loads.push_back(LoadClip(id));
    }
    co_await WhenAll(std::move(loads));
}

Task<> AudioManager::LoadClip(AudioId id) {
    // An entry that only redirects yields null and gets no place in `_clips`.
    if (auto clip = co_await InfoOf(id).Load()) {
        _clips.emplace(id, std::move(clip));
    }
}

void AudioManager::SetMuted(bool muted) {
    _isMuted = muted;
    UpdatePlayers();
}

void AudioManager::SetMusicEnabled(bool enabled) {
    // `exchange` stores the new value and returns the old one, so setting the same value again
    // neither saves nor touches the players.
    if (std::exchange(_data.isMusicEnabled, enabled) != enabled) {
        OnSettingChanged();
    }
}

void AudioManager::SetSoundEnabled(bool enabled) {
    if (std::exchange(_data.isSoundEnabled, enabled) != enabled) {
        OnSettingChanged();
    }
}

void AudioManager::SetMusicVolume(float volume) {
    if (!Math::Approximately(_data.musicVolume, volume)) {
        _data.musicVolume = volume;
        OnSettingChanged();
    }
}

void AudioManager::SetSoundVolume(float volume) {
    if (!Math::Approximately(_data.soundVolume, volume)) {
        _data.soundVolume = volume;
        OnSettingChanged();
    }
}

void AudioManager::OnSettingChanged() {
    _dataManager->Set(_dataKey, _data);
    UpdatePlayers();
}

// It may run before `Start` and after `Dispose`, when the two players are null, so each is tested.
void AudioManager::UpdatePlayers() {
    if (_musicPlayer) {
        _musicPlayer->SetMuted(!_data.isMusicEnabled || _isMuted);
        _musicPlayer->SetVolume(_data.musicVolume);
    }
    if (_soundPlayer) {
        UpdateSoundPlayer(*_soundPlayer);
    }
    // Lent players can go away before their proxies are disposed. Their empty references must be
    // dropped before the loop below follows them.
    std::erase_if(_managedPlayers, [](const auto& player) { return !player; });
    for (const auto& player : _managedPlayers) {
        UpdateSoundPlayer(*player);
    }
}

void AudioManager::UpdateSoundPlayer(IAudioPlayer& player) const {
    player.SetMuted(!_data.isSoundEnabled || _isMuted);
    player.SetVolume(_data.soundVolume);
    // Muting lets running sounds go on unheard, so they can be heard again afterwards; switching
    // sound off ends them.
    if (!_data.isSoundEnabled) {
        player.Stop();
    }
}

void AudioManager::PlayMusic(std::optional<AudioId> id, float volume) {
    if (!_musicPlayer || !(id || _music)) {
        return;
    }
    const Choice choice = FollowRedirections(id ? *id : *_music, volume);
    // What is remembered is the id at the end of the redirections. A later call without an id
    // therefore goes on with the piece that was drawn, instead of drawing another from a random
    // entry.
    _music = choice.id;
    Play(choice, *_musicPlayer, &IAudioPlayer::PlayMusic);
}

void AudioManager::PauseMusic() {
    if (_musicPlayer) {
        _musicPlayer->Pause();
    }
}

void AudioManager::ResumeMusic() {
    if (_musicPlayer) {
        _musicPlayer->Resume();
    }
}

void AudioManager::StopMusic() {
    if (_musicPlayer) {
        _musicPlayer->Stop();
    }
}

void AudioManager::PlaySound(AudioId id, float volume) {
    PlaySoundOn(_soundPlayer, id, volume);
}

void AudioManager::PlaySoundOn(const Ref<IAudioPlayer>& player, AudioId id, float volume) {
    if (player) {
        Play(FollowRedirections(id, volume), *player, &IAudioPlayer::PlaySound);
    }
}

const IAudioInfo& AudioManager::InfoOf(AudioId id) const {
    const auto found = _infos.find(id);
    if (found == _infos.end()) {
        throw std::out_of_range("The audio configuration has no entry for " + id.ToString());
    }
    return *found->second;
}

bool AudioManager::IsLocked(AudioId id) const {
    const auto found = _lockers.find(id);
    return found != _lockers.end() && Time::Now() < found->second;
}

// Multiplies the volumes along the way: a request at 0.5 for a random entry of volume 0.8 that
// draws an id of volume 0.5 ends at 0.2. The walk stops at an id that is locked or names no other.
// Meeting an id twice ends the loop, and the throw below reports the circle.
AudioManager::Choice AudioManager::FollowRedirections(AudioId id, float volume) const {
    for (std::set<AudioId> passed; passed.insert(id).second;) {
        const IAudioInfo& info = InfoOf(id);
        volume *= info.Volume();
        const std::optional<AudioId> next = IsLocked(id) ? std::nullopt : info.GenerateId();
        if (!next) {
            return {id, volume};
        }
        id = *next;
    }
    throw std::logic_error("The audio configuration redirects " + id.ToString() + " back to itself");
}

void AudioManager::Play(const Choice& choice, IAudioPlayer& player, PlayClip play) {
    // This comes before the search for the clip, because a walk that stopped at a locked id may
    // have ended on one without a clip.
    if (IsLocked(choice.id)) {
        return;
    }
    const auto clip = _clips.find(choice.id);
    if (clip == _clips.end()) {
        throw std::out_of_range("The audio configuration has no clip for " + choice.id.ToString());
    }
    (player.*play)(clip->second, choice.volume);
    // An expired lock stays in the map, so it has to be overwritten; `emplace` would keep the old
    // time. With a duration of 0.5, an id played at 10.0 is dropped until 10.5 and plays again at
    // exactly 10.5. A duration of 0 never blocks.
    _lockers.insert_or_assign(choice.id, Time::Now() + InfoOf(choice.id).LockDuration());
}

// The player must not be null. It takes on the current settings at once, not just at the next
// change. The lambdas hold a plain `this`, which stays valid because the proxy also holds the
// shared pointer to this manager.
std::shared_ptr<IAudioManager> AudioManager::ToManaged(Ref<IAudioPlayer> audioPlayer) {
    UpdateSoundPlayer(*audioPlayer);
    _managedPlayers.push_back(audioPlayer);
    return std::make_shared<Internal::ManagedAudioManager>(
        shared_from_this(), [this, audioPlayer](AudioId id, float volume) { PlaySoundOn(audioPlayer, id, volume); },
        [this, audioPlayer] { std::erase(_managedPlayers, audioPlayer); });
}

void AudioManager::Dispose() {
    // Each reference is cleared before its object is destroyed, so a second call finds nothing to
    // do and later requests see no player. Lent players are left to their callers.
    for (Ref<AudioPlayer>* player : {&_musicPlayer, &_soundPlayer}) {
        if (const auto disposed = std::exchange(*player, nullptr)) {
            disposed->Owner().Destroy();
        }
    }
}

}  // namespace Zorvane
