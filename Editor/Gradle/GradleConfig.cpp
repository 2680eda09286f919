/*
 * Parses a Gradle file once, on construction, and turns the tree back into text by a depth-first
 * walk. Edits made through the root reach the disk only when the tree is saved.
 */
#include "Editor/Gradle/GradleConfig.h"

#include <utility>

#include "Editor/Gradle/GradleReader.h"
#include "Editor/Support/Files.h"

namespace Zorvane::Internal {
namespace {

void PrintChildren(const IGradleNode& block, std::size_t level, std::string& text) {
    const std::string newLine = '\n' + std::string(level, '\t');
    for (const auto& child : block.Children()) {
        // A comment node's name lacks its slashes, so they are put back here. At level 1 a comment
        // " x" prints as a line break, a tab and "// x".
        text += newLine + (dynamic_cast<const GradleCommentNode*>(child.get()) ? "//" : "") + child->Name();
        if (GradleNodeExtensions::IsBlock(*child)) {
            text += " {";
            PrintChildren(*child, level + 1, text);
            text += newLine + '}';
        }
    }
}

}  // namespace

// The path must be initialised before the root, which reads from the member after the parameter
// has been moved away.
GradleConfig::GradleConfig(std::filesystem::path filePath)
    : _filePath(std::move(filePath)), _root(ReadGradle(Files::Read(_filePath), _filePath.string())) {}

void GradleConfig::Save(const std::optional<std::filesystem::path>& path) const {
    Files::Replace(path.value_or(_filePath), Print());
}

std::string GradleConfig::Print() const {
    std::string text;
    PrintChildren(*_root, 0, text);
    return text;
}

}  // namespace Zorvane::Internal
