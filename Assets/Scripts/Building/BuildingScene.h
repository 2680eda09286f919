#pragma once

#include <optional>
#include <utility>

#include "Engine/Scene/Component.h"

class UserTempData;

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Zorvane {
class IAdsManager;
class IAnalyticsManager;
class IAudioManager;
class ICanvasManager;
class ILogManager;
class IStoreManager;
}  // namespace Zorvane

namespace App {

class BuildingConfig;
class BuildingContainer;
class IBuildingDataManager;

/// The screen on which hammers are spent. Whoever opens it loads a building before it is uncovered.
class BuildingScene final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BuildingScene>& type);

    /// The story level that Next opens, counted from 0; negative for the menu.
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }

    /// The area that the saved progress has reached.
    void LoadBuilding();
    void LoadBuilding(const BuildingConfig& config, int hasHammer, int usedHammer);

    Engine::Task<> OnAdsHammerButtonPressed();

private:
    void OnCreated() override;
    void OnUpdate() override { FitCamera(); }
    void OnDestroyed() override;

    /// Fits the camera to the screen, and the building between the area's name and the Build button, whenever either
    /// changes.
    void FitCamera();
    /// Shows at least that many world units, less a sliver at the top and the bottom.
    static void UpdateCameraBoundary(float minWidth, float minHeight, Engine::Vector3 offset);
    void OnNext();
    Engine::Task<> GoToLevelScene();
    static Engine::Task<> GoToMenuScene();

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<BuildingContainer> _buildingContainer;
    Engine::Ref<Engine::RectTransform> _header;  ///< The lowest of what the screen shows at its top.
    Engine::Ref<Engine::RectTransform> _footer;  ///< The highest of what it shows at its bottom.

    Engine::Ref<Zorvane::IAdsManager> _adsManager;
    Engine::Ref<Zorvane::ILogManager> _logManager;
    Engine::Ref<Zorvane::IAudioManager> _audioManager;
    Engine::Ref<Zorvane::IStoreManager> _storeManager;
    Engine::Ref<Zorvane::ICanvasManager> _canvasManager;
    Engine::Ref<Zorvane::IAnalyticsManager> _analyticsManager;
    Engine::Ref<IBuildingDataManager> _buildingDataManager;
    Engine::Ref<UserTempData> _userTempData;

    int _level = -1;  ///< The level to go to, from 0; -1 for the menu.
    /// The screen last fitted, and the room between the header and the footer on it, in pixels.
    std::optional<std::pair<Engine::Vector2Int, Engine::Rect>> _fitted;
};

}  // namespace App
