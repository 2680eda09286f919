/*
 * Keeps the count of spent hammers in memory, loads it on `Initialize`, and writes the record back
 * when the count changes.
 */
#include "Assets/Scripts/Building/BuildingDataManager.h"

#include <algorithm>
#include <utility>

namespace App {
namespace {

constexpr char Key[] = "building_manager_data";

}  // namespace

Engine::Task<> BuildingDataManager::Initialize() {
    co_await _dataManager->Initialize();
    _data = _dataManager->Load(Key, Data());
    _data.usedHammer = std::max(_data.usedHammer, 0);  // Less would lock even the first area.
}

void BuildingDataManager::SetUsedHammer(int usedHammer) {
    // The new value is in place before the save reads `_data`.
    if (std::exchange(_data.usedHammer, usedHammer) != usedHammer) {
        _dataManager->Set(Key, _data);
    }
}

}  // namespace App
