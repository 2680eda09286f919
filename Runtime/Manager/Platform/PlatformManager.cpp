/*
 * Serves the platform interface through one implementation, chosen at construction. Version code,
 * advertising id and vibration are forwarded to it, while the version name and mail go straight to
 * the device. Start-up runs once, and its task is shared by later callers.
 */
#include "Runtime/Manager/Platform/PlatformManager.h"

#include <fmt/format.h>

#include "Platform/Device/Device.h"
#include "Runtime/Manager/Platform/PlatformImpl.h"

using namespace Engine;

namespace Zorvane {
namespace {

/// Percent-encodes one component of an address, but for the characters of `kept`.
std::string Escape(std::string_view text, std::string_view kept = {}) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char character : text) {
        if (Unreserved.find(character) != Unreserved.npos || kept.find(character) != kept.npos) {
            escaped += character;
        } else {
            // The cast keeps bytes above 127 from turning negative where char is signed. A
            // two-byte UTF-8 letter such as é becomes "%C3%A9", and a line break becomes "%0A".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

}  // namespace

void PlatformManager::Describe(TypeBuilder<PlatformManager>& type) {
    type.Base<IPlatformManager>();
}

PlatformManager::PlatformManager() : _impl(Platform::Impl()) {}

Task<> PlatformManager::Initialize() {
    // A second call must not start the implementation again, so it gets the stored task, finished
    // or not.
    if (!_initializer) {
        _initializer = _impl->Initialize();
    }
    return *_initializer;
}

// Bypasses the implementation, so an editor reports its real version name here, although its
// version code is "-1".
std::string PlatformManager::GetVersionName() const {
    return ::Platform::Device::Current().versionName;
}

std::string PlatformManager::GetVersionCode() const {
    return _impl->GetVersionCode();
}

std::optional<std::string> PlatformManager::GetAdvertisingId() const {
    return _impl->GetAdvertisingId();
}

void PlatformManager::Vibrate(float duration, int amplitude) {
    _impl->Vibrate(duration, amplitude);
}

// Escaping keeps the texts from breaking up the address: the subject "A & B" becomes
// "A%20%26%20B", so its ampersand doesn't begin another parameter. The recipient keeps its "@".
void PlatformManager::SendMail(std::string_view recipient, std::string_view subject, std::string_view body) {
    ::Platform::Device::Current().OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", Escape(recipient, "@"), Escape(subject), Escape(body)));
}

std::unique_ptr<IServiceInitializer> Internal::PlatformManagerConfig::CreateInitializer(const Services&) {
    return std::make_unique<ServiceInitializer>(std::make_shared<PlatformManager>());
}

}  // namespace Zorvane
