#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Scene/Component.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/TemporaryFolder.h"

/// A fresh engine on an empty data folder, with a fixed seed and clock. The test fails on any exception entry in the
/// log that it did not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float Frame = Player::Frame;
    static constexpr std::int64_t StartTime = 1'750'000'000;

    EngineTest();
    ~EngineTest() override;

    /// Quits and starts again on the same data folder, with `Options()` as they now are.
    void Restart();
    void Quit();
    Engine::Application::Options& Options() { return _options; }
    const std::filesystem::path& DataPath() const { return _options.dataFolder; }

    void Step(int frames = 1);
    void Advance(float seconds);

    /// Steps until the condition holds. False when it still does not after `seconds`.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Steps until the task completes, and answers its value or throws its failure.
    template <class T>
    T Await(Engine::Task<T> task, float seconds = 30) {
        task.Observe();
        StepUntil([&] { return task.IsCompleted(); }, seconds);
        return task.Result();
    }

    /// Adds a file to the resources, in front of the game's own.
    void WriteResource(const std::filesystem::path& path, std::string_view text);

    /// Instantiates a template written in the test.
    Engine::SceneObject& Spawn(std::string_view json, Engine::SceneObject* parent = nullptr);

    /// Loads a configuration asset written in the test.
    template <class T>
    std::shared_ptr<T> LoadConfig(std::string_view json) {
        return Engine::Resources::Load<T>(WriteInline(json));
    }

    /// The records as a kill at this moment would leave them: a copy of the database and its log, read by a store of
    /// its own while the running one keeps its lock.
    std::unique_ptr<Engine::SettingsStore> SavedNow(const std::filesystem::path& file);
    std::unique_ptr<Engine::SettingsStore> SavedNow() { return SavedNow(DataPath() / "settings.db"); }

    /// The messages logged at that level so far.
    std::vector<std::string> Logged(Engine::LogLevel level) const;

    /// The exception entries so far, which then no longer fail the test.
    std::vector<std::string> TakeExceptions();

    Player player;

private:
    std::string WriteInline(std::string_view json);

    TemporaryFolder _folder;
    TemporaryFolder _copies;
    int _copyCount = 0;
    Engine::Application::Options _options;
    std::vector<Engine::LogEntry> _log;
    std::optional<Engine::Application> _application;
    int _inlineCount = 0;
};

/// Matches a callable that throws an exception whose message holds the text.
inline auto ThrowsWith(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

/// Matches a 2-D or 3-D vector but for rounding.
MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
    return glm::distance(arg, expected) < 1e-3f;
}

namespace glm {

template <length_t Size, class T>
void PrintTo(const vec<Size, T>& vector, std::ostream* stream) {
    for (length_t axis = 0; axis < Size; ++axis) {
        *stream << (axis == 0 ? "(" : ", ") << vector[axis];
    }
    *stream << ')';
}

}  // namespace glm
