/*
 * Binds the area list and its entries to the field names they are known by, and hands out the one
 * template that the menu's entries are copied from.
 */
#include "Assets/Scripts/Building/AreaBuildingConfig.h"

#include "Assets/Scripts/Building/AreaBuildingItem.h"

using namespace Engine;

namespace App {

void BuildingAreaInfo::Describe(TypeBuilder<BuildingAreaInfo>& type) {
    type.Field("buildingConfig", &BuildingAreaInfo::buildingConfig)
        .Field("activeSprite", &BuildingAreaInfo::activeSprite)
        .Field("builtSprite", &BuildingAreaInfo::builtSprite)
        .Field("nameArea", &BuildingAreaInfo::nameArea);
}

void AreaBuildingConfig::Describe(TypeBuilder<AreaBuildingConfig>& type) {
    type.Base<Asset, IAreaBuildingConfig>()
        .Field("_areaBuildingInfos", &AreaBuildingConfig::_areaBuildingInfos)
        .Field("_areaBuildingPrefab", &AreaBuildingConfig::_areaBuildingPrefab);
}

// Lends the template itself, not a copy: BuildingAreaManager measures its height and instantiates
// entries from it.
const AreaBuildingItem& AreaBuildingConfig::AreaBuildingPrefab() const {
    return *_areaBuildingPrefab;
}

}  // namespace App
