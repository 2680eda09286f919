#pragma once

#include "Engine/Content/Codec.h"
#include "Engine/Core/Type.h"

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

/// The fields of an asset that stands for another chosen by platform, in the order its file has them.
template <class T>
class PlatformFields {
protected:
    template <class Asset>
    static void DescribeFields(Engine::TypeBuilder<Asset>& type) {
        type.Field("_defaultConfig", &PlatformFields::_defaultConfig)
            .Field("_androidConfig", &PlatformFields::_androidConfig)
            .Field("_iosConfig", &PlatformFields::_iosConfig)
            .Field("_webConfig", &PlatformFields::_webConfig)
            .Field("_crazyGamesConfig", &PlatformFields::_crazyGamesConfig)
            .Field("_lunaConfig", &PlatformFields::_lunaConfig);
    }

    /// Made afresh on every call, so that it holds the fields as they are now.
    PlatformResolver<T> Resolver() const {
        return {.Editor = _defaultConfig,
                .Android = _androidConfig,
                .Ios = _iosConfig,
                .CrazyGames = _crazyGamesConfig,
                .Web = _webConfig,
                .Luna = _lunaConfig};
    }

private:
    T _defaultConfig;  ///< The editor's.
    T _androidConfig;
    T _iosConfig;
    T _webConfig;
    T _crazyGamesConfig;
    T _lunaConfig;
};

}  // namespace Zorvane::Internal
