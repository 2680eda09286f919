// The real game at 720 x 1280, played by the tests' solvers. Times are milliseconds. Memory is the process's, so run
// one benchmark at a time where that matters, as Tools/measure does.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <thread>

#include "Assets/Scripts/Level/Core/GameConfigs.h"
#include "Assets/Scripts/Level/Core/UserTempData.h"
#include "Bench/BenchApplication.h"
#include "Bench/Timings.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Window/Window.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Tests/Support/Game/GamePlayer.h"

using namespace Engine;

namespace {

using Clock = std::chrono::steady_clock;
constexpr Vector2Int WindowSize{720, 1280};
constexpr double Megabyte = 1 << 20;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / Megabyte;
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

void Draw() {
    Graphics::DrawFrame();
    Graphics::Finish();
}

/// Notes when each frame's work begins, so that the solver's own thinking between frames is not counted.
struct FrameStart : System {
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Input) {
            time = Clock::now();
        }
    }

    Clock::time_point time;
};

/// The game, launched into its first level, drawn as its window draws it.
struct RunningGame : BenchApplication {
    RunningGame() {
        Shared<FrameStart>();
        Graphics::SetWaitForPictures(false);  // As in the game's window.
        Scene::Load("SplashScene");
        player.WaitForLaunch();
    }

    static int LevelCount() { return Resources::Load<GameConfigs>("Config/LevelList")->Count(); }

    /// The frame in which a scene replaces the last one and is drawn for the first time.
    double Load(const std::string& scene, int level = 1) {
        Zorvane::ServiceLocator::Instance().Resolve<UserTempData>().SetLevelPlaying(level - 1);
        const auto start = Clock::now();
        Scene::Load(scene);
        Step();
        Draw();
        return MillisecondsSince(start);
    }

    GamePlayer player;
};

/// Keeps the greatest figure of all levels, and says which level it came from.
class Worst {
public:
    /// True when it is the greatest yet.
    bool Add(const std::string& figure, double value, int level) {
        auto& worst = _worst[figure];
        if (!worst.second.empty() && value <= worst.first) {
            return false;
        }
        worst = {value, GamePlayer::LevelName(level)};
        return true;
    }

    void Set(const std::string& figure, double value, int level) {
        _worst[figure] = {value, GamePlayer::LevelName(level)};
    }

    void Report(benchmark::State& state) const {
        std::string label;
        for (const auto& [figure, worst] : _worst) {
            state.counters[figure] = worst.first;
            label += fmt::format("{}:{} ", figure, worst.second);
        }
        state.SetLabel(label);
    }

private:
    std::map<std::string, std::pair<double, std::string>> _worst;
};

/// What any program pays for a window with one frame on it. Both this and `FirstFrame` end once the frame has been
/// put on the screen and drawn.
void EmptyWindow(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        SDL_Init(SDL_INIT_VIDEO);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, WindowSize.x, WindowSize.y, SDL_WINDOW_OPENGL);
        if (!window || !SDL_GL_CreateContext(window)) {
            return state.SkipWithError(SDL_GetError());
        }
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        glFinish();
    }
    state.counters["peak_MB"] = PeakMegabytes();
    SDL_Quit();
}

/// The game's own start, as its program makes it, to its first frame on the screen (as `Window::Run` begins). What the
/// game does after that is not counted, nor closing the window.
void FirstFrame(benchmark::State& state) {
    std::optional<BenchApplication> application;
    std::optional<Window> window;
    for ([[maybe_unused]] auto run : state) {
        application.emplace();
        try {
            window.emplace("Plumwick", WindowSize);
            Scene::Load("SplashScene");
            application->Step(0);
            Graphics::Prepare();
            window->PresentFirstFrame();
        } catch (const std::exception& error) {
            return state.SkipWithError(error.what());
        }
        Graphics::Finish();
    }
}

void EveryLevelInPlay(benchmark::State& state) {
    RunningGame game;
    Draw();
    Worst worst;
    for ([[maybe_unused]] auto run : state) {
        for (int level = 1; level <= RunningGame::LevelCount(); ++level) {
            worst.Add("load", game.Load("LevelScene", level), level);
            Timings logic;
            Timings frame;
            game.player.SetWatcher([&] {
                const auto start = Shared<FrameStart>().time;
                logic.Add(MillisecondsSince(start));
                worst.Add("draw_calls", Graphics::DrawFrame().drawCalls, level);
                Graphics::Finish();
                frame.Add(MillisecondsSince(start));
            });
            game.player.Solve();
            game.player.SetWatcher({});
            worst.Add("logic_p99", logic.Percentile(0.99), level);
            worst.Add("frame_p50", frame.Median(), level);
            worst.Add("frame_p99", frame.Percentile(0.99), level);
        }
    }
    worst.Report(state);
    state.counters["menu_load"] = game.Load("MenuScene");
    state.counters["peak_MB"] = PeakMegabytes();
}

