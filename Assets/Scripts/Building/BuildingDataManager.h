#pragma once

#include <memory>

#include "Runtime/Manager/Data/IDataManager.h"

/// The saved progress of the building meta-game.
class BuildingDataManager {
public:
    explicit BuildingDataManager(std::shared_ptr<Zorvane::IDataManager> dataManager)
        : _dataManager(std::move(dataManager)) {}

    Engine::Task<> Initialize() { return _dataManager->Initialize(); }

private:
    std::shared_ptr<Zorvane::IDataManager> _dataManager;
};
