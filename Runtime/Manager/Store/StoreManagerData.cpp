/*
 * Keeps the balances in memory, together with running totals of what was gained and spent of each
 * item. Initialize loads one record that holds all three maps, SetItemBalance updates it and
 * reports to analytics, and Save hands the whole record to the data manager. Setting a balance
 * does not save it, which lets a caller make several changes and save once.
 */
#include "Runtime/Manager/Store/StoreManagerData.h"

#include <algorithm>
#include <utility>

#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"
#include "Runtime/Manager/Common/BackendService.h"
#include "Runtime/Manager/Common/Saturate.h"
#include "Runtime/Manager/Data/IDataManager.h"

using namespace Engine;
using Zorvane::Internal::Saturate;

namespace Zorvane {
namespace {

/// Answers the new total.
int Accumulate(std::optional<ItemAmounts>& totals, const std::string& id, std::int64_t amount) {
    if (!totals) {
        totals.emplace();
    }
    // An id that is not there yet starts from 0. The sum is made in 64 bits and then saturated, so
    // a long-lived total stops at the limit instead of wrapping round.
    int& total = (*totals)[id];
    return total = Saturate(total + amount);
}

}  // namespace

void StoreManagerData::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("balances", &Data::balances).Field("sources", &Data::sources).Field("sinks", &Data::sinks);
}

StoreManagerData::StoreManagerData(std::shared_ptr<IAnalyticsManager> analyticsManager,
                                   std::shared_ptr<IDataManager> dataManager, std::string dataKey,
                                   ItemAmounts defaultBalances)
    : _analyticsManager(std::move(analyticsManager)),
      _dataManager(std::move(dataManager)),
      _dataKey(std::move(dataKey)),
      _defaultBalances(std::move(defaultBalances)) {}

// Both services are awaited before the load, and what is loaded replaces _data as a whole, so a
// balance set earlier would be lost.
Task<> StoreManagerData::Initialize() {
    co_await _analyticsManager->Initialize(Internal::BackendTimeOut);
    co_await _dataManager->Initialize();
    // A balance below zero reads as none, and the others stay as they were.
    _data = _dataManager->LoadMended(
        _dataKey, Data{.balances = _defaultBalances, .sources = ItemAmounts(), .sinks = ItemAmounts()},
        [](Data& data) {
            // Negative balances arise in normal play, as a purchase may take an item with costs of
            // its own below zero; such an item starts again from 0 after a load. For example, -5
            // and 3 become 0 and 3, and the result is true.
            bool mended = false;
            for (auto& [id, balance] : data.balances) {
                if (balance < 0) {
                    balance = 0;
                    mended = true;
                }
            }
            return mended;
        },
        "a balance is negative");
}

void StoreManagerData::Save() {
    _dataManager->Set(_dataKey, _data);
}

int StoreManagerData::GetItemBalance(const std::string& id) const {
    // Uses find so that asking for an unknown id does not add an entry to the saved record.
    const auto found = _data.balances.find(id);
    return found == _data.balances.end() ? 0 : found->second;
}

void StoreManagerData::SetItemBalance(const std::string& id, int value) {
    using namespace AnalyticsManagerExtensions;

    const int old = GetItemBalance(id);
    // Computed in 64 bits, because the distance between two int values may not fit into int. Going
    // from 10 to 4 gives -6: the sinks grow by 6, and TrackStore is passed -6 with the old balance
    // of 10. A change of 0 touches neither total but is still tracked.
    const std::int64_t change = std::int64_t{value} - old;
    if (change > 0) {
        SetUserStoreSource(*_analyticsManager, id, Accumulate(_data.sources, id, change));
    } else if (change < 0) {
        SetUserStoreSink(*_analyticsManager, id, Accumulate(_data.sinks, id, -change));
    }
    TrackStore(*_analyticsManager, id, Saturate(change), old);  // Reports expect the balance before the change.
    _data.balances[id] = value;
}

}  // namespace Zorvane
