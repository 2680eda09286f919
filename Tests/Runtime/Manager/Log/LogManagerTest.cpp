/*
 * Checks how log lines are formatted and where they end up, with the crash reporter's file and the
 * engine's own log as the two destinations. Lines logged before the crash reporter is ready are
 * held back and written in order once it is, or dropped if its start fails.
 */
#include "Runtime/Manager/Log/FirebaseLogManager.h"
#include "Tests/Runtime/Manager/Analytics/FirebaseTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

// A template with an involved return type and a lambda inside gives the compiler a long function
// name. The log line must still come down to plain "OnPressed".
template <class T>
struct Screen {
    const std::function<void(int)>* OnPressed(T) const {
        [this] { log.Log("inside"); }();
        return nullptr;
    }

    ILogManager& log;
};

class LogManagerTest : public FirebaseTest {
protected:
    std::string CrashLog() const { return ReadFile(DataPath() / "crash.log"); }
};

TEST_F(LogManagerTest, LinesWaitForTheCrashReporterAndKeepTheirOrder) {
    Sdk().check.delay = 2;
    Start({GameConfig("Log")});
    auto& log = Service<ILogManager>();
    log.Log("score=12", "OnClaimPressed", "UI/Dialog/Reward.cpp", 40);
    log.Log("", "OnClose", "Menu.cpp", 7);
    // Both lines are logged by now, yet the file is empty, since the delayed check has not
    // finished.
    EXPECT_EQ(CrashLog(), "");

    Advance(1.1f);
    Screen<int>{log}.OnPressed(0);
    Log::Guard([] { throw std::runtime_error("boom"); });
    // Folders are cut from the path, and the empty message of the second line leaves no trailing
    // colon.
    EXPECT_THAT(CrashLog(), MatchesRegex("Reward.cpp:40: OnClaimPressed: score=12\nMenu.cpp:7: OnClose\n"
                                         "LogManagerTest.cpp:[0-9]+: OnPressed: inside\nFATAL: boom\n"));
    TakeExceptions();
}

TEST_F(LogManagerTest, ABackendWhoseStartThrowsIsLoggedAndGetsNoLines) {
    struct Broken : IFirebaseInitializer {
        // Throws from the call itself, before any task exists, so the failure cannot arrive
        // through an awaited result.
        Task<bool> Initialize() override { throw std::runtime_error("broken"); }
    };
    const auto log = FirebaseLogManager::Builder{std::make_shared<Broken>()}.Build();
    log->Log("early");
    Await(log->Initialize(1));
    log->Log("late");
    EXPECT_THAT(TakeExceptions(), ElementsAre("broken"));
    EXPECT_EQ(CrashLog(), "");
}

TEST_F(LogManagerTest, TheEngineBackendAddsAStackTraceUnlessToldNotTo) {
    const auto written = [&](std::string_view json) {
        Restart();
        Start({Config(json)});
        // The braces must come out as written and not be taken for a format placeholder.
        Service<ILogManager>().Log("{braces}", "Run", "A.cpp", 1);
        return Logged(LogLevel::Info).back();
    };
    EXPECT_THAT(written(R"({"$type": "ScriptableEngineLogManagerConfig"})"),
                StartsWith("A.cpp:1: Run: {braces}\n    at "));
    EXPECT_EQ(written(R"({"$type": "ScriptableEngineLogManagerConfig", "_isStackTraceEnabled": false})"),
              "A.cpp:1: Run: {braces}");
}

}  // namespace
