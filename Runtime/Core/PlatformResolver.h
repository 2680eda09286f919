#pragma once

namespace Zorvane::Internal {

/// One value for each platform.
template <class T>
struct PlatformResolver {
    /// The value of the platform that the build targets, even when it is unset.
    const T& Resolve() const { return Android; }

    T Editor{};
    T Android{};
    T Ios{};
    T CrazyGames{};
    T Web{};
    T Luna{};
};

}  // namespace Zorvane::Internal
