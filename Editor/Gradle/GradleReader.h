#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "Editor/Gradle/GradleNode.h"

namespace Zorvane::Internal {

/// Reads "build.gradle:12: problem".
class GradleParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a Gradle file's text into blocks and lines. It knows braces, quotes and comments, not the language, and
/// refuses whatever might mean something else with each brace at the end of a line. `name` is for that message.
std::unique_ptr<GradleNode> ReadGradle(std::string_view text, std::string_view name);

}  // namespace Zorvane::Internal
