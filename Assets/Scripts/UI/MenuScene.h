#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Assets/Scripts/UI/Elements/GameButton.h"
#include "Assets/Scripts/UI/Elements/MenuTabButton.h"
#include "Engine/Scene/Component.h"

class GameConfigs;
class ObjectFactory;

namespace Engine {
class Canvas;
}

namespace Zorvane {
class IAdsManager;
class IAudioManager;
class ICanvasManager;
class ILevelManager;
class IPopUpManager;
}  // namespace Zorvane

/// The home screen: three tabs, the grid of levels, and the ways to the settings and the building scene.
class MenuScene final : public Engine::Component {
public:
    struct TabTypeAndLayer {
        static void Describe(Engine::TypeBuilder<TabTypeAndLayer>& type);

        MenuTabKind type = MenuTabKind::Building;
        std::vector<Engine::Ref<Engine::SceneObject>> layers;  ///< Shown only while that tab is current.
    };

    static constexpr char GameButtonContainerObjectKey[] = "GameButtonContainer";

    static void Describe(Engine::TypeBuilder<MenuScene>& type);

    void SetTab(MenuTabKind kind, bool animate);
    void OnBuildButtonPressed();
    void OnButtonSettingsPressed();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override { GenerateGameList(); }
    void OnDisabled() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

    /// A level is unlocked when the one before it has been completed.
    void GenerateGameList();
    void ScrollTo(const Component& button) const;

    std::shared_ptr<ObjectFactory> _objectFactory;
    Engine::Ref<Engine::Canvas> _canvas;
    std::vector<Engine::Ref<MenuTabButton>> _tabButtons;  ///< Building, Home and Lock.
    std::vector<TabTypeAndLayer> _tabConfigs;
    std::shared_ptr<GameConfigs> configs;
    Engine::Ref<App::Elements::GameButton> gameTemplate;
    Engine::Ref<Engine::SceneObject> gameContainer;

    Engine::Ref<Zorvane::IAdsManager> _adsManager;
    Engine::Ref<Zorvane::IAnalyticsManager> _analyticsManager;
    Engine::Ref<Zorvane::ICanvasManager> _canvasManager;
    Engine::Ref<Zorvane::IDialogManager> _dialogManager;
    Engine::Ref<Zorvane::ILogManager> _logManager;
    Engine::Ref<Zorvane::IPopUpManager> _popUpManager;
    Engine::Ref<Zorvane::IAudioManager> _audioManager;
    Engine::Ref<Zorvane::ILevelManager> _levelManager;

    std::optional<MenuTabKind> _currentTabKind;
};
