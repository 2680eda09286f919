/*
 * Serves a cached, filtered copy of another asset's atlas. Each request fetches the wrapped atlas
 * first, and the copy is rebuilt only when that is a different object from last time or the copy
 * has been dropped.
 */
#include "Runtime/Animation/ExtendSpineAtlasAsset.h"

#include <stdexcept>

using namespace Engine;

namespace Zorvane {
namespace {

std::shared_ptr<const Atlas> Filtered(const Atlas& source, const std::string& prefix) {
    auto atlas = std::make_shared<Atlas>(Atlas{source.pages});
    for (const Atlas::Region& region : source.regions) {
        if (region.name.starts_with(prefix)) {
            // With the prefix "hero/", the region "hero/arm" is kept as "arm" and "tree" is left
            // out.
            atlas->regions.push_back({region.name.substr(prefix.size()), region.page});
        }
    }
    return atlas;
}

}  // namespace

void ExtendSpineAtlasAsset::Describe(TypeBuilder<ExtendSpineAtlasAsset>& type) {
    type.Base<AtlasAsset>()
        .Field("_atlasAsset", &ExtendSpineAtlasAsset::_atlasAsset)
        .Field("_regionPrefix", &ExtendSpineAtlasAsset::_regionPrefix)
        .Validate(&ExtendSpineAtlasAsset::Validate);
}

void ExtendSpineAtlasAsset::Validate() const {
    // The other methods use the wrapped asset without a null check and rely on this one.
    if (!_atlasAsset) {
        throw std::invalid_argument("There is no atlas to filter");
    }
}

std::shared_ptr<const Atlas> ExtendSpineAtlasAsset::GetAtlas(bool onlyMetaData) {
    const auto wrapped = _atlasAsset->GetAtlas(onlyMetaData);
    // The exchange comes first so that the source is remembered whichever test decides. A null
    // source also clears the copy.
    if (std::exchange(_originalAtlas, wrapped) != wrapped || !wrapped || !_atlas) {
        _atlas = wrapped ? Filtered(*wrapped, _regionPrefix) : nullptr;
    }
    return _atlas;
}

std::vector<std::string> ExtendSpineAtlasAsset::RegionList() {
    std::vector<std::string> names;
    if (const auto atlas = GetAtlas(true)) {
        for (const Atlas::Region& region : atlas->regions) {
            names.push_back(region.name);
        }
    }
    return names;
}

}  // namespace Zorvane
