#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Heart/HeartManagerConfig.h"
#include "Runtime/Manager/Heart/IHeartManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"

namespace Zorvane {

/// Watches the store, and refills once a second. The refill clock starts when a heart is spent from a full stock.
class HeartManager final : public IHeartManager, public std::enable_shared_from_this<HeartManager> {
public:
    static void Describe(Engine::TypeBuilder<HeartManager>& type);

    HeartManager(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IStoreManager> storeManager,
                 std::shared_ptr<const IHeartManagerConfig> config);
    ~HeartManager() override { _handle.Dispose(); }

    /// Call it once.
    Engine::Task<> Initialize();

    int Amount() override;
    int MaxAmount() const override { return _config->MaxBalance(); }
    int RemainingTime() override;
    bool IsUnlimited() const override { return UnlimitedRemainingTime() > 0; }
    int UnlimitedRemainingTime() const override;

private:
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        std::int64_t timestamp = 0;           ///< UTC Unix seconds: when the wait for the next heart began.
        std::int64_t unlimitedTimestamp = 0;  ///< UTC Unix seconds: when the unlimited time ends.
    };

    int Balance() const { return _storeManager->GetBalance(_config->ItemId()); }
    /// Also right inside a balance change of which this service has not been told yet.
    bool IsClockRunning() const { return !_isFull && Balance() < MaxAmount(); }

    Engine::Task<> Poll();
    void Refill();
    void OnHeartsChanged(int previous);
    void ExtendUnlimited(const std::string& itemId, int delta);
    void Save() { _dataManager->Set(_config->DataKey(), _data); }

    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IStoreManager> _storeManager;
    std::shared_ptr<const IHeartManagerConfig> _config;
    UnlimitedHeartItemConfigs _unlimitedItems;
    Data _data;
    bool _isFull = true;
    bool _isRefilling = false;
    ObserverHandle _handle;
};

}  // namespace Zorvane
