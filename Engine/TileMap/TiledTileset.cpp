/*
 * Turns one entry of a map's tileset list into a TiledTileset, whichever way it was saved. An
 * embedded entry goes straight to ReadJson; one with a "source" goes through Load and Find to a
 * file, whose extension picks ReadXml or ReadJson. Both readers fill the same fields by the same
 * rules: a stated tile count wins, else Sheet works it out from the picture's size, else it stays
 * empty. Holds and Span answer from those fields alone, so a change to one reader's rules belongs
 * in the other too.
 */
#include "Engine/TileMap/TiledTileset.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "Engine/Content/Codec.h"
#include "Engine/TileMap/PaintedMap.h"

namespace Engine {
namespace {

// A missing list counts as an empty one, so callers need no check for a tileset without "tiles" or
// a tile without "properties".
void ForEachIn(const JsonReader& object, std::string_view list, const std::function<void(const JsonReader&)>& action) {
    if (object.Has(list)) {
        object.Member(list).ForEachElement(action);
    }
}

/// Sizes in pixels. The editor fits as many tiles across and down as there is room for after the margin at the top
/// left, with the spacing between them.
struct Sheet {
    // The readers take each size up to INT32_MAX; 64 bits leave room for the sums and the product
    // in TileCount.
    std::int64_t width = 0;
    std::int64_t height = 0;
    // At least 1 in both readers which, with spacing never below 0, keeps the divisor in TileCount
    // above zero.
    std::int64_t tileWidth = 1;
    std::int64_t tileHeight = 1;
    std::int64_t margin = 0;
    std::int64_t spacing = 0;

