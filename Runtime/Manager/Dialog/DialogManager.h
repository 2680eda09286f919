#pragma once

#include <unordered_map>
#include <vector>

#include "Runtime/Manager/Canvas/ICanvasManager.h"
#include "Runtime/Manager/Dialog/Dialog.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"

namespace Zorvane {

/// A list of dialog templates.
class IDialogManagerConfig {
public:
    virtual ~IDialogManagerConfig() = default;

    virtual std::vector<Engine::Ref<Dialog<>>> Dialogs() const = 0;
};

/// Keeps one template for each dialog type.
class DialogManager final : public ObserverManager<DialogManagerObserver, IDialogManager> {
public:
    /// A missing template, or two of one type, is an error.
    DialogManager(std::shared_ptr<ICanvasManager> canvasManager, const IDialogManagerConfig& config);

    IDialog<>* CreateDialog(const Engine::Type& type) override;

private:
    std::shared_ptr<ICanvasManager> _canvasManager;
    std::unordered_map<const Engine::Type*, Engine::Ref<Dialog<>>> _dialogs;
};

}  // namespace Zorvane
