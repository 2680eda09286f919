/*
 * Patches the Gradle files of an exported project, each method reading its file, changing it in
 * memory and writing it back whole. The setting in gradle.properties is handled as a plain text
 * line, those in build.gradle through the node tree of GradleConfig, which is written out by Save.
 * The name and icon go to the resource in src/main.
 */
#include "Editor/Project/AndroidProject.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "Editor/Gradle/GradleConfig.h"
#include "Editor/Support/Files.h"

using namespace Zorvane::Internal::GradleNodeExtensions;

namespace Zorvane::Internal {
namespace {

constexpr const char* BuildFile = "build.gradle";

constexpr const char* Exclusions[] = {
    "exclude 'META-INF/kotlinx_coroutines_core.version'",
    "exclude 'META-INF/kotlinx-serialization-core.kotlin_module'",
    "exclude 'META-INF/kotlinx-serialization-json.kotlin_module'",
    "exclude 'META-INF/okio.kotlin_module'",
};

IGradleNode& AndroidBlock(IGradleConfig& config) {
    IGradleNode* android = TryGetNode(config.Root(), "android");
    if (!android) {
        throw std::runtime_error(fmt::format("{} has no android block", BuildFile));
    }
    return *android;
}

}  // namespace

AndroidProject::AndroidProject(const std::filesystem::path& path)
    : ProjectWithResource(AndroidProjectResource(path / "src/main")), _path(path) {}

// Only an exact line counts as present. A line that gives the key another value stays, and the one
// added after it wins, since the last value of a key holds in a properties file.
void AndroidProject::DisableDexingArtifactTransform() {
    constexpr std::string_view Setting = "android.enableDexingArtifactTransform=false";
    const auto file = _path / "gradle.properties";
    const std::string text = Files::Read(file);
    std::vector lines = Files::SplitLines(text);
    if (std::ranges::find(lines, Setting) != lines.end()) {
        return;
    }
    // The lines there are kept byte for byte, and the new one ends as the file's first line does.
    const std::size_t firstEnd = text.find('\n');
    // The test for `firstEnd > 0` keeps the look at the character before from running off the
    // start when the file opens with a newline.
    const std::string_view newline = firstEnd != std::string::npos && firstEnd > 0 && text[firstEnd - 1] == '\r'
                                         ? std::string_view("\r\n")
                                         : std::string_view("\n");
    std::string patched = text;
    if (!patched.empty() && !patched.ends_with('\n')) {
        patched += newline;
    }
    if (!lines.empty() && lines.back().ends_with('\\')) {
        patched += newline;  // Or the setting would continue that line's value.
    }
    patched += Setting;
    patched += newline;
    Files::Replace(file, patched);
}

void AndroidProject::EnableMultidex() {
    GradleConfig config(_path / BuildFile);
    // Without the block nothing is saved, and the file stays untouched.
    if (IGradleNode* defaults = TryGetNode(AndroidBlock(config), "defaultConfig")) {
        RemoveContentNode(*defaults, "multiDexEnabled false");
        AppendContentNode(*defaults, "multiDexEnabled true");
        config.Save(std::nullopt);
    }
}

void AndroidProject::FixPackageOptions() {
    constexpr const char* BlockName = "packagingOptions";
    GradleConfig config(_path / BuildFile);
    IGradleNode& android = AndroidBlock(config);
    IGradleNode* options = FindChildNodeByName(android, BlockName);
    if (!options) {
        options = &AppendChildNode(android, std::make_unique<GradleNode>(BlockName, &android));
    }
    // AppendContentNode has to pass over a line that is already there, or a second run would
    // double the exclusions.
    for (const char* exclusion : Exclusions) {
        AppendContentNode(*options, exclusion);
    }
    config.Save(std::nullopt);
}

}  // namespace Zorvane::Internal
