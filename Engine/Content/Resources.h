#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Content/Json.h"

namespace Engine {

/// The game's content, by path below the resources folder. A path without an extension means a ".json" file.
/// What is loaded stays loaded. A missing or faulty file throws.
class Resources {
public:
    static bool Exists(std::string_view path);
    static AssetFile Find(std::string_view path);

    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> Load(std::string_view path) {
        if constexpr (std::constructible_from<T, const AssetFile&>) {
            const auto make = [](const AssetFile& file) -> std::shared_ptr<Asset> { return std::make_shared<T>(file); };
            return std::static_pointer_cast<T>(LoadFile(path, TypeOf<T>(), make));
        } else {
            return LoadConfig(path, TypeOf<T>()).template As<T>();
        }
    }

    /// The object that a template file describes. It is outside the scene and gets no hooks: `Instantiate` copies it.
    static SceneObject& LoadTemplate(std::string_view path);

    /// A configuration asset that is a `declared`, from its file or from the JSON object in which it is written.
    static Instance LoadConfig(std::string_view path, const Type& declared);
    static Instance ReadConfig(const JsonReader& reader, const Type& declared);

    /// Starts noting anew what is asked for. Each template and configuration also remembers what it asked for while
    /// it was read, so that what a scene may show can be found even when it was loaded long before.
    static void StartNoting();

    /// The files of that type asked for since `StartNoting`, directly or through the templates and configurations
    /// asked for since then, and those of the templates named by any configuration that the code asked for. A
    /// configuration's own files are left out: they are a catalogue, such as the icons of all the levels.
    template <std::derived_from<Asset> T>
    static std::vector<std::shared_ptr<T>> NotedFiles() {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& asset : NotedFiles()) {
            if (auto file = std::dynamic_pointer_cast<T>(asset)) {
                found.push_back(std::move(file));
            }
        }
        return found;
    }
    static std::vector<std::shared_ptr<Asset>> NotedFiles();

    /// Called by the application.
    static void SetFolders(std::vector<std::filesystem::path> folders);
    static void UnloadAll();

private:
    static std::shared_ptr<Asset> LoadFile(std::string_view path, const Type& type,
                                           std::shared_ptr<Asset> (*make)(const AssetFile&));
    static void Fill(const Instance& config, const JsonReader& reader);
};

}  // namespace Engine
