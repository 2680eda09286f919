#pragma once

#include <memory>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

class UserTempData;

namespace Zorvane {
class IDialogManager;
}

namespace App::Elements {

/// One level of the menu's grid. It starts the level, or offers to unlock it.
class GameButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameButton>& type);

    /// `level` counts from 0, and is shown from 1.
    void InitData(std::shared_ptr<Engine::Sprite> icon, int level, bool isUnlocked);

    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool isUnlocked);

    void OnButtonSelected();

private:
    void OnCreated() override;
    void UpdateStatusGameButton();
    void GoLevelScene();

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Image> notCompleted;  ///< Shown whenever the level is unlocked.
    Engine::Ref<Engine::Image> locked;
    Engine::Ref<Engine::Text> textLevel;

    Engine::Ref<UserTempData> _userTempData;
    Engine::Ref<Zorvane::IDialogManager> _dialogManager;

    int _level = 0;  ///< From 0.
    bool _isUnlocked = false;
};

}  // namespace App::Elements
