#pragma once

#include "Engine/UI/RectTransform.h"
#include "Runtime/Manager/Console/ConsoleCommandView.h"
#include "Runtime/Manager/Dialog/Dialog.h"

namespace Zorvane {

/// Lists the commands that exist when it is created. Its window grows with them until the screen is full, and from
/// there on scrolls.
class ConsoleDialog final : public Dialog<>, public Engine::IRectChangeHandler {
public:
    static void Describe(Engine::TypeBuilder<ConsoleDialog>& type);

    void OnClosePressed();
    void OnRectChanged() override { FitWindow(); }

private:
    void OnCreated() override;
    void CreateRows();
    void FitWindow();

    Engine::Ref<ConsoleCommandView> _viewTemplate;
    Engine::Ref<Engine::RectTransform> _layout;
    Engine::Ref<Engine::RectTransform> _window;
    /// Canvas units that the window leaves free of the screen, for its title and its frame.
    float _reservedHeight = 0;
    std::vector<Engine::Ref<ConsoleCommandView>> _commandViews;  ///< The rows that the template has already.
    Engine::Ref<IConsoleManager> _consoleManager;
};

}  // namespace Zorvane
