/*
 * Runs a real engine for each test on temporary folders and collects its log. The constructor
 * starts the application and the destructor quits it before looking for exception entries nobody
 * took, so those logged while quitting count as well. Templates and configurations written in a
 * test become resource files first and then load the ordinary way.
 */
#include "Tests/Support/EngineTest.h"

#include "Engine/Core/WallClock.h"
#include "Engine/EngineTypes.h"

using namespace Engine;

// `_folder` is declared before `_options`, so its paths exist by now. `_log` is declared before
// `_application` and so outlives it, which the listener needs.
EngineTest::EngineTest()
    : _options{.dataFolder = _folder.Path() / "data",
               .resourceFolders = {_folder.Path() / "resources"},
               .seed = 1,
               .echoFrom = LogLevel::Exception,
               .logListener = [this](const LogEntry& entry) { _log.push_back(entry); }} {
    RegisterEngineTypes();
    Restart();
}

EngineTest::~EngineTest() {
    Quit();
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty()) << "The log has exception entries that the test did not expect";
}

void EngineTest::Restart() {
    // Read before the application goes. A later start carries on from the time reached, and only
    // the first begins at StartTime.
    const std::int64_t now = _application ? WallClock::Now() : StartTime;
    Quit();
    _application.emplace(_options);
    WallClock::Set(now);
}

// Does nothing when already quit, so a test may quit and leave the destructor to call it again.
void EngineTest::Quit() {
    _application.reset();
}

void EngineTest::Step(int frames) {
    player.Step(frames);
}

void EngineTest::Advance(float seconds) {
    player.Wait(seconds);
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    return player.WaitUntil(condition, seconds);
}

// The path has to be relative: joining an absolute one would drop the "resources" folder.
void EngineTest::WriteResource(const std::filesystem::path& path, std::string_view text) {
    _folder.Write("resources" / path, text);
}

SceneObject& EngineTest::Spawn(std::string_view json, SceneObject* parent) {
    return Instantiate(Resources::LoadTemplate(WriteInline(json)), parent);
}

std::string EngineTest::WriteInline(std::string_view json) {
    // A new number each time, from Inline1.json on, so that one spawn never overwrites the file of
    // another.
    const std::string path = fmt::format("Inline{}.json", ++_inlineCount);
    WriteResource(path, json);
    return path;
}

std::unique_ptr<SettingsStore> EngineTest::SavedNow(const std::filesystem::path& file) {
    // Each copy gets a folder of its own, so earlier ones stay as they were.
    const auto copy = _copies.Path() / std::to_string(++_copyCount) / "settings.db";
    std::filesystem::create_directories(copy.parent_path());
    // The newest writes may still be only in the write-ahead log. The copy keeps the suffix so
    // that the log lies beside its database under the matching name.
    for (const char* companion : {"", "-wal"}) {
        CopyAsLeft(file.string() + companion, copy.string() + companion);
    }
    return std::make_unique<SettingsStore>(copy, std::chrono::milliseconds(0));
}

std::vector<std::string> EngineTest::Logged(LogLevel level) const {
    std::vector<std::string> messages;
    for (const LogEntry& entry : _log) {
        // Matches this level exactly; more severe entries are not included.
        if (entry.level == level) {
            messages.push_back(entry.message);
        }
    }
    return messages;
}

std::vector<std::string> EngineTest::TakeExceptions() {
    auto messages = Logged(LogLevel::Exception);
    // Removes only the exception entries, after their messages were copied; the other levels stay
    // for Logged.
    std::erase_if(_log, [](const LogEntry& entry) { return entry.level == LogLevel::Exception; });
    return messages;
}
