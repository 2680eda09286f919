/*
 * Declares the level button, which keeps a shared level and one callback and redraws itself when
 * the level is replaced.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Runtime/Manager/Level/ILevel.h"

namespace Zorvane {

/// A button that shows a level's number, and answers only while the level is unlocked.
class LevelButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LevelButton>& type);

    /// May be null.
    const std::shared_ptr<ILevel>& Model() const { return _model; }
    // May be called before the component is created. Null shows the locked layer and no number.
    void SetModel(std::shared_ptr<ILevel> model);

    const std::function<void()>& PressedCallback() const { return _pressedCallback; }
    // Replaces the earlier callback; with an empty one, presses do nothing.
    void SetPressedCallback(std::function<void()> callback) { _pressedCallback = std::move(callback); }

private:
    void OnCreated() override;
    void OnPressed() const;
    void Refresh();

    // A refresh leaves exactly one of the two layers active.
    Engine::Ref<Engine::SceneObject> _unlockedLayer;
    Engine::Ref<Engine::SceneObject> _lockedLayer;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Button> _button;

    // Set once `OnCreated` has drawn the first state.
    bool _initialized = false;
    std::shared_ptr<ILevel> _model;
    std::function<void()> _pressedCallback;
};

}  // namespace Zorvane
