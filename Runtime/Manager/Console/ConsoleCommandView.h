#pragma once

#include "Engine/UI/InputField.h"
#include "Runtime/Manager/Console/IConsoleManager.h"

namespace Zorvane {

/// One row of the console: a button that runs a command, and a text field for each of its arguments.
class ConsoleCommandView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ConsoleCommandView>& type);

    const std::shared_ptr<IConsoleCommand>& Command() const { return _command; }
    void SetCommand(std::shared_ptr<IConsoleCommand> command);

    /// A command that fails, or that takes more arguments than the row has fields, is logged.
    void OnPressed();

private:
    void OnCreated() override;
    void UpdateDisplay();

    Engine::Ref<Engine::Text> _descriptionText;
    std::vector<Engine::Ref<Engine::InputField>> _argumentInputs;
    bool _initialized = false;
    std::shared_ptr<IConsoleCommand> _command;
};

}  // namespace Zorvane
