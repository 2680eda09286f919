/*
 * Wraps a UI image and a UI text as components, so that level code can change them without holding
 * the widgets themselves.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

/// Lets level code change a UI image.
class ImageComponent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ImageComponent>& type);

    void SetImage(std::shared_ptr<Engine::Sprite> sprite) { _image->SetSprite(std::move(sprite)); }
    // Scales this component's own object, which need not be the one that carries `_image`.
    void ScaleObject(Engine::Vector3 scale, std::string_view log = {});

private:
    // Must be set before `SetImage` is called, which uses it without a test.
    Engine::Ref<Engine::Image> _image;
};

/// Lets level code change a UI text.
class TextUIComponent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TextUIComponent>& type);

    void SetText(std::string text, std::string_view log = {});

private:
    // Must be set before `SetText` is called.
    Engine::Ref<Engine::Text> _text;
    bool _debug = false;
};
