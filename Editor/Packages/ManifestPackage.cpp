/*
 * Makes packages whose install and uninstall steps are stored functions. The four package
 * factories differ in how they build the identifier to install and in which flags they fix; all
 * then share one helper. The catalogue is a table built with three of these factories, and
 * building it installs nothing.
 */
#include "Editor/Packages/ManifestPackage.h"

#include <utility>

namespace Zorvane::Internal {
namespace {

using Pointer = ManifestPackage::Pointer;

constexpr const char* ExtensionFolder = "file:../extension/";

Pointer Create(const std::string& id, const std::string& identifier, bool isInstalled, bool isLatest,
               const PackageManager& manager) {
    // Copies the function and the identifier instead of keeping the manager by reference. The
    // manager may be a default argument that is gone once the factory returns, while the step runs
    // later.
    const auto install = [add = manager.add, identifier] { return add(identifier); };
    return std::make_shared<ManifestPackage>(isInstalled, isLatest, install,
                                             ManifestPackage::CreateDefaultUninstaller(id, manager));
}

}  // namespace

ManifestPackage::ManifestPackage(bool isInstalled, bool isLatest, Step installer, Step uninstaller)
    : _isInstalled(isInstalled),
      _isLatest(isLatest),
      _installer(std::move(installer)),
      _uninstaller(std::move(uninstaller)) {}

Pointer ManifestPackage::CreateRegistryPackage(const std::string& id, const std::string& version, bool isInstalled,
                                               bool isLatest, const PackageManager& manager) {
    return Create(id, id + "@" + version, isInstalled, isLatest, manager);
}

Pointer ManifestPackage::CreateGithubPackage(const std::string& id, const std::string& githubPath, bool isInstalled,
                                             bool isLatest, const PackageManager& manager) {
    return Create(id, manager.gitHost + githubPath, isInstalled, isLatest, manager);
}

Pointer ManifestPackage::CreateExtensionPackage(const std::string& id, bool isInstalled,
                                                const PackageManager& manager) {
    return Create(id, ExtensionFolder + id, isInstalled, true, manager);
}

Pointer ManifestPackage::CreateVfxPackage(const std::string& id, bool isInstalled, const PackageManager& manager) {
    // The parentheses make a string of the inner part first; two plain character arrays could not
    // be joined with a plus.
    return Create(id, ExtensionFolder + ("vfx/" + id), isInstalled, true, manager);
}

ManifestPackage::Step ManifestPackage::CreateDefaultUninstaller(const std::string& id, const PackageManager& manager) {
    return [remove = manager.remove, id] { return remove(id); };
}

std::map<std::string, Pointer> ManifestPackage::Catalogue(
    const PackageManager& manager, const std::function<std::string(const std::string& id)>& firebaseMirror) {
    // Ordered by id, not by the order of the groups below. The installed and latest flags are
    // constants written here; no manifest is read. An id listed twice would keep its last package.
    std::map<std::string, Pointer> packages;
    for (const char* id : {"com.google.firebase.app", "com.google.firebase.analytics",
                           "com.google.firebase.crashlytics", "com.google.firebase.remote-config"}) {
        // The mirror function is called once per id while the catalogue is built and is not kept.
        // An answer of "owner/repository" becomes "owner/repository.git#12.2.0" behind the host.
        packages[id] = CreateGithubPackage(id, firebaseMirror(id) + ".git#12.2.0", true, true, manager);
    }
    for (const auto& [id, version] :
         {std::pair("com.google.ads.admob", "9.4.0"), std::pair("com.applovin.mediation.ads", "8.0.1")}) {
        packages[id] = CreateRegistryPackage(id, version, true, true, manager);
    }
    for (const char* id : {"com.google.external-dependency-manager", "com.zorvane.applovinadaptersupm"}) {
        packages[id] = CreateExtensionPackage(id, true, manager);
    }
    // Same folder and same factory as the group above, but these start out as not installed.
    for (const char* id : {"com.zorvane.crazygames", "com.zorvane.playfab", "com.zorvane.falcon", "com.zorvane.admob",
                           "com.zorvane.admobadapters", "com.zorvane.amazon", "com.zorvane.applovin",
                           "com.zorvane.applovinadapters", "com.zorvane.ironsource", "com.zorvane.ironsourceadquality",
                           "com.zorvane.adjust", "com.zorvane.adjustsignature", "com.zorvane.kochava"}) {
        packages[id] = CreateExtensionPackage(id, false, manager);
    }
    return packages;
}

}  // namespace Zorvane::Internal
