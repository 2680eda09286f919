/*
 * Runs the game from a script and turns the outcome into an exit code. The flags fill the Drive
 * and the application's options, then the game is started at its first scene and the script's
 * lines are played. A failing command ends the run by an exception that main prints, while
 * exceptions the game logs are counted and fail the run at its end.
 */
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "Assets/Scripts/GameTypes.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Drive/Commands.h"
#include "Tests/Support/TemporaryFolder.h"

using namespace Engine;

namespace {

constexpr const char* FirstScene = "SplashScene";

void Play(Drive& drive, const Application::Options& options, std::istream& lines) {
    RegisterGameTypes();
    // Lives until Play returns, so it is gone before Run looks at the exception count and before
    // the temporary folder is removed.
    const Application application(options);
    AddEngineCommands(drive);
    AddGameCommands(drive);
    Scene::Load(FirstScene);
    drive.player.Step();
    drive.script.Run(lines);
}

int Run(int argc, char** argv) {
    Drive drive;
    std::string dataFolder;
    std::pair size(720, 1280);
    bool verbose = false;
    std::string scriptFile;

    CLI::App flags("Plays Plumwick from a script, without a display.");
    flags.add_option("--data-dir", dataFolder, "Where to save; by default a new folder that is removed afterwards");
    flags.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(1, 8192));
    flags.add_option("--seed", drive.seed, "For the game's random numbers and the monkey's");
    flags.add_flag("--verbose", verbose, "Print the whole log");
    flags.add_option("script", scriptFile, "One command a line; - is standard input")->required();
    // Returns from Run by itself when the flags are wrong or help was asked for.
    CLI11_PARSE(flags, argc, argv);

    std::ifstream file(scriptFile);
    // For "-" the file normally fails to open, which is fine because standard input is read
    // instead.
    if (!file && scriptFile != "-") {
        throw std::runtime_error("Cannot read " + scriptFile);
    }
    const TemporaryFolder scratch;
    const Application::Options options{
        .dataFolder = dataFolder.empty() ? scratch.Path() : std::filesystem::path(dataFolder),
        .screenSize = {size.first, size.second},
        .seed = drive.seed,
        .echoFrom = verbose ? LogLevel::Info : LogLevel::Error,
        .logListener = [&](const LogEntry& entry) { drive.exceptions += entry.level == LogLevel::Exception ? 1 : 0; }};
    Play(drive, options, scriptFile == "-" ? std::cin : file);
    // The script may have reached its last line and the run still fails, with exit code 1.
    if (drive.exceptions > 0) {
        throw std::runtime_error(fmt::format("Exceptions were logged: {}", drive.exceptions));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
