/*
 * Ties the store's hammer balance to the saved progress of one building. `Hammer` asks the store
 * on each call, while `FilledHammer` answers from a copy in memory, which is loaded once by
 * `Initialize` and changed by `Fill` and `Complete`.
 */
#pragma once

#include <memory>
#include <string>

#include "Runtime/Manager/Building/BuildingManagerConfig.h"
#include "Runtime/Manager/Building/IBuildingManager.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"

namespace Zorvane::Internal {

/// Takes the hammers from the store, and saves how many are in the current building.
class BuildingManager final : public IBuildingManager, public std::enable_shared_from_this<BuildingManager> {
public:
    static void Describe(Engine::TypeBuilder<BuildingManager>& type);

    BuildingManager(const IBuildingManagerConfig& config, std::shared_ptr<IDataManager> dataManager,
                    std::shared_ptr<IStoreManager> storeManager);

    Engine::Task<> Initialize();

    int Hammer() const override { return _storeManager->GetBalance(_hammerItemId); }
    int FilledHammer() const override { return _data.filledHammer; }
    void Fill(int hammer) override;
    // Clears the count for the next building and leaves the store's balance alone.
    void Complete() override { SetFilledHammer(0); }

private:
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        int filledHammer = 0;  ///< Hammers.
    };

    // `Fill` and `Complete` both go through here, so that the copy in memory and the saved record
    // change together.
    void SetFilledHammer(int hammer);

    std::string _hammerItemId;
    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IStoreManager> _storeManager;
    Data _data;
};

}  // namespace Zorvane::Internal
