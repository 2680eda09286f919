#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine {

class Text;

/// One line of typed text. A press on it takes the keyboard; Return, Escape or a press elsewhere gives it back.
///
///     "InputField": {"label": "./Label", "placeholder": "./Hint"}
class InputField : public Component, public IPressHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    void OnPressed(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void ReadKeyboard();
    void Show();

    Ref<Text> _label;
    Ref<SceneObject> _placeholder;  ///< Shown while it is empty and not in use. Optional.
    std::string _text;
    int _characterLimit = 200;  ///< Characters.
    bool _focused = false;
    bool _justPressed = false;
};

}  // namespace Engine
