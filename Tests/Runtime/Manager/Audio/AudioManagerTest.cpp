/*
 * Checks the audio manager by the clips that the mixer has started, the state of the two audio
 * sources and the saved settings. The fixture builds a manager over a small table of sounds, and a
 * test may call Start again to have a new manager read the same data. Loudness is the product of
 * the factors involved.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Manager/Audio/AudioInfo.h"
#include "Runtime/Manager/Audio/AudioManager.h"
#include "Runtime/Manager/Data/JsonDataManager.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace Zorvane::AudioManagerExtensions;
using testing::ElementsAre;
using testing::IsEmpty;

enum class TestSound { Tune, Click, Pop, AnyTune, Ping, Pong };

namespace {

using enum TestSound;

// Has the same numeric value as TestSound::Tune, which shows that a lookup also depends on the
// enumeration.
enum class OtherSound { Tune };

class AudioManagerTest : public RuntimeTest {
protected:
    AudioManagerTest() { Start(); }

    void Start(AudioInfos infos = {}) {
        // AnyTune draws from a single id, so its result is certain. Ping and Pong draw each other
        // and form a loop. Pop has no entry here, which the tests for missing ones rely on.
        infos.insert({{Tune, std::make_shared<AudioInfo>("Audio/Music/menu-music.ogg", 0.5f, 0)},
                      {Click, std::make_shared<AudioInfo>("Audio/Sounds/click.ogg", 0.5f, 0.5f)},
                      {AnyTune, std::make_shared<RandomAudioInfo>(std::vector<AudioId>{Tune}, 0.5f, 9)},
                      {Ping, std::make_shared<RandomAudioInfo>(std::vector<AudioId>{Pong}, 1, 0)},
                      {Pong, std::make_shared<RandomAudioInfo>(std::vector<AudioId>{Ping}, 1, 0)}});
        audio = std::make_shared<AudioManager>(data, "audio", std::move(infos));
        Await(audio->Initialize());
    }

    /// The clips started since the last call, with their loudness.
    static std::vector<std::string> TakeStarted() {
        std::vector<std::string> started;
        for (const auto& played : AudioMixer::Current().History()) {
            started.push_back(fmt::format("{} {}{}", played.clip, played.volume, played.loop ? " looping" : ""));
        }
        AudioMixer::Current().ClearHistory();
        return started;
    }

    // The sources are told apart by their order in the scene, music first and sound second.
    static AudioSource& MusicSource() { return *Scene::FindComponents<AudioSource>().at(0); }
    static AudioSource& SoundSource() { return *Scene::FindComponents<AudioSource>().at(1); }

    std::shared_ptr<IDataManager> data = std::make_shared<JsonDataManager>();
    std::shared_ptr<IAudioManager> audio;
};

TEST_F(AudioManagerTest, MusicCarriesOnAcrossScenesAndRestartsOnlyOnceStopped) {
    PlayMusic(*audio);
    PlayMusic(*audio, AnyTune);
    WriteResource("Scenes/Empty.json", "{}");
    Await(Scene::Load("Empty"));
    audio->SetMusicVolume(0.5f);
    PlayMusic(*audio, Tune, 0.25f);
    // AnyTune's 0.5 times Tune's 0.5 gives 0.25. The later call for Tune finds that clip already
    // playing, so it starts nothing but does set the volume: 0.5 from the entry, 0.25 from the
    // call and 0.5 from the music volume make 0.0625.
    EXPECT_THAT(TakeStarted(), ElementsAre("menu-music 0.25 looping"));
    EXPECT_EQ(MusicSource().Volume(), 0.0625f);

    PlayMusic(*audio, AnyTune);
    audio->StopMusic();
    PlayMusic(*audio);  // The drawn id is replayed, without the volume of the entry that drew it.
    EXPECT_THAT(TakeStarted(), ElementsAre("menu-music 0.25 looping"));
}

TEST_F(AudioManagerTest, ALockedSoundIsDroppedOnEveryPlayerUntilItsLockIsOver) {
    auto& own = Spawn(R"({"include": "ZV/Prefabs/Auxiliary/AudioPlayer.json"})").RequireComponent<AudioPlayer>();
    const auto proxy = audio->ToManaged(own);
    audio->SetSoundVolume(0.5f);
    PlaySound(*audio, Click, 0.5f);
    // Click is locked for 0.5 seconds. At 0.4 both players drop it, since they share the lock; at
    // 0.6 it plays again. The loudness is 0.5 * 0.5 * 0.5 = 0.125 at first and 0.25 without the
    // factor in the call.
    Advance(0.4f);
    PlaySound(*audio, Click);
    PlaySound(*proxy, Click);
    EXPECT_THAT(TakeStarted(), ElementsAre("click 0.125"));

    Advance(0.2f);
    PlaySound(*proxy, Click);
    EXPECT_THAT(TakeStarted(), ElementsAre("click 0.25"));
    EXPECT_TRUE(own.RequireComponent<AudioSource>().IsPlaying());
    proxy->SetSoundEnabled(false);
    EXPECT_FALSE(own.RequireComponent<AudioSource>().IsPlaying());
    proxy->Dispose();
    // After Dispose the player no longer follows the manager's switches, so it stays muted.
    audio->SetSoundEnabled(true);
    EXPECT_TRUE(own.IsMuted());
}

TEST_F(AudioManagerTest, MutingIsNotSavedAndTheSwitchesAre) {
    PlayMusic(*audio, Tune);
    PlaySound(*audio, Tune);
    audio->SetMuted(true);
    EXPECT_TRUE(MusicSource().IsMuted() && SoundSource().IsMuted());
    audio->SetMuted(false);
    // Sound is enabled already, and setting the same value again writes no record.
    audio->SetSoundEnabled(true);
    EXPECT_FALSE(MusicSource().IsMuted() || SoundSource().IsMuted());
    EXPECT_THAT(data->GetText("audio"), IsEmpty());

    audio->SetMusicEnabled(false);
    audio->SetSoundEnabled(false);
    audio->SetMusicVolume(0.5f);
    // Disabled music plays on in silence, whereas disabled sounds are stopped.
    EXPECT_TRUE(MusicSource().IsPlaying() && MusicSource().IsMuted());
    EXPECT_FALSE(SoundSource().IsPlaying());
    Restart();
    Start();
    EXPECT_EQ(data->GetText("audio"),
              R"({"music_enabled":false,"sound_enabled":false,"music_volume":0.5,"sound_volume":1.0})");
    EXPECT_TRUE(MusicSource().IsMuted() && SoundSource().IsMuted());
}

TEST_F(AudioManagerTest, AMissingMemberReadsAsZeroAndABrokenRecordAsTheDefaults) {
    // The record exists but lacks the volume, which therefore reads as 0 and not as the default of
    // 1. Text that cannot be parsed brings back all defaults.
    data->SetText("audio", R"({"sound_enabled": true})");
    Start();
    EXPECT_EQ(audio->MusicVolume(), 0);
    data->SetText("audio", "{broken");
    Start();
    EXPECT_EQ(audio->MusicVolume(), 1);
}

TEST_F(AudioManagerTest, BrokenConfigurationIsAnError) {
    EXPECT_THAT([&] { PlaySound(*audio, Pop); }, ThrowsWith("no entry for TestSound.Pop"));
    EXPECT_THAT([&] { PlaySound(*audio, OtherSound::Tune); }, ThrowsWith("no entry"));
    EXPECT_THAT([&] { PlaySound(*audio, Ping); }, ThrowsWith("back to itself"));
    // A missing clip is noticed while the manager starts, before anything is played.
    EXPECT_THAT([&] { Start({{Pop, std::make_shared<AudioInfo>("Gone.ogg", 1, 0)}}); },
                ThrowsWith("Could not load Gone.ogg"));
}

TEST_F(AudioManagerTest, TheAssetKeepsOneEntryForEachValueOfItsEnumeration) {
    // The asset names its enumeration by text, so the type is registered before an asset is read.
    AudioIdType::Register<TestSound>();
    const auto asset = [&](std::string_view entries) {
        return Config(fmt::format(
            R"({{"$type": "ScriptableAudioManagerConfigImpl", "_idType": "TestSound, Game", "_entries": [{}]}})",
            entries));
    };
    // The first and third entries both mean Click, whose value is 1, and the last one wins with
    // 0.75. The value 99 belongs to no member and its entry is dropped. Pop is given no entry, yet
    // it fails with "no clip" instead of "no entry", so each member has one.
    StartServices({Config(R"({"$type": "ScriptableJsonDataManagerConfig"})"),
                   asset(R"({"_idInt": 1, "_volume": 0.1}, {"_idInt": 99, "_clip": "Audio/Sounds/pop.ogg"},
                            {"_id": "Click", "_clip": "Audio/Sounds/click.ogg", "_volume": 0.75})")});
    PlaySound(Service<IAudioManager>(), Click);
    EXPECT_THAT(TakeStarted(), ElementsAre("click 0.75"));
    EXPECT_THAT([] { PlaySound(Service<IAudioManager>(), Pop); }, ThrowsWith("no clip for TestSound.Pop"));
    EXPECT_THAT([] { PlaySound(Service<IAudioManager>(), TestSound{99}); }, ThrowsWith("no entry"));
    EXPECT_THAT([&] { asset(R"({"_id": "Clack"})"); }, ThrowsWith("no member \"Clack\""));
}

}  // namespace
