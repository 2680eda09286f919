#pragma once

#include <string>

#include "Runtime/Manager/Dialog/IDialog.h"

namespace Zorvane {

/// Hears of every dialog that has a `DialogHelper`, under the name that gives it.
struct DialogManagerObserver {
    std::function<void(IDialog<>&, const std::string& dialogName, const std::string& buttonName)> OnButtonClicked;
    std::function<void(IDialog<>&, const std::string& dialogName)> OnDialogWillShow;
    std::function<void(IDialog<>&, const std::string& dialogName)> OnDialogDidHide;
};

/// Creates dialogs from their templates, on top of the current canvas, and destroys each when it has hidden.
class IDialogManager : public IObserverManager<DialogManagerObserver> {
public:
    /// A new dialog that is not shown yet; null when there is no template of exactly that type.
    virtual IDialog<>* CreateDialog(const Engine::Type& type) = 0;
};

namespace DialogManagerExtensions {

/// A type without a template is an error.
IDialog<>& CreateDialog(IDialogManager& manager, const Engine::Type& type);

template <class T>
T& CreateDialog(IDialogManager& manager) {
    return dynamic_cast<T&>(CreateDialog(manager, Engine::TypeOf<T>()));
}

/// Shows a message, and completes when the player has closed it.
Engine::Task<> ShowInfoDialog(IDialogManager& manager, std::string content);

}  // namespace DialogManagerExtensions
}  // namespace Zorvane
