#include <CLI/CLI.hpp>

#include <cstdio>

#include "Assets/Scripts/GameTypes.h"
#include "Engine/Core/Application.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Window/Window.h"

using namespace Engine;

namespace {

constexpr const char* FirstScene = "SplashScene";

struct Flags {
    std::string dataFolder;
    std::optional<std::string> size;
    bool verbose = false;
};

void Play(const Flags& flags) {
    const auto size = flags.size ? std::optional(ParseScreenSize(*flags.size)) : std::nullopt;
    RegisterGameTypes();
    Application application({
        .dataFolder =
            flags.dataFolder.empty() ? DataFolder::DefaultFor("plumwick") : std::filesystem::path(flags.dataFolder),
        .echoFrom = flags.verbose ? LogLevel::Info : LogLevel::Error,
    });
    Window window("Plumwick", size);

    // The first scene is made, and its pictures rasterised, while the window opens. Without it the game would show an
    // empty window for ever.
    const Task<> loading = Scene::Load(FirstScene);
    loading.Observe();
    application.Step(0);
    loading.Result();
    Graphics::Prepare();

    window.Run();
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    CLI::App command("Plumwick: a touch game of short hand-made levels.", "plumwick");
    command.add_option("--data-dir", flags.dataFolder, "Where saves and logs lie")->type_name("DIR");
    command.add_option("--size", flags.size, "The window's size in pixels")->type_name("WxH");
    command.add_flag("--verbose", flags.verbose, "Show the whole log");
    try {
        command.parse(argc, argv);
        Play(flags);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const std::exception& error) {
        // Not through fmt, which throws when standard error is closed or its reader has gone.
        std::fprintf(stderr, "plumwick: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
