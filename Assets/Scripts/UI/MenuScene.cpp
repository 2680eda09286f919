/*
 * Runs the home screen. OnCreated injects the services, pushes the canvas, sets up the tab buttons
 * and selects Home; the grid of levels follows on the first frame. SetTab keeps the analytics
 * screen, the highlights and the visible layers in step with the current tab. A level is opened by
 * its own GameButton, and the building scene from here, both after claiming the navigation.
 */
#include "Assets/Scripts/UI/MenuScene.h"

#include <fmt/format.h>

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Level/Core/GameConfigs.h"
#include "Assets/Scripts/Level/Core/ObjectFactory.h"
#include "Assets/Scripts/UI/ButtonFeedback.h"
#include "Assets/Scripts/UI/Dialog/MenuDialogs.h"
#include "Assets/Scripts/UI/Navigation.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Runtime/Manager/Level/ILevelManager.h"
#include "Runtime/Manager/Log/ILogManager.h"
#include "Runtime/Manager/PopUp/IPopUpManager.h"

using namespace Engine;
using namespace Zorvane;

namespace {

struct Tab {
    MenuTabKind kind;
    bool enabled;
};

// Matched to _tabButtons by position, so the order here must be the order of the buttons in the
// scene.
constexpr Tab Tabs[] = {{MenuTabKind::Building, true}, {MenuTabKind::Home, true}, {MenuTabKind::Lock, false}};
constexpr int ButtonsPerRow = 2;

}  // namespace

void MenuScene::TabTypeAndLayer::Describe(TypeBuilder<TabTypeAndLayer>& type) {
    type.Field("type", &TabTypeAndLayer::type).Field("layers", &TabTypeAndLayer::layers);
}

void MenuScene::Describe(TypeBuilder<MenuScene>& type) {
    type.Base<Component>()
        .Field("_objectFactory", &MenuScene::_objectFactory)
        .Field("_canvas", &MenuScene::_canvas)
        .Field("_tabButtons", &MenuScene::_tabButtons)
        .Field("_tabConfigs", &MenuScene::_tabConfigs)
        .Field("configs", &MenuScene::configs)
        .Field("gameTemplate", &MenuScene::gameTemplate)
        .Field("gameContainer", &MenuScene::gameContainer)
        .Inject(&MenuScene::_adsManager)
        .Inject(&MenuScene::_analyticsManager)
        .Inject(&MenuScene::_canvasManager)
        .Inject(&MenuScene::_dialogManager)
        .Inject(&MenuScene::_logManager)
        .Inject(&MenuScene::_popUpManager)
        .Inject(&MenuScene::_audioManager)
        .Inject(&MenuScene::_levelManager)
        .Action("OnBuildButtonPressed", &MenuScene::OnBuildButtonPressed)
        .Action("OnButtonSettingsPressed", &MenuScene::OnButtonSettingsPressed);
}

void MenuScene::OnCreated() {
    ServiceLocator::Instance().ResolveInjection(*this);
    AnalyticsManagerExtensions::TrackScene(*_analyticsManager, *this, "menu_scene");
    _canvasManager->PushCanvas(*_canvas);
    for (std::size_t index = 0; const Tab tab : Tabs) {
        // With fewer buttons than tabs, at() throws std::out_of_range rather than reading past the
        // end.
        MenuTabButton& button = *_tabButtons.at(index++);
        button.SetType(tab.kind);
        button.SetTabEnabled(tab.enabled);
        // Captures the tab by value, since the loop variable is gone by the time of a press. A
        // disabled tab still reacts, but only with the message.
        button.SetPressedCallback(
            [this, tab] { tab.enabled ? SetTab(tab.kind, true) : _popUpManager->Show("Coming soon"); });
    }
    // Comes after the loop because SetTab compares each button's kind, which SetType has just
    // assigned.
    SetTab(MenuTabKind::Home, false);
}

void MenuScene::OnEnabled() {
    AudioManagerExtensions::PlayMusic(*_audioManager, Audio::MenuMusic);
}

void MenuScene::OnDisabled() {
    _audioManager->StopMusic();
}

