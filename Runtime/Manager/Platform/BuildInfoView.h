#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Manager/Platform/IPlatformManager.h"

namespace Zorvane {

/// Writes the game's version into the text on its object.
class BuildInfoView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BuildInfoView>& type);

private:
    void OnCreated() override;

    Engine::Ref<IPlatformManager> _platformManager;
};

}  // namespace Zorvane
