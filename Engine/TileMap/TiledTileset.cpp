#include "Engine/TileMap/TiledTileset.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "Engine/Content/Codec.h"
#include "Engine/TileMap/PaintedMap.h"

namespace Engine {
namespace {

void ForEachIn(const JsonReader& object, std::string_view list, const std::function<void(const JsonReader&)>& action) {
    if (object.Has(list)) {
        object.Member(list).ForEachElement(action);
    }
}

TiledTileset ReadJson(const JsonReader& reader) {
    TiledTileset tileset{.name = reader.Member("name").AsString()};
    if (reader.Has("tilecount")) {
        tileset.tileCount = static_cast<int>(reader.Member("tilecount").AsInteger(0, INT32_MAX));
        tileset.isCollection = !reader.Has("image");
    }
    ForEachIn(reader, "tiles", [&](const JsonReader& tile) {
        const int id = ReadValue<int>(tile.Member("id"));
        tileset.listed.insert(id);
        ForEachIn(tile, "properties", [&](const JsonReader& property) {
            if (property.Member("name").AsString() == "brush") {
                tileset.brushes[id] = static_cast<int>(property.Member("value").AsInteger(0, Tile::MaxBrushId));
            }
        });
    });
    return tileset;
}

/// Whole numbers in XML attributes.
class XmlReader {
public:
    explicit XmlReader(std::string file) : _file(std::move(file)) {}

    int Integer(const pugi::xml_node& element, const char* name, int lowest, int highest) const {
        const std::string_view text = element.attribute(name).as_string();
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < lowest ||
            value > highest) {
            Fail(fmt::format("<{}> needs {} to be a whole number in {}..{}, not \"{}\"", element.name(), name, lowest,
                             highest, text));
        }
        return value;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}: {}", _file, problem));
    }

private:
    std::string _file;
};

TiledTileset ReadXml(const AssetFile& file) {
    const std::string text = file.ReadAll();
    pugi::xml_document document;
    const XmlReader reader(file.path);
    if (const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default); !parsed) {
        reader.Fail(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    }
    const pugi::xml_node root = document.child("tileset");
    if (!root) {
        reader.Fail("expected a <tileset>");
    }
    if (!root.attribute("name")) {
        reader.Fail("<tileset> needs a name");
    }

    TiledTileset tileset{.name = root.attribute("name").as_string()};
    if (root.attribute("tilecount")) {
        tileset.tileCount = reader.Integer(root, "tilecount", 0, INT32_MAX);
        tileset.isCollection = !root.child("image");
    }
    for (const pugi::xml_node tile : root.children("tile")) {
        const int id = reader.Integer(tile, "id", 0, INT32_MAX);
        tileset.listed.insert(id);
        for (const pugi::xml_node property : tile.child("properties").children("property")) {
            if (std::string_view(property.attribute("name").as_string()) == "brush") {
                tileset.brushes[id] = reader.Integer(property, "value", 0, Tile::MaxBrushId);
            }
        }
    }
    return tileset;
}

TiledTileset Load(const JsonReader& link) {
    const auto path = (std::filesystem::path(link.Source().file).parent_path() / link.AsString()).string();
    if (!Resources::Exists(path)) {
        link.Fail(fmt::format("the tileset file {} is missing", path));
    }
    const AssetFile file = Resources::Find(path);
    if (std::filesystem::path(path).extension() == ".tsx") {
        TiledTileset tileset;
        link.Blame([&] { tileset = ReadXml(file); });  // So that the message names the map too.
        return tileset;
    }
    const Json json = ParseJson(file.ReadAll(), file.path);
    const JsonSource source{.file = file.path};
    return ReadJson(JsonReader(json, source));
}

}  // namespace

bool TiledTileset::Holds(int tileId) const {
    if (!tileCount) {
        return true;
    }
    return isCollection ? listed.contains(tileId) : tileId < *tileCount;
}

TiledTileset TiledTileset::Read(const JsonReader& entry) {
    return entry.Has("source") ? Load(entry.Member("source")) : ReadJson(entry);
}

}  // namespace Engine