    int TileCount() const {
        // A row of n tiles has only n - 1 gaps, so one spacing is added to the room before
        // dividing. With size 103, margin 2, tile 16 and spacing 1 that is 102 / 17 = 6 tiles;
        // without the added spacing it would be 101 / 17 = 5.
        const auto fit = [&](std::int64_t size, std::int64_t tile) {
            // A margin larger than the picture makes the room negative, which counts as no tiles.
            return std::max<std::int64_t>(0, (size - margin + spacing) / (tile + spacing));
        };
        // Capped while still in 64 bits, since two large sides with tiles of one pixel multiply to
        // far more than an int holds.
        return static_cast<int>(std::min<std::int64_t>(fit(width, tileWidth) * fit(height, tileHeight), INT32_MAX));
    }
};

// Serves both an embedded entry and the root of a tileset file, which have the same shape.
TiledTileset ReadJson(const JsonReader& reader) {
    TiledTileset tileset{.name = reader.Member("name").AsString()};
    if (reader.Has("tilecount")) {
        tileset.tileCount = static_cast<int>(reader.Member("tilecount").AsInteger(0, INT32_MAX));
        // Decided only beside a stated count. Without one the flag stays false, and Holds does not
        // look at it while tileCount is empty.
        tileset.isCollection = !reader.Has("image");
    } else if (reader.Has("image") && reader.Has("imagewidth") && reader.Has("imageheight")) {
        const auto pixels = [&](std::string_view name, std::int64_t lowest) {
            return reader.Member(name).AsInteger(lowest, INT32_MAX);
        };
        // Margin and spacing may be left out and are then 0, while the sizes of the tiles are
        // asked for outright.
        const auto gap = [&](std::string_view name) { return reader.Has(name) ? pixels(name, 0) : 0; };
        tileset.tileCount = Sheet{.width = pixels("imagewidth", 0),
                                  .height = pixels("imageheight", 0),
                                  .tileWidth = pixels("tilewidth", 1),
                                  .tileHeight = pixels("tileheight", 1),
                                  .margin = gap("margin"),
                                  .spacing = gap("spacing")}
                                .TileCount();
    }
    // Either axis may be missing and then counts as 0. Negative offsets are accepted.
    if (reader.Has("tileoffset")) {
        const JsonReader offset = reader.Member("tileoffset");
        const auto pixels = [&](std::string_view name) {
            return offset.Has(name) ? static_cast<int>(offset.Member(name).AsInteger(INT32_MIN, INT32_MAX)) : 0;
        };
        tileset.offsetX = pixels("x");
        tileset.offsetY = pixels("y");
    }
    ForEachIn(reader, "tiles", [&](const JsonReader& tile) {
        const int id = ReadValue<int>(tile.Member("id"));
        // Noted before the properties are looked at, so that a tile without a brush still counts
        // as one that a collection holds.
        tileset.listed.insert(id);
        ForEachIn(tile, "properties", [&](const JsonReader& property) {
            // Other properties are passed over. If "brush" comes twice, the later one wins.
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

    /// `fallback` when the attribute is absent.
    int Integer(const pugi::xml_node& element, const char* name, int lowest, int highest, int fallback) const {
        // Only an absent attribute takes the fallback. One that is present but empty goes on to
        // the strict overload and is refused there.
        return element.attribute(name) ? Integer(element, name, lowest, highest) : fallback;
    }

    // The whole text must be the number: from_chars takes no leading space or plus sign, and the
    // check of `end` refuses what follows, so "16px" and "16.0" both fail. An absent attribute
    // reads as empty text and fails too, which makes this the overload for required attributes.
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

    // Puts the file before the problem, so that callers need only describe what is wrong.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}: {}", _file, problem));
    }

private:
    std::string _file;
};

/// XML knows five entities by itself. Any other would stay in the text as it is written, and a tileset's name is
/// what makes it the same one in every map; so a file that uses one is refused, whether its DTD declares it or not.
void CheckReferences(const XmlReader& reader, std::string_view text) {
    static constexpr std::string_view Known[] = {"lt", "gt", "amp", "apos", "quot"};
    // Tells a numeric character reference, without its '&' and ';': "#65" and "#x41" both pass. A
    // bare "#" or "#x" fails for want of digits, and so does "#X41", as XML allows only the small
    // x.
    const auto isCharacter = [](std::string_view name) {
        const bool hex = name.starts_with("#x");
        const std::size_t digits = hex ? 2 : 1;
        return name.size() > digits && name[0] == '#' &&
               name.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789", digits) == std::string_view::npos;
    };
    // Continues one character past the '&', not past the ';'. An '&' inside a name needs no care,
    // since a name such as "a&lt" is refused already.
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
        const std::size_t end = text.find(';', at);
        // Catches an '&' with no ';' anywhere after it, and the empty "&;". In "A & B;" the name
        // is " B", which the next check refuses.
        if (end == std::string_view::npos || end == at + 1) {
            reader.Fail(fmt::format("\"{}\" has an '&' that begins no reference; write &amp; for it", text));
        }
        const std::string_view name = text.substr(at + 1, end - at - 1);
        if (!isCharacter(name) && std::ranges::find(Known, name) == std::end(Known)) {
            reader.Fail(
                fmt::format("\"{}\" uses the entity &{};, which XML does not define by itself; write the text "
                            "that it stands for",
                            text, name));
        }
    }
}

// Covers the attributes and text of a node and of everything below it; called with the document,
// it covers the whole file.
void CheckReferences(const XmlReader& reader, const pugi::xml_node& node) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        CheckReferences(reader, attribute.value());
    }
    // CDATA is a node type of its own and is left out, since an '&' in it stands for itself.
    if (node.type() == pugi::node_pcdata) {
        CheckReferences(reader, node.value());
    }
    for (const pugi::xml_node child : node.children()) {
        CheckReferences(reader, child);
    }
}

// load_buffer works on a copy, so the same text can be parsed twice with different options.
pugi::xml_document Parse(const XmlReader& reader, const std::string& text, unsigned options) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size(), options); !parsed) {
        reader.Fail(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    }
    return document;
}

