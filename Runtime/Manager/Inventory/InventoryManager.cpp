/*
 * Keeps one InventoryItem per configured id and a saved map from category to equipped id. The
 * constructor fills the lookup tables, then Initialize loads both managers before the equipped map
 * can be read. Equip and Purchase return failures as results, while duplicate configuration
 * throws. After a change, the item's own observers hear of it first and the manager's observers
 * second.
 */
#include "Runtime/Manager/Inventory/InventoryManager.h"

#include <stdexcept>
#include <utility>

#include "Runtime/Manager/Inventory/InventoryItem.h"

using namespace Engine;

namespace Zorvane {
namespace {

constexpr auto DataKey = "inventory_manager_data";

}  // namespace

void InventoryManager::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("equipped_items", &Data::equippedItems);
}

InventoryManager::InventoryManager(std::shared_ptr<IDataManager> dataManager,
                                   std::shared_ptr<IStoreManager> storeManager, const IInventoryManagerConfig& config)
    : _dataManager(std::move(dataManager)), _storeManager(std::move(storeManager)) {
    for (const auto& item : config.DefaultEquippedItems()) {
        // emplace refuses a key that is already there, so a second default for one category throws
        // instead of being dropped silently.
        if (!_defaultEquippedItems.emplace(item->Category(), item->Id()).second) {
            throw std::invalid_argument("Duplicate default item in category " + item->Category());
        }
    }
    for (const auto& item : config.Items()) {
        // Uses the member _storeManager because the parameter has already been moved from.
        if (!_items.emplace(item->Id(), std::make_shared<InventoryItem>(item, *this, *_storeManager)).second) {
            throw std::invalid_argument("Duplicate inventory item " + item->Id());
        }
    }
}

Task<> InventoryManager::Initialize() {
    // The task is kept, so repeated calls share one run of Start and the items are added to the
    // store once.
    if (!_initializer) {
        _initializer = Start();
    }
    return *_initializer;
}

Task<> InventoryManager::Start() {
    co_await _dataManager->Initialize();
    co_await _storeManager->Initialize();
    for (const auto& [id, item] : _items) {
        _storeManager->AddItem(item);
    }
    _data = _dataManager->Load(DataKey, Data{.equippedItems = _defaultEquippedItems});
}

std::shared_ptr<IInventoryItem> InventoryManager::GetItem(const std::string& id) const {
    const auto found = _items.find(id);
    return found == _items.end() ? nullptr : found->second;
}

std::shared_ptr<IInventoryItem> InventoryManager::GetEquippedItem(const std::string& category) const {
    // The map is empty before loading, and a saved id may have no configured item; both cases give
    // null.
    const auto& equipped = _data.equippedItems;
    return equipped && equipped->contains(category) ? GetItem(equipped->at(category)) : nullptr;
}

Result<> InventoryManager::Equip(const std::string& id) {
    if (!IsOwned(id)) {
        return Result<>::Fail("Item not owned");
    }
    const auto item = GetItem(id);
    if (!item) {
        return Result<>::Fail("Item not exist");
    }
    const auto previous = GetEquippedItem(item->Category());
    // Comparing pointers is enough, since _items holds a single object for each id.
    if (previous == item) {
        return Result<>::Fail("Item already equipped");
    }

    if (!_data.equippedItems) {
        _data.equippedItems.emplace();
    }
    (*_data.equippedItems)[item->Category()] = id;
    // Stored before anyone is notified, so an observer that asks for the equipped item already
    // gets the new one. The whole map is written, including defaults of other categories.
    _dataManager->Set(DataKey, _data);
    if (previous) {
        AnnounceEquippedChanged(*previous);
    }
    AnnounceEquippedChanged(*item);
    return Result<>::Ok();
}

Result<> InventoryManager::Purchase(const std::string& id) {
    const auto item = GetItem(id);
    if (!item) {
        return Result<>::Fail("Item not exist");
    }
    // Observers are told only when the store reports success.
    return ResultExtensions::OnSuccess(StoreManagerExtensions::Purchase(*_storeManager, id), [&] {
        item->Notify(&InventoryItemObserver::OnOwnedChanged);
        Notify(&InventoryManagerObserver::OnItemOwnedChanged, *item);
    });
}

void InventoryManager::AnnounceEquippedChanged(IInventoryItem& item) {
    item.Notify(&InventoryItemObserver::OnEquippedChanged);
    Notify(&InventoryManagerObserver::OnItemEquippedChanged, item);
}

}  // namespace Zorvane
