/*
 * Keeps the message string and its text component in step.
 */
#include "Runtime/Manager/Dialog/InfoDialog.h"

using namespace Engine;

namespace Zorvane {

void InfoDialog::Describe(TypeBuilder<InfoDialog>& type) {
    type.Base<Dialog<DialogResult>>()
        .Field("_contentText", &InfoDialog::_contentText)
        .Field("_content", &InfoDialog::_content);
}

void InfoDialog::SetContent(std::string content) {
    // An unchanged message leaves the text component alone. The template's own message needs no
    // call here, because OnCreated pushes it to the component.
    if (content != _content) {
        _content = std::move(content);
        UpdateContent();
    }
}

void InfoDialog::UpdateContent() {
    _contentText->SetText(_content);
}

}  // namespace Zorvane