TiledTileset ReadXml(const AssetFile& file) {
    const std::string text = file.ReadAll();
    const XmlReader reader(file.path);
    // First as written, to see the references before they are replaced.
    CheckReferences(reader, Parse(reader, text, pugi::parse_default & ~pugi::parse_escapes));
    // The values are read from this second parse, in which the references have been replaced by
    // their characters.
    const pugi::xml_document document = Parse(reader, text, pugi::parse_default);
    const pugi::xml_node root = document.child("tileset");
    if (!root) {
        reader.Fail("expected a <tileset>");
    }
    // Asked for here because as_string would turn a missing name into an empty one without
    // complaint.
    if (!root.attribute("name")) {
        reader.Fail("<tileset> needs a name");
    }

    TiledTileset tileset{.name = root.attribute("name").as_string()};
    const pugi::xml_node image = root.child("image");
    if (root.attribute("tilecount")) {
        tileset.tileCount = reader.Integer(root, "tilecount", 0, INT32_MAX);
        tileset.isCollection = !image;
    } else if (image && image.attribute("width") && image.attribute("height")) {
        // The picture's size stands on <image>, but the tile size, margin and spacing stand on
        // <tileset>.
        tileset.tileCount = Sheet{.width = reader.Integer(image, "width", 0, INT32_MAX),
                                  .height = reader.Integer(image, "height", 0, INT32_MAX),
                                  .tileWidth = reader.Integer(root, "tilewidth", 1, INT32_MAX),
                                  .tileHeight = reader.Integer(root, "tileheight", 1, INT32_MAX),
                                  .margin = reader.Integer(root, "margin", 0, INT32_MAX, 0),
                                  .spacing = reader.Integer(root, "spacing", 0, INT32_MAX, 0)}
                                .TileCount();
    }
    if (const pugi::xml_node offset = root.child("tileoffset")) {
        tileset.offsetX = reader.Integer(offset, "x", INT32_MIN, INT32_MAX, 0);
        tileset.offsetY = reader.Integer(offset, "y", INT32_MIN, INT32_MAX, 0);
    }
    for (const pugi::xml_node tile : root.children("tile")) {
        const int id = reader.Integer(tile, "id", 0, INT32_MAX);
        tileset.listed.insert(id);
        // A tile without <properties> gives a null node here, whose children are an empty range.
        for (const pugi::xml_node property : tile.child("properties").children("property")) {
            if (std::string_view(property.attribute("name").as_string()) == "brush") {
                tileset.brushes[id] = reader.Integer(property, "value", 0, Tile::MaxBrushId);
            }
        }
    }
    return tileset;
}

/// A path that the editor wrote relative to the map is a resource; an absolute one is a file anywhere.
AssetFile Find(const JsonReader& link) {
    const std::filesystem::path written = link.AsString();
    // The link is taken from the folder of the file it stands in: "../sets/b.tsx" in "maps/a.json"
    // gives "maps/../sets/b.tsx". Joining an absolute path replaces the folder altogether, so the
    // message at the end names the right file in both cases.
    const auto path = (std::filesystem::path(link.Source().file).parent_path() / written).string();
    if (written.is_absolute()) {
        // With an error code, a path that cannot be examined counts as missing instead of throwing
        // an exception of its own.
        if (std::error_code ignored; std::filesystem::is_regular_file(written, ignored)) {
            return {written.string(), written};
        }
    } else if (Resources::Exists(path)) {
        return Resources::Find(path);
    }
    link.Fail(fmt::format("the tileset file {} is missing", path));
}

TiledTileset Load(const JsonReader& link) {
    const AssetFile file = Find(link);
    // The match is exact and minds case; a file with any other extension is read as JSON.
    if (std::filesystem::path(file.path).extension() == ".tsx") {
        TiledTileset tileset;
        link.Blame([&] { tileset = ReadXml(file); });  // So that the message names the map too.
        return tileset;
    }
    const Json json = ParseJson(file.ReadAll(), file.path);
    const JsonSource source{.file = file.path};
    return ReadJson(JsonReader(json, source));
}

}  // namespace

// Ids count from 0 within the tileset: a sheet of 12 tiles holds 11 but not 12. A collection goes
// by its list, whatever its count says.
bool TiledTileset::Holds(int tileId) const {
    if (!tileCount) {
        return true;
    }
    return isCollection ? listed.contains(tileId) : tileId < *tileCount;
}

std::optional<std::int64_t> TiledTileset::Span() const {
    if (!tileCount) {
        return std::nullopt;
    }
    // The set is sorted, so its last element is the highest id. A collection with count 3 that
    // lists 0, 4 and 9 spans 10 numbers. The sum is made in 64 bits because the id may be
    // INT32_MAX, and an empty list is kept away from rbegin, which would have nothing to read.
    return isCollection && !listed.empty() ? std::max<std::int64_t>(*tileCount, *listed.rbegin() + std::int64_t{1})
                                           : *tileCount;
}

// An entry with a "source" is filled from the linked file alone; its other members are not read
// here.
TiledTileset TiledTileset::Read(const JsonReader& entry) {
    return entry.Has("source") ? Load(entry.Member("source")) : ReadJson(entry);
}

}  // namespace Engine
