#include <cstdlib>

#include "Engine/Audio/AudioMixer.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class AudioTest : public EngineTest {
protected:
    static void UseDriver(const char* name) {
        setenv("SDL_AUDIODRIVER", name, 1);
        AudioMixer::Current().SetDevice(AudioDevice::OpenDefault());
        unsetenv("SDL_AUDIODRIVER");
    }

    AudioSource& source = Spawn(R"({"AudioSource": {"volume": 0.5}})").RequireComponent<AudioSource>();
    std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>("Audio/Sounds/tick-tack.ogg");
};

TEST_F(AudioTest, WithoutASoundCardAOneShotLastsItsLengthNotCountingPauses) {
    UseDriver("missing");
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(testing::HasSubstr("without sound")));
    EXPECT_NEAR(clip->Length(), 2.6f, 0.2f);

    source.PlayOneShot(clip, 0.5f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Advance(5);
    source.Resume();
    Advance(clip->Length() - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(AudioMixer::Current().History(), ElementsAre(FieldsAre("tick-tack", 0.25f, false)));
}

TEST_F(AudioTest, ALoopPlaysMutedOrNotUntilItsSourceIsSwitchedOff) {
    source.SetClip(clip);
    source.SetLoop(true);
    source.SetMuted(true);
    source.Play();
    Advance(10);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(AudioMixer::Current().History(), ElementsAre(FieldsAre("tick-tack", 0, true)));
}

TEST_F(AudioTest, ADeviceTakesLoopsAndMoreSoundsThanItHasChannels) {
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    UseDriver("dummy");
    source.Play();
    for (int count = 0; count < 40; ++count) {
        source.PlayOneShot(clip);
    }
    Step();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(Logged(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(AudioTest, AFileThatIsNoSoundIsNamed) {
    WriteResource("broken.ogg", "OggS");
    EXPECT_THAT([&] { source.PlayOneShot(Resources::Load<AudioClip>("broken.ogg")); }, ThrowsWith("broken.ogg"));
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
