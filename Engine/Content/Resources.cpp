/*
 * Finds content files in a list of folders, loads them on demand and keeps the results in one
 * shared library, which also records who asked for what. A load brings its path into canonical
 * form, notes the request, looks for an entry already loaded and otherwise finds and reads the
 * file. Templates and configurations sit on the `reading` stack meanwhile, so requests made during
 * the read are credited to them. `NotedFiles` later follows these records from the noted requests
 * to the loaded files. Nothing can be found until `SetFolders` has run.
 */
#include "Engine/Content/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "Engine/Content/TemplateLoader.h"
#include "Engine/Core/System.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

// Paths used as keys are in the form that `Canonical` gives, so a lookup must pass through it
// first. `files` also has the type in its key: one path loaded as two types gives two assets.
struct Library {
    std::vector<std::filesystem::path> folders;
    std::map<std::pair<std::string, const Type*>, std::shared_ptr<Asset>> files;
    std::map<std::string, Instance> configs;
    std::map<std::string, std::shared_ptr<SceneObject>> templates;
    std::map<std::string, std::set<std::string>> asked;  ///< By each template and configuration, while it was read.
    std::vector<std::string> reading;  ///< The templates and configurations being read, innermost last.
    std::set<std::string> noted;       ///< Asked for since noting began.
    std::set<std::string> lasting;     ///< Configurations asked for by the code, which services keep.
};

/// Remembers that the file was asked for, by the one being read or else now.
void Note(const std::string& path, bool configuration = false) {
    // The loading functions call this before they look for a loaded entry, so a repeated request
    // counts too. While template A is being read, its request for B goes to `asked[A]` and not to
    // `noted`.
    Library& library = Shared<Library>();
    if (library.reading.empty()) {
        (configuration ? library.lasting : library.noted).insert(path);
    } else if (library.reading.back() != path) {
        library.asked[library.reading.back()].insert(path);
    }
}

std::string Canonical(std::string_view path) {
    // Works on the text alone, without the disk: "Menu/../Door" becomes "Door.json".
    std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    if (!normal.has_extension()) {
        normal += ".json";
    }
    return normal;
}

std::optional<AssetFile> Locate(std::string_view path) {
    const std::string canonical = Canonical(path);
    // Normalising leaves an unresolved ".." at the front, so testing the start finds it:
    // "a/../../b" has become "../b.json" and is refused.
    if (canonical.starts_with('/') || canonical.starts_with("..")) {
        return std::nullopt;
    }
    // The first folder that has the file wins. With the error code, a folder that cannot be
    // examined counts as not having it instead of throwing.
    for (const auto& folder : Shared<Library>().folders) {
        if (std::error_code ignored; std::filesystem::is_regular_file(folder / canonical, ignored)) {
            return AssetFile{canonical, folder / canonical};
        }
    }
    return std::nullopt;
}

/// Files are listed before they are read, so that they can refer to each other. One that fails must not stay listed.
template <class Map>
void ReadListed(Map& loaded, const std::string& path, const std::function<void()>& read) {
    auto& reading = Shared<Library>().reading;
    // The path must leave the stack on both ways out, or later requests would be credited to a
    // file that is no longer being read.
    reading.push_back(path);
    try {
        read();
    } catch (...) {
        reading.pop_back();
        loaded.erase(path);
        throw;
    }
    reading.pop_back();
}

}  // namespace

std::string AssetFile::ReadAll() const {
    std::ifstream stream(location, std::ios::binary | std::ios::ate);
    // The stream opens at its end, so its position is the size. A failed open gives -1, which
    // makes an empty buffer and then the error; an empty file gives an empty string.
    const std::streamoff size = stream ? static_cast<std::streamoff>(stream.tellg()) : -1;
    std::string text(std::max<std::streamoff>(size, 0), '\0');
    if (size < 0 || !stream.seekg(0) || !stream.read(text.data(), size)) {
        throw std::runtime_error("Cannot read the resource " + path);
    }
    return text;
}

bool Resources::Exists(std::string_view path) {
    return Locate(path).has_value();
}

AssetFile Resources::Find(std::string_view path) {
    auto file = Locate(path);
    if (!file) {
        throw std::invalid_argument("There is no resource " + Canonical(path));
    }
    return *std::move(file);
}

SceneObject& Resources::LoadTemplate(std::string_view path) {
    auto& templates = Shared<Library>().templates;
    Note(Canonical(path));
    if (const auto loaded = templates.find(Canonical(path)); loaded != templates.end()) {
        return *loaded->second;
    }
    const AssetFile file = Find(path);
    std::shared_ptr<SceneObject> root;
    // The root is listed between building the tree and reading the fields, so a field that refers
    // back to this template gets the listed object instead of starting another load.
    ReadListed(templates, file.path, [&] {
        TemplateLoader loader(file);
        root = templates[file.path] = loader.Root();
        loader.ReadFields();
    });
    return *root;
}