/// Each level played once from a fresh start, as a player first meets it: no picture of it is in the cache yet. A frame
/// runs from its input to the end of its drawing; the load's own frame is counted apart. Each frame over the budget is
/// traced on the standard error: its level, its number in the level, and its logic, its drawing calls and the wait for
/// the rasteriser to end. The frames in which a picture was seen late are counted once the level has played for a
/// second, by when what it shows is to be at hand.
void FirstPlayFrames(benchmark::State& state) {
    constexpr float AfterTheWin = 2;  // The pay-off plays on meanwhile.
    constexpr int FirstSecond = 60;   // Frames.
    constexpr double FrameBudget = 1000.0 / 60;
    for ([[maybe_unused]] auto run : state) {
        RunningGame game;
        Draw();
        Worst worst;
        Timings frames;
        int late = 0;
        int lateFrames = 0;  // After a level's first second.
        int over = 0;
        for (int level = 1; level <= RunningGame::LevelCount(); ++level) {
            worst.Add("load_ms", game.Load("LevelScene", level), level);
            int levelFrames = 0;
            game.player.SetWatcher([&] {
                const auto start = Shared<FrameStart>().time;
                const double logic = MillisecondsSince(start);
                const auto stats = Graphics::DrawFrame();
                const double drawn = MillisecondsSince(start);
                Graphics::Finish();
                const double milliseconds = MillisecondsSince(start);
                frames.Add(milliseconds);
                ++levelFrames;
                late += stats.late;
                lateFrames += levelFrames > FirstSecond && stats.late > 0 ? 1 : 0;
                if (levelFrames > FirstSecond && stats.late > 0) {
                    fmt::print(stderr, "{} frame {}: {} pictures seen late\n", GamePlayer::LevelName(level),
                               levelFrames, stats.late);
                }
                if (milliseconds > FrameBudget) {
                    ++over;
                    fmt::print(stderr,
                               "{} frame {}: {:.1f} ms, logic {:.1f}, drawing {:.1f}, finish {:.1f}, {} pictures "
                               "taken, {} late\n",
                               GamePlayer::LevelName(level), levelFrames, milliseconds, logic, drawn - logic,
                               milliseconds - drawn, stats.rasterized, stats.late);
                }
                if (worst.Add("worst_ms", milliseconds, level)) {
                    worst.Set("logic_in_worst", logic, level);
                    worst.Set("finish_in_worst", milliseconds - drawn, level);
                    worst.Set("rasterized_in_worst", stats.rasterized, level);
                    worst.Set("late_in_worst", stats.late, level);
                }
            });
            game.player.Solve();
            game.player.Wait(AfterTheWin);
            game.player.SetWatcher({});
        }
        worst.Report(state);
        state.counters["frame_p99"] = frames.Percentile(0.99);
        state.counters["frames"] = static_cast<double>(frames.Count());
        state.counters["late_pictures"] = late;
        state.counters["frames_late_after_first_second"] = lateFrames;
        state.counters["frames_over_16_6"] = over;
    }
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The menu left alone, stepped and drawn at 60 frames a second of the clock on the wall, as its window would. The
/// argument 1 draws a frame only when it differs from the last; 0 draws every frame, for comparison. CPU time is the
/// whole process's, the rasteriser's threads too, for each second.
void IdleMenu(benchmark::State& state) {
    constexpr double Settling = 2;  // Seconds for what the menu prepares ahead to be taken in.
    constexpr double Measured = 10;
    const bool skipUnchanged = state.range(0) != 0;
    RunningGame game;
    game.Load("MenuScene");
    const auto run = [&](double seconds, int& frames, int& drawn) {
        const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
        const auto end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        for (auto due = Clock::now(); due < end; due += length) {
            game.Step();
            if (!skipUnchanged) {
                Graphics::RedrawNext();
            }
            if (Graphics::DrawFrame().drawn) {
                Graphics::Finish();
                ++drawn;
            }
            Graphics::Presented();
            ++frames;
            std::this_thread::sleep_until(due + length);
        }
    };
    for ([[maybe_unused]] auto iteration : state) {
        int frames = 0;
        int drawn = 0;
        run(Settling, frames, drawn);
        frames = drawn = 0;
        const double cpuStart = CpuSeconds();
        const auto start = Clock::now();
        run(Measured, frames, drawn);
        const double wall = MillisecondsSince(start) / 1000;
        state.counters["frames"] = frames;
        state.counters["drawn"] = drawn;
        state.counters["cpu_per_s"] = (CpuSeconds() - cpuStart) / wall;
    }
}

void EveryLevelWithoutDrawing(benchmark::State& state) {
    RunningGame game;
    for ([[maybe_unused]] auto run : state) {
        const auto start = Clock::now();
        const double gameStart = Time::Now();
        for (int level = 1; level <= RunningGame::LevelCount(); ++level) {
            game.player.GoToLevel(level);
            game.player.Solve();
        }
        state.counters["times_real_time"] = (Time::Now() - gameStart) * 1000 / MillisecondsSince(start);
    }
}

void SceneChanges(benchmark::State& state) {
    constexpr int Changes = 500;
    RunningGame game;
    const int round = RunningGame::LevelCount() + 1;
    const auto change = [&](int count) {
        for (int index = 0; index < count; ++index) {
            index % round == 0 ? game.Load("MenuScene") : game.Load("LevelScene", index % round);
        }
        game.Load("MenuScene");
        return HeapMegabytes();
    };
    state.counters["heap_MB_before"] = change(2 * round);  // Everything has been loaded by then.
    for ([[maybe_unused]] auto run : state) {
        state.counters["heap_MB_after"] = change(Changes);
    }
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(EmptyWindow)->Apply(Once);
BENCHMARK(FirstFrame)->Apply(Once);
BENCHMARK(EveryLevelInPlay)->Apply(Once);
BENCHMARK(FirstPlayFrames)->Apply(Once);
BENCHMARK(EveryLevelWithoutDrawing)->Apply(Once);
BENCHMARK(IdleMenu)->Apply(Once)->ArgName("skip_unchanged")->Arg(1)->Arg(0);
BENCHMARK(SceneChanges)->Apply(Once);

}  // namespace
