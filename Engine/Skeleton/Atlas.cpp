/*
 * Finds sprites by region name, and builds an atlas from an asset's named sprites on first
 * request. The built atlas is kept for later calls; without regions the result stays null.
 */
#include "Engine/Skeleton/Atlas.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Sprite> Atlas::Find(std::string_view name) const {
    const auto region = std::ranges::find(regions, name, &Region::name);
    return region == regions.end() ? nullptr : pages.at(region->page);
}

void SpriteAtlasAsset::Describe(TypeBuilder<SpriteAtlasAsset>& type) {
    type.Base<AtlasAsset>()
        .Field("regions", &SpriteAtlasAsset::_regions)
        .Field("material", &SpriteAtlasAsset::_material);
}

std::shared_ptr<const Atlas> SpriteAtlasAsset::GetAtlas(bool) {
    if (!_atlas && !_regions.empty()) {
        const auto atlas = std::make_shared<Atlas>();
        for (const auto& [name, sprite] : _regions) {
            // The size before the push is the index that the sprite is about to get, 0 for the
            // first.
            atlas->regions.push_back({name, atlas->pages.size()});
            atlas->pages.push_back(sprite);
        }
        _atlas = atlas;
    }
    return _atlas;
}

}  // namespace Engine
