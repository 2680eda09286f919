/*
 * Turns a play log into a tree anew on each request: the file's text is cut into lines, each line
 * into two-character codes, and BuildPlayTree joins the resulting plays. Errors in reading or
 * parsing are logged and become an empty optional, then a null root.
 */
#include "Editor/PlayLog/PlayTrackerAnalyzerConfig.h"

#include <stdexcept>

#include "Editor/Support/Files.h"
#include "Engine/Core/Log.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

constexpr std::size_t CodeLength = 2;

/// Five times what the tracker can report. A longer line means some other file, whose tree would overflow the stack.
constexpr std::size_t MaxSteps = 2000;

// An empty line gives no play, and an odd last character is dropped: "A1B2C" gives "A1" and "B2".
// The limit counts whole codes, so 4001 characters pass and 4002 throw.
std::vector<PlayCodes> ParsePlays(std::string_view text) {
    std::vector<PlayCodes> plays;
    for (std::string_view line : Files::SplitLines(Files::WithoutByteOrderMark(text))) {
        if (line.size() / CodeLength > MaxSteps) {
            throw std::runtime_error(fmt::format("Play {} has more than {} steps", plays.size() + 1, MaxSteps));
        }
        if (!line.empty()) {
            for (PlayCodes& codes = plays.emplace_back(); line.size() >= CodeLength; line.remove_prefix(CodeLength)) {
                codes.emplace_back(line.substr(0, CodeLength));
            }
        }
    }
    return plays;
}

}  // namespace

void PlayTrackerAnalyzerConfig::Describe(TypeBuilder<PlayTrackerAnalyzerConfig>& type) {
    type.Base<Component, IPlayTrackerAnalyzerConfigFactory>()
        .Field("_path", &PlayTrackerAnalyzerConfig::_path)
        .Field("_uniqueNodes", &PlayTrackerAnalyzerConfig::_uniqueNodes);
}

std::shared_ptr<IPlayTrackerAnalyzerConfig> PlayTrackerAnalyzerConfig::Config() const {
    const auto config = std::make_shared<SerializableConfig>();
    config->rootNode = GetRootNode();
    return config;
}

std::shared_ptr<IPlayTrackerNode> PlayTrackerAnalyzerConfig::GetRootNode() const {
    // An empty optional means failure, while a file without plays gives an empty list and so still
    // a tree, with nothing but its root.
    const auto plays = ReadData();
    return plays ? BuildPlayTree(*plays, _uniqueNodes) : nullptr;
}

void PlayTrackerAnalyzerConfig::VerifyData() const {
    if (!GetRootNode()) {
        Log::Error("Cannot load data");
    }
}

std::optional<std::vector<PlayCodes>> PlayTrackerAnalyzerConfig::ReadData() const {
    if (_path.empty()) {
        return std::nullopt;
    }
    try {
        return ParsePlays(Files::Read(_path));
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
        return std::nullopt;
    }
}

}  // namespace Zorvane::Internal
