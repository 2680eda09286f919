#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Task.h"

namespace Zorvane {
namespace Internal {

/// The part of the platform service that differs between platforms.
class IPlatformImpl {
public:
    virtual ~IPlatformImpl() = default;

    virtual Engine::Task<> Initialize() { return {}; }
    virtual std::string GetVersionCode() const = 0;
    virtual Engine::Task<> RequestTrackingAuthorization() { return {}; }
    virtual std::optional<std::string> GetAdvertisingId() const = 0;
    virtual void Vibrate(float duration, int amplitude) = 0;
};

/// Asks the device each time.
class PlatformAndroid final : public IPlatformImpl {
public:
    std::string GetVersionCode() const override;
    std::optional<std::string> GetAdvertisingId() const override;
    void Vibrate(float duration, int amplitude) override;
};

/// In an editor there is no device to ask.
class PlatformEditor final : public IPlatformImpl {
public:
    std::string GetVersionCode() const override { return "-1"; }
    std::optional<std::string> GetAdvertisingId() const override { return std::nullopt; }
    void Vibrate(float, int) override {}
};

}  // namespace Internal

/// The platform that the game runs on. Where this header is included, the layer of that name is `::Platform`.
namespace Platform {

std::shared_ptr<Internal::IPlatformImpl> Impl();
Engine::Task<> RequestTrackingAuthorization();

}  // namespace Platform
}  // namespace Zorvane