void MenuScene::OnApplicationPause(bool paused) {
    // Acts only on the return to the app, not on leaving it.
    if (!paused) {
        AdsManagerExtensions::ShowAppOpenAd(*_adsManager, AdPlacementId::AppOpenMenu);
    }
}

void MenuScene::OnDestroyed() {
    // Takes back the canvas pushed in OnCreated.
    _canvasManager->PopCanvas();
}

void MenuScene::SetTab(MenuTabKind kind, bool animate) {
    // Choosing the current tab again reports no new screen, though the highlight and layers below
    // are still applied.
    if (_currentTabKind != kind) {
        const std::string screen = "menu_scene_" + ReportedName(kind);
        // Tests whether there was a previous tab, not which one: the optional is empty on the
        // first call, when no screen has been pushed yet. Going from Home to Building pops
        // "menu_scene_home" and pushes "menu_scene_building".
        if (std::exchange(_currentTabKind, kind)) {
            _analyticsManager->PopScreen();
        }
        _analyticsManager->PushScreen(screen);
    }
    for (const Ref<MenuTabButton>& button : _tabButtons) {
        if (animate) {
            button->AnimateHighlight(button->Kind() == kind);
        } else {
            button->SetHighlighted(button->Kind() == kind);
        }
    }
    for (const TabTypeAndLayer& tab : _tabConfigs) {
        for (const Ref<SceneObject>& layer : tab.layers) {
            // If a layer is listed under two tabs, the later entry decides whether it shows.
            layer->SetActive(tab.type == kind);
        }
    }
}

void MenuScene::GenerateGameList() {
    const auto story = _levelManager->GetMode(LevelModeId::Story);
    const Ref<SceneObject> rowTemplate = _objectFactory->Get(GameButtonContainerObjectKey);
    SceneObject* row = nullptr;
    const Component* nextToPlay = nullptr;
    // The first level is open from the start; after that the flag carries the completion of the
    // level before.
    bool unlocked = true;
    for (int level = 0; level < configs->Count(); ++level) {
        // Levels 0 and 1 fill row 0, levels 2 and 3 row 1. Level 0 always starts a row, so row is
        // set before its first use.
        if (level % ButtonsPerRow == 0) {
            row = &Instantiate(*rowTemplate, gameContainer.Get());
            row->SetSiblingIndex(level / ButtonsPerRow);
        }
        auto& button = Instantiate(*gameTemplate, row);
        button.Owner().SetName(fmt::format("Level{}", level + 1));
        button.InitData(configs->GetIcon(level), level, unlocked);
        // Updated after InitData, because the result is for the next button. The range check comes
        // first, so a level past the story's last counts as not completed and is never looked up.
        // With levels 0 and 1 completed and 2 not, buttons 0 to 2 are unlocked and 3 is locked.
        unlocked = level <= story->MaxLevel() && story->GetLevel(level)->IsCompleted();
        // Keeps the first level not yet completed. When all are completed it stays null and the
        // list is not scrolled.
        if (!unlocked && !nextToPlay) {
            nextToPlay = &button;
        }
    }
    if (nextToPlay) {
        ScrollTo(*nextToPlay);
    }
}

void MenuScene::ScrollTo(const Component& button) const {
    if (auto* scrollView = gameContainer->GetComponentInParent<ScrollView>()) {
        // The rows were only just created, so the layout is brought up to date before the button's
        // position is used for centring.
        LayoutGroup::ForceRebuild(*gameContainer);
        scrollView->CenterOn(button.RequireComponent<RectTransform>());
    }
}

void MenuScene::OnBuildButtonPressed() {
    // Claims the navigation first, so a repeated press is neither tracked nor answered with
    // feedback.
    if (!Navigation::TryBegin()) {
        return;
    }
    _logManager->Log();
    AnalyticsManagerExtensions::TrackClick(*_analyticsManager, "build");
    PlayButtonFeedback(0.045f);
    Navigation::ToBuilding(-1);
}

void MenuScene::OnButtonSettingsPressed() {
    PlayButtonFeedback();
    DialogManagerExtensions::CreateDialog<App::Dialog::SettingDialog>(*_dialogManager).Show();
}
