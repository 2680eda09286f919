/*
 * Starts the MAX SDK once per AppLovinInitializer object and lets callers await the result through
 * one stored task.
 */
#include "Runtime/Manager/Ads/AppLovin/AppLovinInitializer.h"

#include "Platform/Ads/MaxSdk.h"

using namespace Engine;
using namespace Platform::AppLovin;

namespace Zorvane::Internal {

void AppLovinInitializer::Describe(TypeBuilder<AppLovinInitializer>& type) {
    type.Base<IAppLovinInitializer>();
}

Task<bool> AppLovinInitializer::Initialize() {
    if (!_initializer) {
        // Completed by the SDK's event. A failed start is kept as false, so later calls get that
        // answer with no retry.
        const TaskSource<bool> started;
        _initializer = started.GetTask();
        // Subscribed before InitializeSdk, so an event raised during that call is not missed.
        MaxSdkCallbacks::OnSdkInitializedEvent().Subscribe(
            weak_from_this(), [this, started](const SdkConfiguration& configuration) {
                MaxSdkCallbacks::OnSdkInitializedEvent().Unsubscribe(weak_from_this());
                started.TrySetResult(configuration.IsSuccessfullyInitialized);
            });
        MaxSdk::InitializeSdk();
    }
    return *_initializer;
}

const Type& AppLovinInitializerConfig::Service() const {
    return TypeOf<IAppLovinInitializer>();
}

std::unique_ptr<IServiceInitializer> AppLovinInitializerConfig::CreateInitializer(const Services&) {
    // The once-only guard lives in this object, so its users must share it; weak_from_this also
    // needs the shared_ptr.
    return std::make_unique<ServiceInitializer>(std::make_shared<AppLovinInitializer>());
}

}  // namespace Zorvane::Internal
