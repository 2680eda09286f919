#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/Manager/Dialog/Dialog.h"

namespace Zorvane {

/// A message with a button to close it.
class InfoDialog final : public Dialog<DialogResult> {
public:
    static void Describe(Engine::TypeBuilder<InfoDialog>& type);

    const std::string& Content() const { return _content; }
    void SetContent(std::string content);

private:
    void OnCreated() override { UpdateContent(); }
    void UpdateContent();

    Engine::Ref<Engine::Text> _contentText;
    std::string _content;
};

}  // namespace Zorvane
