#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Core/ObserverHandle.h"
#include "Runtime/Manager/Analytics/Trackers/ITrackers.h"

namespace Engine {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace Engine

namespace Zorvane {
class IAdsManager;
class IAnalyticsManager;
class IAudioManager;
class ICanvasManager;
class IDialogManager;
class ILevel;
class ILevelManager;
class ISceneManager;
}  // namespace Zorvane

/// The screen around a level: its countdown, its buttons, and the flows that end it or rescue it. Every flow sets the
/// pause flag while its dialog or ad is up, and no flow starts while the flag is set, so only one runs at a time.
/// In the scene's file it must come after the level view, which it injects.
class LevelScene final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LevelScene>& type);

    /// What the player is told when the level cannot be loaded.
    static constexpr const char* NotLoadedNotice = "This level can't be opened right now. Let's go back to the menu.";

    /// Seconds left on the countdown.
    float TimeLeft() const { return _levelTimeCountdown; }
    bool IsLevelCompleting() const { return _isLevelCompleting; }

    /// Records the win, and after `delay` seconds leads through its reward. Only the first call counts.
    void LevelCompleted(float delay = 0);

    void OnButtonHintPressed();
    void OnButtonPausePressed();
    void OnButtonSkipPressed();
    void AddTimeButtonPressed();

    /// Hides the controls. It never shows them again.
    void ToggleUiVisibility();

    // For the debug console.
    void GoToDeltaLevel(int delta);
    void UnlockAllLevel();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

    int LevelPlaying() const;
    std::shared_ptr<Zorvane::ILevel> StoryLevel(int level) const;

    void UpdateBackground();
    void TrackLevel();
    void PlayBackgroundAudio(Audio id);
    void UpdateTimeLevel(float delta);
    void ShowTimeLeft();

    // The win.
    void RecordCompletion();
    Engine::Task<> ShowPopupComplete();
    Engine::Task<> ShowCompleteRewardDialog();
    Engine::Task<> GoBuildingScene();
    void WaitForLevelCompletedCallback() { _waitForLevelComplete = true; }

    // Help and second chances, in LevelSceneRescues.cpp.
    bool TryPause();
    Engine::Task<bool> WatchRewardedAd(std::string placement);
    Engine::Task<> ShowInterstitial(std::string placement);
    void RegisterHintButton(std::function<void()> action);
    Engine::Task<bool> WatchRewardHint();
    Engine::Task<> ShowHintDialog();
    Engine::Task<> ShowPauseDialog();
    Engine::Task<> GotoMenu();
    Engine::Task<> LeaveUnloadedLevel();
    Engine::Task<> OnSkipLevel();
    Engine::Task<> AddTime();
    Engine::Task<> ShowOutOfTimeDialog(float delayTime);
    Engine::Task<> ShowOutOfHeartDialog(float delayTime);
    Engine::Task<> OfferRevival(const Engine::Type* dialogType, float delayTime, std::function<void()> revive);
    Engine::Task<> ShowLevelFailDialog();

    std::shared_ptr<GameConfigs> gameConfigs;
    std::vector<Engine::Ref<Engine::SceneObject>> uiElements;
    Engine::Ref<Engine::SceneObject> lockMouse;  ///< Keeps the finger out once the level is over.
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Button> _hintButton;
    Engine::Ref<Engine::SceneObject> _iconAdHint;
    Engine::Ref<Engine::Text> _textTimeCounter;
    Engine::Ref<Engine::Text> _bonusTime;
    Engine::Ref<Engine::Image> background;

    Engine::Ref<Zorvane::IAdsManager> _adsManager;
    Engine::Ref<Zorvane::IAnalyticsManager> _analyticsManager;
    Engine::Ref<Zorvane::ICanvasManager> _canvasManager;
    Engine::Ref<Zorvane::ISceneManager> _sceneManager;
    Engine::Ref<Zorvane::IDialogManager> _dialogManager;
    Engine::Ref<Zorvane::ILevelManager> _levelManager;
    Engine::Ref<Zorvane::IAudioManager> _audioManager;
    Engine::Ref<UserTempData> _userTempData;
    Engine::Ref<LevelView> _levelView;

    Zorvane::ObserverHandle _handle;
    std::unique_ptr<Zorvane::IBannerAdTracker> _bannerAdTracker;
    std::unique_ptr<Zorvane::IPlayTracker> _playTracker;
    std::function<void()> _levelHint;  ///< The level's own action, in place of the picture.
    std::string _idUpdateTimeLevel = Engine::Random::NewGuid();
    float _levelTimeCountdown = 0;  ///< Seconds left; stops while paused.
    bool _playing = false;          ///< The attempt is running, and its time counts.
    bool _hintActive = false;       ///< The hint has been paid for.
    bool _hintRegisteredEvent = false;
    bool _waitForLevelComplete = false;  ///< The countdown is frozen for good.
    bool _isLevelCompleting = false;
    bool _timeOverCountDown = false;  ///< The last seconds' tick has played.
};

/// A mark that a level author may put on an object. It does nothing.
class PlayScene final : public Engine::Component {};
