/*
 * Moves hammers from the store's balance into the current building and saves how many it holds.
 * `Initialize` has to finish before the other calls, since it loads the count that they read and
 * overwrite.
 */
#include "Runtime/Manager/Building/BuildingManager.h"

#include <utility>

#include "Runtime/Manager/Common/Saturate.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

constexpr auto DataKey = "building_manager_data";

}  // namespace

void BuildingManager::Describe(TypeBuilder<BuildingManager>& type) {
    type.Base<IBuildingManager>();
}

void BuildingManager::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("filled_hammer", &Data::filledHammer);
}

BuildingManager::BuildingManager(const IBuildingManagerConfig& config, std::shared_ptr<IDataManager> dataManager,
                                 std::shared_ptr<IStoreManager> storeManager)
    : _hammerItemId(config.HammerItemId()),
      _dataManager(std::move(dataManager)),
      _storeManager(std::move(storeManager)) {}

Task<> BuildingManager::Initialize() {
    co_await _dataManager->Initialize();
    co_await _storeManager->Initialize();
    _data = _dataManager->Load(DataKey, Data{});
}

void BuildingManager::Fill(int hammer) {
    // Both steps widen to 64 bits first, as the sum, or the negation of the lowest int, could
    // overflow. With 5 filled, `Fill(3)` saves 8 and adds -3 to the balance.
    SetFilledHammer(Saturate(std::int64_t{_data.filledHammer} + hammer));
    _storeManager->AddBalance(_hammerItemId, Saturate(-std::int64_t{hammer}));
}

void BuildingManager::SetFilledHammer(int hammer) {
    _data.filledHammer = hammer;
    _dataManager->Set(DataKey, _data);
}

}  // namespace Zorvane::Internal
