#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class ScrollView;
}

namespace Zorvane {
class IAudioManager;
class ILogManager;
class IStoreManager;
}  // namespace Zorvane

namespace App {

class AreaBuildingConfig;
class BuildingConfig;
class IBuildingDataManager;

class IBuildingAreaManager {
public:
    virtual ~IBuildingAreaManager() = default;

    virtual void Init() = 0;
};

/// The menu's list of areas. It climbs from the first at the bottom, and starts at the newest that is open.
class BuildingAreaManager final : public Engine::Component, public IBuildingAreaManager {
public:
    static void Describe(Engine::TypeBuilder<BuildingAreaManager>& type);

    void Init() override;

private:
    void OnCreated() override { Init(); }

    /// `usedHammer` is what has been spent since the area began: negative while it is locked.
    void AddEntry(int index, int usedHammer);
    void ShowNewestArea(int index);
    /// Scrolls on by one entry.
    void Next();
    void OnBuildingPressed(const BuildingConfig& config, int hasHammer, int usedHammer);
    Engine::Task<> GoToBuildingScene(const BuildingConfig& config, int hasHammer, int usedHammer);
    void ClearContainer();

    Engine::Ref<Engine::ScrollView> _scrollRect;
    std::shared_ptr<AreaBuildingConfig> areaBuildingConfig;

    Engine::Ref<Zorvane::ILogManager> _logManager;
    Engine::Ref<Zorvane::IAudioManager> _audioManager;
    Engine::Ref<Zorvane::IStoreManager> _storeManager;
    Engine::Ref<IBuildingDataManager> _buildingDataManager;

    Engine::Tween _tween;
    int _amountItem = 0;    ///< A count of the areas listed.
    int _currentItem = 1;   ///< The entry that it has scrolled to, counted from 1.
    float _heightItem = 0;  ///< Canvas units: the height of one entry.
};

}  // namespace App
