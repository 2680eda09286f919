#include "Assets/Scripts/Building/BuildingTypes.h"

#include "Assets/Scripts/Building/BuildingScene.h"

void RegisterBuildingTypes() {
    Engine::Type::Register<BuildingScene>();
}
