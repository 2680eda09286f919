#pragma once

#include <functional>
#include <memory>

#include "Engine/Scene/Component.h"
#include "Runtime/Core/ServiceConfig.h"

class SplashView;

namespace Engine {
class Text;
}

namespace Zorvane {
class IAdsManager;
class IAnalyticsManager;
class ICanvasManager;
class IDialogManager;
class ISceneManager;
}  // namespace Zorvane

/// The first screen. It starts the services, offers an app-open ad, and leads to the first level on the very first
/// launch and to the menu on every later one.
class SplashScene final : public Engine::Component {
public:
    /// A developer's tool may set this before the scene loads, to go somewhere else once the services have started.
    static inline std::function<Engine::Task<>()> Loader;

    static void Describe(Engine::TypeBuilder<SplashScene>& type);

    /// Counts the launch, and leaves. When the save could not be read, it leads to the menu and says so there.
    Engine::Task<> LetPlay();

    /// From now on the player is told when what they win stops being kept, above whatever is shown, in whichever
    /// scene.
    static void TellWhenProgressIsNotKept(Engine::Ref<Zorvane::IDialogManager> dialogs,
                                          Engine::Ref<Zorvane::ICanvasManager> canvases);

    /// What the player is told when the progress cannot be saved.
    static constexpr const char* NotSavingNotice =
        "Your progress can't be saved right now. You can play on, but what you win now will not be kept. What you "
        "had before is safe.";
    /// What the player is told when saving fails during play.
    static constexpr const char* SavingFailsNotice =
        "Your progress can't be saved right now. You can play on: the game keeps trying, and keeps what you win as "
        "soon as it can.";

private:
    void OnCreated() override;
    void AnimateLoadingText();
    Engine::Task<> Launch(std::function<Engine::Task<>()> loader);
    Engine::Task<> LoadByDefault();

    std::shared_ptr<Zorvane::ScriptableServiceLocatorConfig> _config;
    Engine::Ref<Engine::Text> _loadingText;
    Engine::Ref<Engine::SceneObject> _failureNotice;  ///< Shown in the loading text's place when the start-up fails.
    Engine::Ref<SplashView> _splashView;

    Engine::Ref<Zorvane::IAdsManager> _adsManager;
    Engine::Ref<Zorvane::IAnalyticsManager> _analyticsManager;
    Engine::Ref<Zorvane::ICanvasManager> _canvasManager;
    Engine::Ref<Zorvane::IDialogManager> _dialogManager;
    Engine::Ref<Zorvane::ISceneManager> _sceneManager;
};
