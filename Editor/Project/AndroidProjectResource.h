#pragma once

#include <filesystem>
#include <utility>

#include "Editor/Project/IProjectResource.h"

namespace Zorvane::Internal {

/// The resources in an Android project's src/main folder. A name is written as it stands, so Android's own escapes in
/// it (\') are the caller's. Icons are drawn from a square picture, which takes a running `Engine::Application`.
class AndroidProjectResource final : public IProjectResource {
public:
    explicit AndroidProjectResource(std::filesystem::path path) : _path(std::move(path)) {}

    void SetAppName(const std::string& appName) override;
    void SetAppName(const std::string& appName, const std::string& locale) override;
    void SetAppIcon(const Engine::Texture2D& appIcon) override;
    void SetAppIcon(const Engine::Texture2D& appIcon, const std::string& locale) override;

private:
    void WriteIcons(const Engine::Texture2D& appIcon, const std::string& baseFolder) const;

    std::filesystem::path _path;
};

}  // namespace Zorvane::Internal
