/*
 * Writes an app's name and icons into the res folder, where a locale's own versions sit in folders
 * with a suffix such as values-b+pt+BR. Names are edited inside strings.xml, so its other entries
 * stay; icons are rendered from prefabs, one picture for each pair of density and icon kind, and
 * replace the files there. Problems surface as exceptions, and the parsing or drawing comes before
 * the first write.
 */
#include "Editor/Project/AndroidProjectResource.h"

#include <algorithm>
#include <stdexcept>

#include "Editor/Project/SnapshotCamera.h"
#include "Editor/Support/Files.h"
#include "Editor/Support/Xml.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Render/Texture2DExtensions.h"
#include "Engine/Scene/Layers.h"
#include "Runtime/EditorSupport/AppIconView.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace Zorvane::Internal {
namespace {

struct Density {
    const char* name;
    int launcherSize;  ///< Pixels.
};

struct IconKind {
    const char* view;
    const char* fileName;
    int largestSize;  ///< Pixels at the greatest density.
};

constexpr Density Densities[] = {{"ldpi", 36},  {"mdpi", 48},    {"hdpi", 72},
                                 {"xhdpi", 96}, {"xxhdpi", 144}, {"xxxhdpi", 192}};
// Must stay equal to the launcher size of the last density, because icon sizes are scaled by their
// share of it.
constexpr int LargestLauncherSize = 192;

constexpr IconKind IconKinds[] = {
    {"ZV/Prefabs/Auxiliary/LegacyIconView", "app_icon.png", LargestLauncherSize},
    {"ZV/Prefabs/Auxiliary/RoundIconView", "app_icon_round.png", LargestLauncherSize},
    {"ZV/Prefabs/Auxiliary/AdaptiveIconView", "ic_launcher_foreground.png", 432},
};

constexpr const char* AppNameQuery = "/resources/string[@name='app_name']";

/// "-b+en+US" for "en-US". It becomes part of a path, so nothing else may be in it.
std::string LocaleSuffix(std::string locale) {
    const auto isAllowed = [](char sign) {
        return (sign >= 'a' && sign <= 'z') || (sign >= 'A' && sign <= 'Z') || (sign >= '0' && sign <= '9') ||
               sign == '-';
    };
    // Slashes and dots fail the test, so a locale can't lead to a folder outside res.
    if (locale.empty() || !std::ranges::all_of(locale, isAllowed)) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a locale: only letters, digits and \"-\" are allowed", locale));
    }
    std::ranges::replace(locale, '-', '+');
    return "-b+" + locale;
}

void AppendSpace(pugi::xml_node parent, const char* space) {
    parent.append_child(pugi::node_pcdata).set_value(space);
}

// Adds an entry with no text yet and returns it for the caller to fill. A document without a root
// gets one; a different root throws.
pugi::xml_node AddAppNameEntry(pugi::xml_document& document, const fs::path& file) {
    pugi::xml_node root = document.document_element();
    if (!root) {
        root = document.append_child("resources");
        AppendSpace(document, "\n");
    } else if (root != document.child("resources")) {
        throw std::runtime_error(file.string() + " has another root element than resources");
    }
    // The entry is indented on a line of its own. After a newline only four spaces are needed; an
    // empty root has no last child, whose value reads as "", so a newline comes first.
    AppendSpace(root, std::string_view(root.last_child().value()).ends_with('\n') ? "    " : "\n    ");
    pugi::xml_node entry = root.append_child("string");
    entry.append_attribute("name").set_value("app_name");
    AppendSpace(root, "\n");
    return entry;
}

std::string RenderPng(SnapshotCamera& camera, const char* view, const std::shared_ptr<Sprite>& sprite, int size) {
    const auto& prefab = Resources::LoadTemplate(view).RequireComponent<AppIconView>();
    const auto setIcon = [&](AppIconView& instance) { instance.SetIcon(sprite); };
    return camera.TakePrefabSnapshot(prefab, setIcon, {0, 0, 0, 0}, {0, 0, 10}, NoRotation, Vector3(1), size, size)
        .EncodeToPng();
}

}  // namespace

// The default file must exist and hold the entry already; unlike for a locale, neither is created
// here.
void AndroidProjectResource::SetAppName(const std::string& appName) {
    const fs::path file = _path / "res/values/strings.xml";
    const pugi::xml_document document = Xml::ParseForEditing(Files::Read(file), file.string());
    const pugi::xml_node entry = document.select_node(AppNameQuery).node();
    if (!entry) {
        throw std::runtime_error(file.string() + " has no app_name entry");
    }
    Xml::SetText(entry, appName);
    Files::Replace(file, Xml::Print(document));
}

void AndroidProjectResource::SetAppName(const std::string& appName, const std::string& locale) {
    const fs::path file = _path / "res" / ("values" + LocaleSuffix(locale)) / "strings.xml";
    // A missing file starts as a bare XML declaration, to which AddAppNameEntry then adds the
    // root.
    const std::string text = fs::exists(file) ? Files::Read(file) : "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    pugi::xml_document document = Xml::ParseForEditing(text, file.string());
    const pugi::xml_node entry = document.select_node(AppNameQuery).node();
    Xml::SetText(entry ? entry : AddAppNameEntry(document, file), appName);
    // A new locale has no folder yet; one that exists is no error.
    fs::create_directories(file.parent_path());
    Files::Replace(file, Xml::Print(document));
}

void AndroidProjectResource::SetAppIcon(const Texture2D& appIcon) {
    WriteIcons(appIcon, "mipmap");
}

void AndroidProjectResource::SetAppIcon(const Texture2D& appIcon, const std::string& locale) {
    WriteIcons(appIcon, "mipmap" + LocaleSuffix(locale));
}

/// All are drawn before any is written, so that a failure to draw leaves no mix of old and new icons.
void AndroidProjectResource::WriteIcons(const Texture2D& appIcon, const std::string& baseFolder) const {
    // One sprite serves all 18 pictures, six densities by three kinds.
    const auto sprite = std::make_shared<Sprite>(Texture2DExtensions::ToMipMap(appIcon), Vector2(0.5f), 1.0f);
    SnapshotCamera& camera = SnapshotCamera::MakeSnapshotCamera(Layers::UI);
    // Destroys the camera on leaving by any path, also when drawing throws.
    const ScopeExit destroyCamera([&] { camera.Owner().Destroy(); });

    std::vector<std::pair<fs::path, std::string>> icons;
    for (const Density& density : Densities) {
        const fs::path folder = _path / "res" / fmt::format("{}-{}", baseFolder, density.name);
        for (const IconKind& kind : IconKinds) {
            // Multiplies before it divides, as 432 / 192 would be cut to 2: for ldpi the
            // foreground is 36 * 432 / 192 = 81 pixels, not 72.
            const int size = density.launcherSize * kind.largestSize / LargestLauncherSize;
            icons.emplace_back(folder / kind.fileName, RenderPng(camera, kind.view, sprite, size));
        }
    }
    for (const auto& [file, png] : icons) {
        fs::create_directories(file.parent_path());
        Files::Replace(file, png);
    }
}

}  // namespace Zorvane::Internal
