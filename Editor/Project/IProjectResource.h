#pragma once

#include <string>

#include "Engine/Render/Texture2D.h"

namespace Zorvane::Internal {

/// The name and the icon of the app in an exported project: its default ones, or those of a locale such as "pt-BR".
class IProjectResource {
public:
    virtual ~IProjectResource() = default;

    virtual void SetAppName(const std::string& appName) = 0;
    virtual void SetAppName(const std::string& appName, const std::string& locale) = 0;
    virtual void SetAppIcon(const Engine::Texture2D& appIcon) = 0;
    virtual void SetAppIcon(const Engine::Texture2D& appIcon, const std::string& locale) = 0;
};

/// A project that leaves its name and icon to its `Resource`.
template <class Resource>
class ProjectWithResource : public IProjectResource {
public:
    explicit ProjectWithResource(Resource resource) : _resource(std::move(resource)) {}

    void SetAppName(const std::string& appName) final { _resource.SetAppName(appName); }
    void SetAppName(const std::string& appName, const std::string& locale) final {
        _resource.SetAppName(appName, locale);
    }
    void SetAppIcon(const Engine::Texture2D& appIcon) final { _resource.SetAppIcon(appIcon); }
    void SetAppIcon(const Engine::Texture2D& appIcon, const std::string& locale) final {
        _resource.SetAppIcon(appIcon, locale);
    }

private:
    Resource _resource;
};

}  // namespace Zorvane::Internal
