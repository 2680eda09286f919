/*
 * Reads the size, the view box and other lists of numbers from the root tag of an SVG text, and
 * rasterises the picture by adding overriding attributes at the end of that tag. The constructor
 * finds the two offsets of the tag, on which Attribute and RasterizeRows rely. A large picture is
 * drawn in bands, each from its own copy of the text with a slice of the view box, and the bands
 * are copied into one texture.
 */
#include "Engine/Render/SvgDocument.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "Engine/Render/RasterQueue.h"

namespace Engine {
namespace {

constexpr int PixelsPerBand = 130'000;

/// Where the first `svg` element's tag begins, past comments, declarations and processing instructions, whose text the
/// rasteriser skips: a root found inside one would not be the one it reads.
std::size_t RootStart(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view tag = text.substr(at);
        if (tag.starts_with("<!") || tag.starts_with("<?")) {
            // A comment has its own closing mark, since a plain bracket may stand inside it.
            const std::string_view end = tag.starts_with("<!--") ? "-->" : tag.starts_with("<?") ? "?>" : ">";
            at = text.find(end, at + 2);
            // Going on from npos would wrap round to 0 and start the search again.
            if (at == std::string_view::npos) {
                break;
            }
        } else if (tag.starts_with("<svg") && (tag.size() == 4 || std::isspace(static_cast<unsigned char>(tag[4])) ||
                                               tag[4] == '>' || tag[4] == '/')) {
            return at;
        }
    }
    return std::string_view::npos;
}

}  // namespace

// Each offset is computed from the members before it, so their order of declaration matters.
SvgDocument::SvgDocument(std::string text)
    : _text(std::move(text)), _rootStart(RootStart(_text)), _rootEnd(_text.find('>', _rootStart)) {
    // Without a root the search starts at npos and finds nothing, so this one test covers both a
    // missing root and an unclosed one.
    if (_rootEnd == std::string::npos) {
        throw std::invalid_argument("not an SVG picture");
    }
    // In a tag that closes itself, added attributes must go before the slash.
    if (_text[_rootEnd - 1] == '/') {
        --_rootEnd;
    }
    const auto width = Numbers("width", 1);
    const auto height = Numbers("height", 1);
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
        throw std::invalid_argument("the picture needs a width and a height");
    }
    _size = {width[0], height[0]};
    _viewBox = Numbers("viewBox", 4);
    if (_viewBox.empty()) {
        _viewBox = {0, 0, _size.x, _size.y};
    }
}

std::vector<float> SvgDocument::Numbers(std::string_view attribute, std::size_t count) const {
    const auto value = Attribute(attribute);
    if (!value) {
        return {};
    }
    std::string list(*value);
    std::ranges::replace(list, ',', ' ');
    std::istringstream stream(list);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) {
        numbers.push_back(number);
    }
    // For any count above 0, an empty result thus means that the attribute is missing: one that is
    // there without numbers throws.
    if (numbers.size() != count) {
        throw std::invalid_argument(fmt::format("\"{}\" needs {} numbers", attribute, count));
    }
    return numbers;
}

Texture2D SvgDocument::Rasterize(Vector2Int size, RasterQueue* helpers) const {
    // A background takes most of a level's loading time, so a large picture is shared out in bands.
    const auto count = static_cast<int>(std::min<std::int64_t>(std::int64_t{size.x} * size.y / PixelsPerBand, size.y));
    // 1000 by 1000 pixels make 7 bands; below 260,000 pixels one call draws everything.
    if (count < 2 || !helpers) {
        return RasterizeRows(size, 0, size.y);
    }
    Texture2D picture(size);
    helpers->Share(count, [&](int band) {
        // Both edges come from the same division, so bands leave no gap: 10 rows in 3 bands start
        // at 0, 3 and 6, and the last has 4 rows.
        const int first = size.y * band / count;
        const Texture2D rows = RasterizeRows(size, first, size.y * (band + 1) / count - first);
        std::ranges::copy(rows.Pixels(), picture.Pixels().begin() + std::ptrdiff_t{first} * size.x);
    });
    return picture;
}

Texture2D SvgDocument::RasterizeRows(Vector2Int size, int first, int count) const {
    // Left to scale by itself, the rasteriser rounds up and leaves a faint last row. Later attributes win.
    const double rowHeight = static_cast<double>(_viewBox[3]) / size.y;
    // `first` counts from the bottom, a view box from the top: of 100 rows over a view box 50
    // high, the lowest 25 start at 37.5 and span 12.5.
    const std::string overrides = fmt::format(
        R"( width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none")", size.x, count,
        _viewBox[0], _viewBox[1] + (size.y - first - count) * rowHeight, _viewBox[2], count * rowHeight);
    const std::string text = std::string(_text).insert(_rootEnd, overrides);
    // SDL reads straight from `text` without a copy, so the string must outlive the stream.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), &SDL_RWclose);
    Texture2D rows = Texture2D::FromSurface(IMG_LoadSVG_RW(stream.get()));
    // An element inside can still set the size the rasteriser draws at, and a band must fit its place.
    if (rows.Size() != Vector2Int(size.x, count)) {
        throw std::runtime_error(fmt::format("The rasteriser drew {}x{} pixels where {}x{} were asked for",
                                             rows.Width(), rows.Height(), size.x, count));
    }
    return rows;
}

std::optional<std::string_view> SvgDocument::Attribute(std::string_view name) const {
    const std::string_view root = std::string_view(_text).substr(_rootStart, _rootEnd - _rootStart);
    const std::string key = fmt::format("{}=", name);
    for (std::size_t at = root.find(key); at != std::string_view::npos; at = root.find(key, at + 1)) {
        const std::string_view quoted = root.substr(at + key.size());
        // The space before the name keeps a search for "width" from stopping at "stroke-width".
        // The tag starts with its bracket, so a character does come before the name.
        if (std::isspace(static_cast<unsigned char>(root[at - 1])) && !quoted.empty()) {
            return quoted.substr(1, quoted.find(quoted[0], 1) - 1);
        }
    }
    return std::nullopt;
}

}  // namespace Engine