Instance Resources::LoadConfig(std::string_view path, const Type& declared) {
    auto& configs = Shared<Library>().configs;
    Note(Canonical(path), true);
    if (const auto loaded = configs.find(Canonical(path)); loaded != configs.end()) {
        return loaded->second;
    }
    const AssetFile file = Find(path);
    const Json json = ParseJson(file.ReadAll(), file.path);
    const JsonSource source{.file = file.path};
    const JsonReader reader(json, source);
    // The right side is evaluated first, so when `PickType` throws, no entry has been made. From
    // here on the unfilled instance is listed, and `ReadListed` removes it if filling fails.
    const Instance config = configs[file.path] = reader.PickType(declared).Create();
    ReadListed(configs, file.path, [&] { Fill(config, reader); });
    return config;
}

// Makes a new instance at each call and lists it nowhere; its asset path is that of the file in
// which it is written.
Instance Resources::ReadConfig(const JsonReader& reader, const Type& declared) {
    const Instance config = reader.PickType(declared).Create();
    Fill(config, reader);
    return config;
}

void Resources::Fill(const Instance& config, const JsonReader& reader) {
    // Null for a configuration that is not an `Asset`, which then has its fields read but gets no
    // path and no `OnEnabled`. The hook comes last because it may rely on fields that are set and
    // validated.
    const auto asset = std::static_pointer_cast<Asset>(config.TryAs(TypeOf<Asset>()));
    if (asset) {
        asset->_path = reader.Source().file;
    }
    reader.ReadObject(config.Pointer().get(), config.GetType());
    if (asset) {
        reader.Blame([&] { asset->OnEnabled(); });
    }
}

std::shared_ptr<Asset> Resources::LoadFile(std::string_view path, const Type& type,
                                           std::shared_ptr<Asset> (*make)(const AssetFile&)) {
    auto& files = Shared<Library>().files;
    const std::pair key(Canonical(path), &type);
    Note(key.first);
    if (const auto loaded = files.find(key); loaded != files.end()) {
        return loaded->second;
    }
    // The asset is listed after `make` succeeds, so a failure leaves nothing to remove. Its path
    // is set after construction, so the constructor must take it from the `AssetFile`.
    const auto asset = make(Find(path));
    asset->_path = key.first;
    return files[key] = asset;
}

void Resources::StartNoting() {
    // `asked` and `lasting` stay, since what is already loaded is not read again and could not
    // record its requests anew.
    Shared<Library>().noted.clear();
}

std::vector<std::shared_ptr<Asset>> Resources::NotedFiles() {
    const Library& library = Shared<Library>();
    std::set<std::string> reached;
    // A service asks for its configuration once, and may make what it names, such as a dialog, in any scene.
    std::vector<std::string> next(library.noted.begin(), library.noted.end());
    next.insert(next.end(), library.lasting.begin(), library.lasting.end());
    // Walks the requests as a graph; `reached` ends the cycles that arise when templates refer to
    // each other. If a noted template A asked for B and B asked for a picture, all three paths are
    // reached.
    while (!next.empty()) {
        std::string path = std::move(next.back());
        next.pop_back();
        if (!reached.insert(path).second) {
            continue;
        }
        // A configuration's own pictures are a catalogue, such as a menu's icons of every level; what a scene may show
        // of it is the templates that it names.
        const bool catalogue = library.configs.contains(path);
        if (const auto asked = library.asked.find(path); asked != library.asked.end()) {
            for (const std::string& named : asked->second) {
                if (!catalogue || library.templates.contains(named) || library.configs.contains(named)) {
                    next.push_back(named);
                }
            }
        }
    }
    std::vector<std::shared_ptr<Asset>> found;
    for (const auto& [key, asset] : library.files) {
        if (reached.contains(key.first)) {
            found.push_back(asset);
        }
    }
    return found;
}

void Resources::SetFolders(std::vector<std::filesystem::path> folders) {
    std::error_code ignored;
    // The folder beside the executable goes last, so the given folders override it. If the link
    // cannot be read, this becomes "Resources" relative to the working directory.
    folders.push_back(std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "Resources");
    Shared<Library>().folders = std::move(folders);
}

void Resources::UnloadAll() {
    // The folders stay, so content can be loaded again. References from `LoadTemplate` must not be
    // used after this, as the library gives up its hold on the objects.
    Library& library = Shared<Library>();
    library.templates.clear();
    library.configs.clear();
    library.files.clear();
    library.asked.clear();
    library.noted.clear();
    library.lasting.clear();
}

}  // namespace Engine
