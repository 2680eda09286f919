#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Editor/Gradle/GradleNode.h"

namespace Zorvane::Internal {

class IGradleConfig {
public:
    virtual ~IGradleConfig() = default;

    virtual IGradleNode& Root() = 0;

    /// Without a path, over the file that was read.
    virtual void Save(const std::optional<std::filesystem::path>& path) const = 0;

    /// With tabs for indentation and no blank lines. Each line begins with its line break.
    virtual std::string Print() const = 0;
};

/// A Gradle file as a tree that can be edited and printed again.
class GradleConfig final : public IGradleConfig {
public:
    /// Throws a `GradleParseError` for a file that could not be printed with the same meaning.
    explicit GradleConfig(std::filesystem::path filePath);

    IGradleNode& Root() override { return *_root; }
    void Save(const std::optional<std::filesystem::path>& path) const override;
    std::string Print() const override;

private:
    std::filesystem::path _filePath;
    std::unique_ptr<GradleNode> _root;
};

}  // namespace Zorvane::Internal
