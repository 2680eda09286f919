#pragma once

#include "Runtime/Manager/ItemView/ItemCardView.h"
#include "Runtime/Manager/Upgrade/IUpgradeManager.h"
#include "Runtime/Manager/Upgrade/UpgradeItemConfig.h"

namespace Zorvane {

/// Shows an upgrade with the price of its next level, or that it is at its maximum.
class UpgradeItemView final
    : public ItemCardView<IUpgradeItem, IUpgradeItemViewObserver, IUpgradeItemView, ScriptableUpgradeItemConfig> {
public:
    static void Describe(Engine::TypeBuilder<UpgradeItemView>& type);

private:
    void Initialize() override;
    void UpdateModel(IUpgradeItem& model, IObserverHandle& handle) override;
    void ShowState(const IUpgradeItem& model) override;

    Engine::Ref<Engine::SceneObject> _maxLayer;
    Engine::Ref<Engine::SceneObject> _upgradeLayer;
    Engine::Ref<Engine::Button> _upgradeButton;
};

}  // namespace Zorvane
