/*
 * Shows one level of the grid and decides what a press does: an unlocked level is stored as the
 * one to play and its scene opened, a locked one brings up the unlock dialog. InitData fills the
 * button, and SetIsUnlocked may change its state later; both end in the same refresh of the two
 * overlays.
 */
#include "Assets/Scripts/UI/Elements/GameButton.h"

#include "Assets/Scripts/Level/Core/UserTempData.h"
#include "Assets/Scripts/UI/ButtonFeedback.h"
#include "Assets/Scripts/UI/Dialog/MenuDialogs.h"
#include "Assets/Scripts/UI/Navigation.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"

using namespace Engine;

namespace App::Elements {

void GameButton::Describe(TypeBuilder<GameButton>& type) {
    type.Base<Component>()
        .Field("image", &GameButton::image)
        .Field("notCompleted", &GameButton::notCompleted)
        .Field("locked", &GameButton::locked)
        .Field("textLevel", &GameButton::textLevel)
        .Inject(&GameButton::_userTempData)
        .Inject(&GameButton::_dialogManager)
        .Action("OnButtonSelected", &GameButton::OnButtonSelected);
}

void GameButton::OnCreated() {
    Zorvane::ServiceLocator::Instance().ResolveInjection(*this);
}

void GameButton::InitData(std::shared_ptr<Sprite> icon, int level, bool isUnlocked) {
    image->SetSprite(std::move(icon));
    _level = level;
    textLevel->SetText(std::to_string(level + 1));
    SetIsUnlocked(isUnlocked);
}

void GameButton::SetIsUnlocked(bool isUnlocked) {
    _isUnlocked = isUnlocked;
    UpdateStatusGameButton();
}

void GameButton::UpdateStatusGameButton() {
    locked->Owner().SetActive(!_isUnlocked);
    notCompleted->Owner().SetActive(_isUnlocked);
}

void GameButton::OnButtonSelected() {
    // Once a scene change has begun, a press gives no feedback and opens no dialog.
    if (Navigation::HasBegun()) {
        return;
    }
    PlayButtonFeedback();
    if (_isUnlocked) {
        GoLevelScene();
    } else {
        auto& dialog = Zorvane::DialogManagerExtensions::CreateDialog<Dialog::UnlockLevelDialog>(*_dialogManager);
        // The dialog's level is -1 until set, so this comes before Show.
        dialog.SetLevel(_level);
        dialog.Show();
    }
}

void GameButton::GoLevelScene() {
    // The level is stored only by the call that wins the navigation, so a later press cannot swap
    // it during the scene change.
    if (Navigation::TryBegin()) {
        _userTempData->SetLevelPlaying(_level);
        Navigation::ToLevel();
    }
}

}  // namespace App::Elements
