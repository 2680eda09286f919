#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Zorvane {

/// The root of the pop-up message's template.
class PopUp final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PopUp>& type);

    const std::string& Content() const { return _contentText->GetText(); }
    void SetContent(std::string content) { _contentText->SetText(std::move(content)); }

    /// The text rises, stays and fades, and then the pop-up destroys itself. A panel rises and fades with it, and a
    /// shade fades.
    Engine::Task<> Show(float moveDuration, float waitDuration, float fadeDuration);

private:
    Engine::Ref<Engine::Text> _contentText;
    /// Lies under the text, which is its child, so that whatever the pop-up is over does not show through the words.
    Engine::Ref<Engine::Image> _panel;
    /// Dims all that the pop-up lies over, so that nothing under the panel's edge reads as if beside the words.
    Engine::Ref<Engine::Image> _shade;
};

}  // namespace Zorvane
