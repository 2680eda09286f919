#pragma once

#include "Engine/UI/Text.h"

namespace Zorvane {

/// The root of the pop-up message's template.
class PopUp final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PopUp>& type);

    const std::string& Content() const { return _contentText->GetText(); }
    void SetContent(std::string content) { _contentText->SetText(std::move(content)); }

    /// The text rises, stays and fades, and then the pop-up destroys itself.
    Engine::Task<> Show(float moveDuration, float waitDuration, float fadeDuration);

private:
    Engine::Ref<Engine::Text> _contentText;
};

}  // namespace Zorvane
