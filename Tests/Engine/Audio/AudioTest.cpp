/*
 * Tests what an audio source reports and what reaches the device when that device is absent,
 * silent, still opening or broken. Time is moved on by hand with Advance and Step, so a clip's end
 * can be checked without waiting or hearing it. The mixer's history tells what was asked for, and
 * ListeningDevice what was really passed on.
 */
#include <cstdlib>
#include <future>

#include "Engine/Audio/AudioMixer.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

/// Names the clips that it is asked to play.
class ListeningDevice final : public AudioDevice {
public:
    explicit ListeningDevice(std::vector<std::string>& heard) : _heard(heard) {}

    std::unique_ptr<Playback> Play(const AudioClip& clip, float, bool) override {
        struct Playing final : Playback {
            void SetVolume(float) override {}
            void SetPaused(bool) override {}
            // A sound that does not finish by itself keeps the mixer from taking the loop for
            // ended.
            bool IsFinished() const override { return false; }
        };
        _heard.push_back(clip.Name());
        return std::make_unique<Playing>();
    }

private:
    std::vector<std::string>& _heard;
};

class AudioTest : public EngineTest {
protected:
    // SDL reads the variable when it opens a device, so it is set just around that call and does
    // not affect later ones.
    static void UseDriver(const char* name) {
        setenv("SDL_AUDIODRIVER", name, 1);
        AudioMixer::Current().SetDevice(AudioDevice::OpenDefault());
        unsetenv("SDL_AUDIODRIVER");
    }

    AudioSource& source = Spawn(R"({"AudioSource": {"volume": 0.5}})").RequireComponent<AudioSource>();
    std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>("Audio/Sounds/tick-tack.ogg");
};

TEST_F(AudioTest, WithoutASoundCardAOneShotLastsItsLengthNotCountingPauses) {
    // No driver has this name, so opening fails with a warning and playback goes on by the clock
    // alone.
    UseDriver("missing");
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(testing::HasSubstr("without sound")));
    EXPECT_NEAR(clip->Length(), 2.6f, 0.2f);

    source.PlayOneShot(clip, 0.5f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Five seconds exceed the clip's 2.6, so the sound would be over if the pause counted. After
    // it, playing stops between 0.1 seconds before the end and 0.1 after.
    Advance(5);
    source.Resume();
    Advance(clip->Length() - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    // The source's volume of 0.5 times the 0.5 of the call gives 0.25.
    EXPECT_THAT(AudioMixer::Current().History(), ElementsAre(FieldsAre("tick-tack", 0.25f, false)));
}

TEST_F(AudioTest, ALoopPlaysMutedOrNotUntilItsSourceIsSwitchedOff) {
    source.SetClip(clip);
    source.SetLoop(true);
    source.SetMuted(true);
    source.Play();
    Advance(10);
    EXPECT_TRUE(source.IsPlaying());
    // Switching the owner off ends the loop, and Play on an inactive source does nothing: the
    // history still has its single entry, at volume 0 because the source is muted.
    source.Owner().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(AudioMixer::Current().History(), ElementsAre(FieldsAre("tick-tack", 0, true)));
}

TEST_F(AudioTest, ADeviceTakesLoopsAndMoreSoundsThanItHasChannels) {
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    // The device is exchanged while a loop is under way, and forty sounds are then piled on top.
    // Running out of channels must neither stop the loop nor log a warning.
    UseDriver("dummy");
    source.Play();
    for (int count = 0; count < 40; ++count) {
        source.PlayOneShot(clip);
    }
    Step();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(Logged(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(AudioTest, ADeviceStillOpeningPlaysTheLoopsUnderWayOnceOpen) {
    std::vector<std::string> heard;
    std::promise<AudioDevice::Opened> opening;
    AudioMixer::Current().SetDevice(nullptr);
    AudioMixer::Current().SetDevice(opening.get_future());
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    // This clip has the same name as the loop, so it is the number of names heard that shows
    // whether it was played late.
    source.PlayOneShot(Resources::Load<AudioClip>("Audio/Sounds/tick-tack.ogg"));
    Step(3);
    EXPECT_THAT(heard, testing::IsEmpty());

    opening.set_value({std::make_unique<ListeningDevice>(heard), {}});
    Step();
    EXPECT_THAT(heard, ElementsAre("tick-tack"));  // The loop, and not the sound that has been missed.
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, ADeviceThatFailsToOpenIsLoggedOnceItHas) {
    std::promise<AudioDevice::Opened> opening;
    AudioMixer::Current().SetDevice(opening.get_future());
    // While the promise is open, a step must neither wait for it nor report a failure.
    Step();
    EXPECT_THAT(Logged(LogLevel::Warning), testing::IsEmpty());
    opening.set_value({nullptr, "no card"});
    Step();
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(testing::HasSubstr("without sound: no card")));
}

TEST_F(AudioTest, AFileThatIsNoSoundIsNamed) {
    // These are the four letters an Ogg page starts with and nothing more, so the file looks right
    // at first but cannot be decoded.
    WriteResource("broken.ogg", "OggS");
    EXPECT_THAT([&] { source.PlayOneShot(Resources::Load<AudioClip>("broken.ogg")); }, ThrowsWith("broken.ogg"));
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
