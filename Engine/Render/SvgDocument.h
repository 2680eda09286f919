#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Texture2D.h"

namespace Engine {

class RasterQueue;

/// The text of an SVG picture, of which only the root element has been read.
class SvgDocument {
public:
    /// Throws unless there is a root with a width and a height.
    explicit SvgDocument(std::string text);

    Vector2 Size() const { return _size; }

    /// The numbers in an attribute of the root; none when it is missing. Another count than `count` throws.
    std::vector<float> Numbers(std::string_view attribute, std::size_t count) const;

    /// The picture stretched to that many pixels. A large one is shared out in bands among the helpers' threads, if
    /// there are helpers.
    Texture2D Rasterize(Vector2Int size, RasterQueue* helpers = nullptr) const;

private:
    /// `count` rows of that picture, the lowest of them `first` from its bottom.
    Texture2D RasterizeRows(Vector2Int size, int first, int count) const;
    std::optional<std::string_view> Attribute(std::string_view name) const;

    std::string _text;
    std::size_t _rootStart;       ///< The offset of the root's tag in `_text`.
    std::size_t _rootEnd;         ///< An offset in `_text`: just after the root's last attribute.
    Vector2 _size{0};             ///< The document's own pixels, from its width and height.
    std::vector<float> _viewBox;  ///< Left, top, width, height.
};

}  // namespace Engine
