/*
 * Starts the shell with the game's audio configuration and plays the sound ids one by one,
 * checking the mixer's history for a single audible clip.
 */
#include "Assets/Scripts/GameTypes.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Audio/AudioMixer.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Tests/Support/Runtime/ShellTest.h"

using namespace Engine;
using namespace Zorvane;

namespace {

using GameAudioTest = ShellTest;

TEST_F(GameAudioTest, EveryIdButTheMarkersPlaysAClip) {
    RegisterGameTypes();
    StartShell({Resources::Load<ScriptableServiceConfig>("Config/Audio")});
    for (const auto& [name, value] : EnumMembers<Audio>()) {
        if (const Audio id{value}; id != Audio::NotSet && !name.starts_with('_')) {
            // Clearing first makes the count belong to this id alone. The ASSERT keeps front()
            // from being called on an empty history.
            AudioMixer::Current().ClearHistory();
            AudioManagerExtensions::PlaySound(Service<IAudioManager>(), id);
            ASSERT_EQ(AudioMixer::Current().History().size(), 1) << name;
            EXPECT_GT(AudioMixer::Current().History().front().volume, 0) << name;
        }
    }
}

}  // namespace
