/*
 * Adds helpers on top of IDialogManager: one turns a missing template into an exception, the other
 * runs an info dialog from creation to closing.
 */
#include "Runtime/Manager/Dialog/IDialogManager.h"

#include <stdexcept>

#include "Runtime/Manager/Dialog/DialogExtensions.h"
#include "Runtime/Manager/Dialog/InfoDialog.h"

using namespace Engine;

namespace Zorvane::DialogManagerExtensions {

IDialog<>& CreateDialog(IDialogManager& manager, const Type& type) {
    IDialog<>* dialog = manager.CreateDialog(type);
    if (!dialog) {
        throw std::invalid_argument("Dialog not found: " + type.FullName());
    }
    return *dialog;
}

Task<> ShowInfoDialog(IDialogManager& manager, std::string content) {
    auto& dialog = CreateDialog<InfoDialog>(manager);
    // Set before Show, so the text is in place during the transition. The dialog is not used after
    // Wait, as the manager destroys it once hidden.
    dialog.SetContent(std::move(content));
    co_await dialog.Show();
    co_await DialogExtensions::Wait(dialog);
}

}  // namespace Zorvane::DialogManagerExtensions
