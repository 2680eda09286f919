/*
 * Stacks mounts on one folder and counts them, so that the destructor can take off as many as were
 * made.
 */
#include "Tests/Support/MountPoint.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

MountPoint::MountPoint(std::filesystem::path path) : _path(std::move(path)) {
    std::filesystem::create_directories(_path);
}

MountPoint::~MountPoint() {
    // Each call detaches the topmost mount; a failure ends the loop, which would otherwise never
    // finish.
    while (_mounts > 0 && umount2(_path.c_str(), MNT_DETACH) == 0) {
        --_mounts;
    }
}

testing::AssertionResult MountPoint::Mount(const char* source, const char* kind, unsigned long flags,
                                           const char* data) {
    if (geteuid() != 0) {
        return testing::AssertionFailure() << "mounting needs root";
    }
    if (mount(source, _path.c_str(), kind, flags, data) != 0) {
        return testing::AssertionFailure() << "cannot mount here: " << std::strerror(errno);
    }
    ++_mounts;
    return testing::AssertionSuccess();
}

testing::AssertionResult MountPoint::MakeReadOnly() {
    // Binds the folder onto itself, since Linux applies the read-only flag to a bind mount only in
    // a second, remounting call. If that call fails, the bind is already counted and the
    // destructor removes it.
    auto bound = Mount(_path.c_str(), nullptr, MS_BIND, nullptr);
    if (!bound) {
        return bound;
    }
    if (mount(nullptr, _path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        return testing::AssertionFailure() << "cannot make it read-only: " << std::strerror(errno);
    }
    return testing::AssertionSuccess();
}

void MountPoint::Unmount() {
    ASSERT_GT(_mounts, 0);
    ASSERT_EQ(umount2(_path.c_str(), MNT_DETACH), 0) << std::strerror(errno);
    --_mounts;
}
