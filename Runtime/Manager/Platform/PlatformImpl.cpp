/*
 * Answers platform calls from the current device, and chooses between the editor's and Android's
 * implementation anew on each request.
 */
#include "Runtime/Manager/Platform/PlatformImpl.h"

#include "Engine/Core/Math.h"
#include "Platform/Device/Device.h"
#include "Runtime/Manager/Platform/Vibration.h"

using namespace Engine;
using ::Platform::Device;

namespace Zorvane {
namespace Internal {

std::string PlatformAndroid::GetVersionCode() const {
    return std::to_string(Device::Current().versionCode);
}

std::optional<std::string> PlatformAndroid::GetAdvertisingId() const {
    return Device::Current().AdvertisingId();
}

void PlatformAndroid::Vibrate(float duration, int amplitude) {
    // Seconds become whole milliseconds by truncation, so 0.0505 gives 50. The shared Vibration
    // keeps its state between calls.
    Shared<Vibration>().Vibrate(Math::TruncateToInt(duration * 1000), amplitude);
}

}  // namespace Internal

std::shared_ptr<Internal::IPlatformImpl> Platform::Impl() {
    if (Device::Current().isEditor) {
        return std::make_shared<Internal::PlatformEditor>();
    }
    return std::make_shared<Internal::PlatformAndroid>();
}

Task<> Platform::RequestTrackingAuthorization() {
    // The implementation is a temporary that is destroyed as this returns, so an override that
    // suspends could not use its own object afterwards.
    return Impl()->RequestTrackingAuthorization();
}

}  // namespace Zorvane
