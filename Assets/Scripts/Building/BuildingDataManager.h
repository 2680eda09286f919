#pragma once

#include <memory>

#include "Runtime/Manager/Data/IDataManager.h"

namespace App {

/// The saved progress of the building meta-game: all the hammers ever spent. The areas are consecutive slices of it.
class IBuildingDataManager {
public:
    virtual ~IBuildingDataManager() = default;

    virtual int UsedHammer() const = 0;
    /// A change is saved at once.
    virtual void SetUsedHammer(int usedHammer) = 0;
};

class BuildingDataManager final : public IBuildingDataManager {
public:
    static void Describe(Engine::TypeBuilder<BuildingDataManager>& type) { type.Base<IBuildingDataManager>(); }

    explicit BuildingDataManager(std::shared_ptr<Zorvane::IDataManager> dataManager)
        : _dataManager(std::move(dataManager)) {}

    Engine::Task<> Initialize();

    int UsedHammer() const override { return _data.usedHammer; }
    void SetUsedHammer(int usedHammer) override;

private:
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type) { type.Field("usedHammer", &Data::usedHammer); }

        int usedHammer = 0;  ///< Hammers.
    };

    std::shared_ptr<Zorvane::IDataManager> _dataManager;
    Data _data;
};

}  // namespace App
