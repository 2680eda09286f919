/*
 * Hands the types of the building screen to the engine's registry in a single call, which
 * RegisterGameTypes makes among its other groups. A type has to stand in this list, with its
 * header included above, to be registered here.
 */
#include "Assets/Scripts/Building/BuildingTypes.h"

#include "Assets/Scripts/Building/AreaBuildingItem.h"
#include "Assets/Scripts/Building/BuildingAreaManager.h"
#include "Assets/Scripts/Building/BuildingContainer.h"
#include "Assets/Scripts/Building/BuildingEffects.h"
#include "Assets/Scripts/Building/BuildingItem.h"
#include "Assets/Scripts/Building/BuildingScene.h"
#include "Assets/Scripts/Building/BuildingView.h"

void RegisterBuildingTypes() {
    using namespace App;
    Engine::Type::Register<AreaBuildingConfig, AreaBuildingItem, BuildingAreaManager, BuildingCompleteEffect,
                           BuildingConfig, BuildingContainer, BuildingItem, BuildingItemConfig, BuildingScene,
                           BuildingView, DecorItem, DecorItemConfig, FillSpriteItem, HammerFlyEffect, MessageBox>();
}
