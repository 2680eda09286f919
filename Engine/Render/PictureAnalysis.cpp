/*
 * Works on a picture's pixels without shared state: two functions give back a changed picture, two
 * measure one. Rows are cut from the pixel span by width, so pixels must lie row after row without
 * gaps. `ContentOf` must be told whether colours are already multiplied by alpha, because that
 * changes which pixels count as clear.
 */
#include "Engine/Render/PictureAnalysis.h"

#include <algorithm>

namespace Engine::PictureAnalysis {

Texture2D Extruded(const Texture2D& picture) {
    Texture2D larger(picture.Size() + 2);
    for (int y = 0; y < larger.Height(); ++y) {
        // A picture 4 high gives 6 rows, read from rows 0, 0, 1, 2, 3, 3. It must not be empty, or
        // the clamp's bounds would cross.
        const std::size_t sourceY = std::clamp(y - 1, 0, picture.Height() - 1);
        const auto from = picture.Pixels().subspan(sourceY * picture.Width(), picture.Width());
        const auto to = larger.Pixels().subspan(static_cast<std::size_t>(y) * larger.Width(), larger.Width());
        std::ranges::copy(from, to.begin() + 1);
        to.front() = from.front();
        to.back() = from.back();
    }
    return larger;
}

Texture2D Premultiplied(Texture2D picture) {
    for (Pixel& pixel : picture.Pixels()) {
        pixel = pixel.Premultiplied();
    }
    return picture;
}

Rect ContentOf(const Texture2D& picture, bool premultiplied) {
    const Rect whole{{0, 0}, {1, 1}};
    if (!picture.MipMaps().empty()) {
        return whole;  // A smaller level spreads beyond the largest one's margins.
    }
    Vector2Int min = picture.Size();
    Vector2Int max{0};
    const auto pixels = picture.Pixels();
    for (int y = 0; y < picture.Height(); ++y) {
        const auto row = pixels.subspan(static_cast<std::size_t>(y) * picture.Width(), picture.Width());
        // Once premultiplied, a pixel with zero alpha can still add its colour, so alpha alone
        // does not tell.
        const auto shows = [&](const Pixel& pixel) { return premultiplied ? pixel != Pixel() : pixel.a != 0; };
        const auto first = std::ranges::find_if(row, shows);
        if (first != row.end()) {
            const auto last = std::ranges::find_if(row.rbegin(), row.rend(), shows);
            min = glm::min(min, Vector2Int(first - row.begin(), y));
            max = glm::max(max, Vector2Int(row.rend() - last, y + 1));
        }
    }
    // No row moved `min` and `max` from their crossed start, so nothing shows.
    if (min.x >= max.x) {
        return {};
    }
    // A filtered sample takes the texels within one of its point; one more is for rounding.
    const Vector2 size(picture.Size());
    // In a picture 10 wide, content in columns 3 to 5 gives 0.2 to 0.7.
    return {glm::max(Vector2(min - 1), Vector2(0)) / size, glm::min(Vector2(max + 1), size) / size};
}

bool IsOpaque(const Texture2D& picture) {
    // Each row is taken whole, which is quick, and the first that shows through ends the search.
    const auto pixels = picture.Pixels();
    for (std::size_t start = 0; start < pixels.size(); start += picture.Width()) {
        // Stays 255 only if every alpha in the row has all its bits set.
        std::uint8_t alpha = 255;
        for (const Pixel& pixel : pixels.subspan(start, picture.Width())) {
            alpha &= pixel.a;
        }
        if (alpha != 255) {
            return false;
        }
    }
    return true;
}

}  // namespace Engine::PictureAnalysis
