#include "Runtime/Manager/PopUp/PopUpManager.h"

#include "Engine/UI/Canvas.h"

using namespace Engine;

namespace Zorvane {

void PopUpManager::Describe(TypeBuilder<PopUpManager>& type) {
    type.Base<IPopUpManager>();
}

void PopUpManager::Show(std::string content) {
    PopUp& popUp = Instantiate(_config->PopUp(), &_canvasManager->CurrentCanvas().Owner());
    popUp.SetContent(std::move(content));
    popUp.Show(_config->MoveDuration(), _config->WaitDuration(), _config->FadeDuration());
}

namespace Internal {

void ScriptablePopUpManagerConfig::Describe(TypeBuilder<ScriptablePopUpManagerConfig>& type) {
    type.Base<ScriptableServiceConfig, IPopUpManagerConfig>()
        .Field("_moveDuration", &ScriptablePopUpManagerConfig::_moveDuration)
        .Field("_waitDuration", &ScriptablePopUpManagerConfig::_waitDuration)
        .Field("_fadeDuration", &ScriptablePopUpManagerConfig::_fadeDuration)
        .Field("_popUp", &ScriptablePopUpManagerConfig::_popUp);
}

std::unique_ptr<IServiceInitializer> ScriptablePopUpManagerConfig::CreateInitializer(const Services& services) {
    return std::make_unique<ServiceInitializer>(
        std::make_shared<PopUpManager>(services.at(0).As<ICanvasManager>(), Ref(this).Lock()));
}

}  // namespace Internal
}  // namespace Zorvane
