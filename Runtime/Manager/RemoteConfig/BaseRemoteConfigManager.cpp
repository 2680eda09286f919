#include "Runtime/Manager/RemoteConfig/BaseRemoteConfigManager.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Runtime/Core/TaskUtils.h"

using namespace Engine;

namespace Zorvane::Internal {

void BaseRemoteConfigManager::Describe(TypeBuilder<BaseRemoteConfigManager>& type) {
    type.Base<IRemoteConfigManager>();
}

BaseRemoteConfigManager::BaseRemoteConfigManager(std::shared_ptr<IRemoteConfigBridge> bridge,
                                                 std::shared_ptr<IRemoteConfigBridge> fallbackBridge)
    : _bridge(std::move(bridge)), _fallbackBridge(std::move(fallbackBridge)) {}

Task<> BaseRemoteConfigManager::Initialize(float timeOut) {
    if (!_initializer) {
        _initializer = TaskExtensions::AddTimeOut(StartBridge(), timeOut);
    }
    return *_initializer;
}

Task<> BaseRemoteConfigManager::StartBridge() {
    try {
        _initialized = co_await _bridge->Initialize();
    } catch (...) {
        Log::Write(LogLevel::Error, Log::MessageOf(std::current_exception()));
    }
}

}  // namespace Zorvane::Internal
