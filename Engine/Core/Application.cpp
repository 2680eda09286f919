#include "Engine/Core/Application.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "Engine/Content/Resources.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TimedCalls.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

/// Each thread that rasterises would get a heap of its own, and keep what it freed there: many megabytes over a
/// play-through.
void KeepTheHeapSmall() {
    constexpr int MostHeaps = 2;
    mallopt(M_ARENA_MAX, MostHeaps);
    // A picture of a megabyte or more gets pages of its own, which go back to the system when it is freed. Left to
    // itself, the allocator raises this bar to the largest block freed so far, and then keeps every later picture in
    // the heap, where the holes that they leave do not shrink it.
    constexpr int OwnPagesFrom = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
}

/// After a stall the game slows down instead of jumping ahead.
constexpr float LongestFrame = 1.0f / 3;
constexpr double SaveRetryDelay = 2;

Application* current = nullptr;

/// A file that cannot grow past a limit of the system, or a standard error whose reader has gone, then refuses the
/// write, rather than ending the run.
void IgnoreSignalsOfFiles() {
    signal(SIGXFSZ, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
}

/// A launcher may start the game with standard input, output or error closed. The next file opened would take that
/// number (the data folder's lock, the database, the display's connection), and the error lines written to standard
/// error would go into it.
void KeepStandardStreamsOpen() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) < 0 && errno == EBADF) {
            // The lowest free number, which is this one: those below it are open by now.
            open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        }
    }
}

/// Runs before anything of the application opens a file.
std::filesystem::path OnlyApplication(const std::filesystem::path& dataFolder) {
    if (current) {
        throw std::logic_error("An application is already running");
    }
    KeepStandardStreamsOpen();
    IgnoreSignalsOfFiles();
    return dataFolder;
}

}  // namespace

namespace Detail {

std::size_t NewSharedSlot() {
    static std::size_t count = 0;
    return count++;
}

void* FindShared(std::size_t slot) {
    const auto& slots = Application::Current()._slots;
    return slot < slots.size() ? slots[slot] : nullptr;
}

void AddShared(std::size_t slot, std::shared_ptr<void> value, System* system) {
    Application& application = Application::Current();
    application._slots.resize(std::max(application._slots.size(), slot + 1));
    application._slots[slot] = value.get();
    application._shared.push_back({slot, std::move(value)});
    if (system) {
        application._systems.push_back(system);
    }
}

}  // namespace Detail

Application::Application(const Options& options)
    : _dataFolder(OnlyApplication(options.dataFolder)), _log(_dataFolder, "engine.log", options.echoFrom) {
    KeepTheHeapSmall();
    if (options.logListener) {
        _log.Listen(options.logListener);
    }
    _settings.emplace(_dataFolder.KeepsNothing() ? std::filesystem::path() : DataPath() / "settings.db");
    current = this;

    Screen::Current().size = options.screenSize;
    if (options.seed) {
        Random::Seed(*options.seed);
    }
    Resources::SetFolders(options.resourceFolders);
}

Application::~Application() {
    Shared<World>().DestroyAll();
    Tasks::FreeUnfinished();
    ForEachSystem([](System& system) { system.OnQuit(); });
    Shared<TimedCalls>() = {};
    Resources::UnloadAll();
    while (!_shared.empty()) {
        Tasks::FreeUnfinished();
        const SharedValue last = std::move(_shared.back());
        _shared.pop_back();
        _slots[last.slot] = nullptr;
    }
    Tasks::FreeUnfinished();
    current = nullptr;
}

Application& Application::Current() {
    if (!current) {
        throw std::logic_error("No application is running");
    }
    return *current;
}

void Application::Step(float seconds) {
    World& world = Shared<World>();
    Time::Advance(std::clamp(seconds, 0.0f, LongestFrame));
    const std::uint64_t scenes = world.ScenesLoaded();
    world.LoadRequestedScene();
    if (world.ScenesLoaded() != scenes) {
        // What the last scene freed is handed back to the system, rather than kept in pieces that the next scene's
        // pictures do not fit.
        malloc_trim(0);
    }
    world.StartNewComponents();
    RunPhase(FramePhase::Input);
    RunFixedSteps();
    world.Update();
    Shared<TimedCalls>().RunDue();
    RunPhase(FramePhase::Animation);
    world.LateUpdate();
    RunPhase(FramePhase::Layout);
    world.DestroyPending();
    RunPhase(FramePhase::EndOfFrame);
    Tasks::EndFrame();
    // A step of no time, such as the one that makes the first frame ready to show, leaves its changes to the next
    // step's commit: that frame is not held up by the disk, and the file still only ever holds whole frames.
    if (seconds > 0 && Time::UnscaledNow() >= _nextSaveTime) {
        Save();
    }
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) {
        return;
    }
    ForEachSystem([paused](System& system) { system.OnApplicationPause(paused); });
    Shared<World>().NotifyPause(paused);
    Save();  // An app in the background may be ended without another word.
}

void Application::ForEachSystem(const std::function<void(System&)>& action) {
    // By index: a system may bring another into being.
    for (std::size_t index = 0; index < _systems.size(); ++index) {
        Log::Guard([&] { action(*_systems[index]); });
    }
}

void Application::RunPhase(FramePhase phase) {
    ForEachSystem([phase](System& system) { system.OnPhase(phase); });
}

void Application::RunFixedSteps() {
    // A step may run a little early, or frames of almost one step would get none or two by turns.
    constexpr double Slack = Time::FixedDelta / 4;
    for (_unsteppedTime += Time::Delta(); _unsteppedTime >= Time::FixedDelta - Slack;
         _unsteppedTime -= Time::FixedDelta) {
        Shared<World>().FixedUpdate();
        RunPhase(FramePhase::Physics);
    }
}

void Application::Save() {
    if (!_dataFolder.Claim()) {
        _settings->HoldBack(fmt::format("Another copy of the game is using {}", DataPath().string()));
    }
    if (!_settings->Commit()) {
        _nextSaveTime = Time::UnscaledNow() + SaveRetryDelay;
    }
}

}  // namespace Engine
