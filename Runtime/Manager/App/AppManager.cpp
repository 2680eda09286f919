/*
 * Takes two services, waits for both to be ready, and then reads, updates and writes back one
 * small saved record. `Initialize` keeps a single task, `InitializeImpl` sets the order of the
 * waits, and `RecordOpen` does the work at the end. The config class at the bottom tells the
 * service list what is provided and what must be handed in.
 */
#include "Runtime/Manager/App/AppManager.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/WallClock.h"
#include "Runtime/Core/MakeInitializer.h"
#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"
#include "Runtime/Manager/Common/BackendService.h"

using namespace Engine;

namespace Zorvane {
namespace {

constexpr const char* DataKey = "app_manager_data";
constexpr double SecondsPerDay = 24 * 60 * 60;

}  // namespace

void AppManager::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("app_open_count", &Data::appOpenCount).Field("first_open_timestamp", &Data::firstOpenTimestamp);
}

void AppManager::Describe(TypeBuilder<AppManager>& type) {
    type.Base<IAppManager>();
}

AppManager::AppManager(std::shared_ptr<IAnalyticsManager> analyticsManager, std::shared_ptr<IDataManager> dataManager)
    : _analyticsManager(std::move(analyticsManager)), _dataManager(std::move(dataManager)) {}

// Later calls get the task of the first one, so a launch is counted once however many callers wait
// for it.
Task<> AppManager::Initialize() {
    if (!_initializer) {
        _initializer = InitializeImpl();
    }
    return *_initializer;
}

Task<> AppManager::InitializeImpl() {
    // `RecordOpen` uses both services without waiting, so both waits have to come before it.
    co_await _analyticsManager->Initialize(Internal::BackendTimeOut);
    co_await _dataManager->Initialize();
    RecordOpen();
}

/// The sums are done in floating point, so that no saved number can overflow them.
void AppManager::RecordOpen() {
    Data data = _dataManager->Load(DataKey, Data());
    if (data.appOpenCount == 0) {
        data.firstOpenTimestamp = WallClock::Now();
    } else {
        // A clock set back before the first open counts as no days played, never as fewer.
        const double seconds = static_cast<double>(WallClock::Now()) - static_cast<double>(data.firstOpenTimestamp);
        // Only whole days count: 129600 seconds are 1.5 days and are reported as 1.
        AnalyticsManagerExtensions::SetUserDaysPlayed(*_analyticsManager,
                                                      Math::TruncateToInt(std::max(seconds, 0.0) / SecondsPerDay));
    }
    data.appOpenCount = Math::TruncateToInt(data.appOpenCount + 1.0);
    _dataManager->Set(DataKey, data);
}

namespace Internal {

const Type& AppManagerConfig::Service() const {
    return TypeOf<IAppManager>();
}

ServiceTypes AppManagerConfig::DependentServices() const {
    return TypesOf<IAnalyticsManager, IDataManager>();
}

// The positions follow the order of `DependentServices`; change both together.
std::unique_ptr<IServiceInitializer> AppManagerConfig::CreateInitializer(const Services& services) {
    return MakeInitializer<AppManager>(services.at(0).As<IAnalyticsManager>(), services.at(1).As<IDataManager>());
}

}  // namespace Internal
}  // namespace Zorvane
