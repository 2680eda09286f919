// Throws mutated files at one of the readers; PLUMWICK_FUZZ names which, as the folders in Seeds/ do.
// Refusing an input with the reader's own error is fine. Anything else is a finding.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>

#include "Assets/Scripts/GameTypes.h"
#include "Editor/EditorTypes.h"
#include "Editor/Gradle/GradleConfig.h"
#include "Editor/Gradle/GradleReader.h"
#include "Editor/PlayLog/PlayTrackerAnalyzerConfig.h"
#include "Engine/Core/Application.h"
#include "Engine/TileMap/TiledMap.h"
#include "Runtime/Manager/Data/JsonUtils.h"
#include "Runtime/Manager/Level/ILevelConfig.h"
#include "Runtime/Map/TileManager/ITileManager.h"
#include "Tests/Support/TemporaryFolder.h"

using namespace Engine;
using namespace Zorvane;

namespace {

constexpr const char* InputFile = "Input.json";

void ReadRemoteLevel(const std::filesystem::path& file) {
    const auto level = JsonUtils::FromJson<std::shared_ptr<ILevelConfig>>(ReadFile(file)).Value();
    if (!level) {
        return;
    }
    for (const auto& reward : level->Rewards()) {
        reward.Id();
    }
    const auto grid = level->TileManager();
    for (int y = 0; y < std::min(grid->Height(), 32); ++y) {
        for (int x = 0; x < std::min(grid->Width(), 32); ++x) {
            grid->GetTileData(x, y);
        }
    }
}

void ReadTemplate(const std::filesystem::path&) {
    // Under an inactive parent, so that it is cloned but its hooks do not ask for a running game.
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    parent.Destroy();
    Instantiate(Resources::LoadTemplate(InputFile), &parent);
}

void ReadTileMap(const std::filesystem::path&) {
    Resources::Load<TiledMap>(InputFile);
}

void ReadGradleFile(const std::filesystem::path& file) {
    std::string printed;
    try {
        printed = Internal::GradleConfig(file).Print();
    } catch (const Internal::GradleParseError&) {
        return;
    }
    WriteFile(file, printed);
    if (Internal::GradleConfig(file).Print() != printed) {
        throw std::logic_error("The printed file does not read back as itself");
    }
}

void ReadPlayLog(const std::filesystem::path& file) {
    for (const bool merge : {false, true}) {
        const std::string name = fmt::format("Log{}.json", merge);
        WriteFile(file.parent_path() / name,
                  fmt::format(R"({{"PlayTrackerAnalyzerConfig": {{"_path": "{}", "_uniqueNodes": {}}}}})",
                              file.string(), merge));
        Resources::LoadTemplate(name).RequireComponent<Internal::PlayTrackerAnalyzerConfig>().GetRootNode();
    }
}

/// The most entries of any list or object in the value.
std::size_t MostEntries(const Json& value) {
    if (!value.is_structured()) {
        return 0;
    }
    std::size_t most = value.size();
    for (const Json& inner : value) {
        most = std::max(most, MostEntries(inner));
    }
    return most;
}

/// A saved record read with a limit on its lists, as an overlong one is: what is kept keeps to the limit, and a text
/// within it reads as it does without one.
void ReadCutRecord(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    constexpr std::size_t Most = 2;
    bool cut = false;
    const Json kept = ParseJson(text, {}, Most, cut);
    if (MostEntries(kept) > Most) {
        throw std::logic_error("A list keeps more than the limit");
    }
    if (!cut && kept != ParseJson(text)) {
        throw std::logic_error("A text within the limit reads otherwise than without one");
    }
}

const auto& ChosenReader() {
    static const std::map<std::string, void (*)(const std::filesystem::path&)> readers = {
        {"remote-level", ReadRemoteLevel}, {"template", ReadTemplate}, {"tile-map", ReadTileMap},
        {"gradle", ReadGradleFile},        {"play-log", ReadPlayLog},  {"cut-record", ReadCutRecord},
    };
    const char* name = std::getenv("PLUMWICK_FUZZ");
    return readers.at(name ? name : "");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterGameTypes();
    RegisterEditorTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryFolder folder;
    const auto file = folder.Write(InputFile, {reinterpret_cast<const char*>(data), size});
    const Application application(
        {.dataFolder = folder.Path(), .resourceFolders = {folder.Path()}, .seed = 1, .echoFrom = {}});
    try {
        ChosenReader()(file);
    } catch (const ContentError&) {
        return 0;
    }
    return 0;
}
