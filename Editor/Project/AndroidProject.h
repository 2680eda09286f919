#pragma once

#include <filesystem>

#include "Editor/Project/AndroidProjectResource.h"

namespace Zorvane::Internal {

/// The patches that an exported Gradle project needs. Applying one again changes nothing more.
class IAndroidProject {
public:
    virtual ~IAndroidProject() = default;

    virtual void DisableDexingArtifactTransform() = 0;

    /// Without a defaultConfig block it only logs that.
    virtual void EnableMultidex() = 0;

    /// Leaves the metadata files that several libraries bring out of the package.
    virtual void FixPackageOptions() = 0;
};

class AndroidProject final : public IAndroidProject, public ProjectWithResource<AndroidProjectResource> {
public:
    /// The folder that holds build.gradle.
    explicit AndroidProject(const std::filesystem::path& path);

    void DisableDexingArtifactTransform() override;
    void EnableMultidex() override;
    void FixPackageOptions() override;

private:
    std::filesystem::path _path;
};

}  // namespace Zorvane::Internal
