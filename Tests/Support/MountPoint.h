#pragma once

#include <gtest/gtest.h>

#include <filesystem>

/// A folder that a test mounts something on, unmounted at the end. Mounting needs root; where the machine cannot,
/// the test skips with the reason.
class MountPoint {
public:
    explicit MountPoint(std::filesystem::path path);
    MountPoint(const MountPoint&) = delete;
    ~MountPoint();

    const std::filesystem::path& Path() const { return _path; }

    /// False, with the reason, when it cannot.
    testing::AssertionResult Mount(const char* source, const char* kind, unsigned long flags, const char* data);

    /// The folder, as it is, becomes read-only.
    testing::AssertionResult MakeReadOnly();

    /// Files open on the mount stay there; what is opened afterwards is on the folder below.
    void Unmount();

private:
    std::filesystem::path _path;
    int _mounts = 0;
};

#define MOUNT_OR_SKIP(call)                        \
    if (const auto mounted = (call); !mounted) {   \
        GTEST_SKIP() << mounted.failure_message(); \
    }
