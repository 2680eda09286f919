/*
 * Creates dialogs from templates that are indexed by type once, in the constructor. CreateDialog
 * looks up the type, instantiates its template under the canvas that is current at that moment,
 * and adds an observer that destroys the window after it has hidden.
 */
#include "Runtime/Manager/Dialog/DialogManager.h"

#include <stdexcept>

#include "Engine/UI/Canvas.h"

using namespace Engine;

namespace Zorvane {

DialogManager::DialogManager(std::shared_ptr<ICanvasManager> canvasManager, const IDialogManagerConfig& config)
    : _canvasManager(std::move(canvasManager)) {
    for (const Ref<Dialog<>>& dialog : config.Dialogs()) {
        if (!dialog) {
            throw std::invalid_argument("The list of dialogs has an empty entry");
        }
        // The key is the address of the type object, so a lookup matches the exact type and not a
        // base. emplace keeps the first entry and returns false for a second.
        if (!_dialogs.emplace(&dialog->GetType(), dialog).second) {
            throw std::invalid_argument("Two dialog templates are of the type " + dialog->GetType().FullName());
        }
    }
}

IDialog<>* DialogManager::CreateDialog(const Type& type) {
    const auto found = _dialogs.find(&type);
    if (found == _dialogs.end()) {
        return nullptr;
    }
    Dialog<>& dialog = Instantiate(*found->second, &_canvasManager->CurrentCanvas().Owner());
    // The reference is tested because the window may already be gone when the event arrives.
    dialog.AddObserver({.OnDidHide = [window = Ref(dialog.Owner())] {
        if (window) {
            window->Destroy();
        }
    }});
    return &dialog;
}

}  // namespace Zorvane
