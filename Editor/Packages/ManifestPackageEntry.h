#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Editor/Packages/ManifestPackage.h"

namespace Zorvane {

/// A named group of packages.
class ManifestPackageEntry {
public:
    using Packages = std::vector<std::shared_ptr<Internal::IManifestPackage>>;

    ManifestPackageEntry(std::string name, Packages packages);

    /// A check of whether the project's manifest, as it is at each call, holds `id` anywhere: also inside a longer id.
    static std::function<bool()> CreateManifestDetector(std::string id, const std::filesystem::path& project = {});

    const std::string& Name() const { return _name; }

    /// Of all its packages.
    bool IsInstalled() const;
    bool IsLatest() const;

    /// One package after another. The first failure is logged and ends the task.
    Engine::Task<> Install() const;
    Engine::Task<> Uninstall() const;

private:
    std::string _name;
    Packages _packages;
};

}  // namespace Zorvane
