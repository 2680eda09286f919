/*
 * Checks vibration, build information, the advertising identifier and the mail link against a
 * simulated device and real files. Tests set up Device::Current() first and then either build a
 * PlatformManager directly or start the shell and go through its services. Restart comes between
 * cases that need a fresh device.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "Engine/Core/ScopeExit.h"
#include "Engine/UI/Text.h"
#include "Platform/Device/Device.h"
#include "Tests/Support/Runtime/ShellTest.h"

using namespace Engine;
using namespace Zorvane;
using Platform::Device;
using Pulse = Platform::Vibrator::Pulse;

namespace {

using PlatformManagerTest = ShellTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(PlatformManagerTest, TheAmplitudeIsFittedToTheDevice) {
    const struct {
        int apiLevel;
        bool hasAmplitudeControl;
        int requested;
        // No value stands for a pulse sent without an amplitude, as at API level 25. From 26 on,
        // -1 and 300 become 255, 0 is raised to 1, and a device without amplitude control gets 255
        // whatever was asked.
        std::optional<int> expected;
    } cases[] = {{34, true, -1, 255}, {34, true, 300, 255}, {34, true, 80, 80},
                 {26, true, 0, 1},    {34, false, 80, 255}, {25, true, 80, {}}};
    for (const auto& test : cases) {
        Restart();
        Device::Current().apiLevel = test.apiLevel;
        Device::Current().vibrator->hasAmplitudeControl = test.hasAmplitudeControl;
        PlatformManager().Vibrate(0.1f, test.requested);
        // The 0.1 seconds arrive as 100 milliseconds. The pointer difference prints the row number
        // of a failing case, which works because the loop variable is a reference into the array.
        EXPECT_EQ(Device::Current().vibrator->lastPulse, (Pulse{100, test.expected})) << &test - cases;
    }
    Device::Current().vibrator.reset();
    EXPECT_NO_THROW(PlatformManager().Vibrate(0.1f, -1));
}

TEST_F(PlatformManagerTest, TheVibrationSwitchKeepsTheMotorStillAndSurvivesARestart) {
    StartShell();
    Service<IVibrationManager>().Vibrate(0.1f);
    EXPECT_EQ(Device::Current().vibrator->pulseCount, 1);
    Service<IVibrationManager>().SetVibrationEnabled(false);

    Restart();
    StartShell();
    Service<IVibrationManager>().Vibrate(0.1f);
    // Restart begins a new pulse count, so 0 means that the saved switch stopped this call; the
    // earlier pulse is not in it.
    EXPECT_EQ(Device::Current().vibrator->pulseCount, 0);
    EXPECT_EQ(Service<IDataManager>().GetText("vibration_data"), R"({"vibration_enabled":false})");
}

TEST_F(PlatformManagerTest, ItTellsTheVersionAndTheAdvertisingIdExceptInAnEditor) {
    Device::Current().versionName = "1.2.3";
    Device::Current().versionCode = 45;
    StartShell();
    EXPECT_EQ(Spawn(R"({"Text": {}, "BuildInfoView": {}})").RequireComponent<Text>().GetText(),
              "Version 1.2.3 Build 45");
    EXPECT_EQ(Service<IPlatformManager>().GetAdvertisingId(), std::nullopt);
    // The line break at the end of the file is not part of the identifier.
    WriteFile(DataPath() / "advertising-id.txt", "12-34\n");
    EXPECT_EQ(Service<IPlatformManager>().GetAdvertisingId(), "12-34");
    WriteFile(DataPath() / "advertising-id.txt", std::string(2000, '7'));
    EXPECT_EQ(Service<IPlatformManager>().GetAdvertisingId(), std::nullopt);
    // The file has to go first, because a link cannot be created over an existing path.
    std::filesystem::remove(DataPath() / "advertising-id.txt");
    std::filesystem::create_symlink("/dev/zero", DataPath() / "advertising-id.txt");
    EXPECT_EQ(Service<IPlatformManager>().GetAdvertisingId(), std::nullopt) << "a file without end is not read";
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre(HasSubstr("larger than 1024 bytes"), HasSubstr("not a plain file")));

    Device::Current().isEditor = true;
    EXPECT_EQ(PlatformManager().GetAdvertisingId(), std::nullopt);
    // In an editor the code is "-1" even though the device above reports 45.
    EXPECT_EQ(PlatformManager().GetVersionCode(), "-1");
}

TEST_F(PlatformManagerTest, AMailsFieldsReachTheDesktopEncodedAsOneArgument) {
    const TemporaryFolder folder;
    // Stands in for the desktop's opener and writes down the number of arguments it got and the
    // first of them, in a file next to itself.
    const auto handler = folder.Write("xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.heard\"\n");
    std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
    const char* const searchPath = std::getenv("PATH");
    // Copies the old path before setenv can invalidate the pointer, and puts it back however the
    // test ends.
    const ScopeExit restore([path = std::string(searchPath ? searchPath : "")] { setenv("PATH", path.c_str(), 1); });
    setenv("PATH", folder.Path().c_str(), 1);

    PlatformManager().SendMail("me@example.com?cc=you", "Q&A #1", "$(reboot)\né");
    const auto heard = [&] { return ReadFile(folder.Path() / "xdg-open.heard"); };
    // The opener runs as a process of its own, so its file appears later; the wait gives up after
    // about 30 seconds.
    for (int tries = 0; tries < 3000 && heard().empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The leading 1 shows a single argument. The "?" and "=" inside the address are encoded, so
    // they add no mail field, and the shell expression arrives as plain text.
    EXPECT_EQ(heard(), "1|mailto:me@example.com%3Fcc%3Dyou?subject=Q%26A%20%231&body=%24%28reboot%29%0A%C3%A9");
}

}  // namespace
