#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/DataFolder.h"
#include "Engine/Core/LogBook.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SettingsStore.h"
#include "Engine/Core/System.h"

namespace Engine {

/// One run of the engine: it owns all of the engine's state, and only one exists at a time. Whoever made it calls
/// `Step` for each frame. Destroying it ends the scenes, then the tasks, then everything shared, and saves.
class Application {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// Searched in order, before the "Resources" folder beside the program.
        std::vector<std::filesystem::path> resourceFolders;
        Vector2Int screenSize{720, 1280};  ///< Pixels.
        std::optional<std::uint32_t> seed;
        /// Entries from this level up also go to standard error.
        std::optional<LogLevel> echoFrom = LogLevel::Error;
        std::function<void(const LogEntry&)> logListener;  ///< Hears even what is logged while starting.
    };

    explicit Application(const Options& options);
    Application(const Application&) = delete;
    ~Application();

    static Application& Current();

    /// Runs one frame that lasts `seconds`, and commits the settings that changed, unless it lasts no time. It does not
    /// draw.
    void Step(float seconds);

    /// The app goes to the background, or comes back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    const std::filesystem::path& DataPath() const { return _dataFolder.Path(); }
    const DataFolder& Folder() const { return _dataFolder; }
    SettingsStore& Settings() { return *_settings; }

private:
    friend void* Detail::FindShared(std::size_t slot);
    friend void Detail::AddShared(std::size_t slot, std::shared_ptr<void> value, System* system);

    struct SharedValue {
        std::size_t slot;  ///< An index into `_slots`.
        std::shared_ptr<void> value;
    };

    void ForEachSystem(const std::function<void(System&)>& action);
    void RunPhase(FramePhase phase);
    void RunFixedSteps();
    void Save();

    DataFolder _dataFolder;
    LogBook _log;
    std::optional<SettingsStore> _settings;
    std::vector<void*> _slots;
    std::vector<SharedValue> _shared;  ///< In the order made.
    std::vector<System*> _systems;
    double _unsteppedTime = 0;  ///< Game seconds not yet run as physics steps.
    double _nextSaveTime = 0;   ///< Unscaled seconds since the start.
    bool _paused = false;
};

}  // namespace Engine
