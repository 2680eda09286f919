#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/SceneObject.h"

/// What framework code asks of an editor. The running program has none, so these do nothing and find nothing; each
/// comment says what an editor would do.
namespace Zorvane::EditorUtils {

/// The project path of an asset's id.
inline std::optional<std::string> GuidToAssetPath(std::string_view /*guid*/) {
    return std::nullopt;
}

template <class T>
std::shared_ptr<T> LoadAssetAtPath(std::string_view /*path*/) {
    return nullptr;
}

template <class T>
std::shared_ptr<T> LoadAsset(std::string_view guid) {
    const auto path = GuidToAssetPath(guid);
    return path ? LoadAssetAtPath<T>(*path) : nullptr;
}

/// Every asset of the type in the project.
template <class T>
std::vector<std::shared_ptr<T>> FindAssets() {
    return {};
}

template <class T>
void ExportToClipboard(const T& /*config*/) {}

/// Saves a configuration asset in a folder relative to `item`, named after it, and lets `updater` fill it.
template <class T>
std::shared_ptr<T> ExportToScriptableObject(const Engine::Object& /*item*/, std::string_view /*relativeDirPath*/,
                                            std::string_view /*suffixFilename*/,
                                            const std::function<void(T&)>& /*updater*/) {
    return nullptr;
}

/// Whether the editor's scene view shows the object, and lets it be selected.
inline void SetVisible(Engine::SceneObject& /*object*/, bool /*visible*/) {}
inline void DisablePicking(Engine::SceneObject& /*object*/) {}

/// Plays a scene and answers its component of the type.
template <class T>
Engine::Task<Engine::Ref<T>> PlayScene(std::string_view /*scenePath*/) {
    return Engine::FromResult(Engine::Ref<T>());
}

/// Changes the project's package manifest. An identifier is "id@version", a git address or a local path.
inline Engine::Task<> AddPackage(std::string_view /*identifier*/) {
    return {};
}

inline Engine::Task<> RemovePackage(std::string_view /*packageName*/) {
    return {};
}

}  // namespace Zorvane::EditorUtils
