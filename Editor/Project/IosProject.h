/*
 * Lets callers handle an iOS project like any other while its files stay as they are. IosProject
 * passes its path to an IosProjectResource, which uses it in error text alone, and the three patch
 * steps return without effect. Setting the plain app name also passes quietly, but the
 * two-argument name and both icon setters end in std::logic_error.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Editor/Project/IProjectResource.h"
#include "Editor/SkAdNetwork/ISkAdNetworkReader.h"

// The game is not exported for iOS, so these patch nothing.
namespace Zorvane::Internal {

class IIosProject {
public:
    virtual ~IIosProject() = default;

    virtual void DisableBitcode() = 0;
    virtual void SetTrackingUsage() = 0;
    virtual void UpdateSkAdNetwork() = 0;
};

/// Ignores the default name, and refuses the rest.
class IosProjectResource final : public IProjectResource {
public:
    explicit IosProjectResource(std::filesystem::path path) : _path(std::move(path)) {}

    void SetAppName(const std::string&) override {}
    void SetAppName(const std::string&, const std::string&) override { Refuse(); }
    void SetAppIcon(const Engine::Texture2D&) override { Refuse(); }
    void SetAppIcon(const Engine::Texture2D&, const std::string&) override { Refuse(); }

private:
    // Never returns, so the setters need nothing after the call. The path in the message tells
    // which project was meant.
    [[noreturn]] void Refuse() const {
        throw std::logic_error("Not implemented for the iOS project " + _path.string());
    }

    std::filesystem::path _path;
};

class IosProject final : public IIosProject, public ProjectWithResource<IosProjectResource> {
public:
    IosProject(std::filesystem::path path, std::shared_ptr<ISkAdNetworkReader> skAdNetworkReader)
        : ProjectWithResource(IosProjectResource(std::move(path))), _skAdNetworkReader(std::move(skAdNetworkReader)) {}

    void DisableBitcode() override {}
    void SetTrackingUsage() override {}
    void UpdateSkAdNetwork() override {}

private:
    std::shared_ptr<ISkAdNetworkReader> _skAdNetworkReader;
};

}  // namespace Zorvane::Internal
