#include "Assets/Scripts/UI/SplashScene.h"

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Level/Screen/LevelScene.h"
#include "Assets/Scripts/Services/ServiceUtils.h"
#include "Assets/Scripts/UI/Elements/SplashView.h"
#include "Assets/Scripts/UI/MenuScene.h"
#include "Engine/Core/AsideName.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/SettingsStore.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Text.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Runtime/Manager/Scene/ISceneManager.h"

using namespace Engine;
using namespace Zorvane;

namespace {

/// Holds the number of the next launch, counted from 1.
constexpr std::string_view LaunchCounterKey = "session_data_plumwick";
constexpr float AppOpenAdWait = 6;

}  // namespace

void SplashScene::Describe(TypeBuilder<SplashScene>& type) {
    type.Base<Component>()
        .Field("_config", &SplashScene::_config)
        .Field("_loadingText", &SplashScene::_loadingText)
        .Field("_failureNotice", &SplashScene::_failureNotice)
        .Field("_splashView", &SplashScene::_splashView)
        .Inject(&SplashScene::_adsManager)
        .Inject(&SplashScene::_analyticsManager)
        .Inject(&SplashScene::_canvasManager)
        .Inject(&SplashScene::_dialogManager)
        .Inject(&SplashScene::_sceneManager);
}

void SplashScene::OnCreated() {
    AnimateLoadingText();
    Input::SetMultiTouchEnabled(false);
    Time::SetTargetFrameRate(60);
    Launch(Loader ? Loader : [this] { return LoadByDefault(); });
    _splashView->SetEnableAnimation(false);
}

void SplashScene::AnimateLoadingText() {
    constexpr int Steps = 1000;
    constexpr float Duration = 500;
    Tweens::Counter(*this, 0, Steps, Duration,
                    [this](int step) { _loadingText->SetText("LOADING" + std::string(step % 10, '.')); });
}

Task<> SplashScene::Launch(std::function<Task<>()> loader) {
    try {
        co_await ServiceUtils::Initialize(_config);
        ServiceLocator::Instance().ResolveInjection(*this);
        TellWhenProgressIsNotKept(_dialogManager, _canvasManager);
        _adsManager->SetAdVisible(AdFormat::Collapsible, false);
        AnalyticsManagerExtensions::TrackScene(*_analyticsManager, *this, "splash_scene");
        co_await loader();
    } catch (...) {
        if (!IsDestroyed()) {
            _loadingText->Owner().SetActive(false);
            _failureNotice->SetActive(true);
        }
        throw;
    }
}

Task<> SplashScene::LoadByDefault() {
    co_await AdsManagerExtensions::WaitForLoad(*_adsManager, AdFormat::AppOpen, AppOpenAdWait);
    // Loading is over once the ad may show, and the words would read through it while it fades in.
    _loadingText->Owner().SetActive(false);
    co_await AdsManagerExtensions::ShowAppOpenAd(*_adsManager, AdPlacementId::AppOpenSplash);
    co_await LetPlay();
}

void SplashScene::TellWhenProgressIsNotKept(Ref<IDialogManager> dialogs, Ref<ICanvasManager> canvases) {
    SettingsStore::Current().OnProgressNotKept([dialogs, canvases](SettingsStore::State state) {
        if (!dialogs || !canvases) {
            return;
        }
        // On the canvas that outlasts the scenes, and over every dialog that a scene shows.
        canvases->PushCanvas(canvases->StaticCanvas());
        const ScopeExit pop([&] { canvases->PopCanvas(); });
        DialogManagerExtensions::ShowInfoDialog(
            *dialogs, state == SettingsStore::State::Failing ? SavingFailsNotice : NotSavingNotice);
    });
}

namespace {

/// The number of this launch. A counter that is no whole number (hand-edited, or written by another program) is
/// kept aside and counts this launch as a later one: whoever has a counter has launched the game before, and the
/// first launch's level in place of the menu would greet a long-time player as a new one.
int ThisLaunch(SettingsStore& settings) {
    if (settings.HoldsNumber(LaunchCounterKey)) {
        return settings.GetInt(LaunchCounterKey);
    }
    std::string text = settings.GetString(LaunchCounterKey);
    if (text.empty()) {
        return 1;
    }
    const std::string aside = AsideName(
        LaunchCounterKey,
        [&](const std::string& key) { return settings.HoldsNumber(key) || !settings.GetString(key).empty(); }, true);
    Log::Error("The launch counter \"{}\" is no whole number and is kept as \"{}\"; this launch counts as a later one",
               LaunchCounterKey, aside);
    settings.SetString(aside, std::move(text));
    return 2;
}

}  // namespace

Task<> SplashScene::LetPlay() {
    SettingsStore& settings = SettingsStore::Current();
    const int launch = ThisLaunch(settings);
    settings.SetInt(LaunchCounterKey, Math::TruncateToInt(launch + 1.0));
    if (!settings.Saves()) {
        // The records began empty, so this may well not be the first launch; the menu shows the notice. The dialog
        // belongs to the menu, and this scene is gone by then.
        IDialogManager& dialogs = *_dialogManager;
        co_await SceneManagerExtensions::LoadScene<MenuScene>(*_sceneManager, "MenuScene");
        DialogManagerExtensions::ShowInfoDialog(dialogs, NotSavingNotice);
    } else if (launch == 1) {
        co_await SceneManagerExtensions::LoadScene<LevelScene>(*_sceneManager, "LevelScene");
    } else {
        co_await SceneManagerExtensions::LoadScene<MenuScene>(*_sceneManager, "MenuScene");
    }
}
