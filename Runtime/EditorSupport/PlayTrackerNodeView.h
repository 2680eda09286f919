/*
 * Puts a coloured label behind four plain accessors. They read and write the world text directly
 * and keep no copy, so that text holds the whole state.
 */
#pragma once

#include <string>
#include <utility>

#include "Engine/Render/WorldText.h"

namespace Zorvane::Internal {

/// The label of one node in the play-log analyser.
class PlayTrackerNodeView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayTrackerNodeView>& type) {
        type.Base<Component>().Field("_text", &PlayTrackerNodeView::_text);
    }

    Engine::Color TextColor() const { return _text->GetColor(); }
    void SetTextColor(Engine::Color color) { _text->SetColor(color); }
    const std::string& Content() const { return _text->Text(); }
    void SetContent(std::string content) { _text->SetText(std::move(content)); }

private:
    // The accessors go straight through this reference, so it must refer to a text before any of
    // them is called.
    Engine::Ref<Engine::WorldText> _text;
};

}  // namespace Zorvane::Internal
