/*
 * Shows a command's description with one active text field per argument, and on a press runs the
 * command with the texts of those fields. A press without a command does nothing.
 */
#include "Runtime/Manager/Console/ConsoleCommandView.h"

#include "Engine/UI/Text.h"
#include "Runtime/Core/TaskUtils.h"

using namespace Engine;

namespace Zorvane {

void ConsoleCommandView::Describe(TypeBuilder<ConsoleCommandView>& type) {
    type.Base<Component>()
        .Field("_descriptionText", &ConsoleCommandView::_descriptionText)
        .Field("_argumentInputs", &ConsoleCommandView::_argumentInputs)
        .Action("OnPressed", &ConsoleCommandView::OnPressed);
}

void ConsoleCommandView::SetCommand(std::shared_ptr<IConsoleCommand> command) {
    if (command == _command) {
        return;
    }
    _command = std::move(command);
    // Before `OnCreated`, the command is just stored, and `OnCreated` draws it. From then on a new
    // command is drawn at once.
    if (_initialized) {
        UpdateDisplay();
    }
}

void ConsoleCommandView::OnPressed() {
    if (!_command) {
        return;
    }
    // Has to precede the loop below, which indexes the fields by argument number.
    if (_command->ArgumentCount() > std::ssize(_argumentInputs)) {
        Log::Error("The command \"{}\" takes {} arguments, but its row has only {} fields", _command->Description(),
                   _command->ArgumentCount(), _argumentInputs.size());
        return;
    }
    std::vector<std::string> arguments;
    // A negative count becomes 0, as the cast would turn it into a huge size.
    arguments.reserve(static_cast<std::size_t>(std::max(_command->ArgumentCount(), 0)));
    for (int index = 0; index < _command->ArgumentCount(); ++index) {
        arguments.push_back(_argumentInputs[index]->GetText());
    }
    // The task owns its copies of the command and the texts, so a later `SetCommand` does not
    // affect it.
    TaskUtils::Create([command = _command, arguments] { return command->Execute(arguments); });
}

void ConsoleCommandView::OnCreated() {
    UpdateDisplay();
    _initialized = true;
}

void ConsoleCommandView::UpdateDisplay() {
    if (!_command) {
        return;
    }
    _descriptionText->SetText(_command->Description());
    for (int index = 0; index < std::ssize(_argumentInputs); ++index) {
        // With 3 fields and a command of 1 argument, field 0 is shown and fields 1 and 2 are
        // hidden.
        _argumentInputs[index]->Owner().SetActive(index < _command->ArgumentCount());
    }
}

}  // namespace Zorvane
