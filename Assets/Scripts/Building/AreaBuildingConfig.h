#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/Building/BuildingConfig.h"

namespace App {

class AreaBuildingItem;

struct BuildingAreaInfo {
    static void Describe(Engine::TypeBuilder<BuildingAreaInfo>& type);

    Engine::Ref<BuildingConfig> buildingConfig;
    std::shared_ptr<Engine::Sprite> activeSprite;  ///< Its picture in the area list, as it lies before any building.
    /// The same picture finished, which firms up over the first as the area is built.
    std::shared_ptr<Engine::Sprite> builtSprite;
    std::string nameArea;
};

class IAreaBuildingConfig {
public:
    virtual ~IAreaBuildingConfig() = default;

    /// In play order.
    virtual const std::vector<BuildingAreaInfo>& AreaBuildingInfos() const = 0;
    /// The template of one entry of the area list.
    virtual const AreaBuildingItem& AreaBuildingPrefab() const = 0;
};

/// All the areas of the game.
class AreaBuildingConfig final : public Engine::Asset, public IAreaBuildingConfig {
public:
    static void Describe(Engine::TypeBuilder<AreaBuildingConfig>& type);

    const std::vector<BuildingAreaInfo>& AreaBuildingInfos() const override { return _areaBuildingInfos; }
    const AreaBuildingItem& AreaBuildingPrefab() const override;

private:
    std::vector<BuildingAreaInfo> _areaBuildingInfos;
    Engine::Ref<AreaBuildingItem> _areaBuildingPrefab;
};

}  // namespace App
