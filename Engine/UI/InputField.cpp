/*
 * Edits a string from the keyboard while it has the focus, and mirrors it in a label. A press
 * gives the focus, and each update then either drops it on a press elsewhere or reads the keys.
 * Show brings the label and placeholder in line with the state.
 */
#include "Engine/UI/InputField.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so a two-byte letter counts
// once.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

void RemoveLastCharacter(std::string& text) {
    // The base of a reverse iterator is one past its byte, hence the step back. Empty text stays
    // empty.
    const auto last = std::find_if(text.rbegin(), text.rend(), StartsCharacter);
    text.erase(last == text.rend() ? text.begin() : std::prev(last.base()), text.end());
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Component>()
        .Field("label", &InputField::_label)
        .Field("placeholder", &InputField::_placeholder)
        .Field("text", &InputField::_text)
        .Field("characterLimit", &InputField::_characterLimit);
}

void InputField::SetText(std::string text) {
    _text = std::move(text);
    // Counts characters, not bytes, and drops them from the end; a negative limit counts as 0.
    for (auto count = std::ranges::count_if(_text, StartsCharacter); count > std::max(_characterLimit, 0); --count) {
        RemoveLastCharacter(_text);
    }
    Show();
}

void InputField::OnPressed(const PointerEvent&) {
    _focused = _justPressed = true;
}

void InputField::OnCreated() {
    if (_label) {
        // Keeps typed markup from being interpreted.
        _label->SetRichText(false);
    }
    Show();
}

void InputField::OnUpdate() {
    if (!_focused) {
        return;
    }
    // The press that gave the focus can still be reported in this update; the flag, used up here,
    // keeps it from taking the focus away again.
    if (!std::exchange(_justPressed, false) && Input::WasPointerPressed()) {
        _focused = false;
    } else {
        ReadKeyboard();
    }
    Show();
}

void InputField::OnDisabled() {
    _focused = false;
    Show();
}

void InputField::ReadKeyboard() {
    if (Input::WasKeyPressed(KeyCode::Backspace)) {
        RemoveLastCharacter(_text);
    }
    if (!Input::TypedText().empty()) {
        SetText(_text + Input::TypedText());
    }
    // Either key only ends the typing; Escape does not restore the earlier text.
    _focused = !Input::WasKeyPressed(KeyCode::Return) && !Input::WasKeyPressed(KeyCode::Escape);
}

void InputField::Show() {
    if (_label) {
        // The cursor mark goes into the label only, never into the stored text.
        _label->SetText(_focused ? _text + '|' : _text);
    }
    if (_placeholder) {
        _placeholder->SetActive(_text.empty() && !_focused);
    }
}

}  // namespace Engine
