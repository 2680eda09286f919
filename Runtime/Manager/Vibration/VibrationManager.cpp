#include "Runtime/Manager/Vibration/VibrationManager.h"

#include "Runtime/Core/MakeInitializer.h"

using namespace Engine;

namespace Zorvane {
namespace {

constexpr std::string_view DataKey = "vibration_data";

}  // namespace

void VibrationManager::Describe(TypeBuilder<VibrationManager>& type) {
    type.Base<IVibrationManager>();
}

void VibrationManager::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("vibration_enabled", &Data::isVibrationEnabled);
}

Task<> VibrationManager::Initialize() {
    if (!_initializer) {
        _initializer = Start();
    }
    return *_initializer;
}

Task<> VibrationManager::Start() {
    co_await _dataManager->Initialize();
    _data = _dataManager->Load(DataKey, Data{.isVibrationEnabled = true});
}

void VibrationManager::SetVibrationEnabled(bool enabled) {
    if (std::exchange(_data.isVibrationEnabled, enabled) != enabled) {
        _dataManager->Set(DataKey, _data);
    }
}

void VibrationManager::Vibrate(float duration, int amplitude) {
    if (IsVibrationEnabled()) {
        _platformManager->Vibrate(duration, amplitude);
    }
}

std::unique_ptr<IServiceInitializer> Internal::VibrationManagerConfig::CreateInitializer(const Services& services) {
    return MakeInitializer<VibrationManager>(services.at(0).As<IDataManager>(), services.at(1).As<IPlatformManager>());
}

}  // namespace Zorvane
