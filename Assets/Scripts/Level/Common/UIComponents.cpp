/*
 * Passes level code's changes on to a UI image's object or a UI text, with an optional word for
 * the log.
 */
#include "Assets/Scripts/Level/Common/UIComponents.h"

#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Engine/Core/Log.h"

using namespace Engine;

void ImageComponent::Describe(TypeBuilder<ImageComponent>& type) {
    type.Base<Component>().Field("_image", &ImageComponent::_image);
}

void ImageComponent::ScaleObject(Vector3 scale, std::string_view log) {
    // Goes through the object's `TransformComponent`, added if need be, whose own debug switch
    // decides about logging.
    TransformComponent::Of(Owner()).SetLocalScale(scale, log);
}

void TextUIComponent::Describe(TypeBuilder<TextUIComponent>& type) {
    type.Base<Component>().Field("_text", &TextUIComponent::_text).Field("_debug", &TextUIComponent::_debug);
}

void TextUIComponent::SetText(std::string text, std::string_view log) {
    if (_debug) {
        // Logs the caller's note, not the new text, and does so even when the note is empty.
        Log::Info("Set Text: {}", log);
    }
    _text->SetText(std::move(text));
}
