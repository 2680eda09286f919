#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Task.h"
#include "Runtime/EditorSupport/EditorUtils.h"

namespace Zorvane::Internal {

/// A package that a project may add to its manifest.
class IManifestPackage {
public:
    virtual ~IManifestPackage() = default;

    virtual bool IsInstalled() const = 0;
    virtual bool IsLatest() const = 0;
    virtual Engine::Task<> Install() = 0;
    virtual Engine::Task<> Uninstall() = 0;
};

/// What changes the manifest, and where git packages come from.
struct PackageManager {
    std::string gitHost;  ///< Its web address, up to and including the slash before the owner.
    std::function<Engine::Task<>(std::string_view identifier)> add = EditorUtils::AddPackage;
    std::function<Engine::Task<>(std::string_view packageName)> remove = EditorUtils::RemovePackage;
};

/// A package whose flags are fixed when it is made; installing it does not change them.
class ManifestPackage final : public IManifestPackage {
public:
    using Step = std::function<Engine::Task<>()>;
    using Pointer = std::shared_ptr<IManifestPackage>;

    ManifestPackage(bool isInstalled, bool isLatest, Step installer, Step uninstaller);

    static Pointer CreateRegistryPackage(const std::string& id, const std::string& version, bool isInstalled,
                                         bool isLatest, const PackageManager& manager = {});

    /// `githubPath` is "owner/repository.git#tag".
    static Pointer CreateGithubPackage(const std::string& id, const std::string& githubPath, bool isInstalled,
                                       bool isLatest, const PackageManager& manager);

    /// These two lie in the "extension" folder beside the project, so they are always the latest.
    static Pointer CreateExtensionPackage(const std::string& id, bool isInstalled, const PackageManager& manager = {});
    static Pointer CreateVfxPackage(const std::string& id, bool isInstalled, const PackageManager& manager = {});

    static Step CreateDefaultUninstaller(const std::string& id, const PackageManager& manager = {});

    /// The packages that the framework knows, by id. `firebaseMirror` answers "owner/repository" for an id.
    static std::map<std::string, Pointer> Catalogue(
        const PackageManager& manager, const std::function<std::string(const std::string& id)>& firebaseMirror);

    bool IsInstalled() const override { return _isInstalled; }
    bool IsLatest() const override { return _isLatest; }
    Engine::Task<> Install() override { return _installer(); }
    Engine::Task<> Uninstall() override { return _uninstaller(); }

private:
    bool _isInstalled;
    bool _isLatest;
    Step _installer;
    Step _uninstaller;
};

}  // namespace Zorvane::Internal
