/*
 * Treats several packages as one. Queries combine the flags of all packages, while installing and
 * uninstalling share one coroutine that awaits each step before the next. The detector is
 * separate: it reads the manifest file and ignores the package objects.
 */
#include "Editor/Packages/ManifestPackageEntry.h"

#include <algorithm>
#include <utility>

#include "Editor/Support/Files.h"
#include "Engine/Core/Log.h"

using namespace Engine;
using namespace Zorvane::Internal;

namespace Zorvane {
namespace {

// The list is taken by value so that the coroutine owns it and keeps the packages alive, even if
// the entry is destroyed while a step is suspended.
Task<> RunInTurn(ManifestPackageEntry::Packages packages, Task<> (IManifestPackage::*step)()) {
    try {
        for (const auto& package : packages) {
            co_await (*package.*step)();
        }
    } catch (...) {
        Log::Exception();
        // Passes the failure on to whoever awaits the task. Packages already handled are not
        // rolled back.
        throw;
    }
}

}  // namespace

ManifestPackageEntry::ManifestPackageEntry(std::string name, Packages packages)
    : _name(std::move(name)), _packages(std::move(packages)) {}

std::function<bool()> ManifestPackageEntry::CreateManifestDetector(std::string id,
                                                                   const std::filesystem::path& project) {
    return [id = std::move(id), manifest = project / "Packages/manifest.json"] {
        return std::filesystem::exists(manifest) && Files::Read(manifest).find(id) != std::string::npos;
    };
}

bool ManifestPackageEntry::IsInstalled() const {
    // An entry without packages counts as installed, and likewise as latest.
    return std::ranges::all_of(_packages, &IManifestPackage::IsInstalled);
}

bool ManifestPackageEntry::IsLatest() const {
    return std::ranges::all_of(_packages, &IManifestPackage::IsLatest);
}

Task<> ManifestPackageEntry::Install() const {
    return RunInTurn(_packages, &IManifestPackage::Install);
}

Task<> ManifestPackageEntry::Uninstall() const {
    return RunInTurn(_packages, &IManifestPackage::Uninstall);
}

}  // namespace Zorvane
