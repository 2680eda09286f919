/*
 * Draws a level as locked or unlocked and passes presses on to a callback. Setting a model before
 * creation only stores it, and `OnCreated` then draws it.
 */
#include "Runtime/Manager/Level/LevelButton.h"

#include <string>

using namespace Engine;

namespace Zorvane {

void LevelButton::Describe(TypeBuilder<LevelButton>& type) {
    type.Base<Component>()
        .Field("_unlockedLayer", &LevelButton::_unlockedLayer)
        .Field("_lockedLayer", &LevelButton::_lockedLayer)
        .Field("_levelText", &LevelButton::_levelText)
        .Field("_button", &LevelButton::_button);
}

void LevelButton::SetModel(std::shared_ptr<ILevel> model) {
    // Pointers are compared, so a new view of the same level is drawn again.
    if (model == _model) {
        return;
    }
    _model = std::move(model);
    if (_initialized) {
        Refresh();
    }
}

void LevelButton::OnCreated() {
    _button->AddListener(*this, [this] { OnPressed(); });
    Refresh();
    _initialized = true;
}

void LevelButton::OnPressed() const {
    const auto callback = _pressedCallback;  // It may replace itself.
    // The level reads its state live, so the lock is checked again at the press.
    if (callback && _model && _model->IsUnlocked()) {
        callback();
    }
}

void LevelButton::Refresh() {
    const bool unlocked = _model && _model->IsUnlocked();
    // Without a model, the button keeps its interactable state.
    if (_model) {
        _button->SetInteractable(unlocked);
    }
    _unlockedLayer->SetActive(unlocked);
    _lockedLayer->SetActive(!unlocked);
    _levelText->SetText(_model ? std::to_string(_model->Index() + 1) : "");
}

}  // namespace Zorvane
