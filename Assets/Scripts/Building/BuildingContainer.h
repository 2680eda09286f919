#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Core/ObserverManager.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Zorvane {
class IAnalyticsManager;
class IAudioManager;
class ILevelManager;
class IPlayTracker;
class IStoreManager;
class IVibrationManager;
}  // namespace Zorvane

namespace App {

class AreaBuildingConfig;
class BuildingConfig;
class BuildingView;
class IBuildingDataManager;

/// The building screen's controls and book-keeping. Holding Build spends hammers; Next takes its place when they have
/// run out or the building is complete.
class BuildingContainer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BuildingContainer>& type);

    /// The area that this total of spent hammers reaches; when all are built, the last.
    void LoadBuilding(int usedHammer);
    /// Here `usedHammer` counts from the start of that area.
    void LoadBuilding(int level, int hasHammer, int usedHammer);
    void LoadBuilding(const BuildingConfig& config, int hasHammer, int usedHammer);

    /// Puts hammers that the store has just gained on the counter, and brings Build back.
    void AddHammers(int addHammer);
    /// Takes the hammers placed so far from the store, and adds them to the saved progress.
    void FlushUsedHammer();

    void OnButtonBuildTouchBegin();
    /// A press too short to throw a hammer shakes the button, which says that it is held.
    void OnButtonBuildTouchEnd();
    void OnNextLevelPressed();

    std::function<void()> NextLevelButtonCallback;

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

    /// The first area for a building that is not listed.
    int LevelOf(const BuildingConfig& config) const;
    void StartAttempt(int level);
    void CustomBg(const BuildingConfig& config);
    void ThrowHammer();
    void OnFilled(int hammers);
    void RecordCompletion();

    Engine::Task<> UpdateDisplay(bool isCompleted);
    /// Also calls off a change to Next that is under way.
    void ShowBuildButton();
    void ShowHammerCount();
    /// A step of the change to Next. False when that has been called off, or the screen has gone.
    Engine::Task<bool> Run(const Engine::Tween& tween);
    Engine::Task<bool> AnimateFadeTo(Engine::CanvasGroup& target, float to, float duration);

    std::shared_ptr<AreaBuildingConfig> _areaBuildingConfig;
    Engine::Ref<BuildingView> _buildingView;
    Engine::Ref<Engine::Image> _topBg;
    Engine::Ref<Engine::Image> _midBg;
    Engine::Ref<Engine::Image> _botBg;
    Engine::Ref<Engine::SceneObject> _buildButtonLayer;  ///< Where the hammers start.
    Engine::Ref<Engine::Text> _hammerText;
    Engine::Ref<Engine::CanvasGroup> _buttonNext;
    Engine::Ref<Engine::CanvasGroup> _buttonBuild;
    Engine::Ref<Engine::SceneObject> _adsButton;
    int _buildSpeed = 5;  ///< Hammers a second.

    Engine::Ref<Zorvane::IAnalyticsManager> _analyticsManager;
    Engine::Ref<Zorvane::IAudioManager> _audioManager;
    Engine::Ref<IBuildingDataManager> _buildingDataManager;
    Engine::Ref<Zorvane::ILevelManager> _levelManager;
    Engine::Ref<Zorvane::IStoreManager> _storeManager;
    Engine::Ref<Engine::Text> _areaName;  ///< Says what is being built; none is needed.
    Engine::Ref<Zorvane::IVibrationManager> _vibrationManager;

    Zorvane::ObserverHandle _handle;
    std::shared_ptr<Zorvane::IPlayTracker> _playTracker;
    std::vector<Engine::Tween> _tweens;
    float _buildCooldown = 0;     ///< Seconds; runs down only while Build is held.
    int _level = 0;               ///< The loaded area.
    int _pendingUsedHammers = 0;  ///< Hammers that have landed but are not yet saved as used.
    bool _isHoldingBuild = false;
    bool _thrownInHold = false;  ///< A hammer has left since Build was pressed.
    bool _building = false;      ///< The tracked attempt has not ended yet.
    bool _isComplete = false;    ///< The screen shows a finished building.
};

}  // namespace App
